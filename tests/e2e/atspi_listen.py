#!/usr/bin/python3
"""Listens on the accessibility bus, as a screen reader does, and reports.

  atspi_listen.py enable           turns the desktop's accessibility on
  atspi_listen.py events LOG       records the program's events into LOG, one
                                   line each: KIND<TAB>ROLE<TAB>NAME, where
                                   KIND is the signal and its detail
                                   (StateChanged:showing:1, TextChanged:insert)
  atspi_listen.py windows NAME     prints ROLE<TAB>STATES<TAB>TITLE for each
                                   window of the application NAME

It talks D-Bus itself (python3-dbus), as the screen reader's library does:
it asks the session bus for the accessibility bus, registers its interest
in events with the registry, and asks each object for its role and name.
"""
import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
# The states in the two 32-bit words of GetState, by bit.
STATES = {1: "active", 16: "modal", 25: "showing", 30: "visible"}


def a11y_bus():
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = dbus.Interface(launcher, "org.a11y.Bus").GetAddress()
    return dbus.bus.BusConnection(address)


def describe(bus, sender, path):
    thing = bus.get_object(sender, path)
    accessible = dbus.Interface(thing, ACCESSIBLE)
    role = str(accessible.GetRoleName())
    name = str(thing.Get(ACCESSIBLE, "Name", dbus_interface="org.freedesktop.DBus.Properties"))
    words = accessible.GetState()
    states = [label for bit, label in STATES.items() if words[bit // 32] & (1 << (bit % 32))]
    return role, ",".join(states), name


def enable():
    session = dbus.SessionBus()
    status = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    status.Set("org.a11y.Status", "IsEnabled", True, dbus_interface="org.freedesktop.DBus.Properties")


def events(log_path):
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = a11y_bus()
    registry = dbus.Interface(bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry"),
                              "org.a11y.atspi.Registry")
    for event in ("Object:StateChanged:", "Object:TextChanged:", "Object:PropertyChange:", "Window:"):
        try:
            registry.RegisterEvent(event, dbus.Array([], signature="s"), "")
        except dbus.DBusException:
            registry.RegisterEvent(event)
    log = open(log_path, "a", buffering=1)

    def received(kind, detail1, detail2, data, *rest, **where):
        try:
            role, _, name = describe(bus, where["sender"], where["path"])
        except dbus.DBusException:
            role, name = "?", "?"
        text = data if isinstance(data, dbus.String) else ""
        log.write("%s:%s:%d\t%s\t%s\t%s\n" % (where["member"], kind, detail1, role, name.replace("\n", "\\n"),
                                              str(text).replace("\n", "\\n")))

    bus.add_signal_receiver(received, dbus_interface="org.a11y.atspi.Event.Object", sender_keyword="sender",
                            path_keyword="path", member_keyword="member")
    print("listening", flush=True)
    GLib.MainLoop().run()


def windows(application):
    bus = a11y_bus()
    desktop = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    for sender, path in dbus.Interface(desktop, ACCESSIBLE).GetChildren():
        app = bus.get_object(sender, path)
        if str(app.Get(ACCESSIBLE, "Name", dbus_interface="org.freedesktop.DBus.Properties")) != application:
            continue
        for window_sender, window_path in dbus.Interface(app, ACCESSIBLE).GetChildren():
            print("\t".join(describe(bus, window_sender, window_path)), flush=True)


if __name__ == "__main__":
    {"enable": lambda: enable(), "events": lambda: events(sys.argv[2]),
     "windows": lambda: windows(sys.argv[2])}[sys.argv[1]]()
