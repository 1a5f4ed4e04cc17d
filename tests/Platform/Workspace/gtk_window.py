#!/usr/bin/python3
# A GTK 3 window for the workspace tests: "application" opens the window of a GTK application with
# the id given; "script" opens a plain window whose instance name is the interpreter's, as a
# script that names only its class leaves it.
import os
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gio, Gtk  # noqa: E402


def show(window):
    window.set_title("workspace test")
    window.set_default_size(320, 120)
    window.show_all()
    print("shown", flush=True)


mode = sys.argv[1]
if mode == "application":
    app = Gtk.Application(application_id=sys.argv[2], flags=Gio.ApplicationFlags.NON_UNIQUE)
    app.connect("activate", lambda a: show(Gtk.ApplicationWindow(application=a)))
    app.run([])
else:
    window = Gtk.Window()
    interpreter = os.path.basename(os.readlink("/proc/self/exe"))
    window.set_wmclass(interpreter, sys.argv[2])
    window.connect("destroy", Gtk.main_quit)
    show(window)
    Gtk.main()
