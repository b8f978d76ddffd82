/*
 * Checks the batch front end, which reads lines of JSON and writes one line of JSON for each, by
 * comparing whole outputs rather than single values. An input goes through RunBatch on memory
 * files, or through RunWith when command-line options matter, and its answers are held against a
 * yardstick: an older way of answering kept here, the general reader, the same numbers written as
 * strings, or the same input split up. One test talks over pipes instead, to check when answers
 * arrive. The last tests call the two line readers and the JSON string writer directly. Answers
 * depend on the decimal separator and on texts carried from earlier lines, so the numeric locale
 * is set first and the order of lines matters.
 */
#include "cli/batch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <unistd.h>

#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "cli/cli.h"
#include "cli/plain_json.h"
#include "cli/stored_result_view.h"
#include "cli/triple_reader.h"
#include "solver/failures.h"
#include "solver/solve_equation.h"
#include "support/cli_run.h"
#include "support/numeric_locale.h"

namespace quadroots::cli {
namespace {

using Json = nlohmann::ordered_json;

// The arguments ask for one line without indentation and with UTF-8 left unescaped. The replace
// handler puts U+FFFD for invalid bytes where the default would throw, so a line holding \xff
// still gets an answer. Json is the ordered kind: members come out as they were inserted, which
// comparing bytes relies on.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The batch front end as it was before it read lines through a fixed buffer:
// std::getline, nlohmann-json's DOM parser and dump for every line, with the
// members it wrote then. Its bytes are the ones every path must keep. Lines
// of numbers, which it did not read, are tested on their own.
std::string ReferenceBatch(const std::string& input)
{
    // One view serves the whole input, because a line that sets only one of the two texts answers
    // with the other as an earlier line left it. A new view for each line would lose that.
    cli::StoredResultView view;
    std::istringstream in(input);
    std::string out;
    // An empty line is still a line and gets an error answer, and a last line without '\n' is read
    // too. A '\n' at the very end adds no further line.
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a malformed line comes back as a discarded value, which is tested
        // below.
        const Json parsed = Json::parse(line, nullptr, false);
        const char* problem = nullptr;
        if (parsed.is_array()) {
            for (const Json& element : parsed) {
                // Only the array's own elements are looked at. A number deeper down, as in
                // {"a":1}, is no trouble, since that line has the wrong shape whatever it holds.
                EXPECT_FALSE(element.is_number()) << "the reference cannot answer " << line;
            }
        }
        // The parser takes a NUL byte for the end of its input; the line is
        // malformed.
        if (parsed.is_discarded() || line.find('\0') != std::string::npos) {
            problem = "the line is not valid JSON";
        } else if (!parsed.is_array() || parsed.size() != 3 || !parsed[0].is_string() || !parsed[1].is_string() ||
                   !parsed[2].is_string()) {
            // The size is tested before the elements are touched, because indexing a const array
            // past its end is undefined.
            problem = "expected a JSON array of three strings [a, b, c]";
        }
        // A line with a problem never reaches the solver, so the view keeps its texts for the next
        // line.
        if (problem != nullptr) {
            out += Dump(Json{{"error", problem}}) + '\n';
            continue;
        }
        const std::string a = parsed[0];
        const std::string b = parsed[1];
        const std::string c = parsed[2];
        try {
            // The view is read after a throw as well: a failed line reports the texts the view
            // holds at that moment, together with the failure.
            solver::SolveEquation(a, b, c, view);
            out += Dump(Json{{"result", view.Result()}, {"remark", view.Remark()}}) + '\n';
        } catch (const solver::Exception& failure) {
            out += Dump(Json{{"result", view.Result()},
                             {"remark", view.Remark()},
                             {"failure", failure.ClassName()},
                             {"message", failure.Message()}}) +
                   '\n';
        }
    }
    return out;
}

// Runs the whole input in one call and reads the outputs only after RunBatch has returned, so it
// shows what was answered but not when. Standard error is kept apart, so callers can require it to
// be empty.
testing::CliRun BatchOn(const std::string& input, BatchPath path)
{
    const testing::MemoryFile in(input);
    const testing::MemoryFile out;
    const testing::MemoryFile err;
    const int status = RunBatch(in.Fd(), out.Fd(), err.Fd(), path);
    return {status, out.Content(), err.Content()};
}

// Whether `got` is the reference's line `want` with the new members roots,
// complex and equation after the old ones, or `want` itself.
bool SameOldMembers(const std::string& got, const std::string& want)
{
    // Error lines must match to the byte, as must any answer that gained no new members.
    if (got == want) {
        return true;
    }
    // Without its closing brace the old line is a prefix that new members may follow:
    // {"result":"X= 2","remark":"" has to be continued by ,"roots":[ in the new line.
    const std::string old = want.substr(0, want.size() - 1);
    // Json::accept stands before Json::parse, which would throw on a malformed line instead of
    // letting the comparison fail.
    return want.ends_with('}') && got.starts_with(old + ",\"roots\":[") && got.ends_with('}') && Json::accept(got) &&
           Json::parse(got).contains("equation");
}

// Both paths against the reference, reporting the first line that differs.
void ExpectSameAsReference(const std::string& input)
{
    // Computed once for both paths, under the numeric locale the caller has set.
    const std::string expected = ReferenceBatch(input);
    for (const BatchPath path : {BatchPath::kFast, BatchPath::kGeneral}) {
        const testing::CliRun run = BatchOn(input, path);
        const char* name = path == BatchPath::kFast ? "fast" : "general";
        EXPECT_EQ(run.err, "") << name;
        // A single error line anywhere makes the expected status kExitUsage, while a solver
        // failure does not. The search cannot hit a text inside an answer, because there the quote
        // after the brace would be escaped.
        EXPECT_EQ(run.status, expected.find("{\"error\"") == std::string::npos ? kExitOk : kExitUsage) << name;
        std::istringstream got(run.out);
        std::istringstream want(expected);
        std::istringstream sent(input);
        std::string g, w, s;
        int line = 1;
        // The reference drives the loop. If the answers, each ended by '\n', run out early, g is
        // left empty and shows up as a differing line.
        for (; std::getline(want, w); ++line) {
            std::getline(got, g);
            std::getline(sent, s);
            if (!SameOldMembers(g, w)) {
                ADD_FAILURE() << name << " path, line " << line << ": " << s << "\n got  " << g << "\n want " << w;
                // One is enough: after a lost or doubled answer the following lines would be out
                // of step and differ too.
                break;
            }
        }
        // The loop stops with the reference's last line, so a surplus answer can be seen only by
        // trying to read once more.
        EXPECT_FALSE(std::getline(got, g)) << name << ": more answers than lines";
    }
}

// The reference and the front end solve in the same process, so both must see the same decimal
// separator. The fixture sets the point, and a test that needs the comma sets it itself.
class Batch : public ::testing::Test {
protected:
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

// The lines go in as one input, not one by one, so that the outcomes near the end also show texts
// being carried across lines.
TEST_F(Batch, EscapesInvalidUtf8AndMalformedLinesAnswerAsBefore)
{
    using namespace std::string_literals;
    const std::string longText(100'000, '7');
    const std::string lines[] = {
        // escapes the fast path leaves to the parser
        R"(["\u0031","-3","2"])",
        R"(["1\u0000","1","1"])",
        R"(["\"","1","1"])",
        R"(["\\","1","1"])",
        R"(["\n\t\r\b\f\/","1","1"])",
        R"(["\ud83d\ude00","1","1"])",
        R"(["\udc00","1","1"])",
        R"(["\u00e9","1","1"])",
        // raw bytes: valid and invalid UTF-8
        "[\"\xff\",\"1\",\"1\"]",
        "[\"\xc0\x80\",\"1\",\"1\"]",
        "[\"\xed\xa0\x80\",\"1\",\"1\"]",
        "[\"\xd0\",\"1\",\"1\"]",
        "[\"\xf4\x90\x80\x80\",\"1\",\"1\"]",
        "[\"\xf0\x9f\x98\x80\",\"1\",\"1\"]",
        "[\"\xd0\x96\",\"1\",\"1\"]",
        "[\"\x7f\",\"1\",\"1\"]",
        "[\"1\x01\",\"1\",\"1\"]",
        "[\"1\tx\",\"1\",\"1\"]",
        // shapes and layout
        "",
        "[",
        R"({"a":1})",
        R"(["1","2"])",
        R"(["1","2","3","4"])",
        R"(["1","2","3"] x)",
        R"(["1","2","3"]])",
        R"(["1","2","3",])",
        "[\"1\",\"-3\",\"2\"]\r",
        R"(  [ "1" , "-3" ,"2" ]  )",
        "\t[\"1\",\"-3\",\"2\"]",
        R"([["1"],"2","3"])",
        R"("1")",
        "null",
        "[\"1\",\"2\"\0,\"3\"]"s,
        "[\"1\",\"2\",\"3\"]\0"s,
        // outcomes, carried from line to line
        R"(["0","2","-4"])",
        R"(["","1","1"])",
        R"(["x","1","1"])",
        R"(["0","1e-300","1e300"])",
        R"([" 1 ","1e10","1"])",
        R"(["1","2","5"])",
        // longer than the reader's buffer: the long-line path
        "[\"" + longText + "\",\"1\",\"1\"]",
        "[\"1\",\"" + longText + "\"]",
        std::string(100'000, '['),
    };
    std::string input;
    for (const std::string& line : lines) {
        input += line + '\n';
    }
    input += R"(["1","-3","2"])";  // the last line has no '\n'
    ExpectSameAsReference(input);
}

TEST_F(Batch, LargeSeededFileAnswersAsBefore)
{
    // Realistic coefficient texts, and now and then a byte changed, added or
    // dropped, so every kind of line turns up among the plain ones.
    std::mt19937_64 random(20261223);
    const char* const texts[] = {"0",      "-0",    "",   " ",  "1", "-3", "2",   "2.5", "-0.001",   "1e10",
                                 "1E-300", "1e300", "7.", ".5", ".", "x",  "--5", "1,5", "\xd0\x96", "4e4933"};
    // No '\n' is among these bytes, so a change never splits a line. Nor can one change make a
    // bare number of a text, since both quotes would have to go; the reference therefore never
    // meets a number element.
    const char interesting[] = {'"', '\\', ',', '[', ']', ' ', '\0', '\x01', '\x7f', '\x80', '\xd0', '\xff', 'e', '9'};
    std::string input;
    // Each draw is a plain remainder of mt19937_64, whose sequence the standard fixes, so every
    // run builds the same file. The library's distributions may differ between implementations.
    for (int i = 0; i < 100'000; ++i) {
        std::string line = "[";
        for (int j = 0; j < 3; ++j) {
            std::string text;
            if (random() % 2 == 0) {
                text = texts[random() % std::size(texts)];
            } else {
                // Gives whole numbers from -1000 to 1000: a remainder of 0 becomes -1000 and 2000
                // becomes 1000. The cast comes before the subtraction, which would wrap around in
                // the generator's unsigned type.
                text = std::to_string(static_cast<int>(random() % 2001) - 1000);
                if (random() % 2 == 0) {
                    // The fraction is not padded: a draw of 7 after 12 gives 12.7, not 12.007.
                    text += "." + std::to_string(random() % 1000);
                }
            }
            line += (j > 0 ? ",\"" : "\"") + text + "\"";
        }
        line += "]";
        if (random() % 10 == 0) {
            // There is one position more than there are bytes, so a byte can also be added after
            // the closing bracket.
            const std::size_t at = random() % (line.size() + 1);
            switch (random() % 3) {
            case 0:
                line.insert(at, 1, interesting[random() % std::size(interesting)]);
                break;
            case 1:
                // At the position past the last byte erase removes nothing and does not throw, so
                // the line stays as it was.
                line.erase(at, 1);
                break;
            default:
                // Past the last byte there is nothing to replace, and writing over the string's
                // terminator is not allowed.
                if (at < line.size()) {
                    line[at] = interesting[random() % std::size(interesting)];
                }
            }
        }
        input += line + '\n';
    }
    ExpectSameAsReference(input);
}

// Lines of numbers, valid and not, with now and then a byte changed: the
// plain reader in front answers every line as the general reader alone
// does, under either decimal separator.
TEST_F(Batch, SeededNumberLinesAnswerAsTheGeneralReaderAlone)
{
    std::mt19937_64 random(20261225);
    // Valid JSON numbers stand beside near misses such as 01, 1. and +1, and beside quoted texts.
    // "-3,4" reads as a number only where the comma is the separator, which is one reason to run
    // under both locales.
    const char* const tokens[] = {"0",    "-0",
                                  "1",    "-3.25",
                                  "2e-5", "1E+400",
                                  "0.5",  "01",
                                  "1.",   "+1",
                                  "-",    "1e",
                                  "1e-0", "-0.0",
                                  "2.50", "\"1\"",
                                  "\"\"", "\"-3,4\"",
                                  "1.5",  "-1e-9",
                                  "7E07", "12345678901234567890123"};
    const char interesting[] = {'-', '+', '.', 'e', 'E', '0', '5', ',', ']', '[', ' ', '"', 'x'};
    std::string input;
    for (int i = 0; i < 30'000; ++i) {
        // Spaces are added now and then, here and around the commas, because the plain reader has
        // to step over them itself.
        std::string line = random() % 8 == 0 ? " [ " : "[";
        for (int j = 0; j < 3; ++j) {
            line +=
                (j > 0 ? (random() % 8 == 0 ? " , " : ",") : "") + std::string(tokens[random() % std::size(tokens)]);
        }
        line += "]";
        if (random() % 6 == 0) {
            const std::size_t at = random() % (line.size() + 1);
            if (random() % 2 == 0) {
                line.insert(at, 1, interesting[random() % std::size(interesting)]);
            } else if (at < line.size()) {
                line.erase(at, 1);
            }
        }
        input += line + '\n';
    }
    // The locale is set before both runs, so that the two paths read and write with the same
    // separator.
    for (const char* locale : {testing::kPointLocale, testing::kCommaLocale}) {
        const testing::ScopedNumericLocale scoped{locale};
        const testing::CliRun fast = BatchOn(input, BatchPath::kFast);
        const testing::CliRun general = BatchOn(input, BatchPath::kGeneral);
        EXPECT_EQ(fast.status, general.status) << locale;
        std::istringstream got(fast.out);
        std::istringstream want(general.out);
        std::istringstream sent(input);
        std::string g, w, line;
        for (int number = 1; std::getline(want, w); ++number) {
            std::getline(got, g);
            std::getline(sent, line);
            // Whole lines are compared here, new members included, since both sides come from the
            // current code and not from the reference.
            if (g != w) {
                ADD_FAILURE() << locale << ", line " << number << ": " << line << "\n fast    " << g << "\n general "
                              << w;
                break;
            }
        }
        EXPECT_FALSE(std::getline(got, g)) << locale << ": more answers than lines";
    }
}

TEST_F(Batch, LineOverTheLimitIsAnsweredWithAnErrorAndSkipped)
{
    // The two quotes, commas and other texts add 12 bytes, so this line is 12 over the limit.
    const std::string over = "[\"" + std::string(kMaxLineLength, '1') + "\",\"1\",\"1\"]";
    // The first line has a = 0 and leaves a remark. The last has an empty a and only prompts, so
    // its remark can come from nowhere but the first line.
    const testing::CliRun run = BatchOn("[\"0\",\"2\",\"-4\"]\n" + over + "\n[\"\",\"1\",\"1\"]\n", BatchPath::kFast);
    EXPECT_EQ(run.status, kExitUsage);
    std::istringstream lines(run.out);
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    EXPECT_EQ(second, "{\"error\":\"the line is longer than 16777216 bytes\"}");
    // The line after it is read as usual, and the texts carried over it.
    EXPECT_EQ(Json::parse(third)["remark"], Json::parse(first)["remark"]);

    // A line of exactly the limit is still taken.
    const std::string atLimit = "[\"" + std::string(kMaxLineLength - 12, '1') + "\",\"1\",\"1\"]";
    // 12 bytes of brackets, quotes, commas and ones make up the rest. The '\n' added below does
    // not count towards the limit.
    ASSERT_EQ(atLimit.size(), kMaxLineLength);
    const testing::CliRun taken = BatchOn(atLimit + "\n", BatchPath::kFast);
    // The line is read and handed to the solver, which cannot convert so long a number. That is an
    // answered failure, not an error line, so the status stays kExitOk.
    EXPECT_EQ(taken.status, kExitOk);
    EXPECT_NE(taken.out.find("\"failure\":\"EConvertError\""), std::string::npos);
}

// With --independent, one process and any split of the input into parts
// answered by separate runs give the same bytes, on a file where the texts
// carried from line to line change answers: a prompt, a failure and a
// number line after remarks of every kind.
TEST_F(Batch, IndependentLinesAnswerTheSameHoweverTheInputIsSplit)
{
    const std::string_view cycle[] = {
        R"(["0","2","3"])", R"(["","1","2"])",  R"(["abc","1","2"])", "[1,-3,2]",
        R"(["0","0","5"])", R"(["1","",""])",   R"(["0","0","0"])",   R"(["1e400","1","1"])",
        "[0, 2.5, -4]",     R"(["1","2","5"])", R"(["x","1","1"])",
    };
    std::vector<std::string> lines;
    // Seven orders of the cycle (its length is prime, so each is all of it).
    for (std::size_t round = 0; round < 7; ++round) {
        for (std::size_t i = 0; i < std::size(cycle); ++i) {
            // Steps through the eleven lines by round + 1: round 1 takes 0, 2, 4, 6, 8, 10, 1, 3,
            // 5, 7, 9. Each line thus follows different neighbours from round to round, 77 lines
            // in all.
            lines.emplace_back(cycle[(i * (round + 1)) % std::size(cycle)]);
        }
    }
    // Joins the lines from `from` up to but not including `to`.
    const auto joined = [&](std::size_t from, std::size_t to) {
        std::string text;
        for (std::size_t i = from; i < to; ++i) {
            text += lines[i] + '\n';
        }
        return text;
    };
    const std::string all = joined(0, lines.size());
    // The empty option stands for a run without either switch. It is the control: there the split
    // must change the answers, or the two equalities would prove nothing.
    for (const std::string_view option : {"--independent", "--no-texts", ""}) {
        const bool independent = !option.empty();
        std::vector<std::string_view> args = {"--batch"};
        if (independent) {
            args.push_back(option);
        }
        const testing::CliRun whole = testing::RunWith(args, all);
        ASSERT_EQ(whole.status, kExitOk);
        for (const std::size_t part : {1U, 2U, 3U, 5U, 8U}) {
            std::string split;
            for (std::size_t from = 0; from < lines.size(); from += part) {
                split += testing::RunWith(args, joined(from, std::min(from + part, lines.size()))).out;
            }
            if (independent) {
                EXPECT_EQ(split, whole.out) << option << ", parts of " << part << " lines";
            } else {
                // The file is one where carrying the texts shows.
                EXPECT_NE(split, whole.out) << "parts of " << part << " lines";
            }
        }
    }
}

// --no-texts: every answer is the full answer without result and remark, on
// prompt, failure, number, complex and malformed lines, through both
// readers: the members are written by the same code either way, and an
// error line is the same line.
TEST_F(Batch, AnswersWithoutTextsAreTheFullAnswersOtherMembers)
{
    const std::string_view table[] = {
        R"(["1","-3","2"])",
        "[1,-3,2]",
        R"(["","1","2"])",
        R"(["1","","2"])",
        R"(["abc","1","2"])",
        R"(["1","2","1e400"])",
        "[1,1,1]",
        "[1e300,1e300,1e300]",
        R"(["0","0","0"])",
        R"(["0","0","5"])",
        "[0, 2.5, -4]",
        R"(["1","0","-2"])",
        R"(["\u0031",2,1])",
        "[1, 2 ]",
        R"(["x\"y","1","1"])",
        "[1,2]",
        "not json",
        R"({"a":1})",
        R"(["1e-320","1","1"])",
        R"(["1","1e308","1e-308"])",
        R"(["1e-300","1e300","1"])",
        R"(["0","1e-300","1e300"])",
    };
    std::string input;
    for (const std::string_view line : table) {
        input += std::string(line) + '\n';
    }
    for (const BatchPath path : {BatchPath::kFast, BatchPath::kGeneral}) {
        const char* name = path == BatchPath::kFast ? "fast" : "general";
        // The full answers from the same path are the yardstick, so this test does not depend on
        // the two paths agreeing.
        const testing::CliRun full = BatchOn(input, path);
        const testing::MemoryFile in(input);
        const testing::MemoryFile out;
        const testing::MemoryFile err;
        const int status = RunBatch(in.Fd(), out.Fd(), err.Fd(), path, LineTexts::kOmitted);
        EXPECT_EQ(status, full.status) << name;
        EXPECT_EQ(err.Content(), "") << name;
        std::istringstream fullLines(full.out);
        std::istringstream bareLines(out.Content());
        std::string f, b;
        for (const std::string_view line : table) {
            // Both outputs are read in step, one line for each entry of the table. A missing line
            // ends the test, since the lines after it could not be paired.
            ASSERT_TRUE(std::getline(fullLines, f) && std::getline(bareLines, b)) << name << ": " << line;
            // Compared as bytes: a number such as -0 must stay as written.
            const Json parsed = Json::parse(f);
            std::string expected = f;
            // An error line holds no texts to take out and is expected unchanged.
            if (!parsed.contains("error")) {
                // Writes the two texts again to learn how many bytes they take. From {"result":"X=
                // 2","remark":"","roots":[2]} the start is {"result":"X= 2","remark":"" and the
                // rest ,"roots":[2]}, which gives {"roots":[2]}. If nothing follows the texts, {}
                // is left. This relies on result and remark being the first members, in that
                // order.
                const std::string texts = Dump(Json{{"result", parsed["result"]}, {"remark", parsed["remark"]}});
                const std::string start = texts.substr(0, texts.size() - 1);  // without its '}'
                ASSERT_TRUE(f.starts_with(start)) << f;
                const std::string rest = f.substr(start.size());  // "}" or ",...}"
                expected = "{" + (rest.starts_with(',') ? rest.substr(1) : rest);
            }
            EXPECT_EQ(b, expected) << name << ": " << line;
        }
        EXPECT_FALSE(std::getline(bareLines, b)) << name << ": more answers than lines";
    }
}

// Reads from `fd` up to and including the next '\n', waiting at most ten
// seconds in all; whatever came by then otherwise.
std::string ReadAnswer(int fd)
{
    // Reads byte by byte so that nothing after the '\n' is consumed; the next call starts at the
    // next answer.
    std::string answer;
    while (answer.empty() || answer.back() != '\n') {
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        // A timeout or an error returns what has come so far, so a missing answer fails the
        // caller's comparison instead of hanging the test.
        if (::poll(&ready, 1, 10'000) <= 0) {
            break;
        }
        char byte;
        // Also ends the loop when the writing end has been closed and read returns 0.
        if (::read(fd, &byte, 1) != 1) {
            break;
        }
        answer.push_back(byte);
    }
    return answer;
}

TEST_F(Batch, InteractiveCallerGetsEachAnswerBeforeSendingTheNext)
{
    int toCli[2];
    int fromCli[2];
    ASSERT_EQ(::pipe(toCli), 0);
    ASSERT_EQ(::pipe(fromCli), 0);
    const testing::MemoryFile err;
    int status = -1;
    std::thread batch([&] {
        // The thread writes status and the test reads it only after join, so no lock is needed.
        // The output end is closed right after the call, so that a reader still waiting sees the
        // end instead of a timeout.
        status = RunBatch(toCli[0], fromCli[1], err.Fd());
        ::close(fromCli[1]);
    });
    const std::pair<std::string_view, std::string_view> exchanges[] = {
        {"[\"1\",\"-3\",\"2\"]\n",
         "{\"result\":\"X1= 2   X2= 1\",\"remark\":\"\",\"roots\":[2,1],\"equation\":\"quadratic\"}\n"},
        {"[1]\n", "{\"error\":\"expected a JSON array of three strings [a, b, c]\"}\n"},
        {"[\"1\",\"2\",\"5\"]\n",
         "{\"result\":\"\u0414\u0438\u0441\u043a\u0440\u0438\u043c\u0438\u043d\u0430\u043d\u0442 "
         "\u043c\u0435\u043d\u044c"
         "\u0448\u0435 \u043d\u0443\u043b\u044f,\u043a\u043e\u0440\u043d\u0435\u0439 \u043d\u0435\u0442\","
         "\"remark\":\"\",\"roots\":[],\"complex\":[{\"re\":-1,\"im\":2},{\"re\":-1,\"im\":-2}],"
         "\"equation\":\"quadratic\"}\n"},
    };
    for (const auto& [line, answer] : exchanges) {
        ASSERT_EQ(::write(toCli[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        // The next line is sent only after this answer has been read. A front end that held
        // answers back until more input came would time out here.
        EXPECT_EQ(ReadAnswer(fromCli[0]), answer) << line;
    }
    ::close(toCli[1]);
    // Returns only because the writing end has just been closed: that is the end of input for
    // RunBatch, which would otherwise go on waiting for lines.
    batch.join();
    ::close(toCli[0]);
    ::close(fromCli[0]);
    // The [1] line was answered with an error, and the status keeps that although a good line
    // followed.
    EXPECT_EQ(status, kExitUsage);
    EXPECT_EQ(err.Content(), "");
}

TEST(PlainJson, TextsThatNeedNoEscapingAreExactlyThoseWrittenAsTheyStand)
{
    // Bytes around every boundary of the UTF-8 table and of JSON's escapes.
    const unsigned char alphabet[] = {0x00, 0x1F, 0x20, '"',  '\\', 'a',  0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                      0xC0, 0xC1, 0xC2, 0xD0, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    // The seed is fixed, so a failure comes back with the same texts.
    std::mt19937_64 random(42);
    int failures = 0;
    for (int i = 0; i < 300'000 && failures < 5; ++i) {
        // Lengths run from 0 to 6, enough for the empty text and for a four-byte character with
        // neighbours.
        std::string text(random() % 7, '\0');
        for (char& byte : text) {
            byte = static_cast<char>(alphabet[random() % std::size(alphabet)]);
        }
        bool strictOk = true;
        std::string strict;
        try {
            // The strict handler throws on invalid UTF-8, which tells such texts from those that
            // merely need escaping.
            strict = Json(text).dump(-1, ' ', false, Json::error_handler_t::strict);
        } catch (const Json::type_error&) {
            strictOk = false;
        }
        // Plain means that writing the text adds the two quotes and nothing else: a gives "a" and
        // is plain, while 0x1F is written as an escape and is not.
        const bool plain = strictOk && strict == '"' + text + '"';
        std::string appended;
        AppendJsonString(appended, text);
        // AppendJsonString has to match Dump on every text, invalid ones included, where both put
        // the replacement character.
        if (IsPlainJsonText(text) != plain || appended != Dump(Json(text))) {
            std::ostringstream hex;
            for (const char byte : text) {
                // Without the step through unsigned char a byte such as 0xFF could be
                // sign-extended and print as ffffffff.
                hex << std::hex << static_cast<int>(static_cast<unsigned char>(byte)) << ' ';
            }
            ADD_FAILURE() << "bytes " << hex.str() << "plain " << plain;
            ++failures;
        }
    }
    // Long texts go through the eight-byte steps; each stop is found.
    const std::string ascii(40, 'x');
    EXPECT_TRUE(IsPlainJsonText(ascii));
    for (const char stop : {'"', '\\', '\x1f', '\x00'}) {
        // Forty bytes are five steps of eight, so the stop is tried at each place within each
        // step.
        for (std::size_t at = 0; at < ascii.size(); ++at) {
            std::string text = ascii;
            text[at] = stop;
            EXPECT_FALSE(IsPlainJsonText(text)) << static_cast<int>(stop) << " at " << at;
        }
    }
}

TEST(PlainJson, TripleIsTakenOnlyWhenTheParserReadsTheSame)
{
    struct Row {
        const char* name;
        std::string_view line;
        bool taken;
    };
    const Row rows[] = {
        {"plain", R"(["1","-3","2"])", true},
        {"spaces_around_every_token", R"(  [ "1" , "-3" , "2" ]  )", true},
        {"empty_texts", R"(["","",""])", true},
        {"cyrillic_text", "[\"\xd0\x96\",\"1\",\"1\"]", true},
        {"escape_left_to_the_parser", R"(["\u0031","1","1"])", false},
        {"tab_is_json_space_but_not_ours", "[\"1\",\t\"1\",\"1\"]", false},
        {"two_texts", R"(["1","2"])", false},
        {"four_texts", R"(["1","2","3","4"])", false},
        {"text_after_the_array", R"(["1","2","3"]x)", false},
        {"unterminated_text", R"(["1","2","3)", false},
        {"invalid_utf8", "[\"\xff\",\"1\",\"1\"]", false},
        {"control_character", "[\"\x01\",\"1\",\"1\"]", false},
        // Numbers, taken as the general reader takes them.
        {"number_element", R"(["1","2",3])", true},
        {"numbers_only", "[1,-3.25,2e-5]", true},
        {"numbers_with_spaces", " [ -0 , 1E+400 ,0.5 ] ", true},
        {"integer_beyond_64_bits", "[123456789012345678901234567890,1,1]", true},
        {"leading_zero_left_to_the_parser", "[01,2,3]", false},
        {"bare_point_left_to_the_parser", "[1.,2,3]", false},
        {"plus_sign_left_to_the_parser", "[+1,2,3]", false},
        {"lone_minus_left_to_the_parser", "[-,2,3]", false},
        {"numbers_run_together", "[1-2,2,3]", false},
        {"number_then_letter", "[1x,2,3]", false},
        {"number_then_quote", R"([1"",2,3])", false},
        {"four_numbers", "[1,2,3,4]", false},
        {"nested_number", "[[1],2,3]", false},
    };
    for (const char* locale : {testing::kPointLocale, testing::kCommaLocale}) {
        testing::ScopedNumericLocale scoped{locale};
        for (const Row& row : rows) {
            std::string numbers;
            const auto texts = ParsePlainTriple(row.line, numbers);
            EXPECT_EQ(texts.has_value(), row.taken) << row.name;
            if (texts) {
                // What the plain reader took is read again by the general reader, which must find
                // the same three texts under the same locale.
                const Triple triple = ReadTriple(row.line);
                ASSERT_EQ(triple.kind, Triple::Kind::kTexts) << row.name;
                const Json parsed = Json::parse(row.line, nullptr, false);
                for (std::size_t i = 0; i < 3; ++i) {
                    EXPECT_EQ(triple.texts[i], (*texts)[i]) << row.name << " " << locale;
                    // Only strings are compared with the parser's values. A number would come back
                    // as a converted value there and not as its literal: -3.25 has become "-3,25"
                    // under the comma locale.
                    if (!parsed.is_discarded() && parsed[i].is_string()) {
                        EXPECT_EQ(parsed[i].get<std::string>(), (*texts)[i]) << row.name;
                    }
                }
            }
        }
    }
}

TEST(TripleReader, NumbersAreTakenAsTheirLiteralsExactlyAsWritten)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    struct Row {
        const char* name;
        std::string line;
        Triple::Kind kind;
        std::array<std::string, 3> texts;
    };
    // A literal no double could hold digit for digit, with a leading zero in its exponent, which
    // JSON allows there though not in the whole part.
    const std::string manyDigits = "-" + std::string(400, '9') + ".5e-0400";
    // Lines with a NUL byte are given with a length, since a string made from the bare literal
    // would end at it.
    const Row rows[] = {
        {"integers", "[1,-3,2]", Triple::Kind::kTexts, {"1", "-3", "2"}},
        {"decimals_as_written", "[1, -3.40, 2.89]", Triple::Kind::kTexts, {"1", "-3.40", "2.89"}},
        {"negative_zero_keeps_its_sign", "[-0,-0.0,0]", Triple::Kind::kTexts, {"-0", "-0.0", "0"}},
        {"integer_beyond_64_bits",
         "[123456789012345678901234567890,-18446744073709551616,1]",
         Triple::Kind::kTexts,
         {"123456789012345678901234567890", "-18446744073709551616", "1"}},
        {"beyond_the_double_range", "[1E+400,1e-400,4e4933]", Triple::Kind::kTexts, {"1E+400", "1e-400", "4e4933"}},
        {"exponent_and_many_digits", "[" + manyDigits + ",\"1\",2]", Triple::Kind::kTexts, {manyDigits, "1", "2"}},
        {"mixed_with_strings_and_escapes", R"(["\u0031",-3.5,"2"])", Triple::Kind::kTexts, {"1", "-3.5", "2"}},
        {"digits_inside_strings_stay", R"(["-1.5e3","[2]","3,4"])", Triple::Kind::kTexts, {"-1.5e3", "[2]", "3,4"}},
        {"numbers_after_escaped_quotes", R"(["a\"1",2,-3])", Triple::Kind::kTexts, {"a\"1", "2", "-3"}},
        {"numbers_after_an_escaped_backslash", R"(["\\",7,8e1])", Triple::Kind::kTexts, {"\\", "7", "8e1"}},
        {"numbers_after_a_nested_one", R"([[5],7,8])", Triple::Kind::kWrongShape, {}},
        {"number_inside_a_nested_array", "[[1],2,3]", Triple::Kind::kWrongShape, {}},
        {"number_as_an_object_value", R"({"a":1e999})", Triple::Kind::kWrongShape, {}},
        {"four_numbers", "[1,2,3,4]", Triple::Kind::kWrongShape, {}},
        {"leading_zero", "[01,2,3]", Triple::Kind::kNotJson, {}},
        {"bare_point", "[1.,2,3]", Triple::Kind::kNotJson, {}},
        {"plus_sign", "[+1,2,3]", Triple::Kind::kNotJson, {}},
        {"lone_minus", "[-,2,3]", Triple::Kind::kNotJson, {}},
        {"two_numbers_run_together", "[1-2,2,3]", Triple::Kind::kNotJson, {}},
        {"infinity", "[-Infinity,2,3]", Triple::Kind::kNotJson, {}},
        {"nul_between_tokens", std::string("[1,2\0,3]", 9), Triple::Kind::kNotJson, {}},
        {"nul_after_the_array", std::string("[\"1\",\"2\",\"3\"]\0{{{", 17), Triple::Kind::kNotJson, {}},
        {"nul_inside_a_string", std::string("[\"1\0\",2,3]", 11), Triple::Kind::kNotJson, {}},
    };
    for (const Row& row : rows) {
        const Triple triple = ReadTriple(row.line);
        EXPECT_EQ(triple.kind, row.kind) << row.name;
        // For the kinds other than kTexts the row's texts are three empty strings, so a refused
        // line must not leave some of its elements behind.
        EXPECT_EQ(triple.texts, row.texts) << row.name;
    }
}

// JSON writes "." whatever the locale; the program reads it as the separator.
TEST(TripleReader, NumbersReadTheirPointAsTheSeparator)
{
    testing::ScopedNumericLocale locale{testing::kCommaLocale};
    const Triple triple = ReadTriple(R"([1.5,"-3,4",2e-1])");
    ASSERT_EQ(triple.kind, Triple::Kind::kTexts);
    // Only the point of a number literal is changed: 1.5 becomes "1,5", 2e-1 has no point to
    // change, and the string "-3,4" is passed on as it was sent.
    EXPECT_EQ(triple.texts, (std::array<std::string, 3>{"1,5", "-3,4", "2e-1"}));
    const testing::CliRun run = testing::RunWith({"--batch"}, "[1, -3.4, 2.89]\n[1, \"-3,4\", 2.89]\n");
    EXPECT_EQ(run.status, kExitOk);
    // Both lines give the solver the same texts. The discriminant is 3.4 * 3.4 - 4 * 2.89 = 0, so
    // there is one root, 3.4 / 2 = 1.7. The result text shows it with the locale's comma, while
    // the roots member keeps the point, as JSON requires.
    EXPECT_EQ(run.out,
              "{\"result\":\"X= 1,7\",\"remark\":\"\",\"roots\":[1.7],\"equation\":\"quadratic\"}\n"
              "{\"result\":\"X= 1,7\",\"remark\":\"\",\"roots\":[1.7],\"equation\":\"quadratic\"}\n");
}

// A line of numbers answers as the same line of strings does, in memory and
// through the long-line path; a number over the line limit is a long line.
TEST_F(Batch, NumberLinesAnswerAsTheirStrings)
{
    const std::string longNumber = "1" + std::string(100'000, '0');
    const std::pair<std::string, std::string> lines[] = {
        {"[1,-3.4,2.89]", R"(["1","-3.4","2.89"])"},
        {"[ 1 , -3 , 2 ]", R"(["1","-3","2"])"},
        {"[1e-300,1,1e300]", R"(["1e-300","1","1e300"])"},
        {"[0,1e-300,1e300]", R"(["0","1e-300","1e300"])"},
        {"[1e99999,1,1]", R"(["1e99999","1","1"])"},
        {"[" + longNumber + ",1,1]", R"([")" + longNumber + R"(","1","1"])"},
        {"[" + longNumber + ",\"\",1]", R"([")" + longNumber + R"(","","1"])"},
    };
    std::string numbers;
    std::string strings;
    // Both inputs keep the same order of lines, so texts carried from line to line are the same on
    // both sides.
    for (const auto& [number, string] : lines) {
        numbers += number + '\n';
        strings += string + '\n';
    }
    const testing::CliRun fromNumbers = BatchOn(numbers, BatchPath::kFast);
    const testing::CliRun fromStrings = BatchOn(strings, BatchPath::kFast);
    EXPECT_EQ(fromNumbers.status, kExitOk);
    EXPECT_EQ(fromNumbers.out, fromStrings.out);
    // Equal outputs could still both be cut short, so the message is also checked to quote all
    // 100,001 digits.
    EXPECT_NE(fromNumbers.out.find(R"("message":"')" + longNumber + "' is not"), std::string::npos);

    const std::string over = "[" + std::string(kMaxLineLength, '1') + ",1,1]\n";
    EXPECT_EQ(BatchOn(over, BatchPath::kFast).out, "{\"error\":\"the line is longer than 16777216 bytes\"}\n");
}

}  // namespace
}  // namespace quadroots::cli
