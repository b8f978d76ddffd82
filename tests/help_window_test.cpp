#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/application.h"
#include "app/modal_form.h"
#include "solver/number_settings.h"
#include "support/modal_run.h"
#include "support/numeric_locale.h"
#include "support/program_windows.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace quadroots::ui {
namespace {

using app::ModalForm;

class HelpWindow : public testing::ProgramWindows {
protected:
    void Calculate(const QString& a, const QString& b, const QString& c)
    {
        mainParts_.aField->setText(a);
        mainParts_.bField->setText(b);
        mainParts_.cField->setText(c);
        mainParts_.calculateButton->click();
    }

    // Presses F1 in the main window and runs `whileUp` once the help window
    // is up, shown modally and active (its shortcuts, Esc, take keys only
    // then); returns when the modal showing has ended.
    void PressF1With(const std::function<void()>& whileUp)
    {
        testing::OpenAndRunWhileUp(
            *help_,
            [this] {
                // F1 is a shortcut of the main window: it acts while that is
                // the active window. The offscreen platform, with no window
                // manager, leaves no window active after a modal one has
                // hidden; under X the main window is active again (the
                // end-to-end test presses F1 there twice).
                QApplication::setActiveWindow(main_.get());
                QTest::keyClick(main_.get(), Qt::Key_F1);
            },
            whileUp);
    }

    [[nodiscard]] QString HelpText() const { return helpParts_.text->toPlainText(); }

    // Every line of the solution on one line of the text, and all of them
    // above the bottom of the text's view.
    [[nodiscard]] ::testing::AssertionResult ShowsWholeSolution() const
    {
        const QTextDocument* document = helpParts_.text->document();
        QTextBlock block = document->begin();
        int lines = 0;
        for (; block.isValid() && block.text() != QStringLiteral("Как вводить"); block = block.next(), ++lines) {
            if (block.layout()->lineCount() != 1) {
                return ::testing::AssertionFailure() << "wrapped: " << block.text().toStdString();
            }
        }
        const qreal guideTop = document->documentLayout()->blockBoundingRect(block).top();
        if (lines < 3 || guideTop > helpParts_.text->viewport()->height()) {
            return ::testing::AssertionFailure()
                   << lines << " lines down to " << guideTop << ", a view of " << helpParts_.text->viewport()->height();
        }
        return ::testing::AssertionSuccess();
    }

    // Set before each test body; tests that want the comma put a second guard or an environment
    // change on top.
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

TEST_F(HelpWindow, F1ShowsTheSolutionModallyAndEscHidesIt)
{
    Calculate(QStringLiteral("1"), QStringLiteral("-3.4"), QStringLiteral("2.89"));
    const QString result = mainParts_.result->text();
    const QString remark = mainParts_.remark->text();
    bool mainDisabled = false;
    QString text;
    PressF1With([&] {
        mainDisabled = !main_->isEnabled();
        text = HelpText();
        // Esc reaches the window even with the focus in the text.
        ASSERT_TRUE(helpParts_.text->hasFocus());
        QTest::keyClick(helpParts_.text, Qt::Key_Escape);
    });
    EXPECT_TRUE(mainDisabled);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Решение\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nD = 11.56 − 11.56 = 0\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nx = −b/(2a) = 3.4/2 = 1.7\nОтвет: 1.7.\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nКак вводить\n"))) << text.toStdString();
    EXPECT_EQ(help_->ModalResult(), ModalForm::kModalResultCancel);
    EXPECT_FALSE(help_->isVisible());
    EXPECT_TRUE(main_->isEnabled());
    // The main window as before: its labels untouched, Calculate working.
    EXPECT_EQ(mainParts_.result->text(), result);
    EXPECT_EQ(mainParts_.remark->text(), remark);
    Calculate(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
    EXPECT_EQ(mainParts_.result->text(), QStringLiteral("X1= 2   X2= 1"));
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
    PressF1With([&] {
        help_->move(300, 250);
        help_->resize(420, 300);
        QTest::mouseClick(helpParts_.okButton, Qt::LeftButton);
    });
    EXPECT_FALSE(help_->isVisible());
    Calculate(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("1"));
    QPoint position;
    QSize size;
    QString text;
    PressF1With([&] {
        position = help_->pos();
        size = help_->size();
        text = HelpText();
        helpParts_.okButton->click();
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
        readOnly = helpParts_.text->isReadOnly();
        QTest::keyClick(helpParts_.text, Qt::Key_X);  // typing changes nothing
        QApplication::clipboard()->clear();
        QTest::keyClick(helpParts_.text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(helpParts_.text, Qt::Key_C, Qt::ControlModifier);
        byKeys = QApplication::clipboard()->text();
        QApplication::clipboard()->clear();
        const std::unique_ptr<QMenu> menu(helpParts_.text->createStandardContextMenu());
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QStringLiteral("edit-copy")) {
                EXPECT_TRUE(action->isEnabled());
                action->trigger();
            }
        }
        byMenu = QApplication::clipboard()->text();
        helpParts_.okButton->click();
    });
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(byKeys.startsWith(QStringLiteral("Решение\n"))) << byKeys.toStdString();
    EXPECT_TRUE(byKeys.contains(QStringLiteral("\nx₁ = (3 + 1)/2 = 2\nx₂ = (3 − 1)/2 = 1\n"))) << byKeys.toStdString();
    EXPECT_EQ(byMenu, byKeys);
}

TEST_F(HelpWindow, CommaLocaleNamesItsSeparator)
{
    const testing::ScopedNumericLocale comma(testing::kCommaLocale);
    Calculate(QStringLiteral("1"), QStringLiteral("-3,4"), QStringLiteral("2,89"));
    QString text;
    PressF1With([&] {
        text = HelpText();
        helpParts_.okButton->click();
    });
    EXPECT_TRUE(text.contains(QStringLiteral("\nD = 11,56 − 11,56 = 0\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Дробная часть отделяется знаком «,», и только им: -3,4; 0,5; ,5.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1,5e3 = 1500; 2E-4 = 0,0002"))) << text.toStdString();
}

TEST_F(HelpWindow, LocaleChangeWhileUpWritesTheTextAgain)
{
    Calculate(QStringLiteral("2"), QStringLiteral("-1"), QStringLiteral("-1"));
    QString before;
    QString after;
    PressF1With([&] {
        before = HelpText();
        ::setenv("LC_ALL", testing::kCommaLocale, 1);
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(main_.get(), &change);
        after = HelpText();
        helpParts_.okButton->click();
    });
    EXPECT_TRUE(before.contains(QStringLiteral("\nx₂ = (1 − 3)/4 = −0.5\n"))) << before.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("\nx₂ = (1 − 3)/4 = −0,5\n"))) << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("знаком «,»"))) << after.toStdString();
}

TEST_F(HelpWindow, ShowsThePictureOfTheEquationWithTheSolution)
{
    Calculate(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
    // Calculate leaves the picture alone: it is worked out when shown.
    EXPECT_FALSE(helpParts_.picture->View().has_value());
    bool shown = false;
    std::vector<double> roots;
    QRect graph;
    QRect text;
    PressF1With([&] {
        shown = helpParts_.picture->isVisible();
        if (helpParts_.picture->View()) {
            for (const solver::GraphRoot& root : helpParts_.picture->View()->roots) {
                roots.push_back(root.x);
            }
        }
        graph = helpParts_.picture->geometry();
        text = helpParts_.text->geometry();
        helpParts_.okButton->click();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(roots, (std::vector<double>{2, 1}));
    EXPECT_FALSE(graph.intersects(text)) << "the picture covers the text";
    EXPECT_TRUE(help_->rect().contains(graph));
}

TEST_F(HelpWindow, NoPictureBeforeACalculationAfterAPromptOrAFailure)
{
    const std::optional<ui::HelpWindow::EquationTexts> none[] = {
        std::nullopt,
        ui::HelpWindow::EquationTexts{"1", "", "1"},
        ui::HelpWindow::EquationTexts{"1", "x", "1"},
        ui::HelpWindow::EquationTexts{"1e-300", "1e300", "0"},
    };
    for (const auto& texts : none) {
        help_->SetEquation(ui::HelpWindow::EquationTexts{"1", "1", "1"});
        help_->WriteText();
        ASSERT_TRUE(helpParts_.picture->isVisibleTo(help_.get()));
        help_->SetEquation(texts);
        help_->WriteText();
        EXPECT_FALSE(helpParts_.picture->isVisibleTo(help_.get())) << (texts ? (*texts)[1] : "before any calculation");
    }
}

TEST_F(HelpWindow, PictureStandsBesideTheTextInAWideWindowAndBelowItInATallOne)
{
    Calculate(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    QRect wideGraph;
    QRect wideText;
    QRect tallGraph;
    QRect tallText;
    PressF1With([&] {
        help_->resize(720, 320);
        help_->layout()->activate();
        wideGraph = helpParts_.picture->geometry();
        wideText = helpParts_.text->geometry();
        help_->resize(380, 640);
        help_->layout()->activate();
        tallGraph = helpParts_.picture->geometry();
        tallText = helpParts_.text->geometry();
        helpParts_.okButton->click();
    });
    EXPECT_GE(wideGraph.left(), wideText.right());
    EXPECT_GE(tallGraph.top(), tallText.bottom());
}

// Opened the first time, the window stands beside the main window, covers
// none of it, stays on its screen and shows the whole solution, unwrapped,
// above the guide.
TEST_F(HelpWindow, FirstOpensBesideTheMainWindowShowingTheWholeSolution)
{
    Calculate(QStringLiteral("0.3"), QStringLiteral("-0.71"), QStringLiteral("0.123"));
    QRect helpFrame;
    QRect mainFrame;
    QRect screen;
    ::testing::AssertionResult whole = ::testing::AssertionFailure();
    PressF1With([&] {
        helpFrame = help_->frameGeometry();
        mainFrame = main_->frameGeometry();
        screen = main_->screen()->availableGeometry();
        whole = ShowsWholeSolution();
        helpParts_.okButton->click();
    });
    EXPECT_FALSE(helpFrame.intersects(mainFrame))
        << "help " << helpFrame.x() << "," << helpFrame.y() << " " << helpFrame.width() << "x" << helpFrame.height();
    EXPECT_TRUE(screen.contains(helpFrame));
    EXPECT_TRUE(whole);
}

// From the keyboard: Tab goes from the text to the picture, then to "Ок".
TEST_F(HelpWindow, PictureIsInTheTabOrderBetweenTheTextAndOk)
{
    Calculate(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
    QWidget* afterText = nullptr;
    QWidget* afterPicture = nullptr;
    PressF1With([&] {
        helpParts_.text->setFocus();
        QTest::keyClick(helpParts_.text, Qt::Key_Tab);
        afterText = QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterPicture = QApplication::focusWidget();
        helpParts_.okButton->click();
    });
    EXPECT_EQ(afterText, helpParts_.picture);
    EXPECT_EQ(afterPicture, helpParts_.okButton);
}

// The picture gets at least 300 x 220 where the screen has room for that
// beside the main window (the windows' tests run on 1280 x 1024 at scales
// 1 to 2, that is 1280 x 1024 down to 640 x 512 logical pixels); the window
// is on the screen at every scale.
TEST_F(HelpWindow, PictureGetsItsLeastSizeWhereTheScreenAllows)
{
    Calculate(QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("-11"));
    QSize picture;
    QRect frame;
    PressF1With([&] {
        picture = helpParts_.picture->size();
        frame = help_->frameGeometry();
        helpParts_.okButton->click();
    });
    const QRect screen = main_->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height();
    if (screen.width() >= 1280 && screen.height() >= 1024) {
        EXPECT_GE(picture.width(), 300);
        EXPECT_GE(picture.height(), 220);
    }
}

// Opened before any calculation, and not moved, the window is placed and
// sized again for the solution of the next showing.
TEST_F(HelpWindow, UntilMovedItIsSizedForEachSolution)
{
    PressF1With([&] { helpParts_.okButton->click(); });
    Calculate(QStringLiteral("0.3"), QStringLiteral("-0.71"), QStringLiteral("0.123"));
    ::testing::AssertionResult whole = ::testing::AssertionFailure();
    bool intersects = true;
    PressF1With([&] {
        whole = ShowsWholeSolution();
        intersects = help_->frameGeometry().intersects(main_->frameGeometry());
        helpParts_.okButton->click();
    });
    EXPECT_TRUE(whole);
    EXPECT_FALSE(intersects);
}

// Where the window opens, on a screen of 1000 x 800 with a main window of
// 300 x 200 at different places: at the first side with room, else over part
// of the main window, always wholly on the screen.
struct OpeningRow {
    const char* name;
    QRect owner;
    QSize wanted;
    QRect expected;
    std::optional<Side> side;
};

std::ostream& operator<<(std::ostream& out, const OpeningRow& row) { return out << row.name; }

class Opening : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(Opening, Row)
{
    const OpeningRow& row = GetParam();
    const QRect screen(0, 0, 1000, 800);
    const ui::Opening got = OpeningGeometry(row.owner, row.wanted, screen);
    EXPECT_EQ(got.frame, row.expected) << got.frame.x() << "," << got.frame.y() << " " << got.frame.width() << "x"
                                       << got.frame.height();
    EXPECT_EQ(got.side, row.side);
    EXPECT_EQ(got.frame.intersects(row.owner), !row.side.has_value());
    EXPECT_TRUE(screen.contains(got.frame));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Opening,
    ::testing::Values(
        OpeningRow{"right_where_there_is_room", {100, 100, 300, 200}, {400, 300}, {408, 100, 400, 300}, Side::kRight},
        OpeningRow{
            "right_moved_up_to_stay_on_screen", {100, 600, 300, 200}, {400, 300}, {408, 500, 400, 300}, Side::kRight},
        OpeningRow{
            "below_when_the_right_is_narrow", {500, 100, 300, 200}, {400, 300}, {500, 308, 400, 300}, Side::kBelow},
        OpeningRow{
            "below_moved_left_to_stay_on_screen", {700, 100, 300, 200}, {400, 300}, {600, 308, 400, 300}, Side::kBelow},
        OpeningRow{
            "left_when_right_and_below_lack_room", {500, 500, 300, 200}, {400, 300}, {92, 500, 400, 300}, Side::kLeft},
        OpeningRow{"above_when_only_it_has_room", {350, 500, 300, 200}, {900, 300}, {100, 192, 900, 300}, Side::kAbove},
        // Room at no side: as large as it asks, over the main window's right
        // part, rather than a column cut to the room beside it.
        OpeningRow{"no_side_has_room_covers_part_of_the_owner",
                   {300, 300, 300, 200},
                   {700, 500},
                   {300, 300, 700, 500},
                   std::nullopt},
        OpeningRow{
            "larger_than_the_screen_cut_to_it", {300, 300, 300, 200}, {900, 900}, {100, 0, 900, 800}, std::nullopt}),
    [](const ::testing::TestParamInfo<OpeningRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quadroots::ui
