#!/usr/bin/python3
# A stand-in desktop notification server for the end-to-end tests: it takes the
# org.freedesktop.Notifications name on the session bus, advertises actions, shows nothing
# and appends every Notify call to a JSON-lines file (and the id of every CloseNotification
# call to that file's name + ".closed"). A test plays the user's click with
#   dbus-send --session --dest=org.freedesktop.Notifications /org/freedesktop/Notifications \
#       org.freedesktop.Notifications.Testing.InvokeAction uint32:ID string:KEY
# which emits ActionInvoked(ID, KEY) as a real server does when a notification is clicked.
#
#   notification-server.py RECORD-FILE [--quit-after SECONDS]
# With --quit-after it behaves as servers that D-Bus starts on demand and that quit when
# idle: SECONDS after a notification it reports it closed (expired) and exits; every start
# appends a line "started" to RECORD-FILE.starts.
import json
import signal
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
TESTING = NAME + ".Testing"
CLOSED_BY_CALL = 3


def plain(value):
    """A D-Bus value as JSON can hold it; byte-array hints (images) as their length only."""
    if isinstance(value, dbus.Array) and value.signature == "y":
        return len(value)
    if isinstance(value, (dbus.Array, dbus.Struct, list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Dictionary):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Byte, dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16,
                          dbus.UInt32, dbus.UInt64)):
        return int(value)
    if isinstance(value, dbus.Double):
        return float(value)
    return str(value)


EXPIRED = 1


class Server(dbus.service.Object):
    def __init__(self, bus, record, quit_after=None, loop=None):
        super().__init__(bus, PATH)
        self.record = record
        self.last_id = 0
        self.quit_after = quit_after
        self.loop = loop

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body", "persistence"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("e2e-notifications", "tests", "1", "1.2")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, icon, summary, body, actions, hints, timeout):
        self.last_id = int(replaces_id) or self.last_id + 1
        call = {"id": self.last_id, "app_name": str(app_name), "replaces_id": int(replaces_id),
                "icon": str(icon), "summary": str(summary), "body": str(body),
                "actions": plain(actions), "hints": plain(hints),
                "expire_timeout": int(timeout)}
        # One line a call, flushed: the test reads the file while the server runs.
        with open(self.record, "a", encoding="utf-8") as out:
            out.write(json.dumps(call, ensure_ascii=False) + "\n")
        if self.quit_after is not None:
            GLib.timeout_add(int(self.quit_after * 1000), self.expire_and_quit, self.last_id)
        return dbus.UInt32(self.last_id)

    def expire_and_quit(self, notification_id):
        self.NotificationClosed(notification_id, EXPIRED)
        GLib.timeout_add(100, self.loop.quit)
        return False

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, notification_id):
        with open(self.record + ".closed", "a", encoding="utf-8") as out:
            out.write("%d\n" % int(notification_id))
        self.NotificationClosed(notification_id, CLOSED_BY_CALL)

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, notification_id, reason):
        pass

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, notification_id, action_key):
        pass

    @dbus.service.method(TESTING, in_signature="us", out_signature="")
    def InvokeAction(self, notification_id, action_key):
        self.ActionInvoked(notification_id, action_key)


def main():
    args = sys.argv[1:]
    quit_after = None
    if len(args) == 3 and args[1] == "--quit-after":
        quit_after = float(args[2])
    elif len(args) != 1:
        sys.exit("usage: notification-server.py RECORD-FILE [--quit-after SECONDS]")
    record = args[0]
    open(record, "a").close()
    if quit_after is not None:
        with open(record + ".starts", "a", encoding="utf-8") as out:
            out.write("started\n")
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    loop = GLib.MainLoop()
    # Both stay referenced while the loop runs: dropping one unexports it.
    server = Server(bus, record, quit_after, loop)
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    loop.run()
    del server, name


if __name__ == "__main__":
    main()
