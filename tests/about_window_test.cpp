#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include "app/application.h"
#include "app/handler_guard.h"
#include "app/modal_form.h"
#include "solver/failures.h"
#include "support/message_box_watcher.h"
#include "support/modal_run.h"
#include "support/program_windows.h"
#include "support/screen_pixels.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace quadroots::ui {
namespace {

using app::ModalForm;

class AboutWindow : public testing::ProgramWindows {
protected:
    // Clicks About and runs `whileUp` once the window is up; returns when
    // the modal showing has ended, or fails when `whileUp` did not end it.
    void ShowAboutWith(const std::function<void()>& whileUp)
    {
        testing::OpenAndRunWhileUp(
            *about_, [this] { mainParts_.aboutButton->click(); }, whileUp);
    }
};

TEST_F(AboutWindow, ContentsAsStored)
{
    EXPECT_EQ(about_->windowTitle(), QStringLiteral("Об авторе."));
    EXPECT_EQ(aboutParts_.okButton->text(), QStringLiteral("\u041e\u043a"));  // both letters Cyrillic
    EXPECT_EQ(aboutParts_.okButton->geometry(), QRect(176, 72, 49, 25));
    EXPECT_EQ(aboutParts_.credit->geometry(), QRect(24, 24, 249, 33));  // fixed size
    EXPECT_TRUE(aboutParts_.year->text().endsWith(QStringLiteral(" \u0433.")));
    EXPECT_EQ(aboutParts_.credit->text().count(u'.'), 2);  // two sentences
    EXPECT_TRUE(about_->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(testing::FrameStandsAt(*about_, {215, 178}));
    EXPECT_FALSE(about_->isVisible());
    EXPECT_EQ(help_->windowTitle(), QStringLiteral("Справка."));
    EXPECT_EQ(help_->size(), QSize(329, 217));
    EXPECT_FALSE(help_->isVisible());
}

TEST_F(AboutWindow, OkEndsTheShowingWithCancelAndTheMainWindowComesBack)
{
    bool mainDisabled = false;
    bool aboutEnabled = false;
    QWidget* focus = nullptr;
    ShowAboutWith([&] {
        mainDisabled = !main_->isEnabled();
        aboutEnabled = about_->isEnabled() && about_->isVisible();
        focus = about_->focusWidget();
        aboutParts_.okButton->click();
    });
    EXPECT_TRUE(mainDisabled);
    EXPECT_TRUE(aboutEnabled);
    EXPECT_EQ(focus, aboutParts_.okButton);
    EXPECT_EQ(about_->ModalResult(), ModalForm::kModalResultCancel);
    EXPECT_FALSE(about_->isVisible());
    EXPECT_FALSE(about_->IsShownModally());
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(main_.get()));
}

TEST_F(AboutWindow, CloseBoxAndEnterDoTheSame)
{
    ShowAboutWith([&] { about_->close(); });
    EXPECT_EQ(about_->ModalResult(), ModalForm::kModalResultCancel);
    EXPECT_FALSE(about_->isVisible());
    ShowAboutWith([&] { QTest::keyClick(aboutParts_.okButton, Qt::Key_Return); });
    EXPECT_EQ(about_->ModalResult(), ModalForm::kModalResultCancel);
    EXPECT_FALSE(about_->isVisible());
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(AboutWindow, MainWindowTakesNoInputAndCannotBeClosed)
{
    mainParts_.aField->setText(QStringLiteral("1"));
    mainParts_.bField->setText(QStringLiteral("-3"));
    mainParts_.cField->setText(QStringLiteral("2"));
    ShowAboutWith([&] {
        QTest::mouseClick(mainParts_.calculateButton, Qt::LeftButton);
        main_->close();
        QTest::qWait(20);
        aboutParts_.okButton->click();
    });
    EXPECT_EQ(mainParts_.result->text(), QStringLiteral("Здесь будут  корни уравнения."));
    EXPECT_FALSE(app::Application().Terminated());
    EXPECT_TRUE(main_->isVisible());
}

// Shown, its frame is where it was laid out. (Under scaling the offscreen
// platform's made-up frame rounds differently from a real window manager's:
// the end-to-end test checks the shown frame at 1.5 in a real X server.)
TEST_F(AboutWindow, ShownAtItsStoredScreenPosition)
{
    ShowAboutWith([&] {
        EXPECT_TRUE(testing::FrameStandsAt(*about_, {215, 178}));
        aboutParts_.okButton->click();
    });
}

TEST_F(AboutWindow, ComesBackWhereTheUserLeftIt)
{
    ShowAboutWith([&] {
        about_->move(300, 250);
        about_->resize(400, 200);
        aboutParts_.okButton->click();
    });
    ShowAboutWith([&] {
        EXPECT_EQ(about_->pos(), QPoint(300, 250));
        EXPECT_EQ(about_->size(), QSize(400, 200));
        aboutParts_.okButton->click();
    });
}

TEST_F(AboutWindow, VisibleWindowCannotBeMadeModal)
{
    about_->show();
    try {
        (void)about_->ShowModal();
        ADD_FAILURE() << "accepted";
    } catch (const app::EInvalidOperation& failure) {
        EXPECT_EQ(failure.Message(), "Cannot make a visible window modal");
        EXPECT_EQ(failure.ClassName(), "EInvalidOperation");
    }
    EXPECT_TRUE(main_->isEnabled());
    about_->hide();
    // Through the button the refusal reaches the error box.
    about_->show();
    const auto boxes = testing::AnswerBoxesDuring([&] { mainParts_.aboutButton->click(); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Cannot make a visible window modal."));
}

// A failure while the window is shown modally, raised by a guarded handler
// or outside any handler, in an event the modal loop dispatches: shown in
// the box, and the window stays modal and the main window disabled.
TEST_F(AboutWindow, FailureInsideTheModalLoopLeavesItModal)
{
    struct FailingReceiver final : QObject {
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::User) {
                throw solver::EOverflow("Floating point overflow");
            }
            return QObject::event(event);
        }
    } receiver;
    const struct {
        const char* name;
        std::function<void()> raise;
    } rows[] = {
        {"guarded_handler", [] { app::Guarded([] { throw solver::EOverflow("Floating point overflow"); })(); }},
        {"outside_any_handler", [&receiver] { QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User)); }},
    };
    for (const auto& row : rows) {
        bool stillModal = false;
        bool mainStillDisabled = false;
        const auto boxes = testing::AnswerBoxesDuring([&] {
            ShowAboutWith([&] {
                row.raise();
                QTimer::singleShot(100, main_.get(), [&] {
                    stillModal = about_->IsShownModally() && about_->isVisible() && about_->isEnabled();
                    mainStillDisabled = !main_->isEnabled();
                    aboutParts_.okButton->click();
                });
            });
        });
        ASSERT_EQ(boxes.size(), 1U) << row.name;
        EXPECT_EQ(boxes[0].text, QStringLiteral("Floating point overflow.")) << row.name;
        EXPECT_TRUE(stillModal) << row.name;
        EXPECT_TRUE(mainStillDisabled) << row.name;
        EXPECT_TRUE(main_->isEnabled()) << row.name;
    }
}

TEST_F(AboutWindow, HelpWindowShowsModallyToo)
{
    bool mainDisabled = false;
    testing::OpenAndRunWhileUp(
        *help_, [this] { QTest::keyClick(main_.get(), Qt::Key_F1); },
        [&] {
            mainDisabled = !main_->isEnabled();
            help_->close();
        });
    EXPECT_TRUE(mainDisabled);
    EXPECT_FALSE(help_->isVisible());
    EXPECT_TRUE(main_->isEnabled());
}

// Each modal window of the program, opened as the user opens it, and its
// "Ок" button.
struct ModalRow {
    const char* name;
    std::function<void()> open;
    ModalForm* form;
    QPushButton* ok;
};

// Runs the row's `open`, then `whileUp` once its form is shown modally and
// active.
void OpenAndRunWhileUp(const ModalRow& row, const std::function<void()>& whileUp)
{
    SCOPED_TRACE(row.name);
    testing::OpenAndRunWhileUp(*row.form, row.open, whileUp);
}

class ModalWindows : public testing::ProgramWindows {
protected:
    std::vector<ModalRow> Rows()
    {
        return {
            {"about_by_its_button", [this] { mainParts_.aboutButton->click(); }, about_.get(), aboutParts_.okButton},
            {"help_by_f1",
             [this] {
                 // F1 reaches the main window's shortcut once it is active again.
                 WaitForTheMainWindowActive();
                 QTest::keyClick(main_.get(), Qt::Key_F1);
             },
             help_.get(), helpParts_.okButton}};
    }

    // The main window active, as after a modal one has gone.
    void WaitForTheMainWindowActive() { testing::WaitForActive(main_.get()); }
};

// Modal to the toolkit as well while up, so that the activation stays with
// it and the window manager is told (under X, _NET_WM_STATE_MODAL); once it
// has gone, showing it plainly is not modal.
TEST_F(ModalWindows, ModalToTheWholeApplicationWhileUp)
{
    for (const ModalRow& row : Rows()) {
        Qt::WindowModality modality = Qt::NonModal;
        QWindow* modalWindow = nullptr;
        OpenAndRunWhileUp(row, [&] {
            modality = row.form->windowModality();
            modalWindow = QGuiApplication::modalWindow();
            row.ok->click();
        });
        EXPECT_EQ(modality, Qt::ApplicationModal) << row.name;
        EXPECT_EQ(modalWindow, row.form->windowHandle()) << row.name;
        EXPECT_EQ(row.form->windowModality(), Qt::NonModal) << row.name;
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << row.name;
    }
}

TEST_F(ModalWindows, KeypadEnterOnOkClosesTheWindow)
{
    for (const ModalRow& row : Rows()) {
        OpenAndRunWhileUp(row, [&] { QTest::keyClick(row.ok, Qt::Key_Enter, Qt::KeypadModifier); });
        EXPECT_FALSE(row.form->isVisible()) << row.name;
        EXPECT_TRUE(main_->isEnabled()) << row.name;
    }
}

// Closing a modal window hands the focus back to the control of the main
// window that had it, which the window's disabling had taken away; a field
// then selects its text, as whenever the window becomes active. (ctest runs
// this on an X server too, where the window manager activates the window.)
TEST_F(ModalWindows, FocusComesBackToTheControlThatHadIt)
{
    struct Row {
        const char* name;
        QWidget* control;
        std::function<void()> open;
        ModalForm* form;
        std::function<void()> close;
    };
    const Row rows[] = {
        {"c_field_then_f1_and_esc", mainParts_.cField, [this] { QTest::keyClick(main_.get(), Qt::Key_F1); },
         help_.get(), [this] { QTest::keyClick(helpParts_.text, Qt::Key_Escape); }},
        {"calculate_then_f1_and_ok", mainParts_.calculateButton, [this] { QTest::keyClick(main_.get(), Qt::Key_F1); },
         help_.get(), [this] { helpParts_.okButton->click(); }},
        {"about_button_then_return_twice", mainParts_.aboutButton,
         [this] { QTest::keyClick(mainParts_.aboutButton, Qt::Key_Return); }, about_.get(),
         [this] { QTest::keyClick(aboutParts_.okButton, Qt::Key_Return); }},
    };
    for (const Row& row : rows) {
        // Tab from the a field to the control, as the user goes there.
        mainParts_.aField->setFocus(Qt::OtherFocusReason);
        for (int tabs = 0; tabs < 6 && QApplication::focusWidget() != row.control; ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), row.control) << row.name;
        if (row.control == mainParts_.cField) {
            QTest::keyClicks(mainParts_.cField, QStringLiteral("2.89"));
        }
        OpenAndRunWhileUp({row.name, row.open, row.form, nullptr}, row.close);
        EXPECT_FALSE(row.form->isVisible()) << row.name;
        WaitForTheMainWindowActive();
        EXPECT_EQ(main_->focusWidget(), row.control) << row.name;
        EXPECT_EQ(QApplication::focusWidget(), row.control) << row.name;
    }
    EXPECT_EQ(mainParts_.cField->text(), QStringLiteral("2.89"));
    EXPECT_EQ(mainParts_.aField->selectedText(), QString());

    // And after an error box: Calculate pressed by Return keeps the focus.
    mainParts_.aField->setText(QStringLiteral("1"));
    mainParts_.bField->setText(QStringLiteral("x"));
    mainParts_.calculateButton->setFocus(Qt::TabFocusReason);
    const auto boxes =
        testing::AnswerBoxesDuring([this] { QTest::keyClick(mainParts_.calculateButton, Qt::Key_Return); });
    ASSERT_EQ(boxes.size(), 1U);
    WaitForTheMainWindowActive();
    EXPECT_EQ(QApplication::focusWidget(), mainParts_.calculateButton);
}

// These end the application's loop for good: each runs in its own process
// under ctest.
TEST_F(AboutWindow, QuitRequestEndsBothLoops)
{
    ShowAboutWith([] { app::Application().RequestQuit(); });
    EXPECT_EQ(about_->ModalResult(), ModalForm::kModalResultCancel);
    EXPECT_FALSE(about_->isVisible());
    EXPECT_TRUE(app::Application().Terminated());
    app::Application().RunEventLoop();  // returns at once: the flag stays set
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(AboutWindow, SigtermEndsBothLoops)
{
    ShowAboutWith([] { std::raise(SIGTERM); });
    EXPECT_EQ(about_->ModalResult(), ModalForm::kModalResultCancel);
    EXPECT_FALSE(about_->isVisible());
    EXPECT_TRUE(app::Application().Terminated());
}

}  // namespace
}  // namespace quadroots::ui
