/*
 * Checks the command line from outside: arguments and, for --batch, input text go in through
 * RunWith, and status, standard output and standard error come back. The tests cover a single
 * equation as plain text, the same as a JSON object, batches of one JSON array per line, usage
 * errors, and help with version. A theme throughout is where a failure shows up: plain runs put it
 * on standard error and in the status, while JSON runs put it in the object and still exit with
 * kExitOk. In a batch, the result and remark texts carry over from one line to the next, so the
 * order of input lines matters.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/numeric_locale.h"

namespace quadroots::cli {
namespace {

using testing::RunWith;

// Keeps the decimal point in force for each test body; the comma locale has its own suite at the
// end.
class Cli : public ::testing::Test {
protected:
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

TEST_F(Cli, SingleEquationPrintsResultAndRemark)
{
    // The output is two lines, result then remark. A quadratic equation has an empty remark, hence
    // the second newline directly after the first.
    const testing::CliRun twoRoots = RunWith({"1", "-3", "2"});
    EXPECT_EQ(twoRoots.status, kExitOk);
    EXPECT_EQ(twoRoots.out, "X1= 2   X2= 1\n\n");
    EXPECT_EQ(twoRoots.err, "");

    const testing::CliRun linear = RunWith({"0", "2", "-4"});
    EXPECT_EQ(linear.out,
              "X= 2\n\u0422.\u043a. \u0430=0 \u043a\u0432\u0430\u0434\u0440\u0430\u0442\u0438\u0447\u043d\u0430\u044f "
              "\u0444\u0443\u043d\u043a\u0446\u0438\u044f,\u043f\u0440\u0438\u043d\u0438\u043c\u0430\u0435\u0442 "
              "\u0432\u0438\u0434 \u043b\u0438\u043d\u0435\u0439\u043d\u043e\u0439 "
              "\u0444\u0443\u043d\u043a\u0446\u0438\u0438.\n");

    // Blanks are passed through exactly: they are part of the texts.
    EXPECT_EQ(RunWith({" 1 ", "-3", "2"}).out, "X1= 2   X2= 1\n\n");
}

TEST_F(Cli, FailureGoesToStandardErrorWithPeriod)
{
    // The blank before x must survive inside the quotation. The period belongs to the plain output
    // alone: the JSON message for the same kind of failure has none.
    const testing::CliRun invalid = RunWith({"1", " x", "2"});
    EXPECT_EQ(invalid.status, kExitFailure);
    EXPECT_EQ(invalid.out, "");
    EXPECT_EQ(invalid.err, "' x' is not a valid floating point value.\n");

    const testing::CliRun overflow = RunWith({"0", "1e-300", "1e300"});
    EXPECT_EQ(overflow.status, kExitFailure);
    EXPECT_EQ(overflow.out, "");
    EXPECT_EQ(overflow.err, "Floating point overflow.\n");
}

TEST_F(Cli, JsonCarriesFailureClassAndBareMessage)
{
    // In doubles, b² − 4ac = 1e20 − 4 rounds back to 1e20, so the textbook formula would give −b +
    // √D = 0 for the small root. The expected −1e-10 shows that this cancellation must not reach
    // the result.
    const testing::CliRun ok = RunWith({"--json", "1", "1e10", "1"});
    EXPECT_EQ(ok.status, kExitOk);
    EXPECT_EQ(ok.out,
              "{\"result\":\"X1= -1E-10   X2= -10000000000\",\"remark\":\"\",\"roots\":[-1e-10,-1e+10],"
              "\"equation\":\"quadratic\"}\n");

    const testing::CliRun failed = RunWith({"--json", "0", "1e-300", "1e300"});
    EXPECT_EQ(failed.status, kExitOk);
    const auto object = nlohmann::json::parse(failed.out);
    // The division overflows, so the result keeps its initial text, while the remark already tells
    // that a = 0 made the equation linear.
    EXPECT_EQ(object["result"],
              "\u0417\u0434\u0435\u0441\u044c \u0431\u0443\u0434\u0443\u0442  "
              "\u043a\u043e\u0440\u043d\u0438 \u0443\u0440\u0430\u0432\u043d\u0435\u043d\u0438\u044f.");
    EXPECT_TRUE(object["remark"].get<std::string>().starts_with("\u0422.\u043a."));
    EXPECT_EQ(object["failure"], "EOverflow");
    EXPECT_EQ(object["message"], "Floating point overflow");
    // No numbers on a failure: not even the kind of equation.
    EXPECT_FALSE(object.contains("roots"));
    EXPECT_FALSE(object.contains("equation"));

    // After "--" the text --5 is taken as a coefficient instead of an unknown option, so it fails
    // as a number and yields an object, not a usage message.
    const auto invalid = nlohmann::json::parse(RunWith({"--json", "--", "--5", "1", "1"}).out);
    EXPECT_EQ(invalid["failure"], "EConvertError");
    EXPECT_EQ(invalid["message"], "'--5' is not a valid floating point value");
}

TEST_F(Cli, JsonReplacesInvalidUtf8)
{
    const testing::CliRun run = RunWith({"--json", "\xff", "1", "1"});
    EXPECT_EQ(run.status, kExitOk);
    // The parser rejects invalid UTF-8, so this parse succeeds only if the byte \xff was replaced
    // before the object was written.
    EXPECT_EQ(nlohmann::json::parse(run.out)["message"], "'\ufffd' is not a valid floating point value");
}

TEST_F(Cli, BatchCarriesTextsFromLineToLine)
{
    // The order of these lines is the test: the linear remark from the first must still be there
    // two lines later, and the three malformed lines must not stop the last one from being solved.
    const std::string input =
        "[\"0\", \"2\", \"-4\"]\n"  // linear: remark written
        "[\"\", \"1\", \"1\"]\n"    // prompt: remark stays
        "[\"x\", \"1\", \"1\"]\n"   // failure: both stay
        "{\"a\": 1}\n"              // malformed: nothing changes
        "[1, 2]\n"
        "not json\n"
        "[\"1\", \"-3\", \"2\"]\n";
    const testing::CliRun run = RunWith({"--batch"}, input);
    // The malformed lines cause this status. A line whose coefficient cannot be read does not, as
    // the next test shows with kExitOk.
    EXPECT_EQ(run.status, kExitUsage);
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> objects;
    for (std::string line; std::getline(lines, line);) {
        objects.push_back(nlohmann::json::parse(line));
    }
    // Fatal on purpose, since the checks below index up to objects[6].
    ASSERT_EQ(objects.size(), 7U);
    const std::string linear = objects[0]["remark"];
    EXPECT_EQ(objects[0]["result"], "X= 2");
    EXPECT_EQ(objects[1]["result"],
              "\u0432\u0432\u0435\u0434\u0438\u0442\u0435 \u0437\u043d\u0430\u0447\u0435\u043d\u0438\u0435 a");
    EXPECT_EQ(objects[1]["remark"], linear);
    // The failed line repeats the prompt left by the line before it, so a reader must look at the
    // failure member to tell the two apart.
    EXPECT_EQ(objects[2]["result"], objects[1]["result"]);
    EXPECT_EQ(objects[2]["remark"], linear);
    EXPECT_EQ(objects[2]["failure"], "EConvertError");
    EXPECT_FALSE(objects[1].contains("failure"));
    EXPECT_FALSE(objects[1].contains("roots"));
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_TRUE(objects[i].contains("error")) << i;
        EXPECT_FALSE(objects[i].contains("result")) << i;
    }
    EXPECT_EQ(objects[6]["result"], "X1= 2   X2= 1");
    // A solved quadratic writes an empty remark, which replaces the linear one carried so far.
    EXPECT_EQ(objects[6]["remark"], "");
}

TEST_F(Cli, BatchStartsFromTheWindowsInitialTexts)
{
    // A failure writes neither text, so as the first line it reveals the texts a batch begins
    // with.
    const testing::CliRun run = RunWith({"--batch"}, "[\"x\", \"1\", \"1\"]\n");
    EXPECT_EQ(run.status, kExitOk);
    const auto object = nlohmann::json::parse(run.out);
    EXPECT_EQ(object["result"],
              "\u0417\u0434\u0435\u0441\u044c \u0431\u0443\u0434\u0443\u0442  "
              "\u043a\u043e\u0440\u043d\u0438 \u0443\u0440\u0430\u0432\u043d\u0435\u043d\u0438\u044f.");
    EXPECT_EQ(object["remark"], "");
}

TEST_F(Cli, UsageErrors)
{
    struct Row {
        const char* name;
        std::vector<std::string_view> args;
    };
    // Option order counts: --independent and --no-texts are accepted after --batch, not before it
    // or without it, and not twice. The names appear in the failure output to tell the rows apart.
    const Row rows[] = {
        {"no_arguments", {}},
        {"two_coefficients", {"1", "2"}},
        {"four_coefficients", {"1", "2", "3", "4"}},
        {"unknown_option", {"--frobnicate", "1", "2"}},
        {"json_without_coefficients", {"--json"}},
        {"batch_with_arguments", {"--batch", "1"}},
        {"independent_with_another_argument", {"--batch", "--independent", "1"}},
        {"independent_before_batch", {"--independent", "--batch"}},
        {"independent_twice", {"--batch", "--independent", "--independent"}},
        {"no_texts_twice", {"--batch", "--no-texts", "--no-texts"}},
        {"no_texts_with_another_argument", {"--batch", "--no-texts", "1"}},
        {"no_texts_without_batch", {"--no-texts", "1", "2", "3"}},
        {"help_with_arguments", {"--help", "1", "2"}},
    };
    for (const auto& row : rows) {
        const testing::CliRun run = RunWith(row.args);
        EXPECT_EQ(run.status, kExitUsage) << row.name;
        // Standard output must stay empty so that a program reading results never takes the usage
        // text for one.
        EXPECT_EQ(run.out, "") << row.name;
        EXPECT_NE(run.err.find("Usage: quadroots-cli"), std::string::npos) << row.name;
    }
}

TEST_F(Cli, HelpAndVersion)
{
    const testing::CliRun help = RunWith({"--help"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_NE(help.out.find("--batch"), std::string::npos);
    // The exit statuses are documented, the one for a failed read or write too.
    EXPECT_NE(help.out.find("  3  the input could not be read"), std::string::npos);
    EXPECT_NE(help.out.find("  4  memory ran out: one line on standard error"), std::string::npos);
    // So are the new members and how a signal ends a batch.
    for (const char* member : {"  roots ", "  complex ", "  equation ", "ends by that same signal",
                               "  --batch --independent\n", "  --batch --no-texts\n"}) {
        EXPECT_NE(help.out.find(member), std::string::npos) << member;
    }
    const testing::CliRun shortHelp = RunWith({"-h"});
    EXPECT_EQ(shortHelp.status, kExitOk);
    EXPECT_EQ(shortHelp.out, help.out);
    EXPECT_EQ(shortHelp.err, "");
    const testing::CliRun version = RunWith({"--version"});
    EXPECT_EQ(version.status, kExitOk);
    // Checking just the prefix lets the version number change without touching this test.
    EXPECT_TRUE(version.out.starts_with("quadroots-cli ")) << version.out;
}

// A plain TEST with its own suite name, because the Cli fixture would set the point locale and
// GoogleTest does not let TEST and TEST_F share a suite.
TEST(CliSeparator, CommaLocale)
{
    testing::ScopedNumericLocale locale{testing::kCommaLocale};
    EXPECT_EQ(RunWith({"2", "-1", "-1"}).out, "X1= 1   X2= -0,5\n\n");
    // The comma must work on input too: x² + 0,5x = 0 has the roots 0 and −0,5. The wider gap
    // after X1= 0 is part of the expected text.
    EXPECT_EQ(RunWith({"1", "0,5", "0"}).out, "X1= 0       X2= -0,5\n\n");
}

}  // namespace
}  // namespace quadroots::cli
