#include "ui/coefficient_edit.h"

#include <QFocusEvent>
#include <limits>

namespace quadroots::ui {

CoefficientEdit::CoefficientEdit(QWidget* parent, const QRect& geometry) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    setGeometry(geometry);
}

void CoefficientEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
}

}  // namespace quadroots::ui
