#include "ui/about_window.h"

#include "app/handler_guard.h"
#include "ui/fonts.h"

namespace quadroots::ui {
namespace {

const QString kCredit = QStringLiteral("Программу написали разработчики quadroots. Работой руководил ведущий проекта.");
const QString kYear = QStringLiteral("2026 г.");

}  // namespace

TForm2::TForm2(QWidget* owner) : ModalForm(owner, QStringLiteral("Об авторе."), WindowFont(), {215, 178, 293, 141})
{
    const LabelStyle text{.wordWrap = true, .sizedToText = false, .color = palette().color(QPalette::WindowText)};
    Label1 = new TextLabel(this, {24, 24, 249, 33}, kCredit, WindowFont(), text);
    Label2 = new TextLabel(this, {240, 80, 32, 13}, kYear, WindowFont(),
                           {.wordWrap = false, .sizedToText = true, .color = text.color});
    Button1 = new EnterPressedButton(this, {176, 72, 49, 25}, QStringLiteral("Ок"));
    Button1->setAccessibleDescription(QStringLiteral("Закрыть окно"));
    Button1->setFocus(Qt::OtherFocusReason);
    connect(Button1, &QPushButton::clicked, this, app::Guarded([this] { Button1Click(); }));
}

void TForm2::Button1Click() { SetModalResult(kModalResultCancel); }

}  // namespace quadroots::ui
