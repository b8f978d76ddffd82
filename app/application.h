#pragma once

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <exception>
#include <memory>
#include <vector>

#include "app/termination_signals.h"

namespace quadroots::app {

// The application object: one per process, created before any window.
//
// It derives the title from the executable's name, holds the icon, owns the
// program's windows (created once, destroyed only at exit, the last created
// first), runs the event loop, and shows every failure that escapes a
// handler in an error box before carrying on.
class TApplication final : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The title: the caption of every failure box and the name of the
    // program's task-bar entry, never a window caption.
    [[nodiscard]] const QString& Title() const noexcept { return title_; }
    // Replaces the derived title (tests only: the program sets none of its own).
    void SetTitle(const QString& title) { title_ = title; }
    [[nodiscard]] const QIcon& Icon() const noexcept { return icon_; }

    // Creates a window, hidden, owned by the application. The first one
    // created becomes the main window. Failures of the window's constructor
    // travel on (to the start-up failure display).
    template <class Form, class... Args>
    Form& CreateForm(Args&&... args)
    {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        Form& created = *form;
        AdoptForm(std::move(form));
        return created;
    }
    [[nodiscard]] QWidget* MainForm() const noexcept { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Shows the main window and runs DispatchNextMessage until the
    // terminated flag is set; a failure escaping a step is shown and the
    // loop goes on.
    void RunEventLoop();
    // One step: handles what is waiting, or blocks until something arrives
    // (never polls). Modal loops run the same step.
    void DispatchNextMessage();
    // Posts the quit request and returns at once; the loop ends when it is
    // taken. Nothing can veto it.
    void RequestQuit();
    // Sets the terminated flag (quit request taken, session end, SIGTERM).
    // An error box that is up is closed. Never cleared.
    void Terminate();
    [[nodiscard]] bool Terminated() const noexcept { return terminated_; }

    // Shows a failure that escaped a handler: EAbort shows nothing; any other
    // of the program's kinds shows its message (with the display period) in
    // an error box under the title; anything else is shown as a start-up
    // failure would be, and the program carries on. Returns when the user
    // has dismissed the box. Never throws.
    void ShowFailure(std::exception_ptr failure) noexcept;

    // Shows a failure during start-up in the "Application Error" box and
    // returns the exit status for it, 1.
    int ShowStartupFailure(std::exception_ptr failure) noexcept;

    // Hides the windows, destroys them, the last created first, and returns
    // the exit status of a normal end, 0.
    int ExitProcessing();

    // The error box routine: disables every visible, enabled top-level
    // window, shows the box with one OK button, then re-enables exactly those
    // windows and activates the previously active window again. A text of
    // more than 2000 characters is shown with its middle elided ("…"), so
    // that even a pasted megabyte gets its box at once.
    void ShowMessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void AdoptForm(std::unique_ptr<QWidget> form);
    void DestroyForms();
    void LoadToolkitTranslations();

    QString title_;
    QIcon icon_;
    std::vector<std::unique_ptr<QWidget>> forms_;
    bool terminated_ = false;
    QPointer<QMessageBox> openBox_;
    QPointer<QWidget> reactivating_;  // the window the last box handed back to
    TerminationSignals terminationSignals_;
};

// The running application object.
[[nodiscard]] TApplication& Application();

}  // namespace quadroots::app
