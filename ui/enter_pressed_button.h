#pragma once

#include <QPushButton>

namespace quadroots::ui {

// A push button that, while it holds the focus, is pressed by Enter as well
// as by Space. It is never a default button: Enter elsewhere does nothing.
class EnterPressedButton final : public QPushButton {
    Q_OBJECT
public:
    EnterPressedButton(QWidget* parent, const QRect& geometry, const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quadroots::ui
