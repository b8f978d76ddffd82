// Each of these ends the application's loop for good (the terminated flag is
// never cleared), so ctest runs each in a process of its own; run together
// in one process, all but the first are skipped.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <ostream>
#include <string>

#include "app/application.h"
#include "solver/failures.h"
#include "support/message_box_watcher.h"
#include "support/modal_watchdog.h"
#include "support/window_parts.h"
#include "ui/main_window.h"

namespace quadroots::app {
namespace {

class EventLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Application().Terminated()) {
            GTEST_SKIP() << "the loop of this process has already ended";
        }
        form_ = &Application().CreateForm<ui::MainWindow>();
        parts_ = testing::MainWindowParts::Of(*form_);
    }
    void TearDown() override
    {
        if (form_ != nullptr) {
            EXPECT_EQ(Application().ExitProcessing(), 0);
        }
    }

    // Runs the loop with `during` queued to run inside it.
    void RunLoopWith(const std::function<void()>& during)
    {
        QTimer::singleShot(20, form_, during);
        Application().RunEventLoop();
    }

    ui::MainWindow* form_ = nullptr;
    testing::MainWindowParts parts_;
};

TEST_F(EventLoop, ShowsOnlyTheMainWindowAndClosingItEndsTheLoop)
{
    bool visibleInside = false;
    RunLoopWith([&] {
        visibleInside = form_->isVisible();
        form_->close();
    });
    EXPECT_TRUE(visibleInside);
    EXPECT_TRUE(Application().Terminated());
    EXPECT_TRUE(form_->isVisible());  // hidden only by the exit processing
    EXPECT_EQ(Application().ExitProcessing(), 0);
    form_ = nullptr;
    EXPECT_EQ(Application().MainForm(), nullptr);
}

// A termination signal that comes while the windows are being made ends the
// run before the loop shows any of them.
TEST_F(EventLoop, SignalBeforeTheLoopEndsItShowingNoWindow)
{
    std::raise(SIGTERM);
    Application().RunEventLoop();
    EXPECT_TRUE(Application().Terminated());
    EXPECT_FALSE(form_->isVisible());
}

// Every way the program is told to end, each run in a loop of its own.
struct EndingRow {
    const char* name;
    std::function<void(ui::MainWindow&)> end;
};

std::ostream& operator<<(std::ostream& out, const EndingRow& row) { return out << row.name; }

class LoopEnding : public EventLoop, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(LoopEnding, EndsTheLoop)
{
    RunLoopWith([this] { GetParam().end(*form_); });
    EXPECT_TRUE(Application().Terminated());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LoopEnding,
    ::testing::Values(
        EndingRow{"exit_button", [](ui::MainWindow& form) { testing::MainWindowParts::Of(form).exitButton->click(); }},
        EndingRow{"sigterm", [](ui::MainWindow&) { std::raise(SIGTERM); }},
        EndingRow{"sighup", [](ui::MainWindow&) { std::raise(SIGHUP); }},
        EndingRow{"sigint", [](ui::MainWindow&) { std::raise(SIGINT); }},
        // The end of the desktop session arrives as a quit event.
        EndingRow{"session_end",
                  [](ui::MainWindow&) { QCoreApplication::postEvent(&Application(), new QEvent(QEvent::Quit)); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EventLoop, QuitWhileAnErrorBoxIsUpClosesIt)
{
    QString textWhenQuitArrived;
    const testing::ModalWatchdog watchdog;
    RunLoopWith([&] {
        QTimer::singleShot(50, [&] {
            // The quit request must find the box up, or the test proves nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                textWhenQuitArrived = box->text();
            }
            Application().RequestQuit();
        });
        parts_.aField->setText(QStringLiteral("x"));
        parts_.bField->setText(QStringLiteral("1"));
        parts_.cField->setText(QStringLiteral("1"));
        parts_.calculateButton->click();  // the box stays up until the quit request arrives
    });
    EXPECT_EQ(textWhenQuitArrived.toStdString(), "'x' is not a valid floating point value.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Application().Terminated());
    EXPECT_TRUE(form_->isEnabled());
}

// A termination signal while a menu runs the toolkit's own loop inside a
// handler (a context menu does) ends that loop too, and the program's.
TEST_F(EventLoop, SignalWhileAMenuIsUpEndsItsLoopAndTheProgram)
{
    bool menuReturned = false;
    bool closedByTheTest = false;
    RunLoopWith([&] {
        QMenu menu;
        menu.addAction(QStringLiteral("Копировать"));
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        // Should the signal leave the menu up, the test closes it and fails.
        QTimer::singleShot(3000, &menu, [&] {
            closedByTheTest = true;
            menu.close();
        });
        (void)menu.exec(QPoint(10, 10));
        menuReturned = true;
    });
    EXPECT_TRUE(menuReturned);
    EXPECT_FALSE(closedByTheTest);
    EXPECT_TRUE(Application().Terminated());
}

// An object whose event handling fails outside any guarded handler.
class FailingReceiver final : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            throw solver::EOverflow("Floating point overflow");
        }
        return QObject::event(event);
    }
};

TEST_F(EventLoop, FailureOutsideAHandlerIsCaughtAndTheLoopGoesOn)
{
    FailingReceiver receiver;
    std::vector<testing::SeenBox> boxes;
    RunLoopWith([&] {
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        boxes = testing::AnswerBoxesDuring([] { QTest::qWait(100); });
        Application().RequestQuit();
    });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Floating point overflow."));
    EXPECT_TRUE(Application().Terminated());
}

}  // namespace
}  // namespace quadroots::app
