#!/usr/bin/python3
# Prints the accessible names under one object of the program, read over AT-SPI as a screen
# reader reads them: one line a child, hidden ones too, indented by depth. Qt names a menu
# item by its text with the mnemonic marks taken out, so a caption shows here as the menu
# draws it.
#
#   accessible-tree.py A11Y-BUS-ADDRESS OBJECT-ID [DEPTH]
#
# OBJECT-ID is the id Qt's accessibility cache logged for the object (qt.accessibility.cache).
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PATH = "/org/a11y/atspi/accessible/"


def children(bus, name, path):
    node = bus.get_object(name, path, introspect=False)
    return node.GetChildren(dbus_interface=ACCESSIBLE)


def accessible_name(bus, name, path):
    node = bus.get_object(name, path, introspect=False)
    return str(node.Get(ACCESSIBLE, "Name", dbus_interface=dbus.PROPERTIES_IFACE))


def owner_of(bus, path):
    """The connection that answers for the object: the program is the one client that does."""
    for name in bus.list_names():
        if not name.startswith(":"):
            continue
        try:
            children(bus, name, path)
            return name
        except dbus.DBusException:
            pass
    return None


def walk(bus, name, path, depth, level=0):
    for child_name, child_path in children(bus, name, path):
        print("  " * level + accessible_name(bus, child_name, child_path))
        if level + 1 < depth:
            walk(bus, child_name, child_path, depth, level + 1)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: accessible-tree.py A11Y-BUS-ADDRESS OBJECT-ID [DEPTH]")
    bus = dbus.bus.BusConnection(sys.argv[1])
    path = PATH + sys.argv[2]
    name = owner_of(bus, path)
    if name is None:
        sys.exit("accessible-tree.py: nobody has %s" % path)
    walk(bus, name, path, int(sys.argv[3]) if len(sys.argv) == 4 else 1)


if __name__ == "__main__":
    main()
