#include "solver/worked_solution.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "solver/complex_roots.h"
#include "solver/decimal_value.h"
#include "solver/exact_number_text.h"
#include "solver/failures.h"
#include "solver/final_period.h"
#include "solver/format_number.h"
#include "solver/integer_coefficients.h"
#include "solver/nearest_roots.h"
#include "solver/number_settings.h"
#include "solver/parse_number.h"
#include "solver/square_root_form.h"

namespace quadroots::solver {
namespace {

// Numbers are written as the fields read them ("-3.4"); the operations of a
// formula with the mathematical signs.
constexpr std::string_view kMinus = "\u2212";  // −
constexpr std::string_view kPlusMinus = "±";

std::string Relation(bool exact) { return exact ? " = " : " ≈ "; }

// A number inside a formula: in parentheses when a sign, an exponent or a
// fraction bar would otherwise read as part of the formula: (-3)², 4 · 1 · (-2).
std::string Operand(const std::string& number)
{
    const bool plain = !number.starts_with('-') && number.find_first_of("E/") == std::string::npos;
    return plain ? number : "(" + number + ")";
}

// A coefficient text as the solution quotes it: whole when short, else its
// first 40 bytes (whole characters) and "…", for a pasted text may be
// megabytes long; the error box shows it whole.
constexpr std::size_t kQuotedBytes = 40;

std::string Quoted(std::string_view text)
{
    if (text.size() <= kQuotedBytes) {
        return "«" + std::string(text) + "»";
    }
    std::size_t end = kQuotedBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;  // not inside a character
    }
    return "«" + std::string(text.substr(0, end)) + "…»";
}

std::string LargestDouble() { return FormatNumber(std::numeric_limits<double>::max()); }

std::string OverflowStep(std::string_view what)
{
    return std::string(what) + " по модулю больше наибольшего числа double (" + LargestDouble() +
           "): программа сообщает «" + WithFinalPeriod(kOverflowMessage) + "»";
}

// One coefficient as read: its text, exact value and double.
struct Coefficient {
    std::string_view name;
    std::string_view text;
    DecimalValue exact;
    double value = 0;
    mpz_class integer;   // value = integer x 10^scale, scale common to the three
    NumberText written;  // the exact value

    [[nodiscard]] bool CountsAsZero() const { return value == 0; }
};

// sign x |coefficient| x suffix, as a term of a polynomial: "x²", "- 3.4x",
// "+ 2.89"; the coefficient 1 is left out before a letter, and one in
// scientific form stands apart from it (1E-5·x²).
void AppendTerm(std::string& text, const Coefficient& coefficient, std::string_view suffix)
{
    const bool negative = coefficient.integer < 0;
    std::string magnitude = negative ? coefficient.written.text.substr(1) : coefficient.written.text;
    if (text.empty()) {
        text += negative ? kMinus : "";
    } else {
        text += negative ? " " + std::string(kMinus) + " " : " + ";
    }
    if (magnitude == "1" && !suffix.empty()) {
        magnitude.clear();
    } else if (!suffix.empty() && magnitude.find('E') != std::string::npos) {
        magnitude += "·";
    }
    text += magnitude;
    text += suffix;
}

// The polynomial of the given terms, zero ones left out: "2x − 4".
std::string Polynomial(std::initializer_list<std::pair<const Coefficient*, std::string_view>> terms)
{
    std::string text;
    for (const auto& [coefficient, suffix] : terms) {
        if (coefficient->integer != 0) {
            AppendTerm(text, *coefficient, suffix);
        }
    }
    return text.empty() ? "0" : text;
}

// (p ± q√m)/r, with the sign `op` ("±", "+" or "−"), the parts left out
// that school leaves out: q = 1, r = 1, p = 0. The result of
// ReducedSurd, so r > 0 and q > 0.
std::string SurdText(const mpz_class& p, std::string_view op, const mpz_class& q, const mpz_class& m,
                     const mpz_class& r)
{
    const std::string radical = (q == 1 ? "" : q.get_str()) + "√" + m.get_str();
    std::string body;
    if (p == 0) {
        body = (op == "+" ? "" : std::string(op)) + radical;
        return r == 1 ? body : body + "/" + r.get_str();
    }
    body = p.get_str() + " " + std::string(op) + " " + radical;
    return r == 1 ? body : "(" + body + ")/" + r.get_str();
}

// The roots (P ± K√M)/R of a real quadratic, reduced by the common divisor
// and with R made positive (which swaps which sign gives x₁).
struct ReducedSurd {
    mpz_class p;
    mpz_class q;
    mpz_class m;
    mpz_class r;
    bool swapped = false;  // x₁ = (p − q√m)/r

    [[nodiscard]] bool Short() const
    {
        return DigitCount(p) + DigitCount(q) + DigitCount(m) + DigitCount(r) <= kExactDigits;
    }
};

ReducedSurd Reduce(const mpz_class& p, const mpz_class& k, const mpz_class& m, const mpz_class& r)
{
    mpz_class g = gcd(gcd(p, k), r);
    ReducedSurd reduced{p / g, k / g, m, r / g};
    if (reduced.r < 0) {
        reduced.p = -reduced.p;
        reduced.r = -reduced.r;
        reduced.swapped = true;
    }
    return reduced;
}

// "x₁ = exact ≈ shown": the exact form (when there is one) and the decimal
// the window shows, once when they read the same.
std::string RootStep(std::string_view name, const std::optional<std::string>& exact, double value)
{
    const std::string shown = FormatNumber(value);
    std::string text(name);
    if (!exact) {
        return text + " ≈ " + shown;
    }
    if (*exact == shown) {
        return text + " = " + shown;
    }
    return text + " = " + *exact + " ≈ " + shown;
}

std::optional<std::string> ExactRational(mpq_class value)
{
    NumberText text = RationalText(std::move(value));
    if (!text.exact) {
        return std::nullopt;
    }
    return std::move(text.text);
}

// The imaginary part as a factor of i: "2i", "0.5i", "i" for 1, and
// "i·√3/2", "i·1/3", "i·1E-20" where the number would blur into the i.
std::string ImaginaryText(const std::string& magnitude)
{
    if (magnitude == "1") {
        return "i";
    }
    if (magnitude.find_first_of("E/√") == std::string::npos) {
        return magnitude + "i";
    }
    return "i·" + magnitude;
}

// "re ± im", the real part left out when it is 0.
std::string ComplexText(const std::string& re, const std::string& im)
{
    return (re == "0" ? std::string(kPlusMinus) : re + " " + std::string(kPlusMinus) + " ") + ImaginaryText(im);
}

class SolutionWriter {
public:
    SolutionWriter(std::string_view aText, std::string_view bText, std::string_view cText)
    {
        a_.name = "a";
        a_.text = aText;
        b_.name = "b";
        b_.text = bText;
        c_.name = "c";
        c_.text = cText;
    }

    WorkedSolution Write()
    {
        for (const Coefficient* coefficient : {&a_, &b_, &c_}) {
            if (coefficient->text.empty()) {
                Add(StepKind::kFailure, "Коэффициент " + std::string(coefficient->name) +
                                            " не введён: программа просит «введите значение " +
                                            std::string(coefficient->name) + "».");
                return std::move(solution_);
            }
        }
        for (Coefficient* coefficient : {&a_, &b_, &c_}) {
            if (!Read(*coefficient)) {
                solution_.failed = true;
                return std::move(solution_);
            }
        }
        Scale();
        WriteEquation();
        try {
            WriteCase();
        } catch (const EOverflow&) {
            solution_.failed = true;
        }
        return std::move(solution_);
    }

private:
    void Add(StepKind kind, std::string text) { solution_.steps.push_back({kind, std::move(text)}); }

    // ParseNumber as SolveEquation calls it; a failure becomes the step
    // that ends the solution.
    bool Read(Coefficient& coefficient)
    {
        const std::string quoted = Quoted(coefficient.text);
        const std::string name(coefficient.name);
        try {
            coefficient.value = ParseNumber(coefficient.text, coefficient.exact);
            return true;
        } catch (const EConvertError& failure) {
            std::string step = "Коэффициент " + name + ": текст " + quoted +
                               " не читается как число; программа сообщает «" +
                               WithFinalPeriod(coefficient.text.size() <= kQuotedBytes ? failure.Message()
                                                                                       : ConvertErrorMessage("…")) +
                               "»";
            // The usual slip: the separator of another locale.
            const std::string_view separator = DecimalSeparator();
            for (const std::string_view other : {".", ","}) {
                if (other != separator && coefficient.text.find(other) != std::string_view::npos) {
                    step += " Дробную часть отделяйте знаком «" + std::string(separator) + "».";
                    break;
                }
            }
            Add(StepKind::kFailure, std::move(step));
        } catch (const EOverflow&) {
            Add(StepKind::kFailure, OverflowStep("Коэффициент " + name + " = " + quoted));
        }
        return false;
    }

    void Scale()
    {
        const std::array<const DecimalValue*, 3> values{&a_.exact, &b_.exact, &c_.exact};
        std::array<mpz_class, 3> integers;
        ScaleToIntegers(values, integers);
        scale_ = LeastScale(values);
        if (scale_ == std::numeric_limits<std::int64_t>::max()) {
            scale_ = 0;  // all three zero
        }
        const std::array<Coefficient*, 3> coefficients{&a_, &b_, &c_};
        for (std::size_t i = 0; i < coefficients.size(); ++i) {
            coefficients[i]->integer = integers[i];
            coefficients[i]->written = Scaled(integers[i]);
        }
    }

    // ", то есть <formula>" with the coefficient put in, when it is written
    // exactly.
    static std::string Namely(const Coefficient& coefficient, const std::string& formula)
    {
        return coefficient.written.exact ? ", то есть " + formula : "";
    }

    [[nodiscard]] bool AllWrittenExactly() const { return a_.written.exact && b_.written.exact && c_.written.exact; }

    // The number integer x 10^scale, written.
    [[nodiscard]] NumberText Scaled(const mpz_class& integer, long factor = 1) const
    {
        return DecimalText(integer, factor * static_cast<long>(scale_));
    }

    void WriteEquation()
    {
        if (AllWrittenExactly()) {
            Add(StepKind::kEquation, "Уравнение: " + Polynomial({{&a_, "x²"}, {&b_, "x"}, {&c_, ""}}) + " = 0");
        } else {
            Add(StepKind::kEquation, "Уравнение: ax² + bx + c = 0");
        }
        std::string list;
        for (const Coefficient* coefficient : {&a_, &b_, &c_}) {
            list += list.empty() ? "" : ", ";
            list += std::string(coefficient->name) + Relation(coefficient->written.exact) + coefficient->written.text;
            // How a text was read, when it was typed otherwise ("+3", "1e3").
            std::string_view typed = coefficient->text;
            typed.remove_prefix(std::min(typed.find_first_not_of(' '), typed.size()));
            typed.remove_suffix(typed.size() - (typed.find_last_not_of(' ') + 1));
            if (typed != coefficient->written.text && typed.size() <= kQuotedBytes) {
                list += " (введено «" + std::string(typed) + "»)";
            }
        }
        Add(StepKind::kEquation, std::move(list));
        for (const Coefficient* coefficient : {&a_, &b_, &c_}) {
            if (coefficient->CountsAsZero() && coefficient->integer != 0) {
                Add(StepKind::kNote, std::string(coefficient->name) + " = " + coefficient->written.text +
                                         " по модулю меньше наименьшего числа double (" +
                                         FormatNumber(std::numeric_limits<double>::denorm_min()) +
                                         ") и читается как 0: программа решает уравнение с " +
                                         std::string(coefficient->name) + " = 0.");
            }
        }
    }

    // The eight cases of SolveEquation, in its order, decided by the doubles.
    void WriteCase()
    {
        const bool aZero = a_.CountsAsZero();
        const bool bZero = b_.CountsAsZero();
        const bool cZero = c_.CountsAsZero();
        if (cZero && aZero && bZero) {
            Add(StepKind::kWorking, "a = 0, b = 0, c = 0: уравнение принимает вид 0 = 0 и не содержит x.");
            Add(StepKind::kAnswer, "Уравнение не существует.");
        } else if (cZero && aZero) {
            Add(StepKind::kWorking,
                "a = 0 и c = 0: уравнение принимает вид bx = 0" + Namely(b_, Polynomial({{&b_, "x"}}) + " = 0") + ".");
            Add(StepKind::kAnswer, "x = 0");
        } else if (cZero && bZero) {
            Add(StepKind::kWorking, "b = 0 и c = 0: уравнение принимает вид ax² = 0" +
                                        Namely(a_, Polynomial({{&a_, "x²"}}) + " = 0") + ", откуда x² = 0.");
            Add(StepKind::kAnswer, "x = 0");
        } else if (aZero && bZero) {
            Add(StepKind::kWorking, "a = 0 и b = 0: уравнение принимает вид c = 0" +
                                        Namely(c_, c_.written.text + " = 0") + ", а это неверно ни при каком x.");
            Add(StepKind::kAnswer, "Корней нет.");
        } else if (aZero) {
            WriteLinear();
        } else if (bZero) {
            WriteWithoutB();
        } else if (!cZero) {
            WriteFull();
        } else {
            WriteWithoutC();
        }
    }

    // Case 5: b x + c = 0.
    void WriteLinear()
    {
        std::string working = "a = 0: уравнение линейное, bx + c = 0";
        if (b_.written.exact && c_.written.exact) {
            working += ", то есть " + Polynomial({{&b_, "x"}, {&c_, ""}}) + " = 0";
        }
        Add(StepKind::kWorking, working + ".");
        std::string formula = "x = −c/b";
        const NumberText minusC = Scaled(-c_.integer);
        if (minusC.exact && b_.written.exact) {
            formula += " = " + minusC.text + "/" + Operand(b_.written.text);
        }
        Add(StepKind::kWorking, std::move(formula));
        const std::optional<std::string> exact = ExactRational(mpq_class(-c_.integer, b_.integer));
        WriteRootOrOverflow("x", exact, [&] { return NearestLinearRoot(b_.exact, c_.exact); });
    }

    // Case 6: a x² + c = 0, x² = -c/a.
    void WriteWithoutB()
    {
        const mpq_class t(-c_.integer, a_.integer);
        std::string working = "b = 0: неполное уравнение ax² + c = 0, x² = −c/a";
        const NumberText minusC = Scaled(-c_.integer);
        if (minusC.exact && a_.written.exact) {
            working += " = " + minusC.text + "/" + Operand(a_.written.text);
        }
        const NumberText tText = RationalText(t);
        Add(StepKind::kWorking, working + Relation(tText.exact) + tText.text);
        const mpz_class minusD = 4 * a_.integer * c_.integer;  // -D = 4ac, D = -4ac
        if (minusD > 0) {
            Add(StepKind::kAnswer, "x² < 0: действительных корней нет.");
            WriteComplex("x₁,₂ = ±i·√(c/a)", minusD);
            return;
        }
        // x = ±√(-4ac)/(2|a|), with the scale's powers of ten cancelling.
        const std::optional<SquareRootForm> root = SimplestSquareRoot(-minusD);
        std::optional<std::string> x1;
        std::optional<std::string> x2;
        std::string formula = "x₁,₂ = ±√(−c/a)";
        if (root) {
            const ReducedSurd reduced = Reduce(0, root->k, root->m, 2 * abs(a_.integer));
            if (reduced.m == 1) {
                x1 = ExactRational(mpq_class(reduced.q, reduced.r));
                x2 = ExactRational(mpq_class(-reduced.q, reduced.r));
                if (x1) {
                    formula += " = ±" + *x1;
                }
            } else if (reduced.Short()) {
                x1 = SurdText(0, "+", reduced.q, reduced.m, reduced.r);
                x2 = SurdText(0, kMinus, reduced.q, reduced.m, reduced.r);
                formula += " = " + SurdText(0, kPlusMinus, reduced.q, reduced.m, reduced.r);
            }
        }
        Add(StepKind::kWorking, std::move(formula));
        WriteRootsOrOverflow(x1, x2, [&] {
            const QuadraticRoots roots = NearestQuadraticRoots(a_.exact, DecimalValue{}, c_.exact);
            return std::pair{std::fabs(roots.x1), -std::fabs(roots.x1)};
        });
    }

    // Case 7: the discriminant.
    void WriteFull()
    {
        const mpz_class bSquared = b_.integer * b_.integer;
        const mpz_class fourAC = 4 * a_.integer * c_.integer;
        const mpz_class d = bSquared - fourAC;
        std::string formula = "D = b² − 4ac";
        if (AllWrittenExactly()) {
            formula += " = " + Operand(b_.written.text) + "² − 4 · " + Operand(a_.written.text) + " · " +
                       Operand(c_.written.text);
        }
        Add(StepKind::kWorking, std::move(formula));
        const NumberText dText = Scaled(d, 2);
        const NumberText bSquaredText = Scaled(bSquared, 2);
        const NumberText fourACText = Scaled(abs(fourAC), 2);
        std::string value = "D";
        if (bSquaredText.exact && fourACText.exact) {
            value +=
                " = " + bSquaredText.text + (fourAC < 0 ? " + " : " " + std::string(kMinus) + " ") + fourACText.text;
        }
        Add(StepKind::kWorking, value + Relation(dText.exact) + dText.text);

        if (d > 0) {
            WriteTwoRoots(d);
        } else if (d == 0) {
            Add(StepKind::kWorking, "D = 0: уравнение имеет один корень.");
            std::string root = "x = −b/(2a)";
            const NumberText minusB = Scaled(-b_.integer);
            const NumberText twoA = Scaled(2 * a_.integer);
            if (minusB.exact && twoA.exact) {
                root += " = " + minusB.text + "/" + Operand(twoA.text);
            }
            Add(StepKind::kWorking, std::move(root));
            const std::optional<std::string> exact = ExactRational(mpq_class(-b_.integer, 2 * a_.integer));
            WriteRootOrOverflow("x", exact, [&] { return NearestQuadraticRoots(a_.exact, b_.exact, c_.exact).x1; });
        } else {
            Add(StepKind::kAnswer, "D < 0: действительных корней нет.");
            WriteComplex("x₁,₂ = −b/(2a) ± i·√(−D)/(2|a|)", -d);
        }
    }

    void WriteTwoRoots(const mpz_class& d)
    {
        Add(StepKind::kWorking, "D > 0: уравнение имеет два корня.");
        const std::optional<SquareRootForm> root = SimplestSquareRoot(d);
        // sqrt(D) = sqrt(d 10^(2 scale)) = k 10^scale √m.
        std::optional<std::string> rootText;  // exact, for the formula
        if (root && root->m == 1) {
            const NumberText k = Scaled(root->k);
            Add(StepKind::kWorking, "√D" + Relation(k.exact) + k.text);
            if (k.exact) {
                rootText = k.text;
            }
        } else {
            const std::string rounded = RoundedSquareRootText(d, static_cast<long>(scale_));
            std::string line = "√D";
            if (root && DigitCount(root->k) + DigitCount(root->m) <= kExactDigits) {
                const NumberText k = Scaled(root->k);
                if (k.exact) {
                    rootText = (k.text == "1" ? "" : k.text + (k.text.find('E') != std::string::npos ? "·" : "")) +
                               "√" + root->m.get_str();
                    line += " = " + *rootText;
                }
            }
            Add(StepKind::kWorking, line + " ≈ " + rounded);
        }

        std::string formula = "x₁,₂ = (−b ± √D)/(2a)";
        const NumberText minusB = Scaled(-b_.integer);
        const NumberText twoA = Scaled(2 * a_.integer);
        std::string substituted;
        if (rootText && minusB.exact && twoA.exact) {
            substituted = "(" + minusB.text + " ± " + *rootText + ")/" + Operand(twoA.text);
            formula += " = " + substituted;
        }
        // x = (-B ± k√m)/(2A): the powers of ten cancel.
        std::optional<std::string> x1;
        std::optional<std::string> x2;
        if (root) {
            const ReducedSurd reduced = Reduce(-b_.integer, root->k, root->m, 2 * a_.integer);
            if (reduced.m == 1) {
                const mpz_class sum = reduced.p + reduced.q;
                const mpz_class difference = reduced.p - reduced.q;
                const mpz_class& plus = reduced.swapped ? difference : sum;
                const mpz_class& minus = reduced.swapped ? sum : difference;
                x1 = ExactRational(mpq_class(plus, reduced.r));
                x2 = ExactRational(mpq_class(minus, reduced.r));
            } else if (reduced.Short()) {
                const std::string simplest = SurdText(reduced.p, kPlusMinus, reduced.q, reduced.m, reduced.r);
                if (simplest != substituted) {
                    formula += " = " + simplest;
                }
                x1 = SurdText(reduced.p, reduced.swapped ? kMinus : "+", reduced.q, reduced.m, reduced.r);
                x2 = SurdText(reduced.p, reduced.swapped ? "+" : kMinus, reduced.q, reduced.m, reduced.r);
            }
        }
        Add(StepKind::kWorking, std::move(formula));
        WriteRootsOrOverflow(x1, x2, [&] {
            const QuadraticRoots roots = NearestQuadraticRoots(a_.exact, b_.exact, c_.exact);
            return std::pair{roots.x1, roots.x2};
        });
    }

    // Case 8: x (a x + b) = 0.
    void WriteWithoutC()
    {
        std::string working = "c = 0: неполное уравнение ax² + bx = 0, x(ax + b) = 0";
        if (a_.written.exact && b_.written.exact) {
            working += ", то есть x(" + Polynomial({{&a_, "x"}, {&b_, ""}}) + ") = 0";
        }
        Add(StepKind::kWorking, working + ".");
        std::string formula = "x₁ = 0 или ax + b = 0, x₂ = −b/a";
        const NumberText minusB = Scaled(-b_.integer);
        if (minusB.exact && a_.written.exact) {
            formula += " = " + minusB.text + "/" + Operand(a_.written.text);
        }
        Add(StepKind::kWorking, std::move(formula));
        const std::optional<std::string> exact = ExactRational(mpq_class(-b_.integer, a_.integer));
        double x2 = 0;
        try {
            x2 = NearestLinearRoot(a_.exact, b_.exact);
        } catch (const EOverflow&) {
            Add(StepKind::kFailure, OverflowStep(exact ? "x₂ = " + *exact : "x₂"));
            throw;
        }
        Add(StepKind::kAnswer, "x₁ = 0");
        Add(StepKind::kAnswer, RootStep("x₂", exact, x2));
    }

    template <typename Nearest>
    void WriteRootOrOverflow(std::string_view name, const std::optional<std::string>& exact, Nearest nearest)
    {
        double root = 0;
        try {
            root = nearest();
        } catch (const EOverflow&) {
            Add(StepKind::kFailure, OverflowStep(exact ? std::string(name) + " = " + *exact : std::string(name)));
            throw;
        }
        Add(StepKind::kAnswer, RootStep(name, exact, root));
    }

    // Both roots of the window; when one is beyond the double range, the one
    // larger in magnitude is, x₁ for b < 0 (then -b and +√D add up).
    template <typename Nearest>
    void WriteRootsOrOverflow(const std::optional<std::string>& x1, const std::optional<std::string>& x2,
                              Nearest nearest)
    {
        std::pair<double, double> roots;
        try {
            roots = nearest();
        } catch (const EOverflow&) {
            const bool first = b_.integer <= 0;
            const std::optional<std::string>& exact = first ? x1 : x2;
            const std::string name = first ? "x₁" : "x₂";
            Add(StepKind::kFailure, OverflowStep(exact ? name + " = " + *exact : name));
            throw;
        }
        Add(StepKind::kAnswer, RootStep("x₁", x1, roots.first));
        Add(StepKind::kAnswer, RootStep("x₂", x2, roots.second));
    }

    // D < 0: re ± i·im with re = -b/(2a), im = √(-D)/(2|a|) = k√m/(2|A|).
    void WriteComplex(std::string formula, const mpz_class& minusD)
    {
        std::optional<std::string> re = ExactRational(mpq_class(-b_.integer, 2 * a_.integer));
        std::optional<std::string> im;
        if (const std::optional<SquareRootForm> root = SimplestSquareRoot(minusD)) {
            const ReducedSurd reduced = Reduce(0, root->k, root->m, 2 * abs(a_.integer));
            if (reduced.m == 1) {
                im = ExactRational(mpq_class(reduced.q, reduced.r));
            } else if (reduced.Short()) {
                im = SurdText(0, "+", reduced.q, reduced.m, reduced.r);
            }
        }
        std::optional<std::string> exact;
        if (re && im) {
            exact = ComplexText(*re, *im);
            formula += " = " + *exact;
        }
        Add(StepKind::kComplex, "В комплексных числах: " + formula);
        const std::optional<ComplexPair> pair = ExactComplexRoots(a_.integer, b_.integer, c_.integer);
        if (!pair) {
            Add(StepKind::kComplex,
                "Часть комплексного корня по модулю больше наибольшего числа double (" + LargestDouble() + ").");
            return;
        }
        const std::string shown = ComplexText(FormatNumber(pair->re), FormatNumber(pair->im));
        if (shown != exact) {
            Add(StepKind::kComplex, "x₁,₂ ≈ " + shown);
        }
    }

    Coefficient a_;
    Coefficient b_;
    Coefficient c_;
    std::int64_t scale_ = 0;
    WorkedSolution solution_;
};

}  // namespace

WorkedSolution WorkOutSolution(std::string_view aText, std::string_view bText, std::string_view cText)
{
    return SolutionWriter(aText, bText, cText).Write();
}

std::string_view StepKindName(StepKind kind) noexcept
{
    switch (kind) {
    case StepKind::kEquation:
        return "equation";
    case StepKind::kWorking:
        return "working";
    case StepKind::kAnswer:
        return "answer";
    case StepKind::kComplex:
        return "complex";
    case StepKind::kNote:
        return "note";
    case StepKind::kFailure:
        return "failure";
    }
    return "";
}

}  // namespace quadroots::solver
