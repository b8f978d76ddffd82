#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/word_breaks.h"

namespace quadroots::testing {

// What one error box showed, and the state of the other windows meanwhile.
struct SeenBox {
    QString caption;
    QString text;             // the characters shown: the box's text less the breaks it may have been given
    QString informativeText;  // the line under the text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString buttonText;
    bool ownerWindowsDisabled = false;  // every other visible window disabled
};

// Runs `action` and answers every error box it opens by pressing OK,
// recording each in turn. The watcher looks every `intervalMs`.
inline std::vector<SeenBox> AnswerBoxesDuring(const std::function<void()>& action, int intervalMs = 5)
{
    std::vector<SeenBox> seen;
    QTimer watcher;
    watcher.setInterval(intervalMs);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        SeenBox record{box->windowTitle(),
                       QString(box->text()).remove(app::kWordBreak),
                       box->informativeText(),
                       box->icon(),
                       {},
                       true};
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            record.buttonText = ok->text();
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != box && window->isVisible() && window->isEnabled()) {
                record.ownerWindowsDisabled = false;
            }
        }
        seen.push_back(record);
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}

}  // namespace quadroots::testing
