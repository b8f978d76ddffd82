#pragma once

#include <QTextEdit>
#include <array>
#include <optional>
#include <string>

#include "app/modal_form.h"
#include "ui/enter_pressed_button.h"
#include "ui/equation_graph.h"

namespace quadroots::ui {

// The help window, "Справка.": a read-only, scrolling, selectable text in
// two parts, "Решение" (the worked solution of the equation last
// calculated in the main window) and "Как вводить" (how to type a
// coefficient, with the current decimal separator, and what the window's
// texts mean), beside or below it the picture of that equation, and "Ок".
// Sizeable, created hidden after the About window, shown modally by
// TForm1::Button4Click (F1); Esc, "Ок" and the close box hide it, and it
// keeps the position and size the user last gave it.
class TForm3 final : public app::ModalForm {
    Q_OBJECT
public:
    // The three coefficient texts a, b, c as they stood at Calculate.
    using EquationTexts = std::array<std::string, 3>;

    // Owned by the application; a window of its own transient for `owner`.
    explicit TForm3(QWidget* owner = nullptr);

    // The equation whose solution the text shows from its next writing on;
    // none before the first calculation. Never fails.
    void SetEquation(std::optional<EquationTexts> texts);
    // Writes the whole text anew with the current separator: on each
    // showing, and when the separator changes while the window is up. The
    // solution is worked out here, never at Calculate. Never fails
    // (std::bad_alloc aside).
    void WriteText();

    // "Ок": ends the modal showing with cancel.
    void Button1Click();

    QTextEdit* Memo1;             // the help text
    EquationGraph* Graph1;        // the picture of the equation, beside or below the text
    EnterPressedButton* Button1;  // "Ок": closes the window

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<EquationTexts> equation_;
};

}  // namespace quadroots::ui
