#pragma once

#include <QString>
#include <QWidget>

namespace quadroots::app {

// Says a text to a screen reader without taking the keyboard focus from
// where the user left it: a child of a window that draws nothing and takes
// no input, to assistive technology a notification whose name is the text.
// Each Announce shows it anew, and a screen reader presents a notification
// as it appears. Never fails.
class Announcement final : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* window);

    void Announce(const QString& text);
};

}  // namespace quadroots::app
