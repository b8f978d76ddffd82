#pragma once

#include <string_view>

namespace quadroots::solver {

// Where the solver writes its two output texts. A text the solver does not
// set keeps whatever it showed before the call.
class TResultView {
public:
    virtual ~TResultView() = default;

    // Replaces the result text (the roots, "no roots", or a prompt).
    virtual void SetResult(std::string_view text) = 0;
    // Replaces the remark text; the empty text clears it.
    virtual void SetRemark(std::string_view text) = 0;

protected:
    TResultView() = default;
    TResultView(const TResultView&) = default;
    TResultView& operator=(const TResultView&) = default;
};

// A view that keeps nothing: for a caller that wants SolveEquation's
// numbers, not its texts.
class DiscardedView final : public TResultView {
public:
    void SetResult(std::string_view /*text*/) override {}
    void SetRemark(std::string_view /*text*/) override {}
};

}  // namespace quadroots::solver
