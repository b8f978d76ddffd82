#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/modal_form.h"
#include "support/modal_watchdog.h"

namespace quadroots::testing {

// Waits for `window` to become active, as a window manager makes it; the
// offscreen platform, or a window manager slowed by a loaded machine, may
// leave that to the test. A window's shortcuts (Esc) take keys only while it
// is active.
inline void WaitForActive(QWidget* window)
{
    if (!QTest::qWaitForWindowActive(window, 1000) || QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
    }
    EXPECT_EQ(QApplication::activeWindow(), window);
}

// Runs `open`, then `whileUp` once `form` is shown modally, visible and
// active; returns when the showing has ended. The watchdog ends a showing
// that `whileUp` did not end, and fails the test; a form that `open` never
// showed fails it too.
inline void OpenAndRunWhileUp(app::ModalForm& form, const std::function<void()>& open,
                              const std::function<void()>& whileUp)
{
    bool ran = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &form, [&] {
        if (ran || !form.IsShownModally() || !form.isVisible()) {
            return;
        }
        ran = true;
        poll.stop();
        WaitForActive(&form);
        whileUp();
    });
    poll.start();
    const ModalWatchdog watchdog;
    open();
    EXPECT_TRUE(ran) << "\"" << form.windowTitle().toStdString() << "\" was not shown modally";
}

}  // namespace quadroots::testing
