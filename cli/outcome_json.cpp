#include "cli/outcome_json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "cli/plain_json.h"
#include "solver/format_number.h"
#include "solver/number_settings.h"
#include "solver/solve_equation.h"

namespace quadroots::cli {
namespace {

std::string_view EquationName(solver::EquationKind equation)
{
    switch (equation) {
    case solver::EquationKind::kQuadratic:
        return "quadratic";
    case solver::EquationKind::kLinear:
        return "linear";
    case solver::EquationKind::kIdentity:
        return "identity";
    case solver::EquationKind::kContradiction:
        return "contradiction";
    }
    return "";
}

// The members that follow the texts, built on the stack so that the common
// answer goes into the output in one step: at most four numbers (two roots,
// or the complex pair) of at most 24 bytes ("-2.2250738585072014e-308") and
// the fixed words, 223 bytes at most, fit in 256.
class SolutionMembers {
public:
    SolutionMembers() = default;  // none: a prompt
    explicit SolutionMembers(const solver::Solution& solution)
    {
        Add(R"(,"roots":[)");
        // A pair x, -x (the roots of a x^2 + c) is formatted once: the
        // shortest text of -x is that of x with its sign turned.
        std::string_view first;
        for (std::size_t i = 0; i < solution.rootCount; ++i) {
            if (i == 0) {
                first = AddNumber(solution.roots[0]);
            } else {
                Add(",");
                if (std::bit_cast<std::uint64_t>(solution.roots[1]) ==
                    (std::bit_cast<std::uint64_t>(solution.roots[0]) ^ kSignBit)) {
                    AddNegated(first);
                } else {
                    AddNumber(solution.roots[1]);
                }
            }
        }
        Add("]");
        if (solution.negativeDiscriminant) {
            if (const std::optional<solver::ComplexPair>& pair = solution.complex) {
                Add(R"(,"complex":[{"re":)");
                const std::string_view re = AddNumber(pair->re);
                Add(R"(,"im":)");
                const std::string_view im = AddNumber(pair->im);
                Add(R"(},{"re":)");
                Add(re);
                Add(R"(,"im":)");
                AddNegated(im);
                Add("}]");
            } else {
                Add(R"(,"complex":null)");
            }
        }
        Add(R"(,"equation":")");
        Add(EquationName(solution.equation));
        Add("\"");
    }

    [[nodiscard]] std::string_view Text() const noexcept { return {text_.data(), size_}; }

private:
    void Add(std::string_view piece) noexcept
    {
        piece.copy(text_.data() + size_, piece.size());
        size_ += piece.size();
    }
    // The shortest text that reads back as `value` ("2", "1.7", "-0",
    // "5e-324"), which JSON takes as a number: no double here is infinite
    // or NaN. Returns where it was written.
    std::string_view AddNumber(double value) noexcept
    {
        char* const start = text_.data() + size_;
        if (IsSmallInteger(value)) {
            size_ += static_cast<std::size_t>(AddInteger(static_cast<std::int64_t>(value), start) - start);
        } else {
            if (std::signbit(value)) {
                Add("-");
            }
            // Most roots' result text was written from this very text.
            Add(solver::ShortestText(std::fabs(value)));
        }
        return {start, static_cast<std::size_t>(text_.data() + size_ - start)};
    }
    // A nonzero integer below 2^53 in magnitude: its shortest text has its
    // own digits, without the trailing zeros, since no other number with
    // fewer digits lies within half a unit of it.
    static bool IsSmallInteger(double value) noexcept
    {
        return value != 0 && std::fabs(value) < 0x1p53 && value == std::trunc(value);
    }
    // The shortest text of an integer as std::to_chars writes it: fixed
    // ("-120") unless the scientific form ("1e+06", "1.2e+07"), always with a
    // two-digit exponent here, is shorter.
    static char* AddInteger(std::int64_t value, char* out) noexcept
    {
        char digits[24];
        char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        const char* const first = digits + (value < 0 ? 1 : 0);
        const auto length = static_cast<std::size_t>(end - first);
        std::size_t significant = length;
        while (first[significant - 1] == '0') {
            --significant;
        }
        if (length <= significant + (significant > 1 ? 1 : 0) + 4) {
            return std::copy(digits, end, out);
        }
        char* at = std::copy(static_cast<const char*>(digits), first + 1, out);  // the sign, the first digit
        if (significant > 1) {
            *at++ = '.';
            at = std::copy(first + 1, first + significant, at);
        }
        const std::size_t exponent = length - 1;  // 1 to 15
        const char tail[] = {'e', '+', static_cast<char>('0' + exponent / 10), static_cast<char>('0' + exponent % 10)};
        return std::copy(std::begin(tail), std::end(tail), at);
    }
    // The text of the number written as `text`, negated.
    void AddNegated(std::string_view text) noexcept
    {
        if (text.starts_with('-')) {
            Add(text.substr(1));
        } else {
            Add("-");
            Add(text);
        }
    }

    static constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

    std::array<char, 256> text_;  // NOLINT(cppcoreguidelines-pro-type-member-init): written before it is read
    std::size_t size_ = 0;
};

// "failure":...,"message":...
void AppendFailureMembers(std::string& out, const solver::Exception& failure)
{
    out.append(R"("failure":)");
    AppendJsonString(out, failure.ClassName());
    out.append(R"(,"message":)");
    AppendJsonString(out, failure.Message());
}

// Appends the answer for `view`, `solution` (none for a prompt) and
// `failure` (may be null), then '\n'.
void AppendAnswer(std::string& out, const StoredResultView& view, const std::optional<solver::Solution>& solution,
                  const solver::Exception* failure)
{
    constexpr std::string_view kResult = R"({"result":")";
    constexpr std::string_view kRemark = R"(","remark":")";
    constexpr std::string_view kEnd = "}\n";
    const std::string& result = view.Result();
    const std::string& remark = view.Remark();
    // The solver writes its fixed texts, plain JSON all of them, and numbers
    // in digits, "-", "E" and the separator: with a plain separator both
    // texts stand between quotes as they are, without a look at them.
    if (failure == nullptr && IsPlainJsonText(solver::DecimalSeparator())) {
        // The common answer, in one step.
        const SolutionMembers members = solution ? SolutionMembers(*solution) : SolutionMembers();
        const std::string_view pieces[] = {kResult, result, kRemark, remark, "\"", members.Text(), kEnd};
        std::size_t at = out.size();
        std::size_t size = 0;
        for (const std::string_view piece : pieces) {
            size += piece.size();
        }
        out.resize(at + size);
        for (const std::string_view piece : pieces) {
            piece.copy(out.data() + at, piece.size());
            at += piece.size();
        }
        return;
    }
    out.append(R"({"result":)");
    AppendJsonString(out, result);
    out.append(R"(,"remark":)");
    AppendJsonString(out, remark);
    if (failure != nullptr) {
        out.push_back(',');
        AppendFailureMembers(out, *failure);
    } else if (solution) {
        out.append(SolutionMembers(*solution).Text());
    }
    out.append(kEnd);
}

}  // namespace

void SolveAndAppendAnswer(std::string& out, std::string_view a, std::string_view b, std::string_view c,
                          StoredResultView& view, Solved* solved)
{
    // The failure comes back as a value: a batch of typed texts fails on
    // many lines, and unwinding would cost each many times its answer.
    std::optional<solver::Failure> failure;
    const std::optional<solver::Solution> solution = solver::SolveEquation(a, b, c, view, failure);
    AppendAnswer(out, view, solution, failure ? &solver::AsException(*failure) : nullptr);
    if (solved != nullptr) {
        *solved = {solution, failure.has_value()};
    }
}

void SolveAndAppendMembers(std::string& out, std::string_view a, std::string_view b, std::string_view c)
{
    solver::DiscardedView texts;
    std::optional<solver::Failure> failure;
    const std::optional<solver::Solution> solution = solver::SolveEquation(a, b, c, texts, failure);
    out.push_back('{');
    if (failure) {
        AppendFailureMembers(out, solver::AsException(*failure));
    } else if (solution) {
        out.append(SolutionMembers(*solution).Text().substr(1));  // without the comma after the texts
    }
    out.append("}\n");
}

void AppendErrorLine(std::string& out, std::string_view problem)
{
    out.append(R"({"error":)");
    AppendJsonString(out, problem);
    out.append("}\n");
}

}  // namespace quadroots::cli
