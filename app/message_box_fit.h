#pragma once

#include <QMessageBox>
#include <QPointer>

namespace quadroots::app {

// A message box that shows its whole text on its screen. A box sizes itself
// by its text's widest unbreakable piece up to a width of its own choosing,
// and cuts off what stands beyond: a 300-character coefficient is one word
// some 2,000 pixels wide. So when this box is shown, once it has sized
// itself, every word of its text wider than the label it got (or than the
// screen's available width less a margin either side) is broken there
// (BreakOverlongWords), and the box sizes itself again around the pieces.
// Then, should the box be taller than the screen's available height (a
// long text in words: 2,000 characters at scale 2 on a small screen), the
// middle of the text gives way to " … " until the box fits (ElideMiddle),
// so that its beginning, its end and the button show. A text that fits is
// shown as it is. Never fails.
class FittedMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // The window the box blocks, if any: once the box has taken its place
    // (the middle of its screen), it is made transient for that window, so
    // that the window manager keeps it above, and minimises and restores
    // the two together.
    void SetTransientFor(QWidget* blocked) { blocked_ = blocked; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> blocked_;
};

}  // namespace quadroots::app
