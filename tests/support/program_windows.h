#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "app/application.h"
#include "support/window_parts.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace quadroots::testing {

// A fresh set of the program's three windows for each test, made as main
// makes them, with the main window shown and active, and their parts.
class ProgramWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (app::Application().Terminated()) {
            GTEST_SKIP() << "the loop of this process has already ended";
        }
        main_ = std::make_unique<ui::MainWindow>();
        about_ = std::make_unique<ui::AboutWindow>(main_.get());
        help_ = std::make_unique<ui::HelpWindow>(main_.get());
        main_->SetAboutAndHelpWindows(about_.get(), help_.get());
        mainParts_ = MainWindowParts::Of(*main_);
        aboutParts_ = AboutWindowParts::Of(*about_);
        helpParts_ = HelpWindowParts::Of(*help_);
        main_->show();
        QApplication::setActiveWindow(main_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
    }
    void TearDown() override
    {
        help_.reset();
        about_.reset();
        main_.reset();
    }

    std::unique_ptr<ui::MainWindow> main_;
    std::unique_ptr<ui::AboutWindow> about_;
    std::unique_ptr<ui::HelpWindow> help_;
    MainWindowParts mainParts_;
    AboutWindowParts aboutParts_;
    HelpWindowParts helpParts_;
};

}  // namespace quadroots::testing
