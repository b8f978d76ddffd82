#include "app/modal_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

#include "app/application.h"
#include "app/modal_session.h"

namespace quadroots::app {

QPoint LogicalPosition(QPoint screenPixels, qreal ratio)
{
    return {qRound(screenPixels.x() / ratio), qRound(screenPixels.y() / ratio)};
}

ModalForm::ModalForm(QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags | Qt::Window) {}

ModalForm::ModalForm(QWidget* owner, const QString& caption, const QFont& font, const QRect& outer)
    : ModalForm(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFont(font);
    SetOuterGeometry(outer);
}

int ModalForm::ShowModal()
{
    if (isVisible() || !isEnabled() || shownModally_) {
        throw EInvalidOperation("Cannot make a visible window modal");
    }
    TApplication& application = Application();
    ModalSession session(QApplication::activeWindow(), this);

    // Disabling the owner disabled this window with it; a window, unlike a
    // control, can be enabled again on its own.
    setEnabled(true);

    // Modal to the toolkit as well: it then keeps the activation on this
    // window when the window manager or a click offers it to a disabled
    // one, and tells the window manager that this window is modal.
    setWindowModality(Qt::ApplicationModal);
    shownModally_ = true;
    modalResult_ = kModalResultNone;
    show();
    raise();
    activateWindow();
    while (true) {
        application.DispatchNextMessage();
        if (application.Terminated()) {
            modalResult_ = kModalResultCancel;
            break;
        }
        if (modalResult_ != kModalResultNone) {
            break;  // no handler of its own can refuse the close
        }
    }

    // The window active before is activated again only if this one still
    // was: the user may have moved to another program meanwhile.
    if (QApplication::activeWindow() != this) {
        session.KeepActivation();
    }
    hide();
    setWindowModality(Qt::NonModal);
    shownModally_ = false;
    return modalResult_;
}

void ModalForm::SetOuterGeometry(const QRect& outer)
{
    outerSize_ = outer.size();
    outerPosition_ = LogicalPosition(outer.topLeft(), screen()->devicePixelRatio());
    resize(outer.size());
    move(outerPosition_);
}

bool ModalForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (!outerSize_.isEmpty() && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Expose ||
         event->type() == QEvent::ActivationChange || event->type() == QEvent::UpdateRequest)) {
        FitOuterSize();
    }
    return handled;
}

void ModalForm::FitOuterSize()
{
    if (windowHandle() == nullptr || windowHandle()->frameMargins().isNull()) {
        return;  // no frame reported yet (or none at all, as for a frameless window): keep the guess
    }
    // Resizing places the client, not the frame, and under scaling the
    // client's offset inside the frame is rounded to whole logical pixels:
    // at 1.5 a 20-pixel title bar would push the frame 2 screen pixels
    // down. The frame itself is placed again where it belongs.
    resize(outerSize_ - (frameGeometry().size() - size()));
    windowHandle()->setFramePosition(outerPosition_);
    outerSize_ = QSize();
}

void ModalForm::closeEvent(QCloseEvent* event)
{
    if (shownModally_) {
        // The close box ends the modal showing as cancel; the loop hides it.
        event->ignore();
        modalResult_ = kModalResultCancel;
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace quadroots::app
