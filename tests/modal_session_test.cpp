#include "app/modal_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>
#include <stdexcept>

namespace quadroots::app {
namespace {

// Two visible windows, one already disabled, and one hidden: a session must
// hand back exactly the state it found, however its scope is left.
class ModalSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (QWidget* window : {&enabled_, &disabledBefore_, &hidden_}) {
            window->resize(100, 100);
        }
        enabled_.show();
        disabledBefore_.show();
        disabledBefore_.setEnabled(false);
    }

    QWidget enabled_;
    QWidget disabledBefore_;
    QWidget hidden_;
};

TEST_F(ModalSessionTest, LeftByAFailureEnablesExactlyWhatItDisabled)
{
    try {
        const ModalSession session(&enabled_);
        EXPECT_FALSE(enabled_.isEnabled());
        throw std::runtime_error("left by a failure");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(enabled_.isEnabled());
    EXPECT_FALSE(disabledBefore_.isEnabled());  // was not ours to enable
    EXPECT_TRUE(hidden_.isEnabled());
}

TEST_F(ModalSessionTest, LeavesTheShownWindowAndSurvivesAWindowDestroyedMeanwhile)
{
    auto doomed = std::make_unique<QWidget>();
    doomed->show();
    QWidget shown;
    shown.show();
    {
        const ModalSession session(&enabled_, &shown);
        EXPECT_TRUE(shown.isEnabled());
        EXPECT_FALSE(doomed->isEnabled());
        doomed.reset();
    }
    EXPECT_TRUE(enabled_.isEnabled());
    EXPECT_TRUE(shown.isEnabled());
}

// Disabling a window takes the focus from its control; the session gives it
// back, so that the window, active again, has it where the user left it.
TEST_F(ModalSessionTest, GivesEachWindowItsFocusBack)
{
    auto* first = new QLineEdit(&enabled_);
    auto* second = new QLineEdit(&enabled_);
    second->move(0, 40);
    first->show();
    second->show();
    QApplication::setActiveWindow(&enabled_);
    second->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(enabled_.focusWidget(), second);
    {
        const ModalSession session(nullptr);
        EXPECT_NE(enabled_.focusWidget(), second);  // what the session mends
    }
    EXPECT_EQ(enabled_.focusWidget(), second);
    EXPECT_NE(enabled_.focusWidget(), first);
}

// A modal window that the user minimised comes back, restored, raised and
// active, as soon as the window it blocks is reached: activated (a click,
// the task bar, Alt+Tab), or restored from the task bar itself.
TEST_F(ModalSessionTest, MinimisedShownWindowComesBackWhenTheBlockedOneIsReached)
{
    struct Row {
        const char* name;
        void (*reach)(QWidget& blocked);
    };
    const Row rows[] = {
        {"activated", [](QWidget& blocked) { QApplication::setActiveWindow(&blocked); }},
        {"restored",
         [](QWidget& blocked) {
             blocked.showMinimized();
             blocked.showNormal();
         }},
    };
    for (const auto& row : rows) {
        QWidget shown;
        shown.resize(100, 100);
        shown.show();
        const ModalSession session(&enabled_, &shown);
        shown.showMinimized();
        ASSERT_TRUE(shown.isMinimized()) << row.name;
        row.reach(enabled_);
        EXPECT_FALSE(shown.isMinimized()) << row.name;
        EXPECT_TRUE(shown.isVisible()) << row.name;
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown)) << row.name;
    }
}

// Once the session is over, the windows it blocked are their own again.
TEST_F(ModalSessionTest, AfterTheSessionTheShownWindowStaysWhereTheUserPutIt)
{
    QWidget shown;
    shown.resize(100, 100);
    shown.show();
    {
        const ModalSession session(&enabled_, &shown);
    }
    shown.showMinimized();
    QApplication::setActiveWindow(&enabled_);
    EXPECT_TRUE(shown.isMinimized());
}

TEST_F(ModalSessionTest, ReleasesTheMouseCapture)
{
    enabled_.grabMouse();
    ASSERT_EQ(QWidget::mouseGrabber(), &enabled_);
    {
        const ModalSession session(nullptr);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

}  // namespace
}  // namespace quadroots::app
