#include "ui/Unit3.h"

#include "ui/fonts.h"

namespace quadroots::ui {

TForm3::TForm3(QWidget* owner)
    : ModalForm(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Справка."));
    setFont(WindowFont());
    SetOuterGeometry({218, 409, 329, 217});
}

}  // namespace quadroots::ui
