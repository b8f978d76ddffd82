#include "ui/Unit3.h"

#include "ui/fonts.h"

namespace quadroots::ui {

TForm3::TForm3(QWidget* owner) : ModalForm(owner, QStringLiteral("Справка."), WindowFont(), {218, 409, 329, 217}) {}

}  // namespace quadroots::ui
