#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace quadroots::app {

// Releases the mouse capture, if any widget holds it, so that a window shown
// now receives the clicks. Never fails.
void ReleaseMouseCapture() noexcept;

// The program's side of a modal showing (an error box or a modal window),
// from construction to the end of the scope, however it is left:
// construction releases the mouse capture and disables every visible,
// enabled top-level window except `shown`, noting which and the control
// that had its focus (disabling a window takes the focus from it);
// destruction enables again exactly those that still exist, gives each its
// focus back, then activates `reactivate` (when still there and not given up
// with KeepActivation). The window system's own activation order is not
// trusted: the window to return to is named.
//
// Meanwhile `shown` cannot be lost: whenever one of the windows it blocks is
// activated, clicked or restored from the task bar, `shown` comes back
// restored, raised and active, should the user have minimised it.
class ModalSession final {
public:
    explicit ModalSession(QWidget* reactivate, QWidget* shown = nullptr);
    ~ModalSession();
    ModalSession(const ModalSession&) = delete;
    ModalSession& operator=(const ModalSession&) = delete;

    // Ends the session without activating any window: the activation has
    // moved elsewhere meanwhile and stays there. Never fails.
    void KeepActivation() noexcept { reactivate_ = nullptr; }

private:
    struct Disabled {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;  // the control that had the window's focus, if any
    };

    // Watches the blocked windows for the user's attempts to reach them.
    class BringBack final : public QObject {
    public:
        explicit BringBack(QWidget* shown) : shown_(shown) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        QPointer<QWidget> shown_;
    };

    QPointer<QWidget> reactivate_;
    std::vector<Disabled> disabled_;
    BringBack bringBack_;
};

}  // namespace quadroots::app
