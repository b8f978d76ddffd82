/*
 * Gives Qt accessible interfaces for the program's windows through one factory, which picks a role
 * from the class name it is asked about and, for a plain widget, from its window type.
 */
#include "app/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QWidget>

#include "app/announcement.h"
#include "app/modal_form.h"

namespace quadroots::app {
namespace {

class ModalFormAccessible final : public QAccessibleWidget {
public:
    explicit ModalFormAccessible(ModalForm* form) : QAccessibleWidget(form, QAccessible::Dialog) {}

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Read at each query, so the answer follows the showing; the constructor takes only a
        // ModalForm, which keeps the cast valid.
        state.modal = static_cast<const ModalForm*>(widget())->IsShownModally();
        return state;
    }
};

QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object)
{
    // Qt asks with the object's own class name first, then with its base classes' names, so
    // classes derived from ModalForm can match here too.
    if (className == QLatin1String(ModalForm::staticMetaObject.className())) {
        return new ModalFormAccessible(static_cast<ModalForm*>(object));
    }
    if (className == QLatin1String(Announcement::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<Announcement*>(object), QAccessible::Notification);
    }
    // Reached only for classes the toolkit has no interface of its own for
    // (a dialog, a menu or a label has one, met first).
    if (className == QLatin1String("QWidget") && object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        // The whole type is compared: Qt::Dialog contains the Qt::Window bit yet does not match.
        if (widget->windowType() == Qt::Window) {
            return new QAccessibleWidget(widget, QAccessible::Window);
        }
    }
    // Null declines the object, and Qt goes on looking.
    return nullptr;
}

}  // namespace

void InstallWindowAccessibility() noexcept { QAccessible::installFactory(WindowAccessibleFactory); }

}  // namespace quadroots::app
