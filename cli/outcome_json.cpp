#include "cli/outcome_json.h"

#include <charconv>

#include "cli/plain_json.h"
#include "solver/solve_equation.h"

namespace quadroots::cli {
namespace {

// The shortest text that reads back as `value` ("2", "1.7", "-0", "5e-324"),
// which JSON takes as a number: no double here is infinite or NaN.
void AppendNumber(std::string& out, double value)
{
    char text[32];
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value);
    out.append(text, end.ptr);
}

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

void AppendSolution(std::string& out, const solver::Solution& solution)
{
    out.append(R"(,"roots":[)");
    for (std::size_t i = 0; i < solution.rootCount; ++i) {
        if (i > 0) {
            out.push_back(',');
        }
        AppendNumber(out, solution.roots[i]);
    }
    out.push_back(']');
    if (solution.negativeDiscriminant) {
        if (const std::optional<solver::ComplexPair>& pair = solution.complex) {
            out.append(R"(,"complex":[{"re":)");
            AppendNumber(out, pair->re);
            out.append(R"(,"im":)");
            AppendNumber(out, pair->im);
            out.append(R"(},{"re":)");
            AppendNumber(out, pair->re);
            out.append(R"(,"im":)");
            AppendNumber(out, -pair->im);
            out.append("}]");
        } else {
            out.append(R"(,"complex":null)");
        }
    }
    out.append(R"(,"equation":")");
    out.append(EquationName(solution.equation));
    out.push_back('"');
}

}  // namespace

void OutcomeWriter::SolveAndAppend(std::string& out, std::string_view a, std::string_view b, std::string_view c,
                                   StoredResultView& view)
{
    std::optional<solver::Solution> solution;
    try {
        solution = solver::SolveEquation(a, b, c, view);
    } catch (const solver::Exception& failure) {
        Append(out, view, std::nullopt, &failure);
        return;
    }
    Append(out, view, solution, nullptr);
}

void OutcomeWriter::AppendText(std::string& out, const std::string& text)
{
    bool plain = false;
    for (const std::string& known : unicodePlain_) {
        plain = plain || known == text;
    }
    if (!plain) {
        switch (ClassifyJsonText(text)) {
        case PlainText::kNeedsEscaping:
            AppendJsonString(out, text);
            return;
        case PlainText::kUnicode:
            unicodePlain_[nextSlot_] = text;
            nextSlot_ = (nextSlot_ + 1) % unicodePlain_.size();
            break;
        case PlainText::kAscii:
            break;
        }
    }
    out.push_back('"');
    out.append(text);
    out.push_back('"');
}

void OutcomeWriter::Append(std::string& out, const StoredResultView& view,
                           const std::optional<solver::Solution>& solution, const solver::Exception* failure)
{
    out.append(R"({"result":)");
    AppendText(out, view.Result());
    out.append(R"(,"remark":)");
    AppendText(out, view.Remark());
    if (failure != nullptr) {
        out.append(R"(,"failure":)");
        AppendJsonString(out, failure->ClassName());
        out.append(R"(,"message":)");
        AppendJsonString(out, failure->Message());
    } else if (solution) {
        AppendSolution(out, *solution);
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
