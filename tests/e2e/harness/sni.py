#!/usr/bin/python3
# What a StatusNotifierItem host sees of the program's item, over the session bus:
#   sni.py items             the registered items, one "service/path" a line
#   sni.py menu              the labels of the item's exported menu, a line each, submenus
#                            indented ("-" for a separator)
#   sni.py click LABEL       sends the menu item of that label the host's "clicked" event
#   sni.py activate [N]      calls the item's Activate N times at once (1 unless told)
#   sni.py context           calls the item's ContextMenu, as a host without menus does; fails
#                            unless it returns within 5 s
#   sni.py property NAME     one property of the item
import sys

import dbus

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPS = "org.freedesktop.DBus.Properties"

bus = dbus.SessionBus()


def items():
    watcher = bus.get_object(WATCHER, "/StatusNotifierWatcher")
    return [str(i) for i in watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=PROPS)]


def item():
    found = items()
    if not found:
        sys.exit("no item registered")
    service, _, path = found[0].partition("/")
    return service, "/" + (path or "StatusNotifierItem")


def item_property(name):
    service, path = item()
    return bus.get_object(service, path).Get(ITEM, name, dbus_interface=PROPS)


def layout():
    service, _ = item()
    menu_path = str(item_property("Menu"))
    menu = bus.get_object(service, menu_path)
    _, root = menu.GetLayout(0, -1, ["label", "type", "visible"], dbus_interface=MENU)
    return menu, root


def walk(node, depth, out):
    for child in node[2]:
        ident, props, _ = child
        if not props.get("visible", True):
            continue
        label = "-" if props.get("type") == "separator" else str(props.get("label", ""))
        out.append((depth, label.replace("_", ""), int(ident)))
        walk(child, depth + 1, out)
    return out


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "items":
        print("\n".join(items()))
    elif command == "menu":
        _, root = layout()
        for depth, label, _ in walk(root, 0, []):
            print("  " * depth + label)
    elif command == "click":
        menu, root = layout()
        for _, label, ident in walk(root, 0, []):
            if label == argv[2]:
                menu.Event(ident, "clicked", dbus.Int32(0), dbus.UInt32(0), dbus_interface=MENU)
                return 0
        sys.exit("no menu item " + argv[2])
    elif command == "activate":
        service, path = item()
        target = bus.get_object(service, path)
        for _ in range(int(argv[2]) if len(argv) > 2 else 1):
            target.Activate(dbus.Int32(0), dbus.Int32(0), dbus_interface=ITEM)
    elif command == "context":
        service, path = item()
        bus.get_object(service, path).ContextMenu(dbus.Int32(10), dbus.Int32(10),
                                                  dbus_interface=ITEM, timeout=5)
    elif command == "property":
        print(item_property(argv[2]))
    else:
        sys.exit("usage: sni.py items|menu|click LABEL|activate [N]|context|property NAME")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
