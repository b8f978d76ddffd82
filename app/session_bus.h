#pragma once

namespace quadroots::app {

// Where no session bus can exist (DBUS_SESSION_BUS_ADDRESS unset or empty,
// no socket at $XDG_RUNTIME_DIR/bus, no dbus-launch on PATH), gives the
// process a session bus address that refuses at once, so that the D-Bus
// library (which the accessibility bridge asks for the session bus) does
// not fork a child to try and start one. Where a bus may exist nothing is
// changed and accessibility uses it. Call it before any other thread
// starts (it may set an environment variable). Never fails.
void KeepSessionBusFromAutolaunching();

}  // namespace quadroots::app
