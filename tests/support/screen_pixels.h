#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace quadroots::testing {

// Whether a window's frame stands at `expected` in screen pixels: its
// logical top-left times its screen's device pixel ratio, within half a
// logical pixel (the nearest a logical position can come; at ratio 1,
// exactly).
inline ::testing::AssertionResult FrameStandsAt(const QWidget& window, QPoint expected)
{
    const qreal ratio = window.screen()->devicePixelRatio();
    const QPointF onScreen = QPointF(window.frameGeometry().topLeft()) * ratio;
    if (std::abs(onScreen.x() - expected.x()) <= ratio / 2 && std::abs(onScreen.y() - expected.y()) <= ratio / 2) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the frame stands at " << onScreen.x() << ", " << onScreen.y()
                                         << " screen pixels (ratio " << ratio << "), not " << expected.x() << ", "
                                         << expected.y();
}

}  // namespace quadroots::testing
