#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/modal_form.h"
#include "support/message_box_watcher.h"
#include "support/numeric_locale.h"
#include "support/program_windows.h"
#include "support/while_modal.h"
#include "support/window_parts.h"
#include "ui/main_window.h"

namespace quadroots::ui {
namespace {

QString Name(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }
QString Description(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

TEST(Accessibility, FieldsButtonsAndLabelsAreNamed)
{
    MainWindow form;
    const auto parts = testing::MainWindowParts::Of(form);
    EXPECT_EQ(Name(parts.aField), QStringLiteral("a"));
    EXPECT_EQ(Name(parts.bField), QStringLiteral("b"));
    EXPECT_EQ(Name(parts.cField), QStringLiteral("c"));
    EXPECT_FALSE(Description(parts.aField).isEmpty());
    for (QPushButton* button :
         {static_cast<QPushButton*>(parts.calculateButton), static_cast<QPushButton*>(parts.exitButton),
          static_cast<QPushButton*>(parts.aboutButton)}) {
        EXPECT_EQ(Name(button), button->text());
        EXPECT_FALSE(Description(button).isEmpty());
    }
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(parts.result);
    EXPECT_EQ(result->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(parts.result), QStringLiteral("Здесь будут  корни уравнения."));
    EXPECT_EQ(Description(parts.result), QStringLiteral("Результат"));
    EXPECT_EQ(Description(parts.remark), QStringLiteral("Примечание"));
}

// Counts the showings of a widget.
class ShowCounter final : public QObject {
public:
    int shown = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        shown += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};

// Each Calculate leaves the keyboard focus where it was and tells a screen
// reader the result and the remark: a notification appears, anew each time,
// whose name is what the labels now say (and the labels' names follow their
// texts). The toolkit passes a showing on as an accessibility event only to
// a platform bridge, which the offscreen platform lacks: the end-to-end
// test listens for the event itself on the accessibility bus.
TEST(Accessibility, EachCalculateAnnouncesTheResultAndTheRemark)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    MainWindow form;
    const auto parts = testing::MainWindowParts::Of(form);
    auto* announcement = testing::FindPart<QWidget>(form, "announcement");
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcement);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->parent()->object(), &form);  // where a screen reader finds it
    ShowCounter counter;
    announcement->installEventFilter(&counter);
    form.show();
    EXPECT_EQ(counter.shown, 0);  // nothing to say before the first Calculate
    struct Row {
        const char* name;
        const char* a;
        const char* b;
        const char* c;
        QString announced;
    };
    const Row rows[] = {
        {"two_roots", "1", "-3", "2", QStringLiteral("X1= 2   X2= 1")},
        {"linear_with_a_remark", "0", "2", "-4",
         QStringLiteral("X= 2\nТ.к. \u0430=0 квадратичная функция,принимает вид линейной функции.")},
        {"the_same_again", "0", "2", "-4",
         QStringLiteral("X= 2\nТ.к. \u0430=0 квадратичная функция,принимает вид линейной функции.")},
        // A prompt leaves the remark as it stood, and both are said.
        {"prompt", "", "", "",
         QStringLiteral("введите значение a\nТ.к. \u0430=0 квадратичная функция,принимает вид линейной функции.")},
    };
    int showings = 0;
    for (const auto& row : rows) {
        parts.aField->setText(QString::fromUtf8(row.a));
        parts.bField->setText(QString::fromUtf8(row.b));
        parts.cField->setText(QString::fromUtf8(row.c));
        parts.calculateButton->setFocus(Qt::TabFocusReason);
        parts.calculateButton->click();
        EXPECT_EQ(counter.shown, ++showings) << row.name;
        EXPECT_EQ(notification->text(QAccessible::Name), row.announced) << row.name;
        EXPECT_EQ(Name(parts.result), row.announced.section(u'\n', 0, 0)) << row.name;
        EXPECT_EQ(form.focusWidget(), parts.calculateButton) << row.name;
    }
    // A failure is the error box's to tell: no notification for it.
    parts.aField->setText(QStringLiteral("1"));
    parts.bField->setText(QStringLiteral("abc"));
    parts.cField->setText(QStringLiteral("1"));
    EXPECT_EQ(testing::AnswerBoxesDuring([&] { parts.calculateButton->click(); }).size(), 1U);
    EXPECT_EQ(counter.shown, showings);
}

// The main window is a frame, the About and help windows are dialogs, modal
// while shown modally, as a screen reader expects of a program's windows.
class WindowRoles : public testing::ProgramWindows {};

TEST_F(WindowRoles, AFrameAndModalDialogs)
{
    EXPECT_EQ(QAccessible::queryAccessibleInterface(main_.get())->role(), QAccessible::Window);
    for (app::ModalForm* form :
         {static_cast<app::ModalForm*>(about_.get()), static_cast<app::ModalForm*>(help_.get())}) {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(form);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog) << form->windowTitle().toStdString();
        EXPECT_FALSE(dialog->state().modal) << form->windowTitle().toStdString();
        bool modalWhileUp = false;
        testing::RunWhileModal([form] { (void)form->ShowModal(); },
                               [&](QWidget&) {
                                   modalWhileUp = dialog->state().modal;
                                   form->SetModalResult(app::ModalForm::kModalResultCancel);
                               });
        EXPECT_TRUE(modalWhileUp) << form->windowTitle().toStdString();
        EXPECT_FALSE(dialog->state().modal) << form->windowTitle().toStdString();
    }
}

}  // namespace
}  // namespace quadroots::ui
