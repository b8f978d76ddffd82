#pragma once

#include <QWidget>

#include "app/modal_form.h"
#include "ui/background_picture.h"
#include "ui/coefficient_edit.h"
#include "ui/enter_pressed_button.h"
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
    // Shows the help window modally. No control invokes it.
    void Button4Click();

    // The windows the buttons show (owned by the application).
    void SetAboutAndHelpForms(app::ModalForm* about, app::ModalForm* help);

    // The controls in creation order (the painting order of the picture and
    // the labels).
    BackgroundPicture* Image1;
    TextLabel* Label1;  // result
    TextLabel* Label2;
    TextLabel* Label3;
    TextLabel* Label4;
    TextLabel* Label5;  // headline
    TextLabel* Label6;
    TextLabel* Label7;  // remark
    CoefficientEdit* Edit1;
    CoefficientEdit* Edit3;
    EnterPressedButton* Button1;
    CoefficientEdit* Edit2;
    EnterPressedButton* Button2;
    EnterPressedButton* Button3;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    app::ModalForm* aboutForm_ = nullptr;
    app::ModalForm* helpForm_ = nullptr;
};

}  // namespace quadroots::ui
