// The rest of start-up (the hidden About and help windows) runs after the
// main window has shown itself, or at once when About is asked for first.
// Each test ends the application's loop for good, so ctest runs each in a
// process of its own; run together in one process, all but the first are
// skipped.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/application.h"
#include "support/message_box_watcher.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace quadroots::app {
namespace {

class DeferredStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Application().Terminated()) {
            GTEST_SKIP() << "the loop of this process has already ended";
        }
        main_ = &Application().CreateForm<ui::TForm1>();
    }
    void TearDown() override
    {
        if (main_ != nullptr) {
            EXPECT_EQ(Application().ExitProcessing(), 0);
        }
    }

    // The program's own rest of start-up, noting what it found when it ran.
    void DeferBuildingTheOtherWindows()
    {
        Application().DeferStartup([this] {
            ++runs_;
            mainVisibleAndPainted_ = main_->isVisible() && main_->Image1->IsDecoded();
            about_ = &Application().CreateForm<ui::TForm2>(main_);
            help_ = &Application().CreateForm<ui::TForm3>(main_);
            main_->SetAboutAndHelpForms(about_, help_);
        });
    }

    ui::TForm1* main_ = nullptr;
    ui::TForm2* about_ = nullptr;
    ui::TForm3* help_ = nullptr;
    int runs_ = 0;
    bool mainVisibleAndPainted_ = false;
};

TEST_F(DeferredStartup, RunsOnceAfterTheMainWindowHasPainted)
{
    DeferBuildingTheOtherWindows();
    QApplication::processEvents();
    EXPECT_EQ(runs_, 0) << "ran before the loop showed the main window";
    int runsWhenChecked = -1;
    bool othersHidden = false;
    int ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (runs_ > 0 || ++ticks > 200) {
            poll.stop();
            QTest::qWait(50);  // more idle moments: the rest must not run again
            runsWhenChecked = runs_;
            othersHidden = about_ != nullptr && !about_->isVisible() && !help_->isVisible();
            Application().RequestQuit();
        }
    });
    poll.start(10);
    Application().RunEventLoop();
    EXPECT_EQ(runsWhenChecked, 1);
    EXPECT_TRUE(mainVisibleAndPainted_);
    EXPECT_TRUE(othersHidden);
    EXPECT_EQ(Application().MainForm(), main_);
}

TEST_F(DeferredStartup, AboutAskedForFirstBuildsTheRestAtOnce)
{
    DeferBuildingTheOtherWindows();
    bool aboutShownModally = false;
    QTimer::singleShot(100, [&] {
        aboutShownModally = about_ != nullptr && about_->IsShownModally() && about_->isVisible();
        if (about_ != nullptr) {
            about_->Button1->click();
        }
    });
    main_->Button3Click();  // before the main window was ever shown
    EXPECT_EQ(runs_, 1);
    EXPECT_TRUE(aboutShownModally);
    EXPECT_FALSE(about_->isVisible());
    Application().CompleteStartup();
    EXPECT_EQ(runs_, 1);
}

TEST_F(DeferredStartup, FailureEndsTheProgramAsAStartupFailure)
{
    Application().DeferStartup([] { throw std::runtime_error("no window"); });
    const auto boxes = testing::AnswerBoxesDuring([] { Application().RunEventLoop(); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Application Error"));
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Exception std::runtime_error in module ")))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(Application().Terminated());
    EXPECT_EQ(Application().ExitProcessing(), 1);
    main_ = nullptr;
}

TEST_F(DeferredStartup, AboutAskedForFirstWhenTheRestFailsShowsNothingMore)
{
    Application().DeferStartup([] { throw std::runtime_error("no window"); });
    const auto boxes = testing::AnswerBoxesDuring([&] { main_->Button3Click(); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Application Error"));
    EXPECT_TRUE(Application().Terminated());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Application().ExitProcessing(), 1);
    main_ = nullptr;
}

}  // namespace
}  // namespace quadroots::app
