#pragma once

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "app/failure_display.h"
#include "app/termination_signals.h"

namespace quadroots::app {

// The application object: one per process, created before any window.
//
// It derives the title from the executable's name, sets the icon, owns the
// program's windows (created once, destroyed only at exit, the last created
// first), runs the event loop, and shows every failure that escapes a
// handler in an error box (the FailureDisplay it holds) before carrying on.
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

    // Keeps `rest`, the part of start-up that the main window's first
    // picture does not need (building the hidden windows), to run once the
    // main window has shown itself: the first time the loop is about to wait
    // after the main window has painted while active (or, on a desktop that
    // does not activate it, 200 ms after its first paint); or earlier, when
    // CompleteStartup is called. A failure in it is a start-up failure: its
    // box is shown, the loop ends and the exit status becomes 1.
    void DeferStartup(std::function<void()> rest);
    // Runs the deferred rest of start-up now unless it has run already.
    // Never throws: a failure is handled as DeferStartup says, and
    // Terminated() then tells it.
    void CompleteStartup() noexcept;

    // Shows the main window and runs DispatchNextMessage until the
    // terminated flag is set; a failure escaping a step is shown and the
    // loop goes on. After a termination signal it returns at once, showing
    // nothing.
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

    // FailureDisplay::ShowFailure. Never throws.
    void ShowFailure(const std::exception_ptr& failure) noexcept
    {
        SetIconNoThrow();
        failureDisplay_.ShowFailure(failure);
    }
    // FailureDisplay::ShowStartupFailure: returns 1. Never throws.
    int ShowStartupFailure(const std::exception_ptr& failure) noexcept
    {
        SetIconNoThrow();
        return failureDisplay_.ShowStartupFailure(failure);
    }
    // FailureDisplay::ShowMessageBox.
    void ShowMessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon)
    {
        SetIcon();
        failureDisplay_.ShowMessageBox(caption, text, icon);
    }

    // Hides the windows, destroys them, the last created first, and returns
    // the exit status: 0 after a normal end, 1 when the deferred rest of
    // start-up failed.
    int ExitProcessing();

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void AdoptForm(std::unique_ptr<QWidget> form);
    void DestroyForms();
    void LoadToolkitTranslations();
    void NotePaint(const QWidget& painted);
    // The deferred rest of start-up, no longer waiting for the loop to be
    // idle; empty when there is none.
    std::function<void()> TakeRestOfStartup() noexcept;
    // Sets the application icon read by the helper (waiting for it), once.
    void SetIcon();
    void SetIconNoThrow() noexcept
    {
        try {
            SetIcon();
        } catch (...) {
        }
    }

    QString title_;
    std::future<QImage> icon_;
    bool iconSet_ = false;
    FailureDisplay failureDisplay_{title_};  // after title_, which it reads
    std::vector<std::unique_ptr<QWidget>> forms_;
    bool terminated_ = false;
    std::function<void()> restOfStartup_;
    bool mainFormShown_ = false;  // painted while active, or the grace is over
    bool graceStarted_ = false;
    int exitStatus_ = 0;
    TerminationSignals terminationSignals_;
};

// The running application object.
[[nodiscard]] TApplication& Application();

}  // namespace quadroots::app
