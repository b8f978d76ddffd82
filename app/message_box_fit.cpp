#include "app/message_box_fit.h"

#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "app/middle_elision.h"
#include "app/word_breaks.h"

namespace quadroots::app {

FittedMessageBox::FittedMessageBox(Icon icon, const QString& caption, const QString& text)
    : QMessageBox(icon, caption, ElideMiddle(text, kLongestShownText), QMessageBox::Ok), whole_(text)
{
}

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
    // room for the window frame and for the screen's edge to show. In
    // height, the room left by the frame, which the window manager gives
    // the box only once it shows: until then the frame of the window it
    // blocks stands for it.
    const QRect available = screen()->availableGeometry();
    const int margin = std::max(16, available.width() / 20);
    int frame = frameGeometry().height() - height();
    if (frame == 0 && blocked_ && blocked_->windowHandle() != nullptr) {
        frame = blocked_->windowHandle()->frameMargins().top() + blocked_->windowHandle()->frameMargins().bottom();
    }
    const int room = available.height() - frame;
    const QFontMetricsF metrics(label->font());
    const QString given = text();
    // What the box holds beside the text's label: the icon, the margins,
    // the frame.
    const int besideText = frameGeometry().width() - label->width();
    const int widest = std::max(
        1, std::min(label->contentsRect().width() - 2 * label->margin(), available.width() - 2 * margin - besideText));
    const auto shown = [&](qsizetype characters, int width) {
        return BreakOverlongWords(ElideMiddle(whole_, characters), metrics, width);
    };
    qsizetype kept = std::min(whole_.size(), kLongestShownText);
    if (const QString broken = shown(kept, widest); broken != text()) {
        setText(broken);  // the box, being visible, sizes itself again at once
    }
    // A text too long for the screen's height keeps its beginning and its
    // end, as much of them as the label lays out in the height left beside
    // the rest of the box: found by halving, as the height grows with the
    // characters kept (at least a few are kept). The box may take another
    // width for what remains: then the text is cut again, for that width,
    // until the width stays.
    int labelWidth = 0;
    for (int round = 0; round < 4 && frameGeometry().height() > room && label->width() != labelWidth; ++round) {
        labelWidth = label->width();
        const int width = std::min(widest, label->contentsRect().width() - 2 * label->margin());
        const int besideLabel = frameGeometry().height() - label->height();
        const QRect area(0, 0, width, 0);
        const int flags = static_cast<int>(label->alignment()) | Qt::TextWordWrap;
        const auto fits = [&](qsizetype characters) {
            return QFontMetrics(label->font()).boundingRect(area, flags, shown(characters, width)).height() <=
                   room - besideLabel;
        };
        qsizetype fitting = 5;
        qsizetype tooMany = kept;
        while (tooMany - fitting > 1) {
            const qsizetype middle = fitting + (tooMany - fitting) / 2;
            (fits(middle) ? fitting : tooMany) = middle;
        }
        kept = fitting;
        setText(shown(kept, width));
        // The label counts some line breaks (a pasted CR LF) otherwise than
        // the measure: what it lays out is what counts.
        while (frameGeometry().height() > room && kept > 5) {
            kept = std::max<qsizetype>(5, kept * 9 / 10);
            setText(shown(kept, width));
        }
    }
    if (text() != given) {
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
