#pragma once

#include <QWidget>

#include "solver/failures.h"

namespace quadroots::app {

// A showing that cannot be made modal: "Cannot make a visible window modal".
class EInvalidOperation final : public solver::Exception {
public:
    using Exception::Exception;
    [[nodiscard]] std::string_view ClassName() const noexcept override { return "EInvalidOperation"; }
};

// Takes a window position laid out in screen pixels and the device pixel
// ratio of the screen the window is shown on (> 0); returns the logical
// position nearest to it, which the toolkit multiplies by that ratio. So a
// window stands where it was laid out whatever the scale, while its size
// and controls grow with the scale. At ratio 1 the position is unchanged;
// at 1.5, 393, 128 becomes 262, 85 (back on the screen: 393, 127.5, which
// the toolkit rounds to 128); at 2 an odd coordinate cannot be met and lands
// one screen pixel off (393 becomes 197, that is 394). Never fails.
[[nodiscard]] QPoint LogicalPosition(QPoint screenPixels, qreal ratio);

// A window that can be shown modally with the program's own loop.
//
// ShowModal: refuses (EInvalidOperation) a window that is visible, disabled
// or already shown modally; opens a ModalSession (the other windows
// disabled, the mouse capture released); shows, raises and activates this
// window, modal to the whole application, with the modal result none; then
// runs DispatchNextMessage steps, a failure in any of them being shown and
// the loop going on, until the application is terminated (the result
// becomes cancel) or a modal result is set. Then it hides the window (never
// destroys it) and ends the session, reactivating the window that was
// active before only if this one still was, and returns the result. Closing
// the window while it is shown modally sets cancel.
class ModalForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kModalResultNone = 0;
    static constexpr int kModalResultCancel = 2;

    // `owner` is the window this one belongs to. With a dialog type among
    // `flags` the window is transient for the owner and gets no task-bar
    // entry of its own.
    explicit ModalForm(QWidget* owner = nullptr, Qt::WindowFlags flags = Qt::Window);
    // A sizeable dialog of the program transient for `owner` (title bar,
    // system menu, minimise, maximise and close boxes) with `caption`,
    // `font` and the outer geometry `outer` (SetOuterGeometry).
    ModalForm(QWidget* owner, const QString& caption, const QFont& font, const QRect& outer);

    int ShowModal();
    [[nodiscard]] int ModalResult() const noexcept { return modalResult_; }
    // Setting a result other than none ends a modal showing.
    void SetModalResult(int result) noexcept { modalResult_ = result; }
    [[nodiscard]] bool IsShownModally() const noexcept { return shownModally_; }

    // Places the window by its outer geometry, frame included: its position
    // in screen pixels at any scale (LogicalPosition), its size in logical
    // pixels, growing with the scale as the controls do. Until the
    // window manager reports the frame, the outer size stands for the client
    // size; at the first event after the frame is known (around the first
    // showing) the client is fitted so that the frame has `outer`'s size.
    // After that the user's own moves and resizes are kept.
    void SetOuterGeometry(const QRect& outer);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FitOuterSize();

    int modalResult_ = kModalResultNone;
    bool shownModally_ = false;
    QSize outerSize_;       // to fit once the frame is known; empty when done
    QPoint outerPosition_;  // logical, where the frame goes back after that fit
};

}  // namespace quadroots::app
