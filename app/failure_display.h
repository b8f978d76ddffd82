#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>

namespace quadroots::app {

// Shows failures to the user in error boxes, one at a time, each with one
// OK button, under the program's title (or "Application Error" for what is
// not one of the program's own failures). Held by the application object,
// which offers these as its own members.
class FailureDisplay final {
public:
    // `title` is the application's title, read at each showing.
    explicit FailureDisplay(const QString& title) noexcept : title_(title) {}

    // Shows a failure that escaped a handler: one of the program's kinds
    // shows its message (with the final period rule) in an error box under
    // the title, with a line saying that F1 explains how to type a number,
    // where F1 does so (SetTypingHelp); anything else is shown as a
    // start-up failure would be, and the program carries on. The mouse
    // capture is released in every case. Returns when the user has
    // dismissed the box. Never throws.
    void ShowFailure(const std::exception_ptr& failure) noexcept;

    // Shows a failure during start-up in the "Application Error" box and
    // returns the exit status for it, 1. Never throws.
    int ShowStartupFailure(const std::exception_ptr& failure) noexcept;

    // The error box routine: shows the box with one button, "ОК", and
    // `informative` (if any) in a line of its own under the text, inside a
    // ModalSession that hands the activation back to the window that had
    // it. A text of more than 2000 characters is shown with its middle
    // elided ("…"), so that even a pasted megabyte gets its box at once; the
    // box elides more of it where it would not fit its screen. After
    // CloseForGood no box is shown at all. Failures of the toolkit (out of
    // memory) travel on.
    void ShowMessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon,
                        const QString& informative = {});

    // Closes the box that is up, if any, and shows none from now on (the
    // program is ending). Never fails.
    void CloseForGood() noexcept;

    // What F1 does in the box of a failure of the program's own: it closes
    // the box as "ОК" would, and once the box is gone (the handler that
    // failed has returned) `show` runs, unless `owner` is gone by then. So
    // the box's line about F1 holds; without this the box has no such line.
    void SetTypingHelp(QObject* owner, std::function<void()> show);

private:
    void ShowApplicationError(const std::exception_ptr& failure);

    const QString& title_;
    QPointer<QObject> typingHelpOwner_;
    std::function<void()> typingHelp_;
    bool closedForGood_ = false;
    QPointer<QMessageBox> openBox_;
    QPointer<QWidget> reactivating_;  // the window the last box handed back to
};

}  // namespace quadroots::app
