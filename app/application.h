#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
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

    // Shows the main window and runs DispatchNextMessage until the
    // terminated flag is set. After a termination signal that came before
    // it, it returns at once, showing nothing.
    void RunEventLoop();
    // One step: handles what is waiting, or blocks until something arrives
    // (never polls). Modal loops run the same step. A failure raised while
    // an event is handled is shown (notify), and the step goes on.
    void DispatchNextMessage();
    // Posts the quit request and returns at once; the loop ends when it is
    // taken. Nothing can veto it.
    void RequestQuit();
    // Sets the terminated flag (quit request taken, session end, SIGTERM).
    // An error box, a menu or any other loop of the toolkit's that is up
    // ends, and none started later runs. Never cleared.
    void Terminate();
    [[nodiscard]] bool Terminated() const noexcept { return terminated_; }

    // FailureDisplay::ShowFailure. Never throws.
    void ShowFailure(const std::exception_ptr& failure) noexcept { failureDisplay_.ShowFailure(failure); }
    // FailureDisplay::SetTypingHelp: what F1 in an error box shows.
    void SetTypingHelp(QObject* owner, std::function<void()> show)
    {
        failureDisplay_.SetTypingHelp(owner, std::move(show));
    }
    // FailureDisplay::ShowStartupFailure: returns 1. Never throws.
    int ShowStartupFailure(const std::exception_ptr& failure) noexcept
    {
        return failureDisplay_.ShowStartupFailure(failure);
    }

    // Hides the windows, destroys them, the last created first, and returns
    // the exit status of a normal end, 0.
    int ExitProcessing();

    // Delivers an event; a failure its handling raises is shown by
    // ShowFailure and the event counts as handled. Never throws.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void AdoptForm(std::unique_ptr<QWidget> form);
    void DestroyForms();
    void LoadToolkitTranslations();

    QString title_;
    FailureDisplay failureDisplay_{title_};  // after title_, which it reads
    std::vector<std::unique_ptr<QWidget>> forms_;
    bool terminated_ = false;
    TerminationSignals terminationSignals_;
};

// The running application object.
[[nodiscard]] TApplication& Application();

}  // namespace quadroots::app
