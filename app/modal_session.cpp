#include "app/modal_session.h"

#include <QApplication>

namespace quadroots::app {

void ReleaseMouseCapture() noexcept
{
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
}

ModalSession::ModalSession(QWidget* reactivate, const QWidget* shown) : reactivate_(reactivate)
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
    }
}

ModalSession::~ModalSession()
{
    for (const auto& disabled : disabled_) {
        if (disabled.window) {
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

}  // namespace quadroots::app
