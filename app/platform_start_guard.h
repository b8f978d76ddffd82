#pragma once

#include <QtGlobal>

namespace quadroots::app {

// Spans the start of Qt's platform (the application object's construction).
//
// Where the user names no platform (QT_QPA_PLATFORM unset or empty, and no
// -platform option, which Qt reads first), Qt is given the list "xcb;wayland"
// to try in order: X first, because the windows stand at fixed screen
// positions, which a Wayland compositor does not let a program choose. And
// an XDG_RUNTIME_DIR that names no existing folder is unset, so that Qt does
// not create it.
//
// Qt reports a platform it cannot open with a fatal message and aborts
// (status 134, several lines of its own); while a guard lives, such a
// message ends the process instead with one sentence on standard error,
// naming quadroots-cli, and status 1. Qt's other messages meanwhile are held
// back, so that a failing start says one sentence only, and are passed on
// when the guard is released or destroyed. One at a time. Never fails.
class PlatformStartGuard final {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    // Ends the guard early: the held messages go on, Qt's handling is back.
    void Release();

private:
    QtMessageHandler previous_ = nullptr;
    bool active_ = false;
};

}  // namespace quadroots::app
