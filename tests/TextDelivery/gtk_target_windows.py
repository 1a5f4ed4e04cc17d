#!/usr/bin/env python3
# GTK 3 windows for the delivery tests, all of one process and one window class (so one
# application id), driven line by line from stdin. Each window is named on the command line:
#   plain:NAME     a window whose one field is a plain text entry
#   password:NAME  a window whose one field is a password entry
#   terminal:NAME  a window holding a VTE terminal running cat
#   notification:NAME, panel:NAME  a window the desktop shows for a moment or along an edge (its
#                  window type says so), with no field; it asks to come to the front when shown
#   popup:NAME     an override-redirect window, which the window manager never manages
#   recycling:NAME a plain window whose entry comes after a row that is recycled while it is read:
#                  it tells its states and is gone by the next question, which fails at once
#   focused-pane:NAME  the same row and entry inside a pane that tells the focus as its own, as
#                  some toolkits' windows and composites do: the row fails within the focused branch
# Commands: "present NAME" brings a window forward; "report" prints "NAME:<text>" for each entry
# and "NAME:commit:<bytes as hex>" for what each terminal sent to its program; "targets" prints the
# clipboard's types; "on NAME EVENT PID SIGNAL" sends the process PID the signal numbered SIGNAL
# the moment EVENT next comes to NAME's entry: "change" (its text changes) or "paste-key" (Control+V
# goes down in it), and prints "NAME:signalled", so that a program is stopped or killed at that
# very moment rather than when a test next looks. "paste NAME late MS" makes NAME's entry handle
# Control+V as a busy application does: it takes the clipboard's text at the key and inserts it MS
# later, answering the accessibility bus meanwhile; "paste NAME drop N" makes it lose the next N
# Control+V presses (nothing asked, nothing inserted); "paste NAME normal" undoes either. Every
# command is answered with "ok". "ready" comes once every window is shown; whenever Return is
# pressed in an entry, "NAME:enter-with:<text>" tells what it held then and "NAME:enter" follows.
import os
import sys

import gi

gi.require_version("Atk", "1.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Atk, Gdk, GLib, Gtk  # noqa: E402

window_class = sys.argv[1]
windows = {}
entries = {}
commits = {}
signals = {}


def signal_on(name, event):
    armed = signals.pop((name, event), None)
    if armed:
        os.kill(*armed)
        print(f"{name}:signalled", flush=True)


pastes = {}


def insert_at_caret(entry, text):
    position = entry.get_position()
    entry.insert_text(text, position)
    entry.set_position(position + len(text))
    return False


def key_pressed(name, event):
    if not (event.state & Gdk.ModifierType.CONTROL_MASK and Gdk.keyval_to_lower(event.keyval) == Gdk.KEY_v):
        return False
    signal_on(name, "paste-key")
    mode = pastes.get(name, ("normal", 0))
    if mode[0] == "drop" and mode[1] > 0:
        pastes[name] = ("drop", mode[1] - 1)
        return True
    if mode[0] == "late":
        entry = entries[name]
        clipboard = Gtk.Clipboard.get_for_display(entry.get_display(), Gdk.SELECTION_CLIPBOARD)

        def taken(_clipboard, text):
            if text:
                GLib.timeout_add(mode[1], insert_at_caret, entry, text)

        clipboard.request_text(taken)
        return True
    # The entry itself handles the key.
    return False


PASSING_SURFACES = {"notification": Gdk.WindowTypeHint.NOTIFICATION, "panel": Gdk.WindowTypeHint.DOCK}


class RecycledRow(Atk.Object):
    """A list row as the accessibility bus shows it, taken away for reuse while a read runs."""

    def __init__(self, holder):
        super().__init__()
        self.holder = holder
        self.armed = False
        self.set_role(Atk.Role.LIST_ITEM)
        self.set_parent(holder.get_parent().get_accessible())
        # The bridge asks the states of a new object itself while it lists it; the question that
        # counts is the reader's, which comes in a later turn of the main loop.
        GLib.idle_add(self.arm, priority=GLib.PRIORITY_HIGH)

    def arm(self):
        self.armed = True
        return False

    def do_get_n_children(self):
        return 1

    def do_ref_state_set(self):
        states = Atk.StateSet()
        states.add_state(Atk.StateType.VISIBLE)
        states.add_state(Atk.StateType.SHOWING)
        if self.armed:
            # Gone before the next question is taken.
            GLib.idle_add(self.holder.recycle, self, priority=GLib.PRIORITY_HIGH)
        return states


class RecyclingRowHolder(Gtk.DrawingArea):
    """Stands for one row; a new row object each time the last one was recycled."""

    def __init__(self):
        super().__init__()
        self.set_size_request(200, 20)
        self.row = None

    def recycle(self, row):
        if row is self.row:
            row.notify_state_change(Atk.StateType.DEFUNCT, True)
            self.row = None
        return False

    def do_get_accessible(self):
        if self.row is None:
            self.row = RecycledRow(self)
        return self.row


class FocusedPane(Gtk.ContainerAccessible):
    """A pane that tells the focus as its own while a widget it holds has it."""

    def do_ref_state_set(self):
        states = Gtk.ContainerAccessible.do_ref_state_set(self)
        box = self.get_widget()
        if box is not None and any(child.has_focus() for child in box.get_children()):
            states.add_state(Atk.StateType.FOCUSED)
        return states


class FocusedPaneBox(Gtk.Box):
    def __init__(self):
        super().__init__(orientation=Gtk.Orientation.VERTICAL)
        self.pane = None

    def do_get_accessible(self):
        if self.pane is None:
            self.pane = FocusedPane(widget=self)
        return self.pane


def add_window(kind, name):
    window = Gtk.Window(title=name, type=Gtk.WindowType.POPUP if kind == "popup" else Gtk.WindowType.TOPLEVEL)
    window.set_wmclass(window_class, window_class)
    window.set_default_size(360, 120)
    if kind in PASSING_SURFACES or kind == "popup":
        if kind in PASSING_SURFACES:
            window.set_type_hint(PASSING_SURFACES[kind])
        window.add(Gtk.Label(label=name))
        window.show_all()
        window.present()
        windows[name] = window
        return
    if kind == "terminal":
        gi.require_version("Vte", "2.91")
        from gi.repository import Vte

        terminal = Vte.Terminal()
        commits[name] = bytearray()
        terminal.connect("commit", lambda _t, text, _n, name=name: commits[name].extend(text.encode()))
        terminal.spawn_async(Vte.PtyFlags.DEFAULT, None, ["/bin/cat"], None, GLib.SpawnFlags.DEFAULT,
                             None, None, -1, None, None)
        window.add(terminal)
    else:
        entry = Gtk.Entry()
        entry.get_accessible().set_name(name)
        if kind == "password":
            entry.set_input_purpose(Gtk.InputPurpose.PASSWORD)
            entry.set_visibility(False)
        entry.connect("activate", lambda e, name=name: print(f"{name}:enter-with:{e.get_text()}\n{name}:enter",
                                                            flush=True))
        entry.connect("changed", lambda _e, name=name: signal_on(name, "change"))
        entry.connect("key-press-event", lambda _e, event, name=name: key_pressed(name, event))
        entries[name] = entry
        if kind in ("recycling", "focused-pane"):
            box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
            window.add(box)
            if kind == "focused-pane":
                pane = FocusedPaneBox()
                box.add(pane)
                box = pane
            box.add(RecyclingRowHolder())
            box.add(entry)
        else:
            window.add(entry)
    window.connect("delete-event", lambda *_: True)
    window.show_all()
    windows[name] = window


def command(source, _condition):
    line = source.readline()
    if not line:
        Gtk.main_quit()
        return False
    words = line.split()
    if words[:1] == ["present"]:
        windows[words[1]].present_with_time(Gtk.get_current_event_time())
    elif words[:1] == ["report"]:
        for name, entry in entries.items():
            print(f"{name}:{entry.get_text()}")
        for name, sent in commits.items():
            print(f"{name}:commit:{sent.hex()}")
    elif words[:1] == ["on"]:
        signals[(words[1], words[2])] = (int(words[3]), int(words[4]))
    elif words[:1] == ["paste"]:
        pastes[words[1]] = (words[2], int(words[3]) if len(words) > 3 else 0)
    elif words[:1] == ["targets"]:
        clipboard = Gtk.Clipboard.get_default(windows[next(iter(windows))].get_display())
        found, atoms = clipboard.wait_for_targets()
        print("targets:" + ",".join(atom.name() for atom in (atoms or [])))
    print("ok", flush=True)
    return True


for argument in sys.argv[2:]:
    kind, name = argument.split(":", 1)
    add_window(kind, name)
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, command)
GLib.idle_add(lambda: print("ready", flush=True) and False)
Gtk.main()
