/*
 * Drives the help window as a user would: a calculation in the main window, F1, then keys, clicks
 * or resizing while the window is up. The showing is modal, so PressF1With queues the work on a
 * timer before pressing the key, and the tests copy what they see into locals and compare it after
 * the window has closed. The text, the picture and the layout are checked this way. One test skips
 * the showing and calls SetEquation and then WriteText directly.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/application.h"
#include "app/modal_form.h"
#include "solver/number_settings.h"
#include "support/modal_watchdog.h"
#include "support/numeric_locale.h"
#include "support/program_windows.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace quadroots::ui {
namespace {

using app::ModalForm;

class HelpWindow : public testing::ProgramWindows {
protected:
    // Goes through the edit fields and the button, so the help window gets its equation by the
    // same path as in use.
    void Calculate(const QString& a, const QString& b, const QString& c)
    {
        main_->Edit1->setText(a);
        main_->Edit2->setText(b);
        main_->Edit3->setText(c);
        main_->Button1->click();
    }

    // Presses F1 in the main window and runs `whileUp` once the help window
    // is up; returns when the modal showing has ended. The watchdog ends a
    // showing that `whileUp` failed to end, and fails the test.
    void PressF1With(const std::function<void()>& whileUp)
    {
        bool ran = false;
        // Queued before the key press, because keyClick does not return until the modal showing
        // ends; the timer fires inside that showing's event loop. Capturing by reference works
        // since this function's locals live throughout.
        QTimer::singleShot(30, help_.get(), [&] {
            ran = true;
            EXPECT_TRUE(help_->IsShownModally());
            whileUp();
        });
        // Must exist before F1 is pressed: once the modal showing has begun, no later line here
        // runs until it ends.
        const testing::ModalWatchdog watchdog;
        // F1 is a shortcut of the main window: it acts while that is the
        // active window. The offscreen platform, with no window manager,
        // leaves no window active after a modal one has hidden; under X
        // the main window is active again (the end-to-end test presses F1
        // there twice).
        QApplication::setActiveWindow(main_.get());
        QTest::keyClick(main_.get(), Qt::Key_F1);
        // Still false if keyClick came back at once, before the 30 ms had passed, which means no
        // modal showing held it.
        EXPECT_TRUE(ran) << "F1 did not show the help window";
    }

    [[nodiscard]] QString HelpText() const { return help_->Memo1->toPlainText(); }

    // Set before each test body; tests that want the comma put a second guard or an environment
    // change on top.
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

TEST_F(HelpWindow, F1ShowsTheSolutionModallyAndEscHidesIt)
{
    // Chosen for a double root with decimals: 3.4² = 11.56 and 4 · 2.89 = 11.56, so D = 0 and x =
    // 3.4/2 = 1.7.
    Calculate(QStringLiteral("1"), QStringLiteral("-3.4"), QStringLiteral("2.89"));
    const QString result = main_->Label1->text();
    const QString remark = main_->Label7->text();
    bool mainDisabled = false;
    QString text;
    // The callback has to end the showing itself. A failed ASSERT leaves only the callback, and
    // the watchdog then closes the window.
    PressF1With([&] {
        mainDisabled = !main_->isEnabled();
        text = HelpText();
        // Esc reaches the window even with the focus in the text.
        ASSERT_TRUE(help_->Memo1->hasFocus());
        QTest::keyClick(help_->Memo1, Qt::Key_Escape);
    });
    EXPECT_TRUE(mainDisabled);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Решение\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nD = 11.56 − 11.56 = 0\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nx = 1.7\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nКак вводить\n"))) << text.toStdString();
    // Esc counts as cancelling, and the result can still be read after the window has hidden.
    EXPECT_EQ(help_->ModalResult(), ModalForm::kModalResultCancel);
    EXPECT_FALSE(help_->isVisible());
    EXPECT_TRUE(main_->isEnabled());
    // The main window as before: its labels untouched, Calculate working.
    EXPECT_EQ(main_->Label1->text(), result);
    EXPECT_EQ(main_->Label7->text(), remark);
    Calculate(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
    EXPECT_EQ(main_->Label1->text(), QStringLiteral("X1= 2   X2= 1"));
}

TEST_F(HelpWindow, BeforeAnyCalculationSaysWhereTheSolutionComesFrom)
{
    QString text;
    PressF1With([&] {
        text = HelpText();
        help_->close();  // the close box
    });
    EXPECT_TRUE(text.contains(QStringLiteral("Решение уравнения появится здесь, когда вы нажмёте «Вычислить».")))
        << text.toStdString();
    EXPECT_FALSE(help_->isVisible());
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(HelpWindow, OkHidesItAndItComesBackWhereTheUserLeftIt)
{
    // The first showing only leaves a position and a size behind; the second, further down, reads
    // them back before closing.
    PressF1With([&] {
        help_->move(300, 250);
        help_->resize(420, 300);
        QTest::mouseClick(help_->Button1, Qt::LeftButton);
    });
    EXPECT_FALSE(help_->isVisible());
    // D = 9 − 4 = 5 is no square, so the solution must keep √5, a text that no earlier equation
    // could have left there.
    Calculate(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("1"));
    QPoint position;
    QSize size;
    QString text;
    PressF1With([&] {
        position = help_->pos();
        size = help_->size();
        text = HelpText();
        help_->Button1->click();
    });
    EXPECT_EQ(position, QPoint(300, 250));
    EXPECT_EQ(size, QSize(420, 300));
    // Shown again, it shows the equation calculated meanwhile.
    EXPECT_TRUE(text.contains(QStringLiteral("x₁,₂ = (−b ± √D)/(2a) = (3 ± √5)/2"))) << text.toStdString();
}

TEST_F(HelpWindow, TextIsReadOnlyAndCopiesByKeyboardAndContextMenu)
{
    Calculate(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
    QString byKeys;
    QString byMenu;
    bool readOnly = false;
    PressF1With([&] {
        readOnly = help_->Memo1->isReadOnly();
        // A character let in would stand at the start of the text and break the "Решение" check on
        // the copied text below.
        QTest::keyClick(help_->Memo1, Qt::Key_X);  // typing changes nothing
        QApplication::clipboard()->clear();
        QTest::keyClick(help_->Memo1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(help_->Memo1, Qt::Key_C, Qt::ControlModifier);
        byKeys = QApplication::clipboard()->text();
        // Emptied again so that the second reading cannot pick up what the keys copied; the
        // selection made by Ctrl+A is still there for the menu.
        QApplication::clipboard()->clear();
        // Qt leaves the menu to the caller, so the unique_ptr deletes it.
        const std::unique_ptr<QMenu> menu(help_->Memo1->createStandardContextMenu());
        for (QAction* action : menu->actions()) {
            // Found by object name, since the visible text depends on the language. If no action
            // matched, byMenu would stay empty and differ from byKeys.
            if (action->objectName() == QStringLiteral("edit-copy")) {
                EXPECT_TRUE(action->isEnabled());
                action->trigger();
            }
        }
        byMenu = QApplication::clipboard()->text();
        help_->Button1->click();
    });
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(byKeys.startsWith(QStringLiteral("Решение\n"))) << byKeys.toStdString();
    EXPECT_TRUE(byKeys.contains(QStringLiteral("\nx₁ = 2\nx₂ = 1\n"))) << byKeys.toStdString();
    EXPECT_EQ(byMenu, byKeys);
}

TEST_F(HelpWindow, CommaLocaleNamesItsSeparator)
{
    // Replaces the fixture's point before Calculate, because the typed "-3,4" has to be read with
    // the comma as well.
    const testing::ScopedNumericLocale comma(testing::kCommaLocale);
    Calculate(QStringLiteral("1"), QStringLiteral("-3,4"), QStringLiteral("2,89"));
    QString text;
    PressF1With([&] {
        text = HelpText();
        help_->Button1->click();
    });
    EXPECT_TRUE(text.contains(QStringLiteral("\nD = 11,56 − 11,56 = 0\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Дробная часть отделяется знаком «,», и только им: -3,4, 0,5, ,5.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1,5e3 = 1500"))) << text.toStdString();
}

TEST_F(HelpWindow, LocaleChangeWhileUpWritesTheTextAgain)
{
    // 2x² − x − 1 has D = 9 and the roots 1 and -0.5; the second one shows the separator.
    Calculate(QStringLiteral("2"), QStringLiteral("-1"), QStringLiteral("-1"));
    QString before;
    QString after;
    PressF1With([&] {
        before = HelpText();
        ::setenv("LC_ALL", testing::kCommaLocale, 1);
        // sendEvent delivers at once, so the text can be read on the next line. The event goes to
        // the main window although the text checked is in the help window, so passing the change
        // on is tested too.
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(main_.get(), &change);
        after = HelpText();
        help_->Button1->click();
    });
    EXPECT_TRUE(before.contains(QStringLiteral("\nx₂ = -0.5\n"))) << before.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("\nx₂ = -0,5\n"))) << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("знаком «,»"))) << after.toStdString();
}

TEST_F(HelpWindow, ShowsThePictureOfTheEquationWithTheSolution)
{
    Calculate(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
    // Calculate leaves the picture alone: it is worked out when shown.
    EXPECT_FALSE(help_->Graph1->View().has_value());
    bool shown = false;
    // Filled while the window is up and compared exactly afterwards: 2 and 1 are whole numbers
    // that a double holds without error.
    std::vector<double> roots;
    QRect graph;
    QRect text;
    PressF1With([&] {
        shown = help_->Graph1->isVisible();
        if (help_->Graph1->View()) {
            for (const solver::GraphRoot& root : help_->Graph1->View()->roots) {
                roots.push_back(root.x);
            }
        }
        graph = help_->Graph1->geometry();
        text = help_->Memo1->geometry();
        help_->Button1->click();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(roots, (std::vector<double>{2, 1}));
    EXPECT_FALSE(graph.intersects(text)) << "the picture covers the text";
    EXPECT_TRUE(help_->rect().contains(graph));
}

TEST_F(HelpWindow, NoPictureBeforeACalculationAfterAPromptOrAFailure)
{
    // No calculation, an empty field, an unreadable one, and coefficients whose root, -1E600, is
    // beyond the double range.
    const std::optional<TForm3::EquationTexts> none[] = {
        std::nullopt,
        TForm3::EquationTexts{"1", "", "1"},
        TForm3::EquationTexts{"1", "x", "1"},
        TForm3::EquationTexts{"1e-300", "1e300", "0"},
    };
    for (const auto& texts : none) {
        // A drawable equation goes first in each round, so the hidden picture below is a real
        // change and not left over from the round before.
        help_->SetEquation(TForm3::EquationTexts{"1", "1", "1"});
        help_->WriteText();
        // isVisibleTo asks whether the picture would show if the window did; plain isVisible would
        // be false here, as the window is never shown.
        ASSERT_TRUE(help_->Graph1->isVisibleTo(help_.get()));
        help_->SetEquation(texts);
        help_->WriteText();
        // The middle text tells the rows apart in a failure report: empty, "x" or "1e300".
        EXPECT_FALSE(help_->Graph1->isVisibleTo(help_.get())) << (texts ? (*texts)[1] : "before any calculation");
    }
}

TEST_F(HelpWindow, PictureStandsBesideTheTextInAWideWindowAndBelowItInATallOne)
{
    // No real roots, yet the parabola is still drawn, so there is a picture to place.
    Calculate(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    QRect wideGraph;
    QRect wideText;
    QRect tallGraph;
    QRect tallText;
    PressF1With([&] {
        help_->resize(720, 320);
        // Applies the layout now; otherwise the geometry read next could still be that of the old
        // size.
        help_->layout()->activate();
        wideGraph = help_->Graph1->geometry();
        wideText = help_->Memo1->geometry();
        help_->resize(380, 640);
        help_->layout()->activate();
        tallGraph = help_->Graph1->geometry();
        tallText = help_->Memo1->geometry();
        help_->Button1->click();
    });
    // Beside means that the picture starts no further left than the text's right edge; below is
    // the same test with top and bottom.
    EXPECT_GE(wideGraph.left(), wideText.right());
    EXPECT_GE(tallGraph.top(), tallText.bottom());
}

}  // namespace
}  // namespace quadroots::ui
