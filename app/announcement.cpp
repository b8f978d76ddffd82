#include "app/announcement.h"

namespace quadroots::app {

Announcement::Announcement(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::Announce(const QString& text)
{
    // Hidden and shown again: a screen reader hears the text as a new
    // notification even when it is the one said last time.
    hide();
    setAccessibleName(text);
    show();
}

}  // namespace quadroots::app
