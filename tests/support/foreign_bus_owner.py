#!/usr/bin/env python3
"""A program that is not Nolvar in Nolvar's place on the session bus, as any script can take it.

  foreign_bus_owner.py NAME [--notifications] [--prove=HOW] [--key=FILE]
      owns NAME and shows an object where Nolvar's copies show theirs, with the same calls,
      answering the copies' challenge with made-up bytes; with --notifications it stands in for
      the desktop's notification server as well. --prove says how it answers the challenge
      instead: "empty", "one-byte", "prefix" (all but the last byte of the right answer, computed
      with the key in FILE), "right" (the right answer itself) or "relay:CONNECTION" (the answer
      the copy at that unique connection name gives to the same challenge).
Prints "ready <pid>" once it holds its names, then "called <Method>" for every call to its object
and "notified <summary> | <body>" for every notice, one line each.
"""
import hashlib
import hmac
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
    def __init__(self, bus, path, prove, key):
        super().__init__(bus, path)
        self._bus = bus
        self._prove = prove
        self._key = key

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
        challenge = bytes(challenge)
        if self._prove == "empty":
            return dbus.ByteArray(b"")
        if self._prove == "one-byte":
            return dbus.ByteArray(self._right(challenge)[:1])
        if self._prove == "prefix":
            return dbus.ByteArray(self._right(challenge)[:-1])
        if self._prove == "right":
            return dbus.ByteArray(self._right(challenge))
        if self._prove.startswith("relay:"):
            copy = self._bus.get_object(self._prove[len("relay:"):], "/app/nolvar/Nolvar")
            answer = copy.Prove(dbus.ByteArray(challenge), dbus_interface=INSTANCE, byte_arrays=True)
            return dbus.ByteArray(bytes(answer))
        return dbus.ByteArray(bytes(32))

    def _right(self, challenge):
        # The answer a copy of Nolvar gives for this connection, computed as a copy does.
        message = b"nolvar-instance-proof\n" + challenge + b"\n" + self._bus.get_unique_name().encode()
        return hmac.new(self._key, message, hashlib.sha256).digest()


class NotificationServer(dbus.service.Object):
    @dbus.service.method(NOTIFICATIONS, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, application, replaces, icon, summary, body, actions, hints, timeout):
        say("notified %s | %s" % (summary, body))
        return 1


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    options = dict(argument[2:].split("=", 1) for argument in sys.argv[2:] if "=" in argument)
    key = b""
    if "key" in options:
        with open(options["key"], "rb") as file:
            key = file.read()
    names = [dbus.service.BusName(sys.argv[1], bus, do_not_queue=True)]
    objects = [Impostor(bus, "/app/nolvar/Nolvar", options.get("prove", "zeros"), key)]
    if "--notifications" in sys.argv[2:]:
        names.append(dbus.service.BusName(NOTIFICATIONS, bus, do_not_queue=True))
        objects.append(NotificationServer(bus, "/org/freedesktop/Notifications"))
    say("ready %d" % os.getpid())
    GLib.MainLoop().run()
    del names, objects


if __name__ == "__main__":
    main()
