#pragma once

#include <QString>
#include <string_view>

#include "solver/result_view.h"
#include "ui/text_label.h"

namespace quadroots::ui {

// The solver's two output texts bound to two labels of the main window.
class LabelResultView final : public solver::TResultView {
public:
    LabelResultView(TextLabel& result, TextLabel& remark) : result_(result), remark_(remark) {}

    void SetResult(std::string_view text) override { result_.setText(QString::fromUtf8(text)); }
    void SetRemark(std::string_view text) override { remark_.setText(QString::fromUtf8(text)); }

private:
    TextLabel& result_;
    TextLabel& remark_;
};

}  // namespace quadroots::ui
