#include "app/application.h"

#include <QLocale>
#include <QWidget>
#include <dlfcn.h>

#include "app/startup_failure.h"
#include "app/title.h"
#include "app/toolkit_translations.h"
#include "text/final_period.h"
#include "solver/failures.h"
#include "solver/number_settings.h"

namespace quadroots::app {
namespace {

// The quit request, posted to the application object by RequestQuit.
const QEvent::Type kQuitRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

QString FileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// A message box lays its text out several times while it sizes itself, which
// for a pasted megabyte takes seconds and shows nothing anyone could read.
// Beyond a few screenfuls the middle of the text gives way to an ellipsis;
// its beginning and its end (where the message's own words stand) remain.
constexpr qsizetype kLongestShownText = 2000;
constexpr qsizetype kShownTail = 400;

QString ShownText(const QString& text)
{
    if (text.size() <= kLongestShownText) {
        return text;
    }
    return text.left(kLongestShownText - kShownTail) + QStringLiteral(" … ") + text.right(kShownTail);
}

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

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(DeriveTitle(ExecutablePath())), icon_(QStringLiteral(":/quadroots/mainicon.png"))
{
    // The program's own loop decides when it ends, not the last window.
    setQuitOnLastWindowClosed(false);
    setApplicationName(title_);
    setWindowIcon(icon_);
    LoadToolkitTranslations();
    connect(&terminationSignals_, &TerminationSignals::received, this, &TApplication::Terminate);
    // At log-off every window answers yes; the end itself arrives as a quit.
    connect(this, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) {});
}

TApplication::~TApplication() { DestroyForms(); }

void TApplication::DestroyForms()
{
    // The last created first: the About and help windows belong to the main
    // window and must go before it.
    while (!forms_.empty()) {
        forms_.pop_back();
    }
}

TApplication& Application() { return *static_cast<TApplication*>(QCoreApplication::instance()); }

void TApplication::LoadToolkitTranslations()
{
    auto translations = std::make_unique<ToolkitTranslations>();
    if (translations->Load(QLocale::system())) {
        translations->setParent(this);
        installTranslator(translations.release());
    }
}

void TApplication::AdoptForm(std::unique_ptr<QWidget> form)
{
    if (forms_.empty()) {
        // The main window carries the program's task-bar entry: name it by
        // the title where the window system lets us (the icon name).
        form->setWindowIconText(title_);
    }
    forms_.push_back(std::move(form));
}

void TApplication::RunEventLoop()
{
    if (QWidget* main = MainForm()) {
        main->show();
    }
    while (!terminated_) {
        try {
            DispatchNextMessage();
        } catch (...) {
            ShowFailure(std::current_exception());
        }
    }
}

void TApplication::DispatchNextMessage()
{
    processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Objects released with deleteLater go now: no QEventLoop::exec runs them.
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplication::RequestQuit() { postEvent(this, new QEvent(kQuitRequest)); }

void TApplication::Terminate()
{
    terminated_ = true;
    if (openBox_) {
        openBox_->done(QMessageBox::Ok);
    }
}

bool TApplication::event(QEvent* event)
{
    if (event->type() == kQuitRequest || event->type() == QEvent::Quit) {
        Terminate();
        return true;
    }
    if (event->type() == QEvent::LocaleChange) {
        solver::ReadNumberSettings();
    }
    return QApplication::event(event);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // The safety net: handlers are guarded one by one, but nothing may ever
    // unwind out of the toolkit's dispatch.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowFailure(std::current_exception());
        return true;
    }
}

void TApplication::ShowMessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    // Activation arrives asynchronously: right after an earlier box, the
    // window it reactivated may not be active yet, but it is the one to
    // return to.
    const QPointer<QWidget> active = activeWindow() != nullptr ? activeWindow() : reactivating_.data();
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* window : topLevelWidgets()) {
        if (window->isWindow() && window->isVisible() && window->isEnabled()) {
            window->setEnabled(false);
            disabled.emplace_back(window);
        }
    }
    {
        QMessageBox box(icon, caption, ShownText(text), QMessageBox::Ok);
        box.setWindowIcon(icon_);
        openBox_ = &box;
        if (!terminated_) {
            box.exec();
        }
    }
    for (const auto& window : disabled) {
        if (window) {
            window->setEnabled(true);
        }
    }
    if (active) {
        active->activateWindow();
    }
    reactivating_ = active;
}

void TApplication::ShowFailure(std::exception_ptr failure) noexcept
{
    try {
        if (QWidget* grabber = QWidget::mouseGrabber()) {
            grabber->releaseMouse();
        }
        try {
            std::rethrow_exception(failure);
        } catch (const solver::EAbort&) {
            return;
        } catch (const solver::Exception& exception) {
            ShowMessageBox(title_, QString::fromStdString(text::WithFinalPeriod(exception.Message())),
                           QMessageBox::Critical);
        } catch (...) {
            ShowMessageBox(QStringLiteral("Application Error"),
                           StartupFailureText(failure, FileName(ExecutablePath()), ModuleOffset()),
                           QMessageBox::Critical);
        }
    } catch (...) {
        // Showing the failure failed too (out of memory): nothing more can be
        // said, and the loop goes on.
    }
}

int TApplication::ShowStartupFailure(std::exception_ptr failure) noexcept
{
    try {
        ShowMessageBox(QStringLiteral("Application Error"),
                       StartupFailureText(failure, FileName(ExecutablePath()), ModuleOffset()), QMessageBox::Critical);
    } catch (...) {
    }
    return 1;
}

int TApplication::ExitProcessing()
{
    for (const auto& form : forms_) {
        form->hide();
    }
    DestroyForms();
    return 0;
}

}  // namespace quadroots::app
