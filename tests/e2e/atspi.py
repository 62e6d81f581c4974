#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what a screen reader reads, over the accessibility bus (AT-SPI, D-Bus).

  atspi.py tree <application>   prints the application's accessibility tree, one object a line:
                                depth, role, name and description, tab-separated (line breaks
                                within a text as \\n)
  atspi.py listen <file>        asks for the showing of objects and appends, per line, the role
                                and name of each object shown, until it is ended
"""
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"


def accessibility_bus():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
        dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


def describe(bus, name, path):
    node = bus.get_object(name, path, introspect=False)
    properties = dbus.Interface(node, PROPERTIES)
    return (node, str(node.GetRoleName(dbus_interface=ACCESSIBLE)),
            str(properties.Get(ACCESSIBLE, "Name")),
            str(properties.Get(ACCESSIBLE, "Description")))


def print_tree(bus, name, path, depth=0):
    node, role, text, description = describe(bus, name, path)
    flat = [t.replace("\n", "\\n") for t in (text, description)]
    print(f"{depth}\t{role}\t{flat[0]}\t{flat[1]}")
    for child_name, child_path in node.GetChildren(dbus_interface=ACCESSIBLE):
        print_tree(bus, str(child_name), str(child_path), depth + 1)


def tree(application):
    bus = accessibility_bus()
    root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                          introspect=False)
    for name, path in root.GetChildren(dbus_interface=ACCESSIBLE):
        if describe(bus, str(name), str(path))[2] == application:
            print_tree(bus, str(name), str(path))
            return 0
    print(f"no application {application!r} on the accessibility bus", file=sys.stderr)
    return 1


def listen(out):
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib
    DBusGMainLoop(set_as_default=True)
    bus = accessibility_bus()

    def shown(kind, detail1, detail2, data, *rest, sender=None, path=None):
        if kind != "showing" or detail1 != 1:
            return
        try:
            _, role, text, _ = describe(bus, sender, path)
        except dbus.DBusException:
            return  # gone already
        with open(out, "a", encoding="utf-8") as f:
            f.write(f"{role}\t{text}\n")

    bus.add_signal_receiver(shown, signal_name="StateChanged",
                            dbus_interface="org.a11y.atspi.Event.Object",
                            sender_keyword="sender", path_keyword="path")
    # Applications send an event only where someone has asked for it.
    registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                              introspect=False)
    registry.RegisterEvent("object:state-changed:showing",
                           dbus_interface="org.a11y.atspi.Registry")
    open(out, "a").close()  # listening now
    GLib.MainLoop().run()
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "tree":
        sys.exit(tree(sys.argv[2]))
    if len(sys.argv) == 3 and sys.argv[1] == "listen":
        sys.exit(listen(sys.argv[2]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
