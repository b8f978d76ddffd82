#include "app/message_box_fit.h"

#include <QLabel>
#include <QLayout>
#include <algorithm>

#include "app/word_breaks.h"

namespace quadroots::app {

void FitTextToScreen(QMessageBox& box, const QScreen& screen)
{
    // The box sizes itself by its text's widest unbreakable piece: a
    // 300-character coefficient is one word some 2,000 pixels wide, so the
    // box would take the whole screen and still cut the word off.
    QLabel* label = nullptr;
    for (QLabel* candidate : box.findChildren<QLabel*>()) {
        if (candidate->text() == box.text()) {
            label = candidate;
        }
    }
    if (label == nullptr || box.layout() == nullptr) {
        return;
    }
    // A twentieth of the width either side, and never less than 16 pixels:
    // room for the window frame and for the screen's edge to show.
    const QRect available = screen.availableGeometry();
    const int margin = std::max(16, available.width() / 20);
    label->setWordWrap(true);
    const int besideText = box.layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
    const int widest = std::max(available.width() - 2 * margin - besideText, 1);
    const QString broken = BreakOverlongWords(box.text(), QFontMetricsF(label->font()), widest);
    if (broken.size() != box.text().size()) {
        box.setText(broken);
    }
}

}  // namespace quadroots::app
