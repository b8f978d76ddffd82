/*
 * Runs the command line with --json and checks the numbers in the one-line object it prints.
 * Parsing turns a number into a double and loses its spelling, so the raw text is cut out of the
 * line first, then read back and compared with the expected double. nlohmann::json serves for the
 * presence of members and for their strings. A table of equations drives the parameterized test,
 * and two plain tests cover the comma locale and the spelling of integer roots. Each test sets a
 * numeric locale before it runs the program.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "solver/format_number.h"
#include "support/cli_run.h"
#include "support/float_bits.h"
#include "support/numeric_locale.h"

namespace quadroots::cli {
namespace {

using quadroots::testing::HexFloat;
using quadroots::testing::SameBits;

// Tells a missing "complex" key from one that holds JSON null; kPair stands for an array of two
// conjugate numbers.
enum class ComplexMember { kAbsent, kNull, kPair };

// One command line and the members it must yield. A null equation means that the object holds
// neither equation, roots nor complex. The roots stand in printed order, and re and im are read
// only for kPair.
struct MembersRow {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    const char* equation;
    std::vector<double> roots;
    ComplexMember complex = ComplexMember::kAbsent;
    double re = 0;
    double im = 0;
};

// GoogleTest prints a failing parameter through this operator; without it the row would be dumped
// as bytes.
std::ostream& operator<<(std::ostream& out, const MembersRow& row) { return out << row.name; }

// The raw texts of the numbers in the array that follows `key` in `line`
// (nested objects' numbers included, in order).
std::vector<std::string_view> NumberTexts(std::string_view line, std::string_view key)
{
    std::vector<std::string_view> texts;
    std::size_t at = line.find(key);
    if (at == std::string_view::npos) {
        return texts;
    }
    at += key.size();
    // Counts both kinds of bracket, so that the scan ends at the one closing the array itself:
    // [{"re":1,"im":2}] goes 1, 2, 1, 0. Keys are passed over letter by letter and must hold no
    // digit, minus or bracket.
    int depth = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) {
                break;
            }
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // Takes sign, fraction and exponent whole, as in 1e+06. The delimiter is left for the
            // next pass, because a closing bracket must still lower depth. With no delimiter, at
            // becomes npos and the loop ends.
            const std::size_t end = line.find_first_of(",]}", at);
            texts.push_back(line.substr(at, end - at));
            at = end;
            continue;
        }
        ++at;
    }
    return texts;
}

double ReadBack(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit and ignores the locale, so the end
    // check is what rejects trailing text such as a comma fraction.
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

class JsonMembers : public ::testing::TestWithParam<MembersRow> {
protected:
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

TEST_P(JsonMembers, RootsReadBackAsTheDoublesTheResultShows)
{
    const MembersRow& row = GetParam();
    const testing::CliRun run = testing::RunWith({"--json", row.a, row.b, row.c});
    ASSERT_EQ(run.status, kExitOk);
    // Drops the final newline. On empty output the size wraps round, line stays empty and parse
    // throws.
    const std::string line = run.out.substr(0, run.out.size() - 1);
    const auto object = nlohmann::json::parse(line);
    // Must stop the test on a mismatch: object is const, and operator[] on a const json requires
    // the key to exist.
    ASSERT_EQ(object.contains("equation"), row.equation != nullptr) << line;
    if (row.equation == nullptr) {
        EXPECT_FALSE(object.contains("roots")) << line;
        EXPECT_FALSE(object.contains("complex")) << line;
        return;
    }
    EXPECT_EQ(object["equation"], row.equation);

    const std::vector<std::string_view> roots = NumberTexts(line, "\"roots\":");
    // The loop indexes row.roots by the count of printed texts, so unequal sizes must end the test
    // here.
    ASSERT_EQ(roots.size(), row.roots.size()) << line;
    const std::string& result = object["result"].get_ref<const std::string&>();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const double root = ReadBack(roots[i]);
        EXPECT_TRUE(SameBits(root, row.roots[i])) << roots[i] << " is " << HexFloat(root);
        // The text shows the very double, in its own 15-digit form.
        EXPECT_NE(result.find(solver::FormatNumber(root)), std::string::npos) << result;
    }

    ASSERT_EQ(object.contains("complex"), row.complex != ComplexMember::kAbsent) << line;
    if (row.complex == ComplexMember::kNull) {
        EXPECT_TRUE(object["complex"].is_null()) << line;
    } else if (row.complex == ComplexMember::kPair) {
        const std::vector<std::string_view> parts = NumberTexts(line, "\"complex\":");
        ASSERT_EQ(parts.size(), 4U) << line;
        // NumberTexts drops the keys, so these 17 characters establish that the first number is
        // re.
        EXPECT_EQ(line.substr(line.find("\"complex\":")).substr(0, 17), R"("complex":[{"re":)");
        const double expected[] = {row.re, row.im, row.re, -row.im};
        for (std::size_t i = 0; i < 4; ++i) {
            const double part = ReadBack(parts[i]);
            EXPECT_TRUE(SameBits(part, expected[i])) << parts[i] << " is " << HexFloat(part);
        }
    }
}

// Expected values are exact. For -1, 2, -5 the discriminant is 4 - 20 = -16, so re = -2 / -2 = 1
// and im = 4 / 2 = 2, the positive part first even though a is negative. The root
// 0.30000000000000004 would come back as a different double from its 15-digit form, 0.3. Row names
// become test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonMembers,
    ::testing::Values(
        MembersRow{"two_roots", "1", "-3", "2", "quadratic", {2, 1}},
        MembersRow{"double_root_of_decimal_texts", "1", "-3.4", "2.89", "quadratic", {1.7}},
        MembersRow{"linear", "0", "2", "-4", "linear", {2}},
        MembersRow{"linear_through_zero", "0", "5", "0", "linear", {0}},
        MembersRow{"c_zero", "1", "2", "0", "quadratic", {0, -2}},
        MembersRow{"b_and_c_zero", "3", "0", "0", "quadratic", {0}},
        MembersRow{"b_zero_two_roots", "1", "0", "-2", "quadratic", {0x1.6a09e667f3bcdp+0, -0x1.6a09e667f3bcdp+0}},
        MembersRow{"every_x", "0", "0", "0", "identity", {}}, MembersRow{"no_x", "0", "0", "7", "contradiction", {}},
        MembersRow{"negative_zero_counts_as_zero", "-0", "0", "0", "identity", {}},
        MembersRow{"complex_pair", "1", "1", "1", "quadratic", {}, ComplexMember::kPair, -0.5, 0.8660254037844386},
        MembersRow{"complex_from_b_zero", "1", "0", "4", "quadratic", {}, ComplexMember::kPair, 0, 2},
        MembersRow{"complex_with_negative_a", "-1", "2", "-5", "quadratic", {}, ComplexMember::kPair, 1, 2},
        // re = -1e-11 / 2e-320 and im are beyond the double range.
        MembersRow{"complex_beyond_range", "1e-320", "1e-11", "1e300", "quadratic", {}, ComplexMember::kNull},
        MembersRow{
            "huge_root_needs_17_digits", "0", "1", "-1.2345678901234567e300", "linear", {0x1.d7ee8bcbbd351p+996}},
        MembersRow{
            "tiny_root_needs_17_digits", "0", "1", "-1.2345678901234567e-300", "linear", {0x1.a74fe1c1e8908p-997}},
        MembersRow{"root_needs_17_digits", "0", "-1", "0.30000000000000004", "linear", {0x1.3333333333334p-2}},
        MembersRow{"subnormal_root", "0", "1", "-1.23456789e-310", "linear", {0x0.016b9f4d3c385p-1022}},
        MembersRow{"smallest_subnormal_root", "0", "-1", "4.9e-324", "linear", {0x0.0000000000001p-1022}},
        MembersRow{"prompt_has_no_numbers", "", "1", "1", nullptr, {}},
        MembersRow{"failure_has_no_numbers", "1", "x", "1", nullptr, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The numbers are JSON's whatever the separator: under a comma locale the
// result shows "0,1" and roots holds 0.1 (not 0.10000000000000001).
TEST(JsonMembersText, NumbersUseThePointAndTheirShortestForm)
{
    testing::ScopedNumericLocale locale{testing::kCommaLocale};
    // The input has a comma too: x² - 0.2x = 0 gives 0 and 0.2. The brace in the second expected
    // text shows that no member follows equation.
    const testing::CliRun run = testing::RunWith({"--json", "1", "-0,2", "0"});
    EXPECT_NE(run.out.find(R"("result":"X1= 0       X2= 0,2")"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"("roots":[0,0.2],"equation":"quadratic"})"), std::string::npos) << run.out;
}

// Integer roots of every length and number of trailing zeros, the common
// answer: roots holds each as std::to_chars writes it, fixed or scientific
// ("1e+06", "-1.2e+07", "123456789012345"), and the result its digits.
TEST(JsonMembersText, IntegerRootsAreWrittenAsToCharsWritesThem)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    // The fixed seed repeats the same roots on every run.
    std::mt19937_64 random(20261225);
    std::vector<double> roots = {
        1, -1, 10, 100000, 1000000, -12000000, 9007199254740991, 9007199254740992, 1e15, 999999999999999, 1e16};
    for (int i = 0; i < 2000; ++i) {
        // One to 16 digits, so the modulus below is at least 10; up to three zeros are then
        // appended, which keeps the size within 10^19.
        const auto digits = static_cast<int>(random() % 16) + 1;
        auto value = static_cast<double>(random() % static_cast<std::uint64_t>(std::pow(10.0, digits)));
        value *= std::pow(10.0, static_cast<int>(random() % 4));
        roots.push_back(random() % 2 == 0 ? value : -value);
    }
    int failures = 0;
    for (const double root : roots) {
        // A random value can be 0, even -0, and is passed over. After five failures the remaining
        // roots are skipped to keep the log short.
        if (root == 0 || failures == 5) {
            continue;
        }
        char shortest[32];
        const std::string expected(shortest, std::to_chars(shortest, shortest + sizeof shortest, root).ptr);
        // 0 x^2 + 1 x + (-root) = 0: the root itself.
        char c[32];
        // to_chars writes no terminating zero, hence the string built from two pointers. For the
        // root 1000000 the program is given -1000000 while the expected text is 1e+06.
        const std::string cText(c, std::to_chars(c, c + sizeof c, -root, std::chars_format::fixed).ptr);
        const testing::CliRun run = testing::RunWith({"--json", "0", "1", cText});
        // In the condition below, the 1e15 test comes first so that larger roots, which may not
        // fit int64_t, are never cast. The quotes around the result keep 12 from matching 120.
        const std::vector<std::string_view> texts = NumberTexts(run.out, "\"roots\"");
        // Below 10^15 the result shows the integer's own digits.
        const bool resultShown =
            std::fabs(root) >= 1e15 ||
            run.out.find("\"X= " + std::to_string(static_cast<std::int64_t>(root)) + "\"") != std::string::npos;
        // The size is tested first, since texts[0] exists only if a number was found.
        if (texts.size() != 1 || texts[0] != expected || !resultShown) {
            ADD_FAILURE() << HexFloat(root) << ": " << run.out << " want " << expected;
            ++failures;
        }
    }
}

}  // namespace
}  // namespace quadroots::cli
