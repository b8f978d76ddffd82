#pragma once

#include <QWidget>
#include <optional>

#include "app/announcement.h"
#include "app/modal_form.h"
#include "ui/coefficient_edit.h"
#include "ui/enter_pressed_button.h"
#include "ui/help_window.h"
#include "ui/text_label.h"

namespace quadroots::ui {

// The main window, "Квадратное уравнение.": the three coefficient fields,
// Calculate, Exit and About, the result and remark labels over the
// background picture. Laid out in pixels at 96 dpi with a fixed 393 x 325
// client area; closing it ends the program as Exit does.
//
// Its parts carry object names for the tools that look at the window:
// "picture"; the labels "headline", "prompt", "aCaption", "bCaption",
// "cCaption", "result" and "remark"; the fields "aField", "bField" and
// "cField"; the buttons "calculateButton", "exitButton" and "aboutButton";
// "announcement", which tells a screen reader each result.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    // Builds the window hidden, with the embedded background picture (its
    // header is read here: EJPEG if it cannot be).
    MainWindow();
    // Builds it with another picture (tests).
    explicit MainWindow(QByteArray backgroundJpeg);

    // The About window (the About button) and the help window (F1), owned
    // by the application.
    void SetAboutAndHelpWindows(app::ModalForm* about, HelpWindow* help);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Calculate: SolveEquation on the three texts as they stand, written to
    // the result and the remark. Failures travel on to the display.
    void Calculate();
    // About: shows the About window modally; its result is ignored.
    void ShowAbout();
    // F1: shows the help window modally, with the solution of the equation
    // of the last Calculate.
    void ShowHelp();
    // F1 in an error box: the help window, at its guide to typing numbers.
    void ShowTypingGuide();
    void PlaceRemark();

    TextLabel* result_;  // "X1= ...", or why there is none
    TextLabel* remark_;  // beside the result (PlaceRemark)
    CoefficientEdit* aField_;
    CoefficientEdit* bField_;
    CoefficientEdit* cField_;
    EnterPressedButton* exitButton_;   // the remark keeps clear of it
    app::Announcement* announcement_;  // says each result to a screen reader
    app::ModalForm* aboutWindow_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    // The texts of the last Calculate, for the help window to solve when shown.
    std::optional<HelpWindow::EquationTexts> lastEquation_;
};

}  // namespace quadroots::ui
