/*
 * Runs the command line with --steps through RunWith and checks the exit status, standard output
 * and standard error that come back in a CliRun. Plain runs are mostly compared as exact text, so
 * a changed sign, space or quotation mark fails a test. JSON runs are parsed and read member by
 * member, with a comparison of the raw text where the order of members matters. Several tests run
 * the same coefficients both ways or compare steps with result members, so that the two outputs
 * cannot drift apart.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "cli/cli.h"
#include "support/cli_run.h"
#include "support/numeric_locale.h"

namespace quadroots::cli {
namespace {

using testing::RunWith;

// The expected texts write numbers with a decimal point, so the fixture holds the point locale
// from before the test body starts until after it ends.
class CliSteps : public ::testing::Test {
protected:
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

TEST_F(CliSteps, PlainTextOneStepPerLine)
{
    // D = 5 is not a perfect square, so √5 must stay unevaluated beside its decimal value. x₁
    // takes the plus sign and is the larger root, yet the answer line goes in ascending order, (3
    // − √5)/2 first.
    const testing::CliRun run = RunWith({"--steps", "1", "-3", "1"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Уравнение: x² − 3x + 1 = 0\n"
              "a = 1; b = −3; c = 1\n"
              "D = b² − 4ac = (−3)² − 4 · 1 · 1\n"
              "D = 9 − 4 = 5\n"
              "D > 0, значит, уравнение имеет два корня.\n"
              "√D = √5\n"
              "x₁,₂ = (−b ± √D)/(2a) = (3 ± √5)/2\n"
              "x₁ = (3 + √5)/2 ≈ 2.61803398874989\n"
              "x₂ = (3 − √5)/2 ≈ 0.381966011250105\n"
              "Ответ: (3 − √5)/2; (3 + √5)/2.\n");
}

TEST_F(CliSteps, FailureIsExplainedAndTheStatusSaysSo)
{
    const testing::CliRun run = RunWith({"--steps", "1", "x", "2"});
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.out,
              "Коэффициент b: текст «x» не читается как число; программа сообщает «'x' is not a valid floating "
              "point value.»\n");
    // The explanation counts as a step and goes to standard output, so in this mode the status
    // alone marks the failure.
    EXPECT_EQ(run.err, "");
    // A missing coefficient is no failure, as without --steps.
    EXPECT_EQ(RunWith({"--steps", "", "1", "1"}).status, kExitOk);
}

// A coefficient text reaches the terminal as a quotation, never as bytes
// that act there: valid UTF-8, no control character, one step per line.
TEST_F(CliSteps, TextsAreQuotedNeverWritten)
{
    // The last text is split into two literals because a hex escape takes in all hex digits that
    // follow: joined, \x9b would swallow the 31.
    const struct {
        const char* text;
        const char* shown;
    } rows[] = {
        {"\xff", "«\uFFFD»"},
        {"1\n2", "«1\\n2»"},
        {"\x1b]0;title\x07", "«\\u001b]0;title\\u0007»"},
        {"\xc2\x9b"
         "31m",
         "«\\u009b31m»"},  // the one-byte control sequence introducer
    };
    for (const auto& row : rows) {
        const testing::CliRun run = RunWith({"--steps", row.text, "1", "1"});
        EXPECT_EQ(run.status, kExitFailure) << row.shown;
        EXPECT_NE(run.out.find(row.shown), std::string::npos) << run.out;
        // A newline copied raw from "1\n2" would make this count 2.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        // Without the cast, the UTF-8 bytes of the Russian words would be negative where char is
        // signed, and would count as below 0x20.
        EXPECT_EQ(std::count_if(run.out.begin(), run.out.end(),
                                [](char byte) { return byte != '\n' && static_cast<unsigned char>(byte) < 0x20; }),
                  0)
            << run.out;
        // The JSON steps say the same.
        const auto object = nlohmann::ordered_json::parse(RunWith({"--json", "--steps", row.text, "1", "1"}).out);
        // The plain output ends in a newline that the JSON text lacks, so the last character is
        // cut off before comparing.
        EXPECT_EQ(object["steps"].back()["text"].get<std::string>(), run.out.substr(0, run.out.size() - 1));
    }
}

TEST_F(CliSteps, JsonGainsStepsOnlyWhenAskedFor)
{
    for (const auto& order : {std::vector<std::string_view>{"--json", "--steps", "1", "-3.4", "2.89"},
                              std::vector<std::string_view>{"--steps", "--json", "--", "1", "-3.4", "2.89"}}) {
        const testing::CliRun run = RunWith(order);
        EXPECT_EQ(run.status, kExitOk);
        const auto object = nlohmann::ordered_json::parse(run.out);
        EXPECT_EQ(object["result"], "X= 1.7");
        EXPECT_EQ(object["remark"], "");
        ASSERT_TRUE(object["steps"].is_array());
        // Index 3 is the line that reads "D = 9 − 4 = 5" in the plain text test. Here (−3.4)² =
        // 11.56 and 4 · 2.89 = 11.56, so D must come out as exactly 0, which gives the single root
        // 1.7.
        EXPECT_EQ(object["steps"][3], (nlohmann::ordered_json{{"kind", "working"}, {"text", "D = 11.56 − 11.56 = 0"}}));
        const auto& steps = object["steps"];
        EXPECT_EQ(steps[steps.size() - 2],
                  (nlohmann::ordered_json{{"kind", "answer"}, {"text", "x = −b/(2a) = 3.4/2 = 1.7"}}));
        EXPECT_EQ(steps.back(), (nlohmann::ordered_json{{"kind", "final_answer"}, {"text", "Ответ: 1.7."}}));
        // Position 0 means the output starts with this text, which fixes the member order and puts
        // steps after the members that --json writes anyway.
        EXPECT_EQ(run.out.find(R"({"result":"X= 1.7","remark":"","roots":[1.7],"equation":"quadratic","steps":[)"), 0U)
            << run.out;
    }
    EXPECT_EQ(RunWith({"--json", "1", "-3.4", "2.89"}).out,
              "{\"result\":\"X= 1.7\",\"remark\":\"\",\"roots\":[1.7],\"equation\":\"quadratic\"}\n");

    // A failure: the --json members, then the steps; invalid UTF-8 replaced.
    const testing::CliRun failed = RunWith({"--json", "--steps", "1", "\xff", "1"});
    // With --json a failure is reported inside the object and the status stays kExitOk, unlike the
    // plain --steps run above.
    EXPECT_EQ(failed.status, kExitOk);
    const auto object = nlohmann::ordered_json::parse(failed.out);
    EXPECT_EQ(object["failure"], "EConvertError");
    EXPECT_EQ(object["steps"].back()["kind"], "failure");
    EXPECT_NE(object["steps"].back()["text"].get<std::string>().find("«\uFFFD»"), std::string::npos);
}

// The object and the steps tell of the one same solving: 0 0 0 is an
// identity in both, and so is a root below the double range.
TEST_F(CliSteps, JsonAndStepsAgree)
{
    const auto identity = nlohmann::ordered_json::parse(RunWith({"--json", "--steps", "0", "0", "0"}).out);
    EXPECT_EQ(identity["equation"], "identity");
    EXPECT_EQ(identity["steps"].back()["text"], "Ответ: x — любое число.");
    // Exact arithmetic would give re = −1e-400/(4e-155) = −2.5e-246, which a double can hold. But
    // 1e-400 itself is below the double range and counts as 0, so re is 0 and no step may show the
    // exponent −246.
    const auto complex = nlohmann::ordered_json::parse(RunWith({"--json", "--steps", "2e-155", "1e-400", "9.99"}).out);
    EXPECT_EQ(complex["complex"][0]["re"], 0);
    for (const auto& step : complex["steps"]) {
        EXPECT_EQ(step["text"].get<std::string>().find("E−246"), std::string::npos) << step;
    }
    // x = −1e300/1e-300 = −1e600, far above the largest double.
    const auto overflow = nlohmann::ordered_json::parse(RunWith({"--json", "--steps", "0", "1e-300", "1e300"}).out);
    EXPECT_EQ(overflow["failure"], "EOverflow");
    EXPECT_EQ(overflow["steps"].back()["kind"], "failure") << overflow;
}

TEST_F(CliSteps, OptionsOnceEach)
{
    EXPECT_EQ(RunWith({"--steps", "--steps", "1", "2", "3"}).status, kExitUsage);
    // Two coefficients are a usage error, while an empty text in place of a coefficient still
    // counts as an argument and is accepted.
    EXPECT_EQ(RunWith({"--steps", "1", "2"}).status, kExitUsage);
    EXPECT_NE(RunWith({"--help"}).out.find("--steps"), std::string::npos);
}

}  // namespace
}  // namespace quadroots::cli
