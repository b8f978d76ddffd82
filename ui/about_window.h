#pragma once

#include "app/modal_form.h"
#include "ui/enter_pressed_button.h"
#include "ui/text_label.h"

namespace quadroots::ui {

// The About window, "Об авторе.": who made the program and who led the
// work, the year, and "Ок". Shown modally from the main window; an ordinary
// sizeable window with the application icon. Created once, hidden; it keeps
// the position and size the user last gave it.
class TForm2 final : public app::ModalForm {
    Q_OBJECT
public:
    // Owned by the application; a window of its own transient for `owner`.
    explicit TForm2(QWidget* owner = nullptr);

    // "Ок": ends the modal showing with cancel.
    void Button1Click();

    TextLabel* Label1;            // the credit
    TextLabel* Label2;            // the year
    EnterPressedButton* Button1;  // "Ок": closes the window
};

}  // namespace quadroots::ui
