// A seeded check of what the worked solution claims, against values
// computed here on their own: rationals exactly, square roots with MPFR at
// 2048 bits. Every "≈" must be the exact value rounded to 15 significant
// digits, the answer line must give the roots SolveEquation found, and no
// line may write a value twice in a row or divide by 1.
#include <gmp.h>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solver/failures.h"
#include "solver/result_view.h"
#include "solver/solve_equation.h"
#include "solver/worked_solution.h"
#include "support/numeric_locale.h"

namespace quadroots::solver {
namespace {

// Same accepts a relative difference of 2^-1000, so this precision leaves 1048 bits for what
// rounding and cancellation in Evaluate may lose.
constexpr mpfr_prec_t kBits = 2048;

// Owns one MPFR number: the constructor allocates it, the destructor frees it. A new one is NaN
// until something sets it, and copying is exact because both sides have the same precision.
class Real {
public:
    Real() { mpfr_init2(value_, kBits); }
    ~Real() { mpfr_clear(value_); }
    Real(const Real& other) : Real() { mpfr_set(value_, other.value_, MPFR_RNDN); }
    Real& operator=(const Real& other)
    {
        mpfr_set(value_, other.value_, MPFR_RNDN);
        return *this;
    }
    // Not const, as it gives a mutable pointer; that is why code holding a const Quantity copies
    // its Real before passing it to MPFR.
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// Turns each true minus, three bytes in UTF-8, into the one-byte hyphen the parsers look for. Each
// pass shortens the text, so searching again from the start still ends.
std::string Ascii(std::string text)
{
    for (std::size_t at; (at = text.find("\u2212")) != std::string::npos;) {
        text.replace(at, 3, "-");
    }
    return text;
}

// 10^n exactly, for n of either sign.
mpq_class TenToThe(long n)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(n)));
    return n >= 0 ? mpq_class(power) : mpq_class(1, power);
}

// A decimal text ("-3.4", "1E-5", "2.5e3") as an exact rational.
std::optional<mpq_class> ParseDecimal(std::string text)
{
    text = Ascii(text);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i++] == '-';
    }
    // The digits are gathered as one integer and the place of the point goes into the exponent:
    // "-3.4" gives digits 34 and exponent -1, so the value is -34/10, reduced to -17/5.
    std::string digits;
    long exponent = 0;
    bool any = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i, any = true) {
        digits += text[i];
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i, any = true) {
            digits += text[i];
            --exponent;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool minus = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        long e = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
            e = e * 10 + (text[i] - '0');
        }
        exponent += minus ? -e : e;
    }
    // Anything left over makes the text no decimal. Evaluate relies on this: it tries "5/3" or
    // "2√3" as a decimal first and then goes on to the other forms.
    if (i != text.size()) {
        return std::nullopt;
    }
    // Base 10 is given outright, since GMP's automatic base would take the leading zero of
    // "0.123", whose digits are 0123, for octal.
    const mpz_class integer(digits.empty() ? "0" : digits, 10);
    const mpq_class value = integer * TenToThe(exponent);
    return negative ? mpq_class(-value) : value;
}

// Significant digits without trailing zeros and E, value 0.digits x 10^E.
struct Rounded {
    bool negative = false;
    std::string digits;
    long e = 0;
    // Comparing the members is enough because both roundings trim their digits, so equal values
    // have equal spellings.
    bool operator==(const Rounded&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rounded& r)
{
    return out << (r.negative ? "-" : "") << "0." << r.digits << "E" << r.e;
}

// Dropping a trailing zero leaves the value alone, as the point stands before the first digit. One
// digit is kept, so zero stays "0" and Value has a number to read.
void Trim(Rounded& r)
{
    while (r.digits.size() > 1 && r.digits.back() == '0') {
        r.digits.pop_back();
    }
}

// The rational rounded to 15 digits, to nearest, ties to even, exactly.
Rounded RoundExactly(const mpq_class& value)
{
    Rounded r;
    if (value == 0) {
        r.digits = "0";
        return r;
    }
    r.negative = value < 0;
    const mpq_class magnitude = abs(value);
    // e with 10^(e-1) <= magnitude < 10^e.
    long e = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
    // The digit counts give only a first guess, since GMP's count may be one too high and the
    // leading digits matter too. The two loops move e to the one value that fits: 5 ends at e = 1,
    // 1/20 at e = -1.
    while (magnitude >= TenToThe(e)) {
        ++e;
    }
    while (magnitude < TenToThe(e - 1)) {
        --e;
    }
    const mpq_class scaled = magnitude * TenToThe(15 - e);  // in [10^14, 10^15)
    mpz_class q;
    mpz_class rem;
    mpz_fdiv_qr(q.get_mpz_t(), rem.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    // Twice the remainder against the denominator decides the rounding without floating point. For
    // 1 + 5e-15 the scaled value is 100000000000000.5, a tie; the quotient is even and stays, so
    // the result is 1.
    const int half = cmp(mpz_class(2 * rem), scaled.get_den());
    if (half > 0 || (half == 0 && q % 2 == 1)) {
        ++q;
    }
    r.digits = q.get_str();
    // Rounding up can carry into a sixteenth digit: 9.999999999999999 scales to 999999999999999.9
    // and becomes 10^15. The last digit is then a zero, so it can go while e rises by one, giving
    // 0.1E2.
    if (r.digits.size() > 15) {
        r.digits.pop_back();
        ++e;
    }
    r.e = e;
    Trim(r);
    return r;
}

// An irrational value rounded to 15 digits by MPFR (no ties can occur).
Rounded RoundReal(Real value)
{
    Rounded r;
    mpfr_exp_t e = 0;
    // MPFR puts the point before the first digit, so its exponent fits Rounded as it is. The text
    // belongs to MPFR's allocator and must go back through mpfr_free_str, after the copy into
    // digits.
    char* text = mpfr_get_str(nullptr, &e, 10, 15, value.get(), MPFR_RNDN);
    std::string digits(text);
    mpfr_free_str(text);
    if (digits.starts_with('-')) {
        r.negative = true;
        digits.erase(0, 1);
    }
    r.digits = digits;
    r.e = e;
    Trim(r);
    return r;
}

// The value 0.digits x 10^e of a rounded text.
mpq_class Value(const Rounded& r)
{
    // The digits are read as an integer, so the exponent drops by their count: digits 34 with e =
    // 1 give 34 × 10^-1 = 3.4.
    const mpz_class digits(r.digits, 10);
    const mpq_class value = digits * TenToThe(r.e - static_cast<long>(r.digits.size()));
    return r.negative ? mpq_class(-value) : value;
}

Rounded RoundedOfText(const std::string& text)
{
    const std::optional<mpq_class> value = ParseDecimal(text);
    // The question mark keeps an unreadable text from equalling a genuine rounding, and the
    // failure message still shows it.
    return value ? RoundExactly(*value) : Rounded{false, "?" + text, 0};
}

// A value exact as a rational, or irrational (then only the MPFR value).
struct Quantity {
    // Where this is set, real holds the same value to 2048 bits, so real can be compared in both
    // cases. Rounding goes by the rational when there is one, since an exact tie can occur only
    // there.
    std::optional<mpq_class> rational;
    Real real;
    [[nodiscard]] Rounded Round() const { return rational ? RoundExactly(*rational) : RoundReal(real); }
};

Real ToReal(const mpq_class& q)
{
    Real r;
    mpfr_set_q(r.get(), q.get_mpq_t(), MPFR_RNDN);
    return r;
}

bool IsSquare(const mpq_class& q)
{
    // GMP's arithmetic keeps a rational in lowest terms, so it is a square just when its numerator
    // and denominator both are: 4/9 is, 2/9 is not.
    return q >= 0 && mpz_perfect_square_p(q.get_num_mpz_t()) != 0 && mpz_perfect_square_p(q.get_den_mpz_t()) != 0;
}

// For squares only, as IsSquare tells: GMP's integer sqrt drops the fraction, so the root of 2
// would come out as 1. The roots of coprime squares are coprime, so the pair needs no reducing.
mpq_class Root(const mpq_class& q) { return {sqrt(q.get_num()), sqrt(q.get_den())}; }

Quantity SquareRoot(const mpq_class& q)
{
    Quantity result;
    if (IsSquare(q)) {
        result.rational = Root(q);
    }
    // A negative q ends with no rational and a NaN real. Compute lets that happen for im when D >
    // 0, where there is no complex pair.
    result.real = ToReal(q);
    mpfr_sqrt(result.real.get(), result.real.get(), MPFR_RNDN);
    return result;
}

Quantity Exact(const mpq_class& q)
{
    Quantity result;
    result.rational = q;
    result.real = ToReal(q);
    return result;
}

// The quantities a solution names, from the coefficients as read.
struct Quantities {
    // x1 and x2 serve equations with two roots, x those with one; t is the right side of x² = t,
    // and re and im are the parts of a complex pair. What a case leaves unset has no rational and
    // a NaN real.
    mpq_class a, b, c, d;
    Quantity rootD, x1, x2, x, t, re, im;
};

// x₁ is (−b + √D)/(2a) of the equation as typed, whatever the sign of a,
// as the window names it.
Quantities Compute(const mpq_class& a, const mpq_class& b, const mpq_class& c)
{
    Quantities q{a, b, c, b * b - 4 * a * c, {}, {}, {}, {}, {}, {}, {}};
    if (a != 0) {
        q.t = Exact(-c / a);
        q.re = Exact(-b / (2 * a));
        // Dividing under the root keeps the imaginary part positive for either sign of a: for 1,
        // 2, 5 D is -16, and the root of 16/4 is 2, giving the pair -1 ± 2i.
        q.im = SquareRoot(-q.d / (4 * a * a));
        if (c == 0) {
            // x(ax + b) = 0: x₁ = 0 and x₂ = −b/a.
            q.x1 = Exact(0);
            q.x2 = Exact(-b / a);
            q.x = Exact(-b / a);  // the one root when b = 0 too
        } else if (q.d >= 0 && b == 0) {
            // x² = t: x₁ = √t, x₂ = −√t, whatever the sign of a.
            q.x1 = SquareRoot(q.t.rational.value());
            q.x2 = q.x1;
            mpfr_neg(q.x2.real.get(), q.x2.real.get(), MPFR_RNDN);
            if (q.x2.rational) {
                q.x2.rational = -*q.x2.rational;
            }
            q.rootD = SquareRoot(q.d);
        } else if (q.d >= 0) {
            q.rootD = SquareRoot(q.d);
            q.x = Exact(-b / (2 * a));
            if (q.rootD.rational) {
                // For -1, 2, 8: D = 36 and √D = 6, so x₁ = (-2 + 6)/(-2) = -2 and x₂ = (-2 -
                // 6)/(-2) = 4. x₁ need not be the larger root.
                q.x1 = Exact((-b + *q.rootD.rational) / (2 * a));
                q.x2 = Exact((-b - *q.rootD.rational) / (2 * a));
            } else {
                // q = -(b + sign(b) √D)/2 cancels nothing; the roots are q/a and c/q.
                Real s = q.rootD.real;
                Real bb = ToReal(b);
                if (b < 0) {
                    mpfr_neg(s.get(), s.get(), MPFR_RNDN);
                }
                mpfr_add(s.get(), s.get(), bb.get(), MPFR_RNDN);
                mpfr_div_si(s.get(), s.get(), -2, MPFR_RNDN);
                Real byA = s;
                Real aa = ToReal(a);
                mpfr_div(byA.get(), byA.get(), aa.get(), MPFR_RNDN);
                Real byQ = ToReal(c);
                mpfr_div(byQ.get(), byQ.get(), s.get(), MPFR_RNDN);
                // The sign of b decides which root s/a is. For 1, 200000000, -6, b is positive and
                // s is about -200000000.00000003: byA is x₂, and byQ = -6/s, about 3e-8, is x₁. s
                // cannot be 0, as b is not 0 here.
                q.x1.real = b < 0 ? byA : byQ;  // x₁ = (−b + √D)/(2a)
                q.x2.real = b < 0 ? byQ : byA;
            }
        }
    } else if (b != 0) {
        q.x = Exact(-c / b);
    }
    return q;
}

// An exact form the solution writes: a decimal, p/q, k√m, (p ± q√m)/r, with
// a leading "−" or "±" taken as "−" or "+".
std::optional<Quantity> Evaluate(std::string form)
{
    // The form is peeled from the outside in: denominator, brackets, the term before the radical,
    // sign, factor. "(−1 + 2√3)/5" gives divisor 5, p = -1, sign 1, factor 2 and m = 3.
    form = Ascii(form);
    if (const std::optional<mpq_class> value = ParseDecimal(form)) {
        return Exact(*value);
    }
    mpq_class divisor = 1;
    if (const std::size_t slash = form.rfind('/'); slash != std::string::npos) {
        const std::optional<mpq_class> r = ParseDecimal(form.substr(slash + 1));
        if (!r) {
            return std::nullopt;
        }
        divisor = *r;
        form = form.substr(0, slash);
        if (const std::optional<mpq_class> p = ParseDecimal(form)) {
            return Exact(*p / divisor);
        }
    }
    if (form.starts_with('(') && form.ends_with(')')) {
        form = form.substr(1, form.size() - 2);
    }
    mpq_class p = 0;
    int sign = 1;
    // The spaces in the operators keep a leading minus, of p or of the radical, from being taken
    // for a subtraction.
    for (const std::string op : {" + ", " - "}) {
        if (const std::size_t at = form.find(op); at != std::string::npos) {
            const std::optional<mpq_class> left = ParseDecimal(form.substr(0, at));
            if (!left) {
                return std::nullopt;
            }
            p = *left;
            sign = op == " + " ? 1 : -1;
            form = form.substr(at + 3);
            break;
        }
    }
    if (form.starts_with('-')) {
        sign = -sign;
        form.erase(0, 1);
    }
    const std::size_t radical = form.find("√");
    if (radical == std::string::npos) {
        return std::nullopt;
    }
    const std::string k = form.substr(0, radical);
    const std::optional<mpq_class> factor = k.empty() ? std::optional<mpq_class>(1) : ParseDecimal(k);
    const std::optional<mpq_class> m = ParseDecimal(form.substr(radical + std::string("√").size()));
    if (!factor || !m) {
        return std::nullopt;
    }
    Quantity root = SquareRoot(*m);
    Quantity result;
    Real pp = ToReal(p);
    Real f = ToReal(sign * *factor);
    Real r = ToReal(divisor);
    mpfr_mul(result.real.get(), root.real.get(), f.get(), MPFR_RNDN);
    mpfr_add(result.real.get(), result.real.get(), pp.get(), MPFR_RNDN);
    mpfr_div(result.real.get(), result.real.get(), r.get(), MPFR_RNDN);
    // When m is a square the value is rational after all, and Same can then compare it exactly.
    if (root.rational) {
        result.rational = (p + sign * *factor * *root.rational) / divisor;
    }
    return result;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size()) {
        parts.push_back(text.substr(from, at - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

// The "≈" claims of one line: which quantity, and the text after "≈".
struct Claim {
    const Quantity* quantity;
    std::string shown;
};

// Holds the text of one solution against q: Line takes each step in turn, Answer the last one
// again, and Failures gives the count. The quantities are kept by reference and must outlive the
// checker.
class Checker {
public:
    Checker(const Quantities& q, std::string equation) : q_(q), equation_(std::move(equation)) {}

    void Line(const std::string& line)
    {
        CheckNoRepeats(line);
        const std::size_t approx = line.find(" ≈ ");
        if (approx == std::string::npos) {
            return;
        }
        if (line.starts_with("x₁,₂ ≈ ")) {
            Complex(line.substr(std::string("x₁,₂ ≈ ").size()));
            return;
        }
        if (line.starts_with("Ответ: ")) {
            return;  // checked with the roots
        }
        const Quantity* quantity = Named(line);
        if (quantity == nullptr) {
            Fail("a \"≈\" of an unknown quantity", line);
            return;
        }
        // The value runs from the first "≈" to the next space: "x₁ = √2 ≈ 1.4142135623731." gives
        // the number with its full stop still on.
        std::string shown = line.substr(approx + std::string(" ≈ ").size());
        shown = shown.substr(0, shown.find(' '));
        if (shown.ends_with('.')) {
            shown.pop_back();  // the sentence's
        }
        Expect(*quantity, shown, line);
    }

    // Puts the exact roots and the solver's doubles in ascending order, as the line must list
    // them, and compares place by place. solution must hold a value; CheckClaims calls this only
    // when SolveEquation did not raise.
    void Answer(const std::string& line, const std::optional<Solution>& solution)
    {
        if (!line.starts_with("Ответ: ") || !line.ends_with(".")) {
            Fail("no answer line", line);
            return;
        }
        const std::string prefix = "Ответ: ";
        const std::string body = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (body == "x — любое число") {
            if (solution->equation != EquationKind::kIdentity) {
                Fail("every x, but not an identity", line);
            }
            return;
        }
        if (body == "корней нет") {
            if (solution->rootCount != 0 || solution->equation == EquationKind::kIdentity) {
                Fail("no roots, but SolveEquation found some", line);
            }
            return;
        }
        const std::vector<std::string> items = Split(body, "; ");
        if (items.size() != solution->rootCount) {
            Fail("not the number of roots SolveEquation found", line);
            return;
        }
        std::vector<double> roots(solution->roots.begin(), solution->roots.begin() + solution->rootCount);
        std::sort(roots.begin(), roots.end());
        // The exact roots in ascending order of their exact values.
        std::vector<const Quantity*> exact;
        if (items.size() == 2) {
            exact = {&q_.x1, &q_.x2};
            Real x1 = q_.x1.real;
            Real x2 = q_.x2.real;
            // Doubles cannot settle this order: in the first row of the edge test the roots are 1
            // and a number just above 1, and both round to the double 1.
            if (mpfr_cmp(x1.get(), x2.get()) > 0) {
                std::swap(exact[0], exact[1]);
            }
        } else {
            exact = {&q_.x};
        }
        std::vector<Real> shown;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].starts_with("≈ ")) {
                const std::string rounded = items[i].substr(std::string("≈ ").size());
                Expect(*exact[i], rounded, line);
                const std::optional<mpq_class> value = ParseDecimal(rounded);
                if (!value) {
                    Fail("an answer that is no decimal", line);
                    return;
                }
                shown.push_back(ToReal(*value));
                continue;
            }
            std::optional<Quantity> value = Evaluate(items[i]);
            if (!value) {
                Fail("an answer not read as an exact form", line);
                return;
            }
            if (!Same(*value, *exact[i])) {
                Fail("an answer that is not the exact root in its place", line);
            }
            Real v = value->real;
            // The exact root rounded to the nearest double must equal the solver's. Comparing with
            // != lets -0 pass for 0: for 8, 2.5e-324, 0 the root -b/a is about -3.1e-325 and
            // rounds to -0.
            if (mpfr_get_d(v.get(), MPFR_RNDN) != roots[i]) {
                Fail("an answer that is not the root SolveEquation found", line);
            }
            shown.push_back(v);
        }
        if (shown.size() == 2 && mpfr_cmp(shown[0].get(), shown[1].get()) >= 0) {
            Fail("an answer not in ascending order", line);
        }
    }

    [[nodiscard]] int Failures() const { return failures_; }

private:
    void Fail(const std::string& what, const std::string& line)
    {
        // ADD_FAILURE lets the check go on, so one equation can report several faults; the count
        // reaches the tests through CheckClaims.
        ++failures_;
        ADD_FAILURE() << equation_ << ": " << what << "\n  " << line;
    }

    // Two values equal: exactly when both are rational, else to far beyond
    // any digit shown.
    static bool Same(const Quantity& x, const Quantity& y)
    {
        if (x.rational && y.rational) {
            return *x.rational == *y.rational;
        }
        Real difference = x.real;
        Real other = y.real;
        mpfr_sub(difference.get(), difference.get(), other.get(), MPFR_RNDN);
        mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
        mpfr_abs(other.get(), other.get(), MPFR_RNDN);
        // The tolerance is relative, |y| times 2^-1000, which asks for agreement to about 300
        // digits whether the roots lie near 1e-200 or 1e200.
        mpfr_mul_2si(other.get(), other.get(), -1000, MPFR_RNDN);
        return mpfr_cmp(difference.get(), other.get()) <= 0;
    }

    // `shown` is the quantity rounded to 15 digits: the rounded value
    // itself, not a longer text that rounds to it.
    void Expect(const Quantity& quantity, const std::string& shown, const std::string& line)
    {
        const Rounded expected = quantity.Round();
        const Rounded got = RoundedOfText(shown);
        const std::optional<mpq_class> value = ParseDecimal(shown);
        // The last test catches extra digits: 0.33333333333333333 rounds to the same 15 digits as
        // 1/3 but is not equal to them. The order matters, as Value cannot read digits marked with
        // "?"; such a text already differs at the first test.
        if (expected != got || !value || *value != Value(got)) {
            std::ostringstream out;
            out << "shows " << got << " for " << expected;
            Fail(out.str(), line);
        }
    }

    [[nodiscard]] const Quantity* Named(const std::string& line) const
    {
        if (line.starts_with("D₁ ")) {
            return &d1Quantity_;
        }
        // This has to be asked before the shorter prefix "√D", with which a line about √D₁ also
        // begins.
        if (line.starts_with("√D₁ ")) {
            return &rootD1_;
        }
        if (line.starts_with("D = ") || line.starts_with("D ≈ ")) {
            return &dQuantity_;
        }
        if (line.starts_with("√D")) {
            return &q_.rootD;
        }
        if (line.starts_with("x₁ ")) {
            return &q_.x1;
        }
        if (line.starts_with("x₂ ")) {
            return &q_.x2;
        }
        if (line.starts_with("x ")) {
            return &q_.x;
        }
        if (line.starts_with("b = 0: неполное") || line.starts_with("x² ")) {
            return &q_.t;
        }
        return nullptr;
    }

    void Complex(std::string pair)
    {
        const std::string line = "x₁,₂ ≈ " + pair;
        // A pair written without a real part is checked as having 0 there, so leaving out a real
        // part that is not 0 is a fault.
        std::string re = "0";
        if (const std::size_t at = pair.find(" ± "); at != std::string::npos) {
            re = pair.substr(0, at);
            pair = pair.substr(at + std::string(" ± ").size());
        } else if (pair.starts_with("±")) {
            pair = pair.substr(std::string("±").size());
        }
        std::string im = pair;
        if (im.starts_with("i·")) {
            im = im.substr(std::string("i·").size());
        } else if (im.ends_with("i")) {
            im.pop_back();
        }
        // Only decimal parts are compared: in "1 ± 2.5i" both are. A part in another form is
        // passed over if the other is a decimal; a line with neither is a fault.
        if (ParseDecimal(re)) {
            Expect(q_.re, re, line);
        }
        if (ParseDecimal(im)) {
            Expect(q_.im, im, line);
        } else if (ParseDecimal(re)) {
            return;  // an exact imaginary part, checked with the line before
        } else {
            Fail("a complex pair not read", line);
        }
    }

    // No value twice in a row ("5/3 = 5/3"), no equation twice ("x² = 0,
    // откуда x² = 0") and no division by 1.
    void CheckNoRepeats(const std::string& line)
    {
        std::vector<std::string> clauses;
        for (const std::string& byComma : Split(line, ", ")) {
            for (const std::string& bySemicolon : Split(byComma, "; ")) {
                for (std::string clause : Split(bySemicolon, ": ")) {
                    // Leading words ("то есть", "откуда") do not count.
                    while (!clause.empty() && static_cast<unsigned char>(clause[0]) >= 0xD0 &&
                           clause.find(' ') != std::string::npos) {
                        // Cuts one word at a time: "откуда x² = 0" becomes "x² = 0" and can match
                        // an earlier clause. The loop must test for a space, since without one
                        // this would erase nothing and never end.
                        clause.erase(0, clause.find(' ') + 1);
                    }
                    if (clause.ends_with(".")) {
                        clause.pop_back();
                    }
                    clauses.push_back(clause);
                }
            }
        }
        for (std::size_t i = 0; i < clauses.size(); ++i) {
            if (clauses[i].find(" = ") != std::string::npos &&
                std::find(clauses.begin(), clauses.begin() + static_cast<long>(i), clauses[i]) !=
                    clauses.begin() + static_cast<long>(i)) {
                Fail("an equation written twice", line);
            }
            // The chain is cut at both signs, so "5/3 = 5/3 ≈ 1.67" gives 5/3, 5/3 and 1.67, and
            // the first two are found equal.
            std::vector<std::string> values;
            for (const std::string& exact : Split(clauses[i], " = ")) {
                for (const std::string& value : Split(exact, " ≈ ")) {
                    values.push_back(value);
                }
            }
            // "0 = 0" is the identity itself.
            for (std::size_t j = 1; j < values.size() && clauses[i] != "0 = 0"; ++j) {
                if (values[j] == values[j - 1]) {
                    Fail("a value written twice in a row", line);
                }
            }
        }
        for (std::size_t at = 0; (at = line.find("/1", at)) != std::string::npos; ++at) {
            // What follows "/1" tells a divisor of 1 from a longer number: "/10" and "/1.5" go on
            // with a digit or ".5", while a full stop counts only at the end of the line or before
            // a space.
            const std::string after = line.substr(at + 2, 2);
            if (after.empty() || after[0] == ' ' || after[0] == ')' || after[0] == ';' || after == "." ||
                after == ". ") {
                Fail("a division by 1", line);
            }
        }
        // The true minus in the mathematics: "-" only inside a quoted text.
        std::string outside;
        int depth = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Each quote mark takes two bytes. The second byte of a closing one still lands in
            // outside, which does no harm, as only "-" is looked for there.
            if (line.compare(i, 2, "«") == 0) {
                ++depth;
            } else if (line.compare(i, 2, "»") == 0) {
                --depth;
            } else if (depth == 0) {
                outside += line[i];
            }
        }
        if (outside.find('-') != std::string::npos) {
            Fail("a hyphen for a minus", line);
        }
    }

    // Has to stay ahead of the quantities below: members are initialised in the order of their
    // declarations, and those initialisers read q_.
    const Quantities& q_;
    std::string equation_;
    Quantity dQuantity_ = Exact(q_.d);
    Quantity d1Quantity_ = Exact(q_.d / 4);  // D₁ = k² − ac = D/4
    // A negative D leaves the Quantity unset; its NaN rounds to a text that no decimal can match,
    // so a "≈" claimed for √D₁ then fails.
    Quantity rootD1_ = q_.d >= 0 ? SquareRoot(q_.d / 4) : Quantity{};
    int failures_ = 0;
};

// A coefficient: a piece people type, or a random decimal.
std::string RandomCoefficient(std::mt19937_64& random)
{
    static const std::vector<std::string> pieces = {"0",      "1",     "-1",    "2",     "-3.4",   "2.89",  "0.1",
                                                    "1e-400", "7",     "-12.5", "1e200", "3e-200", "1e300", "0.25",
                                                    "-0",     "1e-20", "6",     "-9",    "0.3",    "-0.71", "0.123"};
    if (random() % 3 == 0) {
        return pieces[random() % pieces.size()];
    }
    // A whole number from -20 to 20. The cast comes before the subtraction because the generator's
    // numbers are unsigned and would wrap below 0.
    const long integer = static_cast<long>(random() % 41) - 20;
    std::string text = std::to_string(integer);
    if (random() % 2 == 0) {
        text += "." + std::to_string(random() % 1000);
    }
    if (random() % 8 == 0) {
        text += "e" + std::to_string(static_cast<long>(random() % 61) - 30);
    }
    return text;
}

// Checks every claim of the solution of one equation; the number of faults
// found.
int CheckClaims(const std::string& a, const std::string& b, const std::string& c)
{
    DiscardedView view;
    std::optional<Solution> solution;
    bool raised = false;
    try {
        solution = SolveEquation(a, b, c, view);
    } catch (const Exception&) {
        raised = true;
    }
    const WorkedSolution worked = WorkOutSolution(a, b, c);
    const std::string equation = "a=\"" + a + "\" b=\"" + b + "\" c=\"" + c + "\"";
    // SolveEquation raising and the worked solution being marked failed must go together. When
    // both happen, the steps written are still checked below and only the answer is passed over.
    if (raised != worked.failed) {
        ADD_FAILURE() << equation << ": SolveEquation raised " << raised;
        return 1;
    }
    // The coefficients as read: a text that underflows is 0.
    const auto read = [](const std::string& text) {
        const mpq_class value = *ParseDecimal(text);
        // strtod serves only to find the zeros: "1e-400" becomes 0, while "0.1" stays exactly 1/10
        // and not the nearest double. "2.5e-324" rounds up to the smallest double, so it keeps its
        // exact value too.
        return std::strtod(text.c_str(), nullptr) == 0 ? mpq_class(0) : value;
    };
    const Quantities quantities = Compute(read(a), read(b), read(c));
    Checker checker(quantities, equation);
    for (const SolutionStep& step : worked.steps) {
        checker.Line(step.text);
    }
    if (!raised) {
        if (worked.steps.empty() || worked.steps.back().kind != StepKind::kFinalAnswer) {
            ADD_FAILURE() << equation << ": no answer at the end";
            return 1;
        }
        checker.Answer(worked.steps.back().text, solution);
    }
    return checker.Failures();
}

TEST(WorkedSolutionClaims, EveryApproximationIsRoundedExactlyAndTheAnswerIsTheSolversRoots)
{
    // The coefficients are written with a point and ParseDecimal knows no other separator, so this
    // locale has to be in force while the equations are solved.
    const testing::ScopedNumericLocale locale(testing::kPointLocale);
    std::mt19937_64 random(20261225);
    int failures = 0;
    // Stops once five faults are counted, so that one broken rule does not flood the log with
    // thousands of messages.
    for (int i = 0; i < 4000 && failures < 5; ++i) {
        // Drawn in separate statements, because C++ does not fix the order in which function
        // arguments are evaluated, and the same seed could then give other equations.
        const std::string a = RandomCoefficient(random);
        const std::string b = RandomCoefficient(random);
        const std::string c = RandomCoefficient(random);
        failures += CheckClaims(a, b, c);
    }
    EXPECT_EQ(failures, 0);
}

// Equations a random draw seldom meets: roots equal as doubles or one of
// them -0 (the order by exact values), a real part of 16 digits (the
// rounding of the complex pair), a negative a (the equation multiplied by
// -1, the roots named as in the window).
TEST(WorkedSolutionClaims, EdgesOfOrderAndRounding)
{
    const testing::ScopedNumericLocale locale(testing::kPointLocale);
    // Strings, not doubles, because several rows depend on digits a double cannot hold. In the
    // fourth the real part is 1 + 5e-15, an exact tie at 15 digits that must be shown as 1.
    const char* const rows[][3] = {
        {"1", "-2.00000000000000000001", "1.00000000000000000001"},
        {"8", "2.5e-324", "0"},
        {"-8", "2.5e-324", "0"},
        {"1", "-2.00000000000001", "5"},
        {"-0.1", "0.3333333333333333", "-2"},
        {"-1", "2", "8"},
        {"-9", "6", "6"},
        {"0.5", "-1", "-1.5"},
        {"1", "200000000", "-6"},
    };
    for (const auto& [a, b, c] : rows) {
        EXPECT_EQ(CheckClaims(a, b, c), 0) << a << " " << b << " " << c;
    }
}

}  // namespace
}  // namespace quadroots::solver
