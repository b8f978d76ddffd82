#include "app/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>
#include <utility>

#include "app/title.h"
#include "app/window_accessibility.h"

namespace quadroots::app {
namespace {

// The quit request, posted to the application object by RequestQuit.
const QEvent::Type kQuitRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv), title_(DeriveTitle(ExecutablePath()))
{
    // The program's own loop decides when it ends, not the last window.
    setQuitOnLastWindowClosed(false);
    setApplicationName(title_);
    // On Wayland the app_id, by which docks find the desktop entry and its icon.
    setDesktopFileName(QStringLiteral("org.quadroots.quadroots"));
    // Its format named, the icon is read without asking every image plugin.
    setWindowIcon(QPixmap(QStringLiteral(":/quadroots/mainicon.png"), "PNG"));
    LoadToolkitTranslations();
    InstallWindowAccessibility();
    connect(&terminationSignals_, &TerminationSignals::received, this, &TApplication::Terminate);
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
    // The toolkit's own texts (a field's context menu) in Russian, as the
    // program's own are, under every locale: under C they would be English.
    auto catalogue = std::make_unique<QTranslator>();
    if (catalogue->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        catalogue->setParent(this);
        installTranslator(catalogue.release());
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
    // A signal that came while the windows were being made ends the run
    // before any of them is shown.
    if (terminationSignals_.Received()) {
        Terminate();
    }
    if (QWidget* main = MainForm(); main != nullptr && !terminated_) {
        main->show();
    }
    while (!terminated_) {
        DispatchNextMessage();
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
    // A menu, a dialog or a drag runs a loop of the toolkit's own, which
    // knows nothing of the flag: end them all, and any started from now on
    // at once, so that the program's own loops notice the flag.
    while (QWidget* popup = activePopupWidget()) {
        popup->close();
        if (popup == activePopupWidget()) {
            break;  // one that refuses to close still has its loop ended below
        }
    }
    exit(0);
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
    // The one net for whatever the dispatch of an event raises, in the main
    // loop and in every modal one: nothing may unwind through the toolkit's
    // dispatch, so a failure is shown here, where the toolkit handed the
    // event over, and the loop goes on. (Handlers of signals are guarded
    // one by one, as a failure may not unwind through a signal either.)
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowFailure(std::current_exception());
        return true;
    }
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
