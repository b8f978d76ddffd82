#include "app/message_box_fit.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "app/word_breaks.h"

namespace quadroots::app {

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
    if (label == nullptr || layout() == nullptr) {
        return;
    }
    // A twentieth of the width either side, and never less than 16 pixels:
    // room for the window frame and for the screen's edge to show.
    const QRect available = screen()->availableGeometry();
    const int margin = std::max(16, available.width() / 20);
    const int besideText = layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
    const int widest =
        std::min(label->contentsRect().width() - 2 * label->margin(), available.width() - 2 * margin - besideText);
    const QString broken = BreakOverlongWords(text(), QFontMetricsF(label->font()), std::max(widest, 1));
    if (broken.size() != text().size()) {
        setText(broken);
        // Placed again for the size it now has, as the dialog placed it
        // for the size it had.
        adjustPosition(parentWidget());
    }
}

}  // namespace quadroots::app
