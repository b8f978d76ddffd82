#include "app/failure_display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QShortcut>
#include <QWidget>
#include <dlfcn.h>

#include <utility>

#include "app/message_box_fit.h"
#include "app/modal_session.h"
#include "app/startup_failure.h"
#include "app/title.h"
#include "solver/failures.h"
#include "solver/final_period.h"

namespace quadroots::app {
namespace {

// Under the message of every failure of the program's own: where the help
// window explains what a coefficient may look like.
const QString kHelpHint = QStringLiteral("Подробнее о вводе чисел — клавиша F1.");

// Where start-up failed, as an offset into the executable: the code that
// reports it stands for the failing code, whose address unwinding has lost.
quintptr ModuleOffset()
{
    Dl_info info{};
    const auto here = reinterpret_cast<const void*>(&ModuleOffset);
    if (::dladdr(here, &info) == 0 || info.dli_fbase == nullptr) {
        return 0;
    }
    return reinterpret_cast<quintptr>(here) - reinterpret_cast<quintptr>(info.dli_fbase);
}

}  // namespace

void FailureDisplay::ShowApplicationError(const std::exception_ptr& failure)
{
    ShowMessageBox(QStringLiteral("Application Error"),
                   StartupFailureText(failure, QFileInfo(ExecutablePath()).fileName(), ModuleOffset()),
                   QMessageBox::Critical);
}

void FailureDisplay::ShowMessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon,
                                    const QString& informative)
{
    // Activation arrives asynchronously: right after an earlier box, the
    // window it reactivated may not be active yet, but it is the one to
    // return to.
    const QPointer<QWidget> active =
        QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : reactivating_.data();
    {
        FittedMessageBox box(icon, caption, text);
        box.setInformativeText(informative);
        // In Russian whatever the user's language, as every button of the program.
        box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
        box.setWindowIcon(QApplication::windowIcon());
        box.SetTransientFor(active);
        // F1 where the line under the text says so.
        bool helpAsked = false;
        if (!informative.isEmpty() && typingHelp_) {
            auto* help = new QShortcut(QKeySequence::HelpContents, &box);
            QObject::connect(help, &QShortcut::activated, &box, [&box, &helpAsked] {
                helpAsked = true;
                box.done(QMessageBox::Ok);
            });
        }
        const ModalSession session(active, &box);
        openBox_ = &box;
        if (!closedForGood_) {
            box.exec();
        }
        if (helpAsked && typingHelpOwner_) {
            QMetaObject::invokeMethod(typingHelpOwner_, typingHelp_, Qt::QueuedConnection);
        }
    }
    reactivating_ = active;
}

void FailureDisplay::SetTypingHelp(QObject* owner, std::function<void()> show)
{
    typingHelpOwner_ = owner;
    typingHelp_ = std::move(show);
}

void FailureDisplay::CloseForGood() noexcept
{
    closedForGood_ = true;
    if (openBox_) {
        openBox_->done(QMessageBox::Ok);
    }
}

void FailureDisplay::ShowFailure(const std::exception_ptr& failure) noexcept
{
    try {
        ReleaseMouseCapture();
        try {
            std::rethrow_exception(failure);
        } catch (const solver::Exception& exception) {
            ShowMessageBox(title_, QString::fromStdString(solver::WithFinalPeriod(exception.Message())),
                           QMessageBox::Critical, typingHelpOwner_ ? kHelpHint : QString());
        } catch (...) {
            ShowApplicationError(failure);
        }
    } catch (...) {
        // Showing the failure failed too (out of memory): nothing more can be
        // said, and the loop goes on.
    }
}

int FailureDisplay::ShowStartupFailure(const std::exception_ptr& failure) noexcept
{
    try {
        ShowApplicationError(failure);
    } catch (...) {
    }
    return 1;
}

}  // namespace quadroots::app
