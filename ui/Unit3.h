#pragma once

#include "app/modal_form.h"

namespace quadroots::ui {

// The help window, "Справка.": empty and sizeable, created hidden after the
// About window. The main window can show it modally (TForm1::Button4Click),
// though no control does.
class TForm3 final : public app::ModalForm {
    Q_OBJECT
public:
    // Owned by the application; a window of its own transient for `owner`.
    explicit TForm3(QWidget* owner = nullptr);
};

}  // namespace quadroots::ui
