#include "app/modal_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

#include "app/application.h"
#include "app/modal_session.h"

namespace quadroots::app {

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

    shownModally_ = true;
    modalResult_ = kModalResultNone;
    show();
    raise();
    activateWindow();
    while (true) {
        try {
            application.DispatchNextMessage();
        } catch (...) {
            application.ShowFailure(std::current_exception());
        }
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
    shownModally_ = false;
    return modalResult_;
}

void ModalForm::SetOuterGeometry(const QRect& outer)
{
    outerSize_ = outer.size();
    resize(outer.size());
    move(outer.topLeft());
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
        return;  // no frame reported (yet, or ever, as offscreen): keep the guess
    }
    resize(outerSize_ - (frameGeometry().size() - size()));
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
