#pragma once

#include <QLineEdit>

namespace quadroots::ui {

// A single-line coefficient field: focus that arrives from the keyboard
// (Tab, or the window becoming active) selects the whole text, while a mouse
// click places the caret where it lands.
//
// The field holds at most kLongestText characters (UTF-16 units), and the
// toolkit cuts every paste, drop and typed text there itself. The bound is
// what keeps a huge paste from taking the window with it: the toolkit's cut
// grows faster than the limit, every repaint (the caret's blink too) shapes
// the whole text again, and the undo history keeps each paste and its
// replacement, never shrinking; docs/performance.md has the figures for
// each limit (bench/field_limit.sh). A number written out in full needs far
// fewer characters: the exact decimal value of the smallest double has
// 1,074 digits after the point. Longer numbers are for quadroots-cli. No
// lone surrogate stays in the text, so a cut never leaves half of a
// character written as a surrogate pair.
class CoefficientEdit final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kLongestText = 16 * 1024;

    CoefficientEdit(QWidget* parent, const QRect& geometry);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace quadroots::ui
