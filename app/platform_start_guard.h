#pragma once

#include <QtGlobal>

namespace quadroots::app {

// Spans the start of Qt's platform (the application object's construction).
// Qt reports a platform it cannot open with a fatal message and aborts
// (status 134, several lines of its own); while a guard lives, such a
// message ends the process instead with SayNoDisplayServer()'s sentence and
// status 1. Qt's other messages meanwhile are held back, so that a failing
// start says one sentence only, and are passed on when the guard is released
// or destroyed. One at a time. Never fails.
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
