#include "app/modal_session.h"

#include <QApplication>
#include <QEvent>

namespace quadroots::app {

void ReleaseMouseCapture() noexcept
{
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
}

ModalSession::ModalSession(QWidget* reactivate, QWidget* shown) : reactivate_(reactivate), bringBack_(shown)
{
    ReleaseMouseCapture();
    // Noted in full before any is disabled: should noting fail, no window is
    // left disabled without a destructor to enable it again.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != shown && window->isWindow() && window->isVisible() && window->isEnabled()) {
            disabled_.push_back({window, window->focusWidget()});
        }
    }
    for (const auto& disabled : disabled_) {
        disabled.window->setEnabled(false);
        if (shown != nullptr) {
            disabled.window->installEventFilter(&bringBack_);
        }
    }
}

ModalSession::~ModalSession()
{
    for (const auto& disabled : disabled_) {
        if (disabled.window) {
            disabled.window->removeEventFilter(&bringBack_);
            disabled.window->setEnabled(true);
            // The focus comes back as it does whenever the window becomes
            // active (a field then selects its text).
            if (disabled.focus && disabled.focus->window() == disabled.window) {
                disabled.focus->setFocus(Qt::ActiveWindowFocusReason);
            }
        }
    }
    if (reactivate_) {
        reactivate_->activateWindow();
    }
}

bool ModalSession::BringBack::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a disabled window reaches it only where no window system
    // blocks it first; restoring it from the task bar changes its state.
    const bool reached = event->type() == QEvent::WindowActivate || event->type() == QEvent::MouseButtonPress ||
                         (event->type() == QEvent::WindowStateChange && !static_cast<QWidget*>(watched)->isMinimized());
    if (reached && shown_ && shown_->isVisible()) {
        if (shown_->isMinimized()) {
            shown_->setWindowState(shown_->windowState() & ~Qt::WindowMinimized);
        }
        shown_->raise();
        shown_->activateWindow();
    }
    return false;
}

}  // namespace quadroots::app
