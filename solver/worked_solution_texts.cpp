/*
 * Builds the strings a worked solution is assembled from. Roots pass through Rational or SurdRoot,
 * which fill a RootValue with a rounded text and, where a short one exists, an exact text;
 * RootLine then chains these after the formula. Computed numbers go through Math for the true
 * minus, and the bracket helpers test for that minus, so they must run after it. Typed texts take
 * a separate path through Shown, which escapes and shortens them.
 */
#include "solver/worked_solution_texts.h"

#include <limits>

#include "solver/failures.h"
#include "solver/final_period.h"
#include "solver/format_number.h"
#include "solver/surd.h"
#include "solver/utf8.h"

namespace quadroots::solver::worked_solution {
namespace {

// The imaginary part as a factor of i: "2i", "0.5i", "i" for 1, and
// "i·√3/2", "i·1/3", "i·1E−20" where the number would blur into the i.
std::string ImaginaryText(const std::string& magnitude)
{
    if (magnitude == "1") {
        return "i";
    }
    // The search is by byte, so any byte of the multibyte √ matches; plain digits and a decimal
    // point never do.
    if (magnitude.find_first_of("E/√") == std::string::npos) {
        return magnitude + "i";
    }
    return "i·" + magnitude;
}

}  // namespace

std::string Math(std::string_view number) { return WithTrueMinus(number); }

std::string Math(const NumberText& number) { return Math(number.text); }

std::string Operand(const std::string& number)
{
    // "−3", "1E15" and "1/3" get parentheses, "2.5" does not; a minus inside an exponent is caught
    // by its E.
    const bool plain = !number.starts_with(kMinus) && number.find_first_of("E/") == std::string::npos;
    return plain ? number : "(" + number + ")";
}

std::string Signed(const std::string& number) { return number.starts_with(kMinus) ? "(" + number + ")" : number; }

std::string Fraction(const std::string& numerator, const std::string& denominator, bool compound)
{
    // Returns before the compound test, so "7 ± 5" over 1 stays unbracketed.
    if (denominator == "1") {
        return numerator;
    }
    return (compound ? "(" + numerator + ")" : numerator) + "/" + Operand(denominator);
}

ShownText Shown(std::string_view text)
{
    ShownText shown;
    while (!text.empty()) {
        // The limit counts output bytes, escapes included, and is tested before each whole
        // character: from 39 bytes a six-byte escape still goes in, making 45. Text that ends
        // exactly at 40 is not marked cut.
        if (shown.text.size() >= kQuotedBytes) {
            shown.cut = true;
            break;
        }
        const std::optional<Utf8Character> character = DecodeUtf8(text, Utf8Check::kStrict);
        if (!character) {
            shown.text += "\uFFFD";
            // Dropping a single byte lets decoding resume at the next one and keeps the loop
            // advancing.
            text.remove_prefix(1);
            continue;
        }
        const char32_t code = character->code;
        if (code == '\\') {
            shown.text += "\\\\";
        } else if (code == '\n') {
            shown.text += "\\n";
        } else if (code == '\t') {
            shown.text += "\\t";
        } else if (code == '\r') {
            shown.text += "\\r";
        } else if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            constexpr std::string_view kHex = "0123456789abcdef";
            shown.text += "\\u00";  // every control character is below U+00A0
            // The two hex digits of the code: 0x1B gives 1 and b.
            shown.text += kHex[code >> 4];
            shown.text += kHex[code & 0xF];
        } else {
            shown.text += text.substr(0, character->length);
        }
        text.remove_prefix(character->length);
    }
    return shown;
}

std::string Quoted(std::string_view text)
{
    const ShownText shown = Shown(text);
    return "«" + shown.text + (shown.cut ? "…" : "") + "»";
}

std::string LargestDouble() { return FormatNumber(std::numeric_limits<double>::max()); }

std::string OverflowStep(std::string_view what)
{
    return std::string(what) + " по модулю больше наибольшего числа double (" + LargestDouble() +
           "): программа сообщает «" + WithFinalPeriod(kOverflowMessage) + "»";
}

RootValue Rational(const mpq_class& value)
{
    mpq_class reduced = value;
    // Callers may pass an unreduced quotient, and GMP expects canonical form: 4/(−2) becomes −2/1.
    // The denominator must not be zero.
    reduced.canonicalize();
    RootValue root;
    const NumberText text = RationalText(reduced);
    if (text.exact) {
        root.exact = Math(text);
    }
    // A zero radical part lets the surd rounding serve rationals too.
    root.rounded = Math(RoundedSurdText(reduced.get_num(), 1, 0, 0, reduced.get_den()));
    root.rational = reduced;
    return root;
}

RootValue SurdRoot(const mpz_class& p, int sign, const mpz_class& d, const std::optional<SquareRootForm>& root,
                   const mpz_class& r)
{
    if (root) {
        const ReducedSurd reduced = Reduce(p, root->k, root->m, r);
        // A swapped reduction turns the radical's sign over, so the root asked for is not
        // exchanged for its conjugate.
        const int s = reduced.swapped ? -sign : sign;
        if (reduced.m == 1) {
            // No radical is left: (2 + √16)/2 has k = 4 and m = 1, which comes to 3.
            return Rational(mpq_class(reduced.p + s * reduced.q, reduced.r));
        }
        if (reduced.Short()) {
            RootValue value;
            value.exact = SurdText(reduced.p, s > 0 ? "+" : kMinus, reduced.q, reduced.m, reduced.r);
            // Rounds from the unreduced arguments, which have the same value. Leaving rational
            // empty makes NeedsRounded true, so "≈" follows the exact form.
            value.rounded = Math(RoundedSurdText(p, sign, 1, d, r));
            return value;
        }
    }
    // Reached without a root form or when the reduced one is not short; the root is then known
    // only by its rounding.
    RootValue value;
    value.rounded = Math(RoundedSurdText(p, sign, 1, d, r));
    return value;
}

std::string RootLine(std::string_view name, const std::string& substituted, const RootValue& root)
{
    Chain line{std::string(name)};
    // A missing exact form becomes an empty string, which the chain skips.
    line.Equals(substituted).Equals(root.exact.value_or(""));
    if (root.NeedsRounded()) {
        line.Approximately(root.rounded);
    }
    return line.Text();
}

std::string ComplexText(const std::string& re, const std::string& im)
{
    return (re == "0" ? std::string(kPlusMinus) : re + " " + std::string(kPlusMinus) + " ") + ImaginaryText(im);
}

std::string Integer(const mpz_class& value) { return Math(DecimalText(value, 0)); }

}  // namespace quadroots::solver::worked_solution
