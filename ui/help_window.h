#pragma once

#include <QMargins>
#include <QRect>
#include <QTextEdit>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/modal_form.h"
#include "ui/enter_pressed_button.h"
#include "ui/equation_graph.h"

namespace quadroots::ui {

// The help window, "Справка.": a read-only, scrolling, selectable text in
// two parts, "Решение" (the worked solution of the equation last
// calculated in the main window) and "Как вводить" (how to type a
// coefficient, with the current decimal separator, and what the window's
// texts mean), beside or below it the picture of that equation, and "Ок".
// Sizeable, created hidden after the About window, shown modally by the
// main window on F1; Esc, "Ок" and the close box hide it. It opens beside
// its owner, the main window (OpeningGeometry), large enough for the whole
// solution where the screen allows, until the user moves or resizes it;
// from then on it keeps the position and size the user last gave it. Its
// parts' object names: "helpText", "picture" and "okButton".
class HelpWindow final : public app::ModalForm {
    Q_OBJECT
public:
    // The three coefficient texts a, b, c as they stood at Calculate.
    using EquationTexts = std::array<std::string, 3>;

    // Owned by the application; a window of its own transient for `owner`.
    explicit HelpWindow(QWidget* owner = nullptr);

    // The equation whose solution the text shows; none before the first
    // calculation. Called before a showing: writes the text (so the showing
    // that follows need not) and places the window (PlaceBesideOwner).
    // Never fails (std::bad_alloc aside).
    void SetEquation(std::optional<EquationTexts> texts);
    // Writes the whole text anew with the current separator: on a showing
    // not prepared by SetEquation, and when the separator changes while the
    // window is up. The solution is worked out here, never at Calculate.
    // Never fails (std::bad_alloc aside).
    void WriteText();
    // The next showing opens with the guide ("Как вводить") at the top of
    // the text, not its beginning: for F1 in the error box. Never fails.
    void OpenAtGuide() noexcept { atGuide_ = true; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Until the user has moved or resized the window: its outer frame beside
    // its owner's, by OpeningGeometry, of a size that shows the text as last
    // written (ClientSizes), placed by the frames from the first showing on.
    // Never fails.
    void PlaceBesideOwner();
    // The frame's margins around the client: the window's own once it has
    // been framed, before that its owner's. Never fails.
    [[nodiscard]] QMargins FrameMargins() const;
    // The size of the text's "Решение" part whole, without wrapping or
    // scrolling, and the first lines of the guide below it. Never fails.
    [[nodiscard]] QSize TextSize() const;
    // The client sizes that show the text at TextSize: with the picture, if
    // there is one, beside the text and then below it, each picture at least
    // kLeastPicture. Never fails (std::bad_alloc aside).
    [[nodiscard]] std::vector<QSize> ClientSizes() const;

    QTextEdit* text_;
    EquationGraph* picture_;  // of the equation, beside or below the text
    EnterPressedButton* okButton_;
    std::optional<EquationTexts> equation_;
    // The client geometry PlaceBesideOwner gave, the one the window manager
    // left it at once up, and whether the user has changed it since: from
    // then on the user's geometry stands.
    QRect placed_;
    std::optional<QMargins> framedMargins_;  // the frame's, once it had one
    std::optional<QRect> settled_;
    bool userPlaced_ = false;
    // The text was written for the coming showing (SetEquation).
    bool written_ = false;
    bool atGuide_ = false;  // OpenAtGuide
};

// The sides of its owner a window opens at, in the order tried.
enum class Side { kRight, kBelow, kLeft, kAbove };

// Where a window opens: its outer frame, and the side of the owner it
// stands at, none where it covers part of the owner.
struct Opening {
    QRect frame;
    std::optional<Side> side;
};

// Where a window of outer size `wanted` opens beside `owner` (both outer
// frames, logical pixels) within the screen's `available` area: at the
// first side in Side's order where it fits whole, a small gap apart, along
// the owner's top (beside) or left (above, below), kept on the screen.
// Where it fits at no side it is cut to the screen alone and covers part of
// the owner, at the side with the most room, moved back onto the screen:
// always wholly on it. Never fails.
[[nodiscard]] Opening OpeningGeometry(const QRect& owner, QSize wanted, const QRect& available);

}  // namespace quadroots::ui
