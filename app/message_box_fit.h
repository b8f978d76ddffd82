#pragma once

#include <QMessageBox>
#include <QPointer>

namespace quadroots::app {

// A message box with one OK button that shows its text on its screen,
// frame and button included, whatever the text.
//
// A box sizes itself by its text's widest unbreakable piece up to a width
// of its own choosing, and cuts off what stands beyond: a 300-character
// coefficient is one word some 2,000 pixels wide. So when this box is
// shown, once it has sized itself, every word of its text wider than the
// label it got (or than the screen's available width less a margin either
// side) is broken there (BreakOverlongWords), and the box sizes itself
// again around the pieces. Then, should the box be taller than the
// screen's available height less the same margin above and below (a long
// text in words at scale 2, a paste of thousands of lines), the middle of
// the text gives way to one " … " (ElideMiddle), as little of it as lets
// the box fit, so that its beginning, its end and the button show. A text
// that fits is shown as it is. A text of more than kLongestShownText
// characters is elided to that length at once: laying out a pasted
// megabyte would take seconds and show nothing anyone could read.
// Never fails (std::bad_alloc aside).
class FittedMessageBox final : public QMessageBox {
public:
    static constexpr qsizetype kLongestShownText = 2000;

    FittedMessageBox(Icon icon, const QString& caption, const QString& text);

    // The window the box blocks, if any: once the box has taken its place
    // (the middle of its screen), it is made transient for that window, so
    // that the window manager keeps it above, and minimises and restores
    // the two together.
    void SetTransientFor(QWidget* blocked) { blocked_ = blocked; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString whole_;  // the text as given, before any elision or break
    QPointer<QWidget> blocked_;
};

}  // namespace quadroots::app
