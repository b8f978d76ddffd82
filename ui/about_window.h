#pragma once

#include "app/modal_form.h"

namespace quadroots::ui {

// The About window, "Об авторе.": who made the program and who led the
// work, the year, and "Ок". Shown modally from the main window; an ordinary
// sizeable window with the application icon. Created once, hidden; it keeps
// the position and size the user last gave it. Its parts' object names:
// "credit", "year" and "okButton".
class AboutWindow final : public app::ModalForm {
    Q_OBJECT
public:
    // Owned by the application; a window of its own transient for `owner`.
    explicit AboutWindow(QWidget* owner = nullptr);
};

}  // namespace quadroots::ui
