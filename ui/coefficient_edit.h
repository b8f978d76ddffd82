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
// takes about 3.5 times as long for each doubling of the limit (a 10 MiB
// paste is idle again after 20 to 30 ms at 16 Ki, over 1 s at 128 Ki); every
// repaint, the caret's blink too, shapes the whole text again; and the undo
// history keeps about 34 bytes per character of each paste and its
// replacement, never shrinking (15 cycles of pasting a megabyte and
// replacing it: +8 MiB at 16 Ki, +16 MiB at 32 Ki). A number written out in
// full needs far fewer characters: the exact decimal value of the smallest
// double has 1,074 digits after the point. Longer numbers are for
// quadroots-cli. A cut never leaves half of a character written as a
// surrogate pair.
class CoefficientEdit final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kLongestText = 16 * 1024;

    CoefficientEdit(QWidget* parent, const QRect& geometry);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace quadroots::ui
