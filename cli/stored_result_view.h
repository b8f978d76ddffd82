#pragma once

#include <string>
#include <string_view>

#include "solver/equation_texts.h"
#include "solver/result_view.h"

namespace quadroots::cli {

// A result view that simply holds its two texts, starting from what the
// window shows before the first calculation. Carrying one across calls
// reproduces how the window's labels keep their texts between presses.
class StoredResultView final : public solver::TResultView {
public:
    void SetResult(std::string_view text) override { result_ = text; }
    void SetRemark(std::string_view text) override { remark_ = text; }

    [[nodiscard]] const std::string& Result() const noexcept { return result_; }
    [[nodiscard]] const std::string& Remark() const noexcept { return remark_; }

private:
    std::string result_{solver::texts::kInitialResult};
    std::string remark_;
};

}  // namespace quadroots::cli
