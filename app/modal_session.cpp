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
            disabled_.emplace_back(window);
        }
    }
    for (const auto& window : disabled_) {
        window->setEnabled(false);
    }
}

ModalSession::~ModalSession()
{
    for (const auto& window : disabled_) {
        if (window) {
            window->setEnabled(true);
        }
    }
    if (reactivate_) {
        reactivate_->activateWindow();
    }
}

}  // namespace quadroots::app
