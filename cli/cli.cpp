/*
 * Turns the argument list into a single run and its exit status: printing help or the version,
 * answering a batch, or solving one equation as text, JSON or worked steps. RunCli picks the mode
 * and finds the three coefficients, then hands over to a helper or to RunBatch or RunSteps. The
 * helpers for a single run collect their whole output in an OutputFile and pass it to Finish, so a
 * failed write can replace the status. Usage errors and a failed equation in plain mode go
 * straight to the error descriptor instead, and leave standard output untouched.
 */
#include "cli/cli.h"

#include <string>
#include <unistd.h>

#include "cli/batch.h"
#include "cli/gmp_memory_guard.h"
#include "cli/io_failure.h"
#include "cli/line_reader.h"
#include "cli/outcome_json.h"
#include "cli/output_file.h"
#include "cli/steps_output.h"
#include "cli/stored_result_view.h"
#include "solver/failures.h"
#include "solver/final_period.h"
#include "solver/solve_equation.h"

namespace quadroots::cli {
namespace {

// Serves two places: the head of the help on standard output, and the tail of a usage error on
// standard error. A new option has to be added here as well as in the long text below.
constexpr std::string_view kUsage =
    "Usage: quadroots-cli [--json] [--steps] [--] A B C\n"
    "  or:  quadroots-cli --batch [--independent] [--no-texts]\n"
    "  or:  quadroots-cli -h | --help | --version\n";

// The usage lines and the help, made only when asked for. This is the
// command line's whole contract; the manual page is made from it.
std::string HelpText()
{
    // Turns the byte limit into the figure shown in the help: 16 * 1024 * 1024 / kMiB gives 16.
    // The division drops any remainder, so a limit that is not a whole number of MiB would be
    // shown rounded down.
    constexpr std::size_t kMiB = std::size_t{1024} * 1024;
    // The view is made a std::string first because the + chain needs a string on its left. The two
    // limits further down are computed from the constants that LineReader and RunBatch work with,
    // so the help follows when they change.
    return std::string(kUsage) + "\n" +
           "Finds the real roots of a x^2 + b x + c = 0.\n"
           "\n"
           "A, B and C are the coefficient texts exactly as they would be typed into\n"
           "the window, blanks included, read with the decimal separator of the user's\n"
           "numeric locale (LC_ALL, then LC_NUMERIC, then LANG).\n"
           "\n"
           "  A B C          print the result on the first line and the remark (empty\n"
           "                 if none) on the second; on a failure print nothing, its\n"
           "                 message goes to standard error and the exit status is 1\n"
           "  --json A B C   print one JSON object, its members below; exit status 0\n"
           "  --steps A B C  print the worked solution instead, one step per line, in\n"
           "                 Russian: D = b^2 - 4ac (D1 = k^2 - ac for an even integer\n"
           "                 b = 2k) with the numbers put in, the roots in exact form\n"
           "                 where it is short, irrational ones also as decimals; exit\n"
           "                 status 1 when the window would show an error\n"
           "  --json --steps A B C\n"
           "                 the --json object with one more member, steps: an array\n"
           "                 of {kind, text}, kind one of equation, working, answer,\n"
           "                 complex, note, failure, final_answer (the last line)\n"
           "  --batch        read JSON Lines from standard input, each an array of three\n"
           "                 coefficients, and write one JSON object per line as --json\n"
           "                 does (Batch, below); on SIGTERM, SIGINT or SIGHUP it stops\n"
           "                 reading, writes every completed answer as whole lines and\n"
           "                 ends by that same signal\n"
           "  --batch --independent\n"
           "                 the same, but every line starts from the window's initial\n"
           "                 texts, so each answer depends on its own line alone and\n"
           "                 the output is the same however the input is split into\n"
           "                 parts answered by separate processes\n"
           "  --batch --no-texts\n"
           "                 the same, but every answer leaves out result and remark,\n"
           "                 for scripts that read the numbers: {\"roots\":[2,1],\n"
           "                 \"equation\":\"quadratic\"}, {\"failure\":...,\"message\":...} on\n"
           "                 a failure, {} when a coefficient is empty; each answer\n"
           "                 depends on its own line alone, however the input is split\n"
           "  --             end of options (for a coefficient beginning with --)\n"
           "  -h, --help     show this help\n"
           "  --version      show the version\n"
           "\n"
           "JSON members, in this order:\n"
           "  result    the result text as the window shows it: \"X1= 2   X2= 1\"\n"
           "  remark    the remark text, \"\" when there is none\n"
           "  failure   on a failure only, its class: \"EConvertError\"\n"
           "  message   on a failure only, its message: \"'x' is not a valid floating point value\"\n"
           "  roots     the real roots as numbers, the very doubles the result shows, each\n"
           "            in the shortest form that reads back the same: [2,1]; [] for none\n"
           "  complex   only when a != 0 and b^2 - 4ac < 0, the pair re +- i im:\n"
           "            [{\"re\":-0.5,\"im\":0.8660254037844386},{\"re\":-0.5,\"im\":-0.8660254037844386}],\n"
           "            or null when a part is beyond the double range\n"
           "  equation  \"quadratic\" (a != 0), \"linear\" (a = 0, b != 0), \"identity\"\n"
           "            (a = b = c = 0: every x) or \"contradiction\" (a = b = 0, c != 0)\n"
           "  roots, complex and equation are absent on a failure and when a coefficient\n"
           "  is empty (the result then asks for it). Numbers are written with \".\"\n"
           "  whatever the locale.\n"
           "\n"
           "Batch:\n"
           "  A line is an array of three coefficients, strings or numbers mixed at will:\n"
           "  [1, \"-3.4\", 2.89]. A number stands for its literal exactly as written (-0,\n"
           "  2.50, 1E+400, an integer of any length), its \".\" read as the decimal\n"
           "  separator, so 2.89 is the exact value 2.89 under any locale. The result and\n"
           "  remark carry over from line to line as the window's labels do, starting\n"
           "  from the window's initial texts.\n"
           "\n"
           "  A line that is not such an array (a NUL byte, or any control character JSON\n"
           "  forbids, makes it malformed), or one longer than " +
           std::to_string(kMaxLineLength / kMiB) +
           " MiB without its\n"
           "  newline, gets {\"error\": ...}, the next line is read as usual, and the exit\n"
           "  status becomes 2.\n"
           "\n"
           "  Answers are written out whenever no more input is waiting, so a program that\n"
           "  writes one line and waits gets its answer at once, and before a line longer\n"
           "  than " +
           std::to_string(LineReader::kBufferSize / 1024) +
           " KiB, whose arithmetic may need much memory. Memory stays flat\n"
           "  however many lines come, and under 256 MiB for any input. A line that\n"
           "  cannot be answered for lack of memory gets {\"error\":\"not enough memory to\n"
           "  answer the line\"} and the next line is read; where the exact arithmetic\n"
           "  itself runs out, which cannot go on, every earlier answer is written, one\n"
           "  line on standard error says so and the program stops. Exit status 4 either\n"
           "  way.\n"
           "\n"
           "  A termination signal the caller ignores (nohup's SIGHUP) stays ignored.\n"
           "\n"
           "Output:\n"
           "  Every write is checked: when the output cannot be written or the input\n"
           "  read, one line on standard error says what failed (\"quadroots-cli: cannot\n"
           "  write the output: No space left on device\"), nothing more is read, and the\n"
           "  exit status is 3. With SIGPIPE at its default, a closed pipe ends the\n"
           "  program by that signal, as for any filter.\n"
           "\n"
           "Exit status:\n"
           "  0  the equation was solved, or every batch line answered\n"
           "  1  a coefficient is not a number or a value is beyond the double range\n"
           "  2  wrong usage, or a malformed batch line\n"
           "  3  the input could not be read or the output not written: one line on\n"
           "     standard error says why, and nothing more is read\n"
           "  4  memory ran out: one line on standard error says so and nothing is\n"
           "     written for that equation; in a batch the line gets {\"error\": ...},\n"
           "     or, where the arithmetic itself ran out, every earlier answer is\n"
           "     written and nothing more is read\n";
}

// Writes out what `out` holds and returns `status`, or kExitIoError when
// a write fails.
int Finish(OutputFile& out, int errFd, int status)
{
    // The flush runs before either branch is chosen, so out.Error() is read only after a write has
    // failed. A caller's kExitOk therefore reaches the shell only when the output has really been
    // handed over.
    return out.Flush() ? status : ReportIoFailure(errFd, kCannotWrite, out.Error());
}

// Help and version take the same checked path as answers: with standard output on a full disk,
// --help ends with the I/O failure status rather than 0.
int Print(std::string_view text, StandardFiles files)
{
    OutputFile out(files.out);
    out.Append(text);
    return Finish(out, files.err, kExitOk);
}

// The equation is solved before any output exists, so a failure leaves standard output empty. Only
// solver::Exception is turned into a status here; any other exception passes on to the caller.
int RunSingle(std::string_view a, std::string_view b, std::string_view c, StandardFiles files)
{
    StoredResultView view;
    try {
        solver::SolveEquation(a, b, c, view);
    } catch (const solver::Exception& failure) {
        // The final period is added only for this plain form, and the newline makes the message a
        // line of its own.
        WriteLastResort(files.err, solver::WithFinalPeriod(failure.Message()) + '\n');
        return kExitFailure;
    }
    // Both newlines are written even when the remark is empty, so a script can read the result
    // from the first line and the remark from the second without testing whether there is one.
    OutputFile out(files.out);
    out.Append(view.Result());
    out.Append('\n');
    out.Append(view.Remark());
    out.Append('\n');
    return Finish(out, files.err, kExitOk);
}

// Has no failure branch, unlike RunSingle: an equation that fails is still answered by an object,
// which carries the failure, so only a write error changes the status. The answer is appended
// directly to the output buffer, and no newline is added here, just as RunBatch adds none after
// the same call.
int RunJson(std::string_view a, std::string_view b, std::string_view c, StandardFiles files)
{
    StoredResultView view;
    OutputFile out(files.out);
    SolveAndAppendAnswer(out.Buffer(), a, b, c, view);
    return Finish(out, files.err, kExitOk);
}

// Expects the problem without a newline. Message and usage lines are joined into one string, so
// they go out in a single call.
int UsageError(std::string_view problem, int errFd)
{
    WriteLastResort(errFd, "quadroots-cli: " + std::string(problem) + '\n' + std::string(kUsage));
    return kExitUsage;
}

}  // namespace

// Expects the arguments without the program name: args[0] is already the first option or
// coefficient.
int RunCli(std::span<const std::string_view> args, StandardFiles files)
{
    bool json = false;
    bool steps = false;
    // Index of the first argument not yet taken as an option; it stays 0 when the coefficients
    // come first.
    std::size_t first = 0;
    if (!args.empty()) {
        const std::string_view option = args[0];
        // Counts only when it stands alone. In "-h 1 2" the -h is taken as coefficient A, since it
        // does not begin with two dashes, while "--help 1 2" ends as an unknown option.
        if ((option == "--help" || option == "-h") && args.size() == 1) {
            return Print(HelpText(), files);
        }
        if (option == "--version" && args.size() == 1) {
            // The pieces are joined by the compiler, so QUADROOTS_VERSION has to be defined as a
            // string literal.
            return Print("quadroots-cli " QUADROOTS_VERSION "\n", files);
        }
        // Recognised only as the first argument: "--json --batch" is refused below as an unknown
        // option. This branch returns before the guard further down is made, because RunBatch sets
        // up its own, tied to its output so that earlier answers are not lost.
        if (option == "--batch") {
            // --independent and --no-texts, in either order; without the
            // texts every answer is independent already.
            bool independent = false;
            bool noTexts = false;
            for (const std::string_view arg : args.subspan(1)) {
                // The flag test makes a repeated option fall through to the usage error instead of
                // being silently accepted.
                if (arg == "--independent" && !independent) {
                    independent = true;
                } else if (arg == "--no-texts" && !noTexts) {
                    noTexts = true;
                } else {
                    return UsageError("--batch takes no arguments but --independent and --no-texts", files.err);
                }
            }
            // With both options given, kOmitted wins: answers without texts have no starting texts
            // to choose.
            const LineTexts texts =
                noTexts ? LineTexts::kOmitted : (independent ? LineTexts::kInitial : LineTexts::kCarriedOver);
            return RunBatch(files.in, files.out, files.err, BatchPath::kFast, texts);
        }
        // --json and --steps, in either order.
        for (; first < args.size(); ++first) {
            // A repeated option stops the loop too, so "--json --json 1 2 3" is reported as an
            // unknown option '--json'.
            if (args[first] == "--json" && !json) {
                json = true;
            } else if (args[first] == "--steps" && !steps) {
                steps = true;
            } else {
                break;
            }
        }
        // Only the first argument after the options is examined. "-- --5 1 2" makes "--5"
        // coefficient A, "-3" needs no separator, and in "1 --json 2" the middle text is simply B.
        if (first < args.size() && args[first] == "--") {
            ++first;
        } else if (first < args.size() && args[first].starts_with("--")) {
            return UsageError("unknown option '" + std::string(args[first]) + "'", files.err);
        }
    }
    // The subtraction cannot wrap, since first grows only while it is below args.size(). For
    // "--json -- 1 2 3" it is 5 - 2 = 3; with no arguments at all it is 0, a usage error.
    if (args.size() - first != 3) {
        return UsageError("expected three coefficients A B C", files.err);
    }
    // These are views into the caller's argument texts, not copies, so those texts must outlive
    // the call.
    const std::string_view a = args[first];
    const std::string_view b = args[first + 1];
    const std::string_view c = args[first + 2];
    // Each answer is built whole before any of it is written, so running out
    // of memory leaves standard output empty.
    const GmpMemoryGuard memory(files.err);
    // Tested before json because --steps may be combined with it; RunSteps receives the flag and
    // chooses the form itself.
    if (steps) {
        return RunSteps(a, b, c, json, files);
    }
    // The same bad coefficient gives kExitFailure from RunSingle but kExitOk from RunJson, so
    // callers of the JSON form must look inside the object.
    return json ? RunJson(a, b, c, files) : RunSingle(a, b, c, files);
}

}  // namespace quadroots::cli
