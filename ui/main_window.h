#pragma once

#include <QWidget>
#include <optional>

#include "app/modal_form.h"
#include "ui/background_picture.h"
#include "ui/coefficient_edit.h"
#include "ui/enter_pressed_button.h"
#include "ui/help_window.h"
#include "ui/text_label.h"

namespace quadroots::ui {

// The main window, "Квадратное уравнение.": the three coefficient fields,
// Calculate, Exit and About, the result and remark labels over the
// background picture. Laid out in pixels at 96 dpi with a fixed 393 x 325
// client area; closing it ends the program as Exit does.
class TForm1 final : public QWidget {
    Q_OBJECT
public:
    // Builds the window hidden, with the embedded background picture (its
    // header is read here: EJPEG if it cannot be).
    TForm1();
    // Builds it with another picture (tests).
    explicit TForm1(QByteArray backgroundJpeg);

    // The window's creation handler: nothing to do.
    void FormCreate();
    // Calculate: SolveEquation on the three texts as they stand, written to
    // Label1 (result) and Label7 (remark). Failures travel on to the display.
    void Button1Click();
    // Exit: RequestQuit.
    void Button2Click();
    // About: shows the About window modally; its result is ignored.
    void Button3Click();
    // F1: shows the help window modally, with the solution of the equation
    // of the last Calculate.
    void Button4Click();

    // The About window (Button3) and the help window (Button4Click), owned
    // by the application.
    void SetAboutAndHelpForms(app::ModalForm* about, TForm3* help);

    // The controls in creation order, which is the painting order of the
    // picture and the labels and the focus (Tab) order of the fields and
    // buttons (the constructor spells that order out): so Edit3, the c
    // field, comes before Edit2, the b field, and Tab goes a, c, Calculate,
    // b, Exit, About.
    BackgroundPicture* Image1;    // the background picture, under everything
    TextLabel* Label1;            // the result ("X1= ...", or why there is none)
    TextLabel* Label2;            // "a", before the a field
    TextLabel* Label3;            // "b", before the b field
    TextLabel* Label4;            // "c", before the c field
    TextLabel* Label5;            // the headline: what the program computes
    TextLabel* Label6;            // "Введите:", over the fields
    TextLabel* Label7;            // the remark beside the result (PlaceRemark)
    CoefficientEdit* Edit1;       // the a field
    CoefficientEdit* Edit3;       // the c field
    EnterPressedButton* Button1;  // "Вычислить" (Calculate)
    CoefficientEdit* Edit2;       // the b field
    EnterPressedButton* Button2;  // "Выход" (Exit)
    EnterPressedButton* Button3;  // "Об авторе" (About)

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceRemark();

    app::ModalForm* aboutForm_ = nullptr;
    TForm3* helpForm_ = nullptr;
    // The texts of the last Calculate, for the help window to solve when shown.
    std::optional<TForm3::EquationTexts> lastEquation_;
};

}  // namespace quadroots::ui
