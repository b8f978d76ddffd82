#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>

#include "support/numeric_locale.h"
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

// The label's accessible name follows its text, so the name-change event it
// sends on each new text carries the result to a screen reader. (Qt drops
// those events unless a platform accessibility bridge is active, which the
// offscreen platform never is, so the event itself is not observed here.)
TEST(Accessibility, NameFollowsTheResult)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    MainWindow form;
    const auto parts = testing::MainWindowParts::Of(form);
    parts.aField->setText(QStringLiteral("0"));
    parts.bField->setText(QStringLiteral("2"));
    parts.cField->setText(QStringLiteral("-4"));
    parts.calculateButton->click();
    EXPECT_EQ(Name(parts.result), QStringLiteral("X= 2"));
    EXPECT_TRUE(Name(parts.remark).startsWith(QStringLiteral("Т.к.")));
}

}  // namespace
}  // namespace quadroots::ui
