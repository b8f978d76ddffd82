/*
 * Looks up the widgets of the main, About and help windows and hands them to a test as typed
 * pointers. Each Of lists the parts of one window and gets them through FindPart, so the names
 * here must agree with the object names the windows give their widgets. The ProgramWindows fixture
 * calls Of once its windows are made and keeps the structs. The pointers own nothing and are good
 * only while the window they came from lives.
 */
#pragma once

#include <QString>
#include <QTextEdit>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "ui/background_picture.h"
#include "ui/coefficient_edit.h"
#include "ui/enter_pressed_button.h"
#include "ui/equation_graph.h"
#include "ui/text_label.h"

namespace quadroots::testing {

// The part of `window` of type `Part` and object name `name`, found as the
// tools that look at a window find it; throws, failing the test, where the
// window has none.
template <class Part>
[[nodiscard]] Part* FindPart(const QWidget& window, const char* name)
{
    // findChild searches the whole tree of children, not just the direct ones, and both type and
    // name must match: the right name on another type still gives null and so the throw.
    auto* part = window.findChild<Part*>(QString::fromLatin1(name));
    if (part == nullptr) {
        throw std::logic_error(std::string("the window has no part named ") + name);
    }
    return part;
}

// The main window's parts.
struct MainWindowParts {
    [[nodiscard]] static MainWindowParts Of(const QWidget& window)
    {
        // The braces fill the members by position, so this list has to keep the order of their
        // declarations: neighbours of one type, such as the captions, could be swapped without a
        // compile error.
        return {FindPart<ui::BackgroundPicture>(window, "picture"),
                FindPart<ui::TextLabel>(window, "headline"),
                FindPart<ui::TextLabel>(window, "prompt"),
                FindPart<ui::TextLabel>(window, "aCaption"),
                FindPart<ui::TextLabel>(window, "bCaption"),
                FindPart<ui::TextLabel>(window, "cCaption"),
                FindPart<ui::TextLabel>(window, "result"),
                FindPart<ui::TextLabel>(window, "remark"),
                FindPart<ui::CoefficientEdit>(window, "aField"),
                FindPart<ui::CoefficientEdit>(window, "bField"),
                FindPart<ui::CoefficientEdit>(window, "cField"),
                FindPart<ui::EnterPressedButton>(window, "calculateButton"),
                FindPart<ui::EnterPressedButton>(window, "exitButton"),
                FindPart<ui::EnterPressedButton>(window, "aboutButton")};
    }

    ui::BackgroundPicture* picture = nullptr;
    ui::TextLabel* headline = nullptr;
    ui::TextLabel* prompt = nullptr;  // "Введите:"
    ui::TextLabel* aCaption = nullptr;
    ui::TextLabel* bCaption = nullptr;
    ui::TextLabel* cCaption = nullptr;
    ui::TextLabel* result = nullptr;
    ui::TextLabel* remark = nullptr;
    ui::CoefficientEdit* aField = nullptr;
    ui::CoefficientEdit* bField = nullptr;
    ui::CoefficientEdit* cField = nullptr;
    ui::EnterPressedButton* calculateButton = nullptr;
    ui::EnterPressedButton* exitButton = nullptr;
    ui::EnterPressedButton* aboutButton = nullptr;
};

// The About window's parts.
struct AboutWindowParts {
    [[nodiscard]] static AboutWindowParts Of(const QWidget& window)
    {
        return {FindPart<ui::TextLabel>(window, "credit"), FindPart<ui::TextLabel>(window, "year"),
                FindPart<ui::EnterPressedButton>(window, "okButton")};
    }

    ui::TextLabel* credit = nullptr;
    ui::TextLabel* year = nullptr;
    ui::EnterPressedButton* okButton = nullptr;
};

// The help window's parts.
struct HelpWindowParts {
    [[nodiscard]] static HelpWindowParts Of(const QWidget& window)
    {
        // The member text is the widget named "helpText"; "picture" is an EquationGraph here,
        // while the main window uses that name for its BackgroundPicture.
        return {FindPart<QTextEdit>(window, "helpText"), FindPart<ui::EquationGraph>(window, "picture"),
                FindPart<ui::EnterPressedButton>(window, "okButton")};
    }

    QTextEdit* text = nullptr;
    ui::EquationGraph* picture = nullptr;
    ui::EnterPressedButton* okButton = nullptr;
};

}  // namespace quadroots::testing
