#include "app/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quadroots::app {
namespace {

class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }
};

QAccessibleInterface* AnnouncementFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcement::staticMetaObject.className())) {
        return new AnnouncementAccessible(static_cast<Announcement*>(object));
    }
    return nullptr;
}

}  // namespace

Announcement::Announcement(QWidget* window) : QWidget(window)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AnnouncementFactory);
        return true;
    }();
    (void)factoryInstalled;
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
