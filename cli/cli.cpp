#include "cli/cli.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "text/final_period.h"
#include "solver/failures.h"
#include "solver/solve_equation.h"
#include "solver/stored_result_view.h"

namespace quadroots::cli {
namespace {

using Json = nlohmann::ordered_json;
using solver::StoredResultView;

constexpr std::string_view kUsage =
    "Usage: quadroots-cli [--json] [--] A B C\n"
    "  or:  quadroots-cli --batch\n"
    "  or:  quadroots-cli --help | --version\n";

constexpr std::string_view kHelp =
    "Finds the real roots of a x^2 + b x + c = 0.\n"
    "\n"
    "A, B and C are the coefficient texts exactly as they would be typed into\n"
    "the window, read with the decimal separator of the user's numeric locale.\n"
    "\n"
    "  A B C          print the result on the first line and the remark (empty\n"
    "                 if none) on the second; on a failure print its message to\n"
    "                 standard error and exit with status 1\n"
    "  --json A B C   print one JSON object: result, remark, and on a failure\n"
    "                 also failure (its class) and message; exit status 0\n"
    "  --batch        read JSON Lines from standard input, each an array of\n"
    "                 three strings [a, b, c], and write one JSON object per\n"
    "                 line as --json does; the texts carry over from line to\n"
    "                 line as the window's labels do; a malformed line gets\n"
    "                 {\"error\": ...} and the exit status becomes 2\n"
    "  --             end of options (for a coefficient beginning with --)\n"
    "  --help         show this help\n"
    "  --version      show the version\n";

std::string Dump(const Json& object)
{
    // Arguments and batch strings are UTF-8 as the user typed them; a byte
    // that is not valid UTF-8 becomes U+FFFD rather than aborting the run.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json OutcomeJson(const StoredResultView& view, const solver::Exception* failure)
{
    Json object{{"result", view.Result()}, {"remark", view.Remark()}};
    if (failure != nullptr) {
        object["failure"] = failure->ClassName();
        object["message"] = failure->Message();
    }
    return object;
}

// Solves into `view` and writes the JSON outcome line.
void SolveToJson(std::string_view a, std::string_view b, std::string_view c, StoredResultView& view,
                 std::ostream& out)
{
    try {
        solver::SolveEquation(a, b, c, view);
        out << Dump(OutcomeJson(view, nullptr)) << '\n';
    } catch (const solver::Exception& failure) {
        out << Dump(OutcomeJson(view, &failure)) << '\n';
    }
}

int RunSingle(std::string_view a, std::string_view b, std::string_view c, std::ostream& out, std::ostream& err)
{
    StoredResultView view;
    try {
        solver::SolveEquation(a, b, c, view);
    } catch (const solver::Exception& failure) {
        err << text::WithFinalPeriod(failure.Message()) << '\n';
        return kExitFailure;
    }
    out << view.Result() << '\n' << view.Remark() << '\n';
    return kExitOk;
}

// The three texts of a batch line, or the reason the line is not usable.
std::optional<std::vector<std::string>> ReadBatchLine(const std::string& line, std::string& problem)
{
    const Json parsed = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        problem = "the line is not valid JSON";
        return std::nullopt;
    }
    if (!parsed.is_array() || parsed.size() != 3) {
        problem = "expected a JSON array of three strings [a, b, c]";
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const Json& element : parsed) {
        if (!element.is_string()) {
            problem = "expected a JSON array of three strings [a, b, c]";
            return std::nullopt;
        }
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

int RunBatch(std::istream& in, std::ostream& out)
{
    StoredResultView view;
    int status = kExitOk;
    std::string line;
    while (std::getline(in, line)) {
        std::string problem;
        if (const auto texts = ReadBatchLine(line, problem)) {
            SolveToJson((*texts)[0], (*texts)[1], (*texts)[2], view, out);
        } else {
            out << Dump(Json{{"error", problem}}) << '\n';
            status = kExitUsage;
        }
        out.flush();  // answer each line at once, so the tool can be a coprocess
    }
    return status;
}

int UsageError(std::string_view problem, std::ostream& err)
{
    err << "quadroots-cli: " << problem << '\n' << kUsage;
    return kExitUsage;
}

}  // namespace

int RunCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    bool json = false;
    std::size_t first = 0;
    if (!args.empty()) {
        const std::string_view option = args[0];
        if (option == "--help" && args.size() == 1) {
            out << kUsage << '\n' << kHelp;
            return kExitOk;
        }
        if (option == "--version" && args.size() == 1) {
            out << "quadroots-cli " QUADROOTS_VERSION "\n";
            return kExitOk;
        }
        if (option == "--batch") {
            return args.size() == 1 ? RunBatch(in, out) : UsageError("--batch takes no arguments", err);
        }
        if (option == "--json") {
            json = true;
            first = 1;
        }
        if (first < args.size() && args[first] == "--") {
            ++first;
        } else if (first < args.size() && args[first].starts_with("--")) {
            return UsageError("unknown option '" + std::string(args[first]) + "'", err);
        }
    }
    if (args.size() - first != 3) {
        return UsageError("expected three coefficients A B C", err);
    }
    const std::string_view a = args[first];
    const std::string_view b = args[first + 1];
    const std::string_view c = args[first + 2];
    if (json) {
        StoredResultView view;
        SolveToJson(a, b, c, view, out);
        return kExitOk;
    }
    return RunSingle(a, b, c, out, err);
}

}  // namespace quadroots::cli
