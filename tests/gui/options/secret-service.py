#!/usr/bin/python3
# A stand-in secret service (org.freedesktop.secrets) for tests, on the session bus: one
# collection, the "plain" session, items in memory. Like a desktop whose keyring is still
# to be made, it can answer the request to make the default keyring with a prompt that
# completes only when the test says so:
#   org.freedesktop.Secret.Testing.SetPromptMode(s MODE)
#       "none": no prompt; "wait": a prompt that waits for CompletePrompts;
#       "dismiss": a prompt the user dismisses. Any prompt still waiting is dismissed;
#       with a prompt, the keyring is unmade and empty again.
#   org.freedesktop.Secret.Testing.CompletePrompts() answers the waiting prompts.
#   org.freedesktop.Secret.Testing.WaitingPrompts() -> u, how many are waiting.
# Prints "ready" on standard output once it owns its name.
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.secrets"
SECRET = "org.freedesktop.Secret."
PROPS = "org.freedesktop.DBus.Properties"
TESTING = SECRET + "Testing"
BASE = "/org/freedesktop/secrets"
COLLECTION = BASE + "/collection/login"
DEFAULT_ALIAS = BASE + "/aliases/default"
NOTHING = dbus.ObjectPath("/")


class NotSupported(dbus.exceptions.DBusException):
    _dbus_error_name = "org.freedesktop.DBus.Error.NotSupported"


class NoSuchObject(dbus.exceptions.DBusException):
    _dbus_error_name = "org.freedesktop.Secret.Error.NoSuchObject"


class Properties(dbus.service.Object):
    """An object whose D-Bus properties are a dict per interface."""

    def properties(self):
        return {}

    @dbus.service.method(PROPS, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.properties().get(interface, {})[name]

    @dbus.service.method(PROPS, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return dbus.Dictionary(self.properties().get(interface, {}), signature="sv")

    @dbus.service.method(PROPS, in_signature="ssv")
    def Set(self, interface, name, value):
        pass


class Item(Properties):
    def __init__(self, store, path, attributes, label, secret):
        super().__init__(store.bus, path)
        self.store, self.path = store, path
        self.attributes, self.label, self.secret = attributes, label, secret

    def properties(self):
        return {SECRET + "Item": {
            "Locked": False, "Label": self.label, "Created": dbus.UInt64(0),
            "Modified": dbus.UInt64(0),
            "Attributes": dbus.Dictionary(self.attributes, signature="ss")}}

    @dbus.service.method(SECRET + "Item", in_signature="o", out_signature="(oayays)")
    def GetSecret(self, session):
        return self.store.secret_struct(session, self.secret)

    @dbus.service.method(SECRET + "Item", in_signature="", out_signature="o")
    def Delete(self):
        self.store.remove(self)
        return NOTHING


class Prompt(dbus.service.Object):
    def __init__(self, store, path, on_complete):
        super().__init__(store.bus, path)
        self.store, self.path, self.on_complete = store, path, on_complete

    @dbus.service.method(SECRET + "Prompt", in_signature="s")
    def Prompt(self, window_id):
        if self.store.prompt_mode == "dismiss":
            GLib.idle_add(self.finish, True)
        else:
            self.store.waiting.append(self)

    @dbus.service.method(SECRET + "Prompt", in_signature="")
    def Dismiss(self):
        self.finish(True)

    def finish(self, dismissed):
        if self in self.store.waiting:
            self.store.waiting.remove(self)
        result = NOTHING if dismissed else self.on_complete()
        self.Completed(dismissed, result)
        self.remove_from_connection()
        return False

    @dbus.service.signal(SECRET + "Prompt", signature="bv")
    def Completed(self, dismissed, result):
        pass


class Collection(Properties):
    SUPPORTS_MULTIPLE_OBJECT_PATHS = True

    def __init__(self, store):
        super().__init__(store.bus, COLLECTION)
        self.add_to_connection(store.bus, DEFAULT_ALIAS)
        self.store = store

    def properties(self):
        return {SECRET + "Collection": {
            "Items": dbus.Array([i.path for i in self.store.items], signature="o"),
            "Label": "Login", "Locked": False, "Created": dbus.UInt64(0),
            "Modified": dbus.UInt64(0)}}

    @dbus.service.method(SECRET + "Collection", in_signature="a{sv}(oayays)b",
                         out_signature="oo", path_keyword="path")
    def CreateItem(self, properties, secret, replace, path):
        if path == DEFAULT_ALIAS and not self.store.made:
            raise NoSuchObject("no default keyring yet")
        attributes = dict(properties.get(SECRET + "Item.Attributes", {}))
        label = str(properties.get(SECRET + "Item.Label", ""))
        return self.store.create(attributes, label, bytes(secret[2]), replace), NOTHING

    @dbus.service.method(SECRET + "Collection", in_signature="a{ss}", out_signature="ao")
    def SearchItems(self, attributes):
        return dbus.Array(self.store.matching(attributes), signature="o")


class Service(Properties):
    def __init__(self, bus):
        super().__init__(bus, BASE)
        self.bus = bus
        self.items, self.waiting = [], []
        self.prompt_mode = "none"
        self.made = True
        self.serial = 0
        self.collection = Collection(self)

    def next_path(self, kind):
        self.serial += 1
        return "%s/%s/s%d" % (BASE, kind, self.serial)

    def properties(self):
        return {SECRET + "Service": {
            "Collections": dbus.Array([COLLECTION], signature="o")}}

    def secret_struct(self, session, value):
        return (session, dbus.ByteArray(b""), dbus.ByteArray(value), "text/plain")

    def matching(self, attributes):
        wanted = dict(attributes)
        return [i.path for i in self.items
                if all(i.attributes.get(k) == v for k, v in wanted.items())]

    def create(self, attributes, label, value, replace):
        for item in self.items:
            if replace and item.attributes == attributes:
                item.label, item.secret = label, value
                return dbus.ObjectPath(item.path)
        item = Item(self, self.next_path("collection/login"), attributes, label, value)
        self.items.append(item)
        return dbus.ObjectPath(item.path)

    def remove(self, item):
        self.items.remove(item)
        item.remove_from_connection()

    def new_prompt(self, on_complete):
        return Prompt(self, self.next_path("prompt"), on_complete)

    @dbus.service.method(SECRET + "Service", in_signature="sv", out_signature="vo")
    def OpenSession(self, algorithm, value):
        if algorithm != "plain":
            raise NotSupported("only plain sessions")
        return dbus.String(""), dbus.ObjectPath(self.next_path("session"))

    @dbus.service.method(SECRET + "Service", in_signature="a{ss}", out_signature="aoao")
    def SearchItems(self, attributes):
        return dbus.Array(self.matching(attributes), signature="o"), dbus.Array([], signature="o")

    @dbus.service.method(SECRET + "Service", in_signature="ao", out_signature="aoo")
    def Unlock(self, objects):
        return dbus.Array(objects, signature="o"), NOTHING

    @dbus.service.method(SECRET + "Service", in_signature="ao", out_signature="aoo")
    def Lock(self, objects):
        return dbus.Array([], signature="o"), NOTHING

    @dbus.service.method(SECRET + "Service", in_signature="aoo", out_signature="a{o(oayays)}")
    def GetSecrets(self, paths, session):
        found = {i.path: self.secret_struct(session, i.secret) for i in self.items
                 if i.path in paths}
        return dbus.Dictionary(found, signature="o(oayays)")

    # A default keyring still to be made: making it is what prompts the user.
    @dbus.service.method(SECRET + "Service", in_signature="a{sv}s", out_signature="oo")
    def CreateCollection(self, properties, alias):
        def made():
            self.made = True
            return dbus.ObjectPath(COLLECTION)
        if self.prompt_mode == "none":
            return made(), NOTHING
        return NOTHING, dbus.ObjectPath(self.new_prompt(made).path)

    @dbus.service.method(SECRET + "Service", in_signature="s", out_signature="o")
    def ReadAlias(self, name):
        return dbus.ObjectPath(COLLECTION if self.made and name == "default" else "/")

    @dbus.service.method(TESTING, in_signature="s")
    def SetPromptMode(self, mode):
        for prompt in list(self.waiting):
            prompt.finish(True)
        self.prompt_mode = str(mode)
        if self.prompt_mode != "none":
            self.made = False
            for item in list(self.items):
                self.remove(item)

    @dbus.service.method(TESTING, in_signature="")
    def CompletePrompts(self):
        for prompt in list(self.waiting):
            prompt.finish(False)

    @dbus.service.method(TESTING, in_signature="", out_signature="u")
    def WaitingPrompts(self):
        return len(self.waiting)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    service = Service(bus)
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)  # owned while referenced
    print("ready", flush=True)
    loop = GLib.MainLoop()
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, 15, loop.quit)
    loop.run()
    del service, name


if __name__ == "__main__":
    sys.exit(main())
