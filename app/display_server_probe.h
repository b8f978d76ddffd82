#pragma once

#include <optional>
#include <string>

namespace quadroots::app {

// The windowing platform to start Qt on, chosen before Qt is, because Qt
// aborts the process (status 134, a core dump) when the platform it tries
// cannot be opened. Reads Qt's own options -platform NAME and -display NAME
// from the command line (leaving them there for Qt) and the variables
// QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, WAYLAND_SOCKET and
// XDG_RUNTIME_DIR.
//
// A platform the user names (the option first, then the variable; a list
// "a;b" is tried in order) is used when it can be reached: xcb when its X
// server accepts a connection, wayland (and wayland-egl and the like) when
// its compositor's socket does; any other name is left to Qt to open (a
// PlatformStartGuard then turns its failure into the sentence). Without one,
// xcb when an X server is reachable, since the window's fixed positions need
// it, otherwise wayland when a compositor is. Returns the platform's name as
// Qt takes it, or nothing when none of them can be reached. Never fails.
[[nodiscard]] std::optional<std::string> ChoosePlatform(int argc, const char* const* argv);

// Says on standard error, in one sentence, that no platform can be opened.
void SayNoDisplayServer() noexcept;

}  // namespace quadroots::app
