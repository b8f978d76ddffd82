#include "ui/Unit3.h"

#include "app/application.h"
#include "ui/fonts.h"

namespace quadroots::ui {

TForm3::TForm3(QWidget* owner)
    : ModalForm(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Справка."));
    setWindowIcon(app::Application().Icon());
    setFont(WindowFont());
    resize(329, 217);
    move(218, 409);
}

}  // namespace quadroots::ui
