#include "app/application.h"

#include <QAbstractEventDispatcher>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <system_error>
#include <utility>

#include "app/title.h"
#include "app/toolkit_translations.h"

namespace quadroots::app {
namespace {

// How long the rest of start-up waits for a desktop that does not activate
// the new main window.
constexpr std::chrono::milliseconds kActivationGrace{200};

// The quit request, posted to the application object by RequestQuit.
const QEvent::Type kQuitRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

QImage ReadIcon() { return QImage(QStringLiteral(":/quadroots/mainicon.png")); }

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv), title_(DeriveTitle(ExecutablePath()))
{
    // The program's own loop decides when it ends, not the last window.
    setQuitOnLastWindowClosed(false);
    setApplicationName(title_);
    // Reading the icon makes Qt look through its image format plugins
    // first: a helper does it while the windows are built, and the icon is
    // set before the first window or box shows (SetIcon).
    try {
        icon_ = std::async(std::launch::async, ReadIcon);
    } catch (const std::system_error&) {
        SetIcon();  // no thread to spare: read it now
    }
    LoadToolkitTranslations();
    connect(&terminationSignals_, &TerminationSignals::received, this, &TApplication::Terminate);
    // At log-off every window answers yes; the end itself arrives as a quit.
    connect(this, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) {});
}

TApplication::~TApplication() { DestroyForms(); }

void TApplication::SetIcon()
{
    if (iconSet_) {
        return;
    }
    iconSet_ = true;
    const QImage image = icon_.valid() ? icon_.get() : ReadIcon();
    setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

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

void TApplication::DeferStartup(std::function<void()> rest)
{
    restOfStartup_ = std::move(rest);
    // The dispatcher tells when the loop is about to wait for more.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (mainFormShown_) {
            CompleteStartup();
        }
    });
}

void TApplication::NotePaint(const QWidget& painted)
{
    QWidget* main = MainForm();
    if (main == nullptr || painted.window() != main) {
        return;
    }
    // The window manager activates a new window a moment after mapping it,
    // and the focused field then paints again (caret and frame): the window
    // has its whole first picture once it paints while active.
    if (main->isActiveWindow()) {
        mainFormShown_ = true;
    } else if (!graceStarted_) {
        graceStarted_ = true;
        QTimer::singleShot(kActivationGrace, this, [this] { mainFormShown_ = true; });
    }
}

std::function<void()> TApplication::TakeRestOfStartup() noexcept
{
    if (restOfStartup_) {
        disconnect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, nullptr);
    }
    return std::exchange(restOfStartup_, nullptr);
}

void TApplication::CompleteStartup() noexcept
{
    const std::function<void()> rest = TakeRestOfStartup();
    if (!rest) {
        return;
    }
    try {
        rest();
    } catch (...) {
        exitStatus_ = ShowStartupFailure(std::current_exception());
        Terminate();
    }
}

void TApplication::RunEventLoop()
{
    SetIcon();
    // A signal that came while the windows were being made ends the run
    // before any of them is shown.
    if (TerminationSignalReceived()) {
        Terminate();
    }
    if (QWidget* main = MainForm(); main != nullptr && !terminated_) {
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
    failureDisplay_.CloseForGood();
}

bool TApplication::event(QEvent* event)
{
    if (event->type() == kQuitRequest || event->type() == QEvent::Quit) {
        Terminate();
        return true;
    }
    return QApplication::event(event);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    if (restOfStartup_ && !mainFormShown_ && event->type() == QEvent::Paint && receiver->isWidgetType()) {
        NotePaint(*static_cast<QWidget*>(receiver));
    }
    // The safety net: handlers are guarded one by one, but nothing may ever
    // unwind out of the toolkit's dispatch.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowFailure(std::current_exception());
        return true;
    }
}

int TApplication::ExitProcessing()
{
    // A rest of start-up that never ran (the program ended first) has no
    // windows to build any more.
    static_cast<void>(TakeRestOfStartup());
    for (const auto& form : forms_) {
        form->hide();
    }
    DestroyForms();
    return exitStatus_;
}

}  // namespace quadroots::app
