#include <gtest/gtest.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/handler_guard.h"
#include "app/startup_failure.h"
#include "solver/failures.h"
#include "support/message_box_watcher.h"
#include "support/modal_watchdog.h"

namespace quadroots::app {
namespace {

using testing::AnswerBoxesDuring;

// Under the message of each failure of the program's own kinds.
const QString kHelpHint = QStringLiteral("Подробнее о вводе чисел — клавиша F1.");

class FailureDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application().SetTitle(QStringLiteral("Solver"));
        window_.resize(100, 100);
        window_.show();
        QApplication::setActiveWindow(&window_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        Application().SetTypingHelp(&window_, [this] { ++typingHelpShown_; });
    }
    void TearDown() override { Application().SetTypingHelp(nullptr, {}); }

    QWidget window_;
    int typingHelpShown_ = 0;
};

// Kind is the static type of the stored exception, so the receiver can tell the kinds apart when
// it rethrows the pointer. Nothing is thrown here.
template <class Kind>
std::exception_ptr Failure(const char* message)
{
    return std::make_exception_ptr(Kind(message));
}

TEST_F(FailureDisplay, EachKindShowsItsMessageWithThePeriodRule)
{
    struct Row {
        const char* name;
        std::exception_ptr failure;
        QString text;
    };
    const Row rows[] = {
        {"overflow", Failure<solver::EOverflow>("Floating point overflow"), "Floating point overflow."},
        {"convert_error", Failure<solver::EConvertError>("'1,5' is not a valid floating point value"),
         "'1,5' is not a valid floating point value."},
        {"already_a_period", Failure<solver::Exception>("Done."), "Done."},
        {"exclamation", Failure<solver::Exception>("Stop!"), "Stop!"},
        {"closing_parenthesis", Failure<solver::Exception>("(x)"), "(x)"},
        {"question_mark", Failure<solver::Exception>("Why?"), "Why?."},
        {"empty", Failure<solver::Exception>(""), ""},
    };
    for (const auto& row : rows) {
        const auto boxes = AnswerBoxesDuring([&] { Application().ShowFailure(row.failure); });
        ASSERT_EQ(boxes.size(), 1U) << row.name;
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Solver")) << row.name;
        EXPECT_EQ(boxes[0].text, row.text) << row.name;
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical) << row.name;
        EXPECT_TRUE(boxes[0].ownerWindowsDisabled) << row.name;
        EXPECT_EQ(boxes[0].informativeText, kHelpHint) << row.name;
    }
    EXPECT_TRUE(window_.isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
}

// F1 in the box does what its line says: the box closes as "ОК" would,
// and the guide to typing numbers is shown once the handler that failed has
// returned. Where nothing would show it, the box does not speak of F1.
TEST_F(FailureDisplay, F1InTheBoxClosesItAndThenShowsTheTypingHelp)
{
    QTimer pressF1;
    pressF1.setInterval(5);
    QString hintSeen;
    QObject::connect(&pressF1, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            hintSeen = box->informativeText();
            QTest::keyClick(box, Qt::Key_F1);
        }
    });
    pressF1.start();
    int shownWhenTheBoxReturned = -1;
    {
        const testing::ModalWatchdog watchdog;
        Application().ShowFailure(Failure<solver::EConvertError>("'abc' is not a valid floating point value"));
        shownWhenTheBoxReturned = typingHelpShown_;
    }
    pressF1.stop();
    EXPECT_EQ(hintSeen, kHelpHint);
    EXPECT_EQ(shownWhenTheBoxReturned, 0);  // not from inside the failed handler
    QTest::qWait(20);
    EXPECT_EQ(typingHelpShown_, 1);
    EXPECT_TRUE(window_.isEnabled());

    Application().SetTypingHelp(nullptr, {});
    const auto boxes = AnswerBoxesDuring([] { Application().ShowFailure(Failure<solver::Exception>("x")); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].informativeText, QString());
}

TEST_F(FailureDisplay, OnlyVeryLongTextsAreElided)
{
    const std::string screenful(1999, 'x');  // with the period: 2000 characters, shown whole
    auto boxes = AnswerBoxesDuring([&] { Application().ShowFailure(Failure<solver::Exception>(screenful.c_str())); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, QString::fromStdString(screenful + "."));

    // With the period added this is 3004 characters. The first 1600 and the last 400 are kept, and
    // the tail is 396 letters and "end.", which shows that the period is added before the cut.
    const std::string longer = std::string(3000, 'y') + "end";
    boxes = AnswerBoxesDuring([&] { Application().ShowFailure(Failure<solver::Exception>(longer.c_str())); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text,
              QString(1600, u'y') + QStringLiteral(" \u2026 ") + QString(396, u'y') + QStringLiteral("end."));
}

// Where a cut would fall inside a surrogate pair, the pair is left out
// whole: 1,599 letters and then characters beyond the Basic Multilingual
// Plane, two code units each, so that both cuts meet the middle of one.
TEST_F(FailureDisplay, ElisionNeverSplitsACharacter)
{
    // A digit outside the Basic Multilingual Plane, so it takes two UTF-16 code units in a
    // QString.
    const QString digit = QString::fromUcs4(U"\U0001D7D9");
    const QString message = QString(1599, u'y') + digit.repeated(1000);
    const auto boxes = AnswerBoxesDuring(
        [&] { Application().ShowFailure(Failure<solver::Exception>(message.toStdString().c_str())); });
    ASSERT_EQ(boxes.size(), 1U);
    // The first cut, at 1600, would keep half of the first pair, so the head ends at 1599. The
    // last 400 units are the period and 399 others, or 199 pairs and a half, and the half is
    // dropped.
    EXPECT_EQ(boxes[0].text, QString(1599, u'y') + QStringLiteral(" \u2026 ") + digit.repeated(199) + u'.');
}

// Raises from a called function, as the solver does, so that the statement
// after the call in a handler is reachable code and its check can fail.
void RaiseOverflowIf(bool raise)
{
    if (raise) {
        throw solver::EOverflow("Floating point overflow");
    }
}

TEST_F(FailureDisplay, GuardedHandlerFailureIsShownAndTheRestAbandoned)
{
    std::vector<std::string> steps;
    // The wrapper catches what the handler throws and shows it, so the call below returns normally
    // and its caller carries on.
    auto handler = Guarded([&] {
        steps.emplace_back("before the failure");
        // The condition is true at this point, because the first step has just been recorded.
        RaiseOverflowIf(!steps.empty());
        steps.emplace_back("after the failure");
    });
    const auto boxes = AnswerBoxesDuring([&] {
        handler();
        steps.emplace_back("the caller goes on");
    });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Floating point overflow."));
    // What ran before the failure stays done; the rest of the handler does not run.
    EXPECT_EQ(steps, (std::vector<std::string>{"before the failure", "the caller goes on"}));
}

TEST_F(FailureDisplay, DisabledWindowsStayDisabledAfterTheBox)
{
    // A second window, disabled before the box opens. Closing the box must enable only the windows
    // that the box itself disabled; enabling all of them would wake this one.
    QWidget disabledAlready;
    disabledAlready.show();
    disabledAlready.setEnabled(false);
    (void)AnswerBoxesDuring([] { Application().ShowFailure(Failure<solver::Exception>("x")); });
    EXPECT_TRUE(window_.isEnabled());
    EXPECT_FALSE(disabledAlready.isEnabled());
}

TEST_F(FailureDisplay, ForeignFailureShownAsAnApplicationError)
{
    const auto boxes =
        AnswerBoxesDuring([] { Application().ShowFailure(std::make_exception_ptr(std::runtime_error("boom"))); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Application Error"));
    // Only the start and the end are compared, because the module and address between them depend
    // on the build and the run.
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Exception std::runtime_error in module ")))
        << boxes[0].text.toStdString();
    // The place for the message is an empty line: "boom" does not appear there.
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral(".\n\n")));
    EXPECT_EQ(boxes[0].informativeText, QString());  // not a failure of typing
}

TEST_F(FailureDisplay, StartupFailureBoxAndStatus)
{
    int status = 0;
    const auto boxes = AnswerBoxesDuring(
        [&] { status = Application().ShowStartupFailure(Failure<solver::EConvertError>("'x' is not valid")); });
    // The status started at 0, so the 1 must come from the call, which reports failure even after
    // the box was answered.
    EXPECT_EQ(status, 1);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Application Error"));
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Exception EConvertError in module gui_tests at ")))
        << boxes[0].text.toStdString();
    // The message of one of the program's own kinds does stand on the second line, with a period
    // added.
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral(".\n'x' is not valid.\n")));
}

// Needs no fixture, as the text is built from its arguments without any window.
TEST(StartupFailureText, FormatAndItsOwnPeriodRule)
{
    struct Row {
        const char* name;
        std::exception_ptr failure;
        QString text;
    };
    // The address 0x1abcd is padded to eight upper-case hexadecimal digits, 0001ABCD. An exception
    // that is a bare int has neither a class name nor a message, so it is reported as (unknown)
    // and its second line stays empty.
    const Row rows[] = {
        {"message_gets_period", Failure<solver::EConvertError>("bad"),
         "Exception EConvertError in module quadroots at 0001ABCD.\nbad.\n"},
        {"final_period_kept_single", Failure<solver::Exception>("Done."),
         "Exception Exception in module quadroots at 0001ABCD.\nDone.\n"},
        // Only a final "." suppresses the period here, unlike the error box.
        {"exclamation_gets_period", Failure<solver::Exception>("Stop!"),
         "Exception Exception in module quadroots at 0001ABCD.\nStop!.\n"},
        {"empty_message_no_period", Failure<solver::EOverflow>(""),
         "Exception EOverflow in module quadroots at 0001ABCD.\n\n"},
        {"foreign_failure_has_no_message", std::make_exception_ptr(42),
         "Exception (unknown) in module quadroots at 0001ABCD.\n\n"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(StartupFailureText(row.failure, QStringLiteral("quadroots"), 0x1abcd), row.text) << row.name;
    }
}

}  // namespace
}  // namespace quadroots::app

namespace quadroots::app {
namespace {

// The box's button reads "ОК" in Cyrillic whatever the user's language:
// with none of the toolkit's translations loaded (the Latin "OK" stands
// there) and under its Russian catalogue (which leaves "OK" Latin too).
TEST_F(FailureDisplay, BoxButtonIsCyrillicOkUnderEveryLanguage)
{
    QTranslator russian;
    // Loads the catalogue from the Qt installation. The test fails at once if it is missing, since
    // the second row would then prove nothing.
    ASSERT_TRUE(russian.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    EXPECT_EQ(russian.translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));  // the catalogue is there
    struct Row {
        const char* name;
        QTranslator* translator;
    };
    // The null translator stands for running with no catalogue installed.
    const Row rows[] = {{"no_translation", nullptr}, {"russian_catalogue", &russian}};
    for (const auto& row : rows) {
        if (row.translator != nullptr) {
            QCoreApplication::installTranslator(row.translator);
        }
        // One failure of the program's own kind and one foreign, because both kinds of box must
        // carry the same button.
        std::vector<testing::SeenBox> boxes = AnswerBoxesDuring([] {
            Application().ShowFailure(std::make_exception_ptr(solver::Exception("x")));
            Application().ShowFailure(std::make_exception_ptr(std::runtime_error("boom")));
        });
        if (row.translator != nullptr) {
            // Removed ahead of the assertions, since a fatal one leaves the test at once.
            QCoreApplication::removeTranslator(row.translator);
        }
        ASSERT_EQ(boxes.size(), 2U) << row.name;
        for (testing::SeenBox& box : boxes) {
            // The ampersand that marks a keyboard shortcut is stripped in place, which is why the
            // boxes are not const. The expected letters are written as escapes because Cyrillic
            // and Latin forms look the same on screen.
            EXPECT_EQ(box.buttonText.remove(u'&'), QStringLiteral("\u041e\u041a")) << row.name;
        }
    }
}

}  // namespace
}  // namespace quadroots::app
