#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "app/application.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace quadroots::testing {

// A fresh set of the program's three windows for each test, made as main
// makes them, with the main window shown and active.
class ProgramWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (app::Application().Terminated()) {
            GTEST_SKIP() << "the loop of this process has already ended";
        }
        main_ = std::make_unique<ui::TForm1>();
        about_ = std::make_unique<ui::TForm2>(main_.get());
        help_ = std::make_unique<ui::TForm3>(main_.get());
        main_->SetAboutAndHelpForms(about_.get(), help_.get());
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

    std::unique_ptr<ui::TForm1> main_;
    std::unique_ptr<ui::TForm2> about_;
    std::unique_ptr<ui::TForm3> help_;
};

}  // namespace quadroots::testing
