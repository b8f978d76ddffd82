/*
 * Divides each coordinate in floating point before rounding: 100 at ratio 1.5 gives 67.
 */
#include "app/screen_position.h"

namespace quadroots::app {

QPoint LogicalPosition(QPoint screenPixels, qreal ratio)
{
    return {qRound(screenPixels.x() / ratio), qRound(screenPixels.y() / ratio)};
}

}  // namespace quadroots::app
