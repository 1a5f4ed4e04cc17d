#!/usr/bin/python3
# A GTK 3 window with one text entry, for the tests that paste into a real toolkit's field and
# change it in place. It speaks the delivery target's line protocol: "ready" once shown, every
# change as "plain:<text>", Return as "enter"; on stdin "focus plain", "clear", "set <text>",
# "caret <offset>" and "select <start> <end>", each answered "ok". The tests read the field itself over the accessibility bus.
import os
import sys
import warnings

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402


def report(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


name = os.environ.get("RESOURCE_NAME", "nolvar-gtk-entry")
window = Gtk.Window(title="GTK entry target")
# Deprecated, but the way a GTK 3 program still names its X window class.
with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    window.set_wmclass(name, name)
window.set_default_size(400, 60)
entry = Gtk.Entry()
entry.get_accessible().set_name("plain")
entry.connect("changed", lambda field: report("plain:" + field.get_text()))
entry.connect("activate", lambda field: report("enter"))
window.add(entry)
window.connect("destroy", Gtk.main_quit)

pending = b""


def run(command):
    if command == "focus plain":
        entry.grab_focus()
    elif command == "clear":
        entry.set_text("")
    elif command.startswith("set "):
        # The caret after the text, where typing it would have left it.
        entry.set_text(command[4:])
        entry.set_position(-1)
    elif command.startswith("caret "):
        entry.set_position(int(command[6:]))
    elif command.startswith("select "):
        start, end = command[7:].split()
        entry.select_region(int(start), int(end))
    report("ok")


def take_input(source, condition):
    global pending
    chunk = os.read(source, 4096)
    if not chunk:
        Gtk.main_quit()
        return False
    pending += chunk
    while b"\n" in pending:
        line, pending = pending.split(b"\n", 1)
        run(line.decode("utf-8").rstrip("\r"))
    return True


GLib.unix_fd_add_full(GLib.PRIORITY_DEFAULT, sys.stdin.fileno(), GLib.IOCondition.IN | GLib.IOCondition.HUP,
                      take_input)
window.show_all()
entry.grab_focus()
report("ready")
Gtk.main()
