#!/usr/bin/env python3
"""A stand-in StatusNotifier watcher and a reader of a tray item's menu, over the session bus.

  status_notifier.py watch [MS]     owns org.kde.StatusNotifierWatcher with a registered host;
                                    prints "registered <service>" for every item that registers,
                                    then "shown <service>" once the item answered for its icon, as
                                    a panel must ask before it can draw it; given MS, it asks MS
                                    milliseconds after the item registered, as a busy panel does
  status_notifier.py menu SERVICE   prints the item's tooltip title and menu layout as JSON
  status_notifier.py click SERVICE ID [MENU_PATH]
                                    sends a "clicked" event for menu item ID; given the menu's
                                    object path, the event is the only message the item gets,
                                    and "sent" is printed once it is on the bus, not answered
  status_notifier.py menupath SERVICE
                                    prints the object path of the item's menu
"""
import json
import sys

import dbus
import dbus.service

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"

INTROSPECTION = """<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
  </interface>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect"><arg type="s" direction="out"/></method>
  </interface>
</node>
"""


class Watcher(dbus.service.Object):
    def __init__(self, bus, picture_after_ms=0):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.items = []
        self.picture_after_ms = picture_after_ms

    @dbus.service.method("org.freedesktop.DBus.Introspectable", out_signature="s")
    def Introspect(self):
        return INTROSPECTION

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        name = sender if service.startswith("/") else service
        self.items.append(name)
        print("registered", name, flush=True)
        self.StatusNotifierItemRegistered(name)
        if self.picture_after_ms > 0:
            from gi.repository import GLib
            # Once: a timeout's handler that answers False is not called again.
            GLib.timeout_add(self.picture_after_ms, lambda: self._take_picture(name) or False)
        else:
            self._take_picture(name)

    def _take_picture(self, name):
        # Asked without waiting: the item answers from its own event loop, which a busy launch
        # may hold up, and the watcher must stay free for the next item meanwhile.
        item = self.connection.get_object(name, "/StatusNotifierItem", introspect=False)
        # Its pixels taken as one string each, as a panel takes them: unpacked byte by byte into
        # Python objects they would cost this stand-in more time than the item took to answer.
        item.Get(ITEM, "IconPixmap", dbus_interface=PROPERTIES, byte_arrays=True,
                 reply_handler=lambda _icon: print("shown", name, flush=True),
                 error_handler=lambda error: print("unshown", name, error, flush=True))

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemUnregistered(self, service):
        pass

    def _properties(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self._properties()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self._properties()


def watch(picture_after_ms=0):
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus, picture_after_ms)
    # Kept in a name: the bus name is released as soon as its object is collected.
    name = dbus.service.BusName(WATCHER, bus, do_not_queue=True)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del watcher, name


def plain(value):
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Int32, dbus.UInt32, dbus.Int64, dbus.Byte)):
        return int(value)
    if isinstance(value, dbus.String):
        return str(value)
    if isinstance(value, (dbus.Array, list)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Dictionary):
        return {str(k): plain(v) for k, v in value.items()}
    return str(value)


def layout_node(node):
    identifier, properties, children = node
    result = {"id": int(identifier)}
    for key in ("label", "type", "enabled", "visible", "toggle-type", "toggle-state", "children-display"):
        if key in properties:
            result[key] = plain(properties[key])
    result["children"] = [layout_node(child) for child in children]
    return result


def item_objects(service):
    bus = dbus.SessionBus()
    item = bus.get_object(service, "/StatusNotifierItem")
    menu_path = item.Get(ITEM, "Menu", dbus_interface=PROPERTIES)
    return bus, item, bus.get_object(service, menu_path)


def menu(service):
    _, item, menu_object = item_objects(service)
    tooltip = item.Get(ITEM, "ToolTip", dbus_interface=PROPERTIES)
    icon = item.Get(ITEM, "IconPixmap", dbus_interface=PROPERTIES)
    icon_name = item.Get(ITEM, "IconName", dbus_interface=PROPERTIES)
    _, root = menu_object.GetLayout(0, -1, dbus.Array([], signature="s"), dbus_interface=MENU)
    print(json.dumps({
        "tooltip": str(tooltip[2]),
        "icon_bytes": sum(len(pixmap[2]) for pixmap in icon),
        "icon_sum": sum(sum(bytearray(pixmap[2])) for pixmap in icon) % 1000003,
        "icon_name": str(icon_name),
        "menu": layout_node(root),
    }, ensure_ascii=False))


def click(service, identifier, menu_path=None):
    if menu_path:
        # Nothing asked of the item first, and no answer waited for: the click waits in its queue,
        # as a panel's does while the application is busy.
        bus = dbus.SessionBus()
        menu_object = bus.get_object(service, menu_path, introspect=False)
        menu_object.Event(dbus.Int32(int(identifier)), "clicked", dbus.String("", variant_level=1), dbus.UInt32(0),
                          dbus_interface=MENU, ignore_reply=True)
        bus.flush()
        print("sent", flush=True)
        return
    _, _, menu_object = item_objects(service)
    menu_object.Event(dbus.Int32(int(identifier)), "clicked", dbus.String("", variant_level=1), dbus.UInt32(0),
                      dbus_interface=MENU)


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "watch":
        watch(int(sys.argv[2]) if len(sys.argv) > 2 else 0)
    elif command == "menu":
        menu(sys.argv[2])
    elif command == "click":
        click(sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else None)
    elif command == "menupath":
        print(item_objects(sys.argv[2])[1].Get(ITEM, "Menu", dbus_interface=PROPERTIES))
    else:
        sys.exit("unknown command " + command)
