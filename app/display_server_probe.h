#pragma once

#include <string>

namespace quadroots::app {

// Whether the GUI toolkit will find a display to open. Without one Qt aborts
// the process (and dumps core) from inside QApplication's constructor, so
// the program asks first: an X server named by DISPLAY that accepts a
// connection, or a platform the user chose (QT_QPA_PLATFORM other than xcb,
// or a Wayland session), which Qt is left to open itself. Never fails.
[[nodiscard]] bool DisplayServerReachable();

// The one sentence said on standard error when there is none.
[[nodiscard]] std::string NoDisplayServerMessage();

}  // namespace quadroots::app
