#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "support/modal_watchdog.h"

namespace quadroots::testing {

// Runs `open`, which shows a modal window (one of the program's modal
// windows, or a dialog such as the error box) and returns when that showing
// has ended, and runs `whileUp` with that window once it is up and active.
// It waits for that state itself, looking every few milliseconds, not for a
// time: a loaded machine or a slow window manager only makes it later. The
// offscreen platform has no window manager to activate the window, so after
// a second of waiting the test activates it, as one would. A watchdog ends
// a showing that `whileUp` did not end, and fails the test; so does a
// window that never came up. Returns whether `whileUp` ran.
inline bool RunWhileModal(const std::function<void()>& open, const std::function<void(QWidget& modal)>& whileUp)
{
    constexpr int kIntervalMs = 5;
    constexpr int kActivationPatience = 1000 / kIntervalMs;
    bool ran = false;
    int looks = 0;
    QTimer watcher;
    watcher.setInterval(kIntervalMs);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (ran || modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (QApplication::activeWindow() != modal) {
            if (++looks < kActivationPatience) {
                return;
            }
            QApplication::setActiveWindow(modal);
        }
        ran = true;
        watcher.stop();
        whileUp(*modal);
    });
    watcher.start();
    {
        const ModalWatchdog watchdog;
        open();
    }
    watcher.stop();
    EXPECT_TRUE(ran) << "no modal window came up";
    return ran;
}

}  // namespace quadroots::testing
