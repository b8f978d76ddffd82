#include "ui/enter_pressed_button.h"

#include <QKeyEvent>

namespace quadroots::ui {

EnterPressedButton::EnterPressedButton(QWidget* parent, const QRect& geometry, const QString& caption)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(geometry);
}

void EnterPressedButton::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter comes with the keypad modifier, and is Enter too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace quadroots::ui
