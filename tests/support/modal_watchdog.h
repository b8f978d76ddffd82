#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include "app/modal_form.h"

namespace quadroots::testing {

// Keeps a window test from hanging in a modal loop that its own steps were
// meant to end. While the watchdog lives, any window still shown modally
// `limit` after it was made (a ModalForm, or a dialog such as an error box)
// fails the running test and is closed, and so is any shown modally after
// that, so the test goes on to its checks and ends. Put it beside the step
// that opens the window; it does nothing while the test works.
class ModalWatchdog final {
public:
    explicit ModalWatchdog(std::chrono::milliseconds limit = std::chrono::seconds(5))
    {
        timer_.setInterval(limit);
        QObject::connect(&timer_, &QTimer::timeout, [this] { CloseWhatIsStillUp(); });
        timer_.start();
    }
    ModalWatchdog(const ModalWatchdog&) = delete;
    ModalWatchdog& operator=(const ModalWatchdog&) = delete;

private:
    void CloseWhatIsStillUp()
    {
        timer_.setInterval(std::chrono::milliseconds(50));  // the limit is over for whatever comes next
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<app::ModalForm*>(window); form != nullptr && form->IsShownModally()) {
                ADD_FAILURE() << "\"" << form->windowTitle().toStdString()
                              << "\" was still shown modally; the watchdog closed it";
                form->SetModalResult(app::ModalForm::kModalResultCancel);
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog != nullptr) {
            ADD_FAILURE() << "\"" << dialog->windowTitle().toStdString() << "\" was still up; the watchdog closed it";
            dialog->done(QDialog::Rejected);
        }
    }

    QTimer timer_;
};

}  // namespace quadroots::testing
