#include "cli/steps_output.h"

#include <nlohmann/json.hpp>

#include "cli/io_failure.h"
#include "cli/outcome_json.h"
#include "cli/output_file.h"
#include "cli/stored_result_view.h"

namespace quadroots::cli {

std::string StepsText(const solver::WorkedSolution& solution)
{
    std::string text;
    for (const solver::SolutionStep& step : solution.steps) {
        text += step.text;
        text += '\n';
    }
    return text;
}

std::string StepsJson(const solver::WorkedSolution& solution)
{
    auto steps = nlohmann::ordered_json::array();
    for (const solver::SolutionStep& step : solution.steps) {
        steps.push_back({{"kind", solver::StepKindName(step.kind)}, {"text", step.text}});
    }
    return steps.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int RunSteps(std::string_view a, std::string_view b, std::string_view c, bool json, StandardFiles files)
{
    // The whole answer is built before any of it is written: running out of
    // memory half-way must leave nothing behind.
    std::string text;
    int status = kExitOk;
    if (json) {
        StoredResultView view;
        // Solved once: the steps are worked out from the answer's Solution.
        Solved solved;
        SolveAndAppendAnswer(text, a, b, c, view, &solved);
        // The answer ends in "}\n": the steps go in as its last member.
        text.resize(text.size() - 2);
        text += R"(,"steps":)";
        text += StepsJson(solver::WorkOutSolution(a, b, c, solved.solution, solved.failed));
        text += "}\n";
    } else {
        const solver::WorkedSolution solution = solver::WorkOutSolution(a, b, c);
        text = StepsText(solution);
        status = solution.failed ? kExitFailure : kExitOk;
    }
    OutputFile out(files.out);
    out.Append(text);
    return out.Flush() ? status : ReportIoFailure(files.err, kCannotWrite, out.Error());
}

}  // namespace quadroots::cli
