// Each of these ends the application's loop for good (the terminated flag is
// never cleared), so ctest runs each in a process of its own; run together
// in one process, all but the first are skipped.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "app/application.h"
#include "solver/failures.h"
#include "support/message_box_watcher.h"
#include "ui/Unit1.h"

namespace quadroots::app {
namespace {

class EventLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Application().Terminated()) {
            GTEST_SKIP() << "the loop of this process has already ended";
        }
        form_ = &Application().CreateForm<ui::TForm1>();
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

    ui::TForm1* form_ = nullptr;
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

TEST_F(EventLoop, ExitButtonEndsTheLoop)
{
    RunLoopWith([&] { form_->Button2->click(); });
    EXPECT_TRUE(Application().Terminated());
}

TEST_F(EventLoop, SigtermEndsTheLoop)
{
    RunLoopWith([] { std::raise(SIGTERM); });
    EXPECT_TRUE(Application().Terminated());
}

TEST_F(EventLoop, SighupEndsTheLoop)
{
    RunLoopWith([] { std::raise(SIGHUP); });
    EXPECT_TRUE(Application().Terminated());
}

TEST_F(EventLoop, SigintEndsTheLoop)
{
    RunLoopWith([] { std::raise(SIGINT); });
    EXPECT_TRUE(Application().Terminated());
}

TEST_F(EventLoop, SessionEndEndsTheLoop)
{
    RunLoopWith([] { QCoreApplication::postEvent(&Application(), new QEvent(QEvent::Quit)); });
    EXPECT_TRUE(Application().Terminated());
}

TEST_F(EventLoop, QuitWhileAnErrorBoxIsUpClosesIt)
{
    std::vector<testing::SeenBox> boxes;
    RunLoopWith([&] {
        QTimer::singleShot(50, [] { Application().RequestQuit(); });
        form_->Edit1->setText(QStringLiteral("x"));
        form_->Edit2->setText(QStringLiteral("1"));
        form_->Edit3->setText(QStringLiteral("1"));
        form_->Button1->click();  // the box stays up until the quit request arrives
    });
    EXPECT_TRUE(Application().Terminated());
    EXPECT_TRUE(form_->isEnabled());
}

// An object whose event handling fails outside any guarded handler.
class FailingReceiver final : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            throw solver::EZeroDivide("Floating point division by zero");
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
    EXPECT_EQ(boxes[0].text, QStringLiteral("Floating point division by zero."));
    EXPECT_TRUE(Application().Terminated());
}

}  // namespace
}  // namespace quadroots::app
