#pragma once

#include <QLineEdit>

namespace quadroots::ui {

// A single-line coefficient field: no length limit; focus that arrives from
// the keyboard (Tab, or the window becoming active) selects the whole text,
// while a mouse click places the caret where it lands.
class CoefficientEdit final : public QLineEdit {
    Q_OBJECT
public:
    CoefficientEdit(QWidget* parent, const QRect& geometry);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace quadroots::ui
