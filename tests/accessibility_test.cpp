#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>

#include "support/numeric_locale.h"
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
    TForm1 form;
    EXPECT_EQ(Name(form.Edit1), QStringLiteral("a"));
    EXPECT_EQ(Name(form.Edit2), QStringLiteral("b"));
    EXPECT_EQ(Name(form.Edit3), QStringLiteral("c"));
    EXPECT_FALSE(Description(form.Edit1).isEmpty());
    for (QPushButton* button : {static_cast<QPushButton*>(form.Button1), static_cast<QPushButton*>(form.Button2),
                                static_cast<QPushButton*>(form.Button3)}) {
        EXPECT_EQ(Name(button), button->text());
        EXPECT_FALSE(Description(button).isEmpty());
    }
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(form.Label1);
    EXPECT_EQ(result->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(form.Label1), QStringLiteral("Здесь будут  корни уравнения."));
    EXPECT_EQ(Description(form.Label1), QStringLiteral("Результат"));
    EXPECT_EQ(Description(form.Label7), QStringLiteral("Примечание"));
}

// The label's accessible name follows its text, so the name-change event it
// sends on each new text carries the result to a screen reader. (Qt drops
// those events unless a platform accessibility bridge is active, which the
// offscreen platform never is, so the event itself is not observed here.)
TEST(Accessibility, NameFollowsTheResult)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    TForm1 form;
    form.Edit1->setText(QStringLiteral("0"));
    form.Edit2->setText(QStringLiteral("2"));
    form.Edit3->setText(QStringLiteral("-4"));
    form.Button1->click();
    EXPECT_EQ(Name(form.Label1), QStringLiteral("X= 2"));
    EXPECT_TRUE(Name(form.Label7).startsWith(QStringLiteral("Т.к.")));
}

}  // namespace
}  // namespace quadroots::ui
