/*
 * Builds the About window in its constructor from two labels and a button, and leaves showing and
 * closing to the modal form base.
 */
#include "ui/about_window.h"

#include "app/handler_guard.h"
#include "ui/enter_pressed_button.h"
#include "ui/fonts.h"
#include "ui/text_label.h"

namespace quadroots::ui {
namespace {

const QString kCredit = QStringLiteral("Программу написали разработчики quadroots. Работой руководил ведущий проекта.");
const QString kYear = QStringLiteral("2026 г.");

}  // namespace

AboutWindow::AboutWindow(QWidget* owner)
    : ModalForm(owner, QStringLiteral("Об авторе."), WindowFont(), {215, 178, 293, 141})
{
    const LabelStyle text{.wordWrap = true, .sizedToText = false, .color = palette().color(QPalette::WindowText)};
    // The parts are kept in no members: the window owns them as their parent, and outside code can
    // find them by object name, so those names must stay as they are.
    auto* credit = new TextLabel(this, {24, 24, 249, 33}, kCredit, WindowFont(), text);
    credit->setObjectName(QStringLiteral("credit"));
    auto* year = new TextLabel(this, {240, 80, 32, 13}, kYear, WindowFont(),
                               {.wordWrap = false, .sizedToText = true, .color = text.color});
    year->setObjectName(QStringLiteral("year"));
    // Spans x from 176 to 225, which leaves 15 pixels before the year at 240.
    auto* ok = new EnterPressedButton(this, {176, 72, 49, 25}, QStringLiteral("Ок"));
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setAccessibleDescription(QStringLiteral("Закрыть окно"));
    ok->setFocus(Qt::OtherFocusReason);
    // "Ок" ends the modal showing with cancel.
    connect(ok, &QPushButton::clicked, this, app::Guarded([this] { SetModalResult(kModalResultCancel); }));
}

}  // namespace quadroots::ui
