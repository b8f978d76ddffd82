/*
 * Chooses the box's direction from each new rectangle before the base class sets the items in it.
 */
#include "ui/beside_or_below_layout.h"

namespace quadroots::ui {

BesideOrBelowLayout::BesideOrBelowLayout() : QBoxLayout(TopToBottom) {}

void BesideOrBelowLayout::setGeometry(const QRect& rect)
{
    setDirection(rect.width() > kBesideRatio * rect.height() ? LeftToRight : TopToBottom);
    QBoxLayout::setGeometry(rect);
}

}  // namespace quadroots::ui
