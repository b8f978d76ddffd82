#pragma once

#include <QPoint>

namespace quadroots::app {

// Takes a window position laid out in screen pixels and the device pixel
// ratio of the screen the window is shown on (> 0); returns the logical
// position nearest to it, which the toolkit multiplies by that ratio. So a
// window stands where it was laid out whatever the scale, while its size
// and controls grow with the scale. At ratio 1 the position is unchanged;
// at 1.5, 393, 128 becomes 262, 85 (back on the screen: 393, 127.5, which
// the toolkit rounds to 128); at 2 an odd coordinate cannot be met and lands
// one screen pixel off (393 becomes 197, that is 394). Never fails.
QPoint LogicalPosition(QPoint screenPixels, qreal ratio);

}  // namespace quadroots::app
