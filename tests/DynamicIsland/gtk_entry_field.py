#!/usr/bin/python3
# A GTK 3 window with one focused entry, named "Message", holding "Hello world" with "world"
# selected; says "ready" once shown and quits when its stdin closes.
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402


def main():
    window = Gtk.Window(title="Entry field")
    entry = Gtk.Entry()
    entry.get_accessible().set_name("Message")
    entry.set_text("Hello world")
    window.add(entry)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()

    def focus_and_report():
        entry.grab_focus()
        entry.select_region(6, 11)
        print("ready", flush=True)
        return False

    GLib.timeout_add(100, focus_and_report)
    GLib.io_add_watch(sys.stdin, GLib.IO_HUP | GLib.IO_IN, lambda *_: Gtk.main_quit() or False)
    Gtk.main()


main()
