#include "app/message_box_fit.h"

#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "app/middle_elision.h"
#include "app/word_breaks.h"

namespace quadroots::app {
namespace {

// The most characters of `text`, which is too long as it stands, elided in
// the middle, that `label` lays out within `height` at its width: found by
// halving, as the height grows with the characters kept. At least a few
// characters are kept.
QString ElidedToHeight(const QString& text, const QLabel& label, int height)
{
    const QFontMetrics metrics(label.font());
    const QRect width(0, 0, label.contentsRect().width() - 2 * label.margin(), 0);
    const auto fits = [&](const QString& shown) {
        return metrics.boundingRect(width, static_cast<int>(label.alignment()) | Qt::TextWordWrap, shown).height() <=
               height;
    };
    qsizetype fitting = 5;
    qsizetype tooMany = text.size();  // the whole text made the box too tall
    while (tooMany - fitting > 1) {
        const qsizetype middle = fitting + (tooMany - fitting) / 2;
        (fits(ElideMiddle(text, middle)) ? fitting : tooMany) = middle;
    }
    return ElideMiddle(text, fitting);
}

}  // namespace

void FittedMessageBox::showEvent(QShowEvent* event)
{
    // The box sizes itself for its screen and takes its place here: its
    // label then has the width the text gets, which only the shown box
    // knows.
    QMessageBox::showEvent(event);
    QLabel* label = nullptr;
    for (QLabel* candidate : findChildren<QLabel*>()) {
        if (candidate->text() == text()) {
            label = candidate;
        }
    }
    if (label == nullptr) {
        return;
    }
    // A twentieth of the width either side, and never less than 16 pixels:
    // room for the window frame and for the screen's edge to show.
    const QRect available = screen()->availableGeometry();
    const int margin = std::max(16, available.width() / 20);
    // What the box holds beside the text's label: the icon, the margins,
    // the frame.
    const int besideText = frameGeometry().width() - label->width();
    const int widest =
        std::min(label->contentsRect().width() - 2 * label->margin(), available.width() - 2 * margin - besideText);
    const QString shown = text();
    const QString broken = BreakOverlongWords(shown, QFontMetricsF(label->font()), std::max(widest, 1));
    if (broken.size() != shown.size()) {
        setText(broken);
    }
    // A text too long for the screen's height keeps its beginning and its
    // end. The box sizes itself again around what remains, and may take
    // another width for it: then the text is cut again, for that width,
    // until the width stays.
    if (frameGeometry().height() > available.height()) {
        const QString whole = text();
        int labelWidth = 0;
        for (int round = 0; round < 4 && label->width() != labelWidth; ++round) {
            labelWidth = label->width();
            const int besideLabel = frameGeometry().height() - label->height();
            setText(ElidedToHeight(whole, *label,
                                   std::max(available.height() - besideLabel, label->fontMetrics().height())));
        }
    }
    if (text() != shown) {
        // Placed again for the size it now has, as the dialog placed it
        // for the size it had.
        adjustPosition(parentWidget());
    }
    // Before the window system shows it, and after its placement, which a
    // transient parent would move to that window's middle.
    if (blocked_ && blocked_->windowHandle() != nullptr) {
        windowHandle()->setTransientParent(blocked_->windowHandle());
    }
}

}  // namespace quadroots::app
