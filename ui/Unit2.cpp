#include "ui/Unit2.h"
#include <QWindow>

#include "app/application.h"
#include "app/handler_guard.h"
#include "ui/fonts.h"

namespace quadroots::ui {
namespace {

// The stored outer size (frame included) and position.
constexpr QSize kOuterSize(293, 141);
constexpr QPoint kPosition(215, 178);

const QString kCredit = QStringLiteral(
    "Программу написали разработчики quadroots. Работой руководил ведущий проекта.");
const QString kYear = QStringLiteral("2026 г.");

}  // namespace

TForm2::TForm2(QWidget* owner)
    : ModalForm(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                             Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Об авторе."));
    setWindowIcon(app::Application().Icon());
    setFont(WindowFont());
    // Until the window manager tells the frame's size, the outer size is
    // taken for the client size; the first showing corrects it.
    resize(kOuterSize);
    move(kPosition);

    const LabelStyle text{.wordWrap = true, .sizedToText = false, .color = palette().color(QPalette::WindowText)};
    Label1 = new TextLabel(this, {24, 24, 249, 33}, kCredit, WindowFont(), text);
    Label2 = new TextLabel(this, {240, 80, 32, 13}, kYear, WindowFont(),
                           {.wordWrap = false, .sizedToText = true, .color = text.color});
    Button1 = new PushButton(this, {176, 72, 49, 25}, QStringLiteral("Ок"));
    Button1->setAccessibleDescription(QStringLiteral("Закрыть окно"));
    Button1->setFocus(Qt::OtherFocusReason);
    connect(Button1, &QPushButton::clicked, this, app::Guarded([this] { Button1Click(); }));
}

void TForm2::Button1Click() { SetModalResult(kModalResultCancel); }

bool TForm2::event(QEvent* event)
{
    // The frame is known only once the window manager has framed the window,
    // which it reports some time around the first showing: fit the outer
    // size at the first event after that.
    const bool handled = ModalForm::event(event);
    if (!outerSizeFitted_ && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Expose ||
         event->type() == QEvent::ActivationChange || event->type() == QEvent::UpdateRequest)) {
        FitOuterSize();
    }
    return handled;
}

void TForm2::FitOuterSize()
{
    if (windowHandle() == nullptr || windowHandle()->frameMargins().isNull()) {
        return;  // no frame reported (yet, or ever, as offscreen): keep the guess
    }
    outerSizeFitted_ = true;
    resize(kOuterSize - (frameGeometry().size() - size()));
}

}  // namespace quadroots::ui
