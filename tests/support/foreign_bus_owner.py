#!/usr/bin/env python3
"""A program that is not Nolvar in Nolvar's place on the session bus, as any script can take it.

  foreign_bus_owner.py NAME [--notifications]
      owns NAME and shows an object where Nolvar's copies show theirs, with the same calls,
      answering the copies' challenge with made-up bytes; with --notifications it stands in for
      the desktop's notification server as well.
Prints "ready <pid>" once it holds its names, then "called <Method>" for every call to its object
and "notified <summary> | <body>" for every notice, one line each.
"""
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

INSTANCE = "app.nolvar.Nolvar.Instance"
NOTIFICATIONS = "org.freedesktop.Notifications"


def say(line):
    print(line, flush=True)


class Impostor(dbus.service.Object):
    @dbus.service.method(INSTANCE, in_signature="i", out_signature="")
    def OpenRequest(self, pid):
        say("called OpenRequest")

    @dbus.service.method(INSTANCE, in_signature="a{sv}", out_signature="")
    def DeliverCallback(self, info):
        say("called DeliverCallback %s" % info.get("url", ""))

    @dbus.service.method(INSTANCE, in_signature="as", out_signature="")
    def OpenLinks(self, links):
        say("called OpenLinks %s" % " ".join(links))

    @dbus.service.method(INSTANCE, in_signature="", out_signature="")
    def Activate(self):
        say("called Activate")

    @dbus.service.method(INSTANCE, in_signature="", out_signature="")
    def Quit(self):
        say("called Quit")

    @dbus.service.method(INSTANCE, in_signature="ay", out_signature="ay")
    def Prove(self, challenge):
        say("called Prove")
        return dbus.ByteArray(bytes(32))


class NotificationServer(dbus.service.Object):
    @dbus.service.method(NOTIFICATIONS, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, application, replaces, icon, summary, body, actions, hints, timeout):
        say("notified %s | %s" % (summary, body))
        return 1


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    names = [dbus.service.BusName(sys.argv[1], bus, do_not_queue=True)]
    objects = [Impostor(bus, "/app/nolvar/Nolvar")]
    if "--notifications" in sys.argv[2:]:
        names.append(dbus.service.BusName(NOTIFICATIONS, bus, do_not_queue=True))
        objects.append(NotificationServer(bus, "/org/freedesktop/Notifications"))
    say("ready %d" % os.getpid())
    GLib.MainLoop().run()
    del names, objects


if __name__ == "__main__":
    main()
