#include "solver/worked_solution.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <utility>

#include "solver/decimal_value.h"
#include "solver/exact_number_text.h"
#include "solver/failures.h"
#include "solver/final_period.h"
#include "solver/format_number.h"
#include "solver/integer_coefficients.h"
#include "solver/number_settings.h"
#include "solver/parse_number.h"
#include "solver/polynomial_text.h"
#include "solver/solve_equation.h"
#include "solver/square_root_form.h"
#include "solver/surd.h"
#include "solver/utf8.h"

namespace quadroots::solver {
namespace {

constexpr std::string_view kMinus = "\u2212";  // −
constexpr std::string_view kPlusMinus = "±";

// A number in the mathematics, with the true minus, in its exponent too.
// Only texts the program writes come here, never a text as typed.
std::string Math(std::string_view number) { return WithTrueMinus(number); }

std::string Math(const NumberText& number) { return Math(number.text); }

// A number inside a formula: in parentheses when a sign, an exponent or a
// fraction bar would otherwise read as part of the formula: (−3)², 4 · 1 · (−2).
std::string Operand(const std::string& number)
{
    const bool plain = !number.starts_with(kMinus) && number.find_first_of("E/") == std::string::npos;
    return plain ? number : "(" + number + ")";
}

// A number after "+" or "·": in parentheses only when it is negative, 2 + 1/3, 4 · (−2).
std::string Signed(const std::string& number) { return number.starts_with(kMinus) ? "(" + number + ")" : number; }

// "p/q" put in for a quotient, or p alone where q is 1, for nobody divides
// by 1; a `compound` numerator ("7 ± 5") is bracketed only over a q.
std::string Fraction(const std::string& numerator, const std::string& denominator, bool compound = false)
{
    if (denominator == "1") {
        return numerator;
    }
    return (compound ? "(" + numerator + ")" : numerator) + "/" + Operand(denominator);
}

// "x = a = b ≈ c": values equal in turn, each written once, an empty one
// (not known exactly) left out.
class Chain {
public:
    explicit Chain(std::string start) : text_(std::move(start)) {}

    Chain& Equals(const std::string& value) { return Add(" = ", value); }
    Chain& Approximately(const std::string& value) { return Add(" ≈ ", value); }
    Chain& Is(const NumberText& value) { return Add(value.exact ? " = " : " ≈ ", Math(value)); }

    [[nodiscard]] const std::string& Text() const { return text_; }

private:
    Chain& Add(std::string_view relation, const std::string& value)
    {
        if (!value.empty() && value != last_) {
            text_ += relation;
            text_ += value;
            last_ = value;
        }
        return *this;
    }

    std::string text_;
    std::string last_;
};

// A coefficient text as the solution quotes it, shown as the JSON output
// shows it: a byte that is no UTF-8 as U+FFFD, a control character by its
// escape ("\n", "\u001b") and a backslash doubled, so that a quoted text
// never acts on the terminal nor breaks its line. Whole when short, else
// its first 40 bytes and "…", for a pasted text may be megabytes long; the
// error box shows it whole.
constexpr std::size_t kQuotedBytes = 40;

struct ShownText {
    std::string text;
    bool cut = false;
};

ShownText Shown(std::string_view text)
{
    ShownText shown;
    while (!text.empty()) {
        if (shown.text.size() >= kQuotedBytes) {
            shown.cut = true;
            break;
        }
        const std::optional<Utf8Character> character = DecodeUtf8(text, Utf8Check::kStrict);
        if (!character) {
            shown.text += "\uFFFD";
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
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(code));
            shown.text += escape.data();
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

// A real root: its exact form where one is short, its value rounded, and
// the value itself where it is rational.
struct RootValue {
    std::optional<std::string> exact;  // "2", "1/3", "(3 + √5)/2"
    std::string rounded;               // to 15 digits
    std::optional<mpq_class> rational;

    // "≈" follows an irrational value's exact form, or stands for a value
    // without a short one; a rational value's exact form is the last word.
    [[nodiscard]] bool NeedsRounded() const { return !exact || !rational; }
    [[nodiscard]] std::string InAnswer() const { return exact ? *exact : "≈ " + rounded; }
};

RootValue Rational(const mpq_class& value)
{
    mpq_class reduced = value;
    reduced.canonicalize();
    RootValue root;
    const NumberText text = RationalText(reduced);
    if (text.exact) {
        root.exact = Math(text);
    }
    root.rounded = Math(RoundedSurdText(reduced.get_num(), 1, 0, 0, reduced.get_den()));
    root.rational = reduced;
    return root;
}

// (p + sign √d)/r with √d = k√m as SimplestSquareRoot gives it (or none):
// in lowest terms, rational where m = 1.
RootValue SurdRoot(const mpz_class& p, int sign, const mpz_class& d, const std::optional<SquareRootForm>& root,
                   const mpz_class& r)
{
    if (root) {
        const ReducedSurd reduced = Reduce(p, root->k, root->m, r);
        const int s = reduced.swapped ? -sign : sign;
        if (reduced.m == 1) {
            return Rational(mpq_class(reduced.p + s * reduced.q, reduced.r));
        }
        if (reduced.Short()) {
            RootValue value;
            value.exact = SurdText(reduced.p, s > 0 ? "+" : kMinus, reduced.q, reduced.m, reduced.r);
            value.rounded = Math(RoundedSurdText(p, sign, 1, d, r));
            return value;
        }
    }
    RootValue value;
    value.rounded = Math(RoundedSurdText(p, sign, 1, d, r));
    return value;
}

// "x₁ = substituted = exact ≈ rounded", each part once.
std::string RootLine(std::string_view name, const std::string& substituted, const RootValue& root)
{
    Chain line{std::string(name)};
    line.Equals(substituted).Equals(root.exact.value_or(""));
    if (root.NeedsRounded()) {
        line.Approximately(root.rounded);
    }
    return line.Text();
}

// The imaginary part as a factor of i: "2i", "0.5i", "i" for 1, and
// "i·√3/2", "i·1/3", "i·1E−20" where the number would blur into the i.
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

// One coefficient: its text, its exact value as typed and as the working
// has it.
struct Coefficient {
    std::string_view name;
    std::string_view text;
    DecimalValue exact;
    double value = 0;
    NumberText typed;    // the exact value typed, "-" for a minus
    mpz_class integer;   // as worked with: integer x 10^scale, scale common to the three; 0 when read as 0
    NumberText written;  // integer x 10^scale

    [[nodiscard]] bool ReadAsZero() const { return value == 0; }
};

// The page as it is written, and what SolveEquation said of the equation:
// the answer's part of the page (the roots, their check, "Ответ") is
// written here for every case alike.
class Page {
public:
    Page(const std::optional<Solution>& solved, bool failed) : solved_(solved), failed_(failed) {}

    void Add(StepKind kind, std::string text) { solution_.steps.push_back({kind, std::move(text)}); }
    void Fail() { solution_.failed = true; }
    [[nodiscard]] WorkedSolution Take() { return std::move(solution_); }

    [[nodiscard]] bool Failed() const { return failed_; }
    [[nodiscard]] const std::optional<Solution>& Solved() const { return solved_; }

    // The number of real roots: SolveEquation's, or, where it failed, that
    // of the sign of the discriminant.
    [[nodiscard]] std::size_t RootCount(const mpz_class& d) const
    {
        if (solved_) {
            return solved_->rootCount;
        }
        return d > 0 ? 2 : (d == 0 ? 1 : 0);
    }

    // "Ответ: 1/3; 2." for roots given in ascending order.
    void WriteFinalAnswer(std::initializer_list<const RootValue*> ascending)
    {
        std::string line = "Ответ: ";
        for (const RootValue* root : ascending) {
            line += (line.size() == std::string_view("Ответ: ").size() ? "" : "; ") + root->InAnswer();
        }
        Add(StepKind::kFinalAnswer, line + ".");
    }

    // One root, "x = −c/b = 4/2 = 2", and the answer.
    void WriteOneRoot(const std::string& formula, const std::string& putIn, const RootValue& root)
    {
        if (failed_) {
            WriteBeyondRange(formula, putIn, "x", root);
            return;
        }
        Add(StepKind::kAnswer, RootLine(formula, putIn, root));
        WriteFinalAnswer({&root});
    }

    // Two roots x₂ < x₁, each on its line, the check and the answer; or,
    // when SolveEquation failed, the root beyond the double range: `x1Larger`
    // says which is larger in magnitude. `check` is the check by Vieta's
    // theorem, or empty.
    void WriteTwoRoots(const std::string& x1PutIn, const RootValue& x1, const std::string& x2PutIn, const RootValue& x2,
                       bool x1Larger, const std::string& check)
    {
        if (failed_) {
            WriteOverflow(x1Larger ? "x₁" : "x₂", x1Larger ? x1 : x2);
            return;
        }
        Add(StepKind::kAnswer, RootLine("x₁", x1PutIn, x1));
        Add(StepKind::kAnswer, RootLine("x₂", x2PutIn, x2));
        if (!check.empty()) {
            Add(StepKind::kWorking, check);
        }
        WriteFinalAnswer({&x2, &x1});
    }

    // The line of a root beyond the double range, in place of the roots.
    void WriteOverflow(std::string_view name, const RootValue& root)
    {
        Add(StepKind::kFailure, OverflowStep(root.exact ? std::string(name) + " = " + *root.exact : std::string(name)));
    }

    // The formula put in, then the root beyond the double range.
    void WriteBeyondRange(const std::string& formula, const std::string& putIn, std::string_view name,
                          const RootValue& root)
    {
        if (!putIn.empty()) {
            Add(StepKind::kWorking, Chain(formula).Equals(putIn).Text());
        }
        WriteOverflow(name, root);
    }

    // D < 0, for reference: "x₁,₂ = formula = re ± i·im" with im =
    // √minusD/denominator, then
    // "Ответ: корней нет.".
    void WriteComplex(const std::string& formula, const RootValue& re, const mpz_class& minusD,
                      const mpz_class& denominator)
    {
        const RootValue im = SurdRoot(0, 1, minusD, SimplestSquareRoot(minusD), denominator);
        Chain line("Для справки: в комплексных числах x₁,₂");
        line.Equals(formula);
        if (re.exact && im.exact) {
            line.Equals(ComplexText(*re.exact, *im.exact));
        }
        Add(StepKind::kComplex, line.Text() + ".");
        if (solved_ && !solved_->complex) {
            Add(StepKind::kComplex,
                "Часть комплексного корня по модулю больше наибольшего числа double (" + LargestDouble() + ").");
        } else if (re.NeedsRounded() || im.NeedsRounded()) {
            Add(StepKind::kComplex, "x₁,₂ ≈ " + ComplexText(re.rounded, im.rounded));
        }
        Add(StepKind::kFinalAnswer, "Ответ: корней нет.");
    }

private:
    const std::optional<Solution>& solved_;
    bool failed_;
    WorkedSolution solution_;
};

// The coefficients' part of the page: the texts read as SolveEquation reads
// them, the equation and its coefficients written, and the integers over
// one power of ten that the working uses, with a > 0 where the working
// divides by a.
class Equation {
public:
    Equation(std::string_view aText, std::string_view bText, std::string_view cText)
    {
        a.name = "a";
        a.text = aText;
        b.name = "b";
        b.text = bText;
        c.name = "c";
        c.text = cText;
    }

    // Reads the three texts and writes the equation; false, with the step
    // that says why, when the working cannot begin.
    bool Read(Page& page)
    {
        for (const Coefficient* coefficient : {&a, &b, &c}) {
            if (coefficient->text.empty()) {
                page.Add(StepKind::kFailure, "Коэффициент " + std::string(coefficient->name) +
                                                 " не введён: программа просит «введите значение " +
                                                 std::string(coefficient->name) + "».");
                return false;
            }
        }
        for (Coefficient* coefficient : {&a, &b, &c}) {
            if (!Read(*coefficient, page)) {
                page.Fail();
                return false;
            }
        }
        Scale();
        WriteEquation(page);
        return true;
    }

    [[nodiscard]] EquationCase Case() const { return DecideCase(a.ReadAsZero(), b.ReadAsZero(), c.ReadAsZero()); }

    // a < 0: both sides multiplied by −1, as school does before dividing
    // by a, "−x² + 2x + 8 = 0 | · (−1)".
    void MakeLeadingPositive(Page& page)
    {
        if (a.integer >= 0) {
            return;
        }
        const bool written = AllWrittenExactly();
        if (written) {
            page.Add(StepKind::kWorking, QuadraticEquationText(a.written.text, b.written.text, c.written.text) +
                                             " | · (" + std::string(kMinus) + "1)");
        }
        for (Coefficient* coefficient : {&a, &b, &c}) {
            coefficient->integer = -coefficient->integer;
            coefficient->written = Scaled(coefficient->integer);
        }
        if (written) {
            page.Add(StepKind::kWorking, QuadraticEquationText(a.written.text, b.written.text, c.written.text) +
                                             "; a = " + Math(a.written) + "; b = " + Math(b.written) +
                                             "; c = " + Math(c.written));
        } else {
            page.Add(StepKind::kWorking, "a < 0: обе части уравнения умножаются на −1.");
        }
    }

    [[nodiscard]] bool AllWrittenExactly() const { return a.written.exact && b.written.exact && c.written.exact; }

    // The number integer x 10^(factor x scale), written.
    [[nodiscard]] NumberText Scaled(const mpz_class& integer, long factor = 1) const
    {
        return DecimalText(integer, factor * static_cast<long>(scale));
    }

    // An exact quotient as it is put in, "−c/b = 4/(−2)", or nothing.
    [[nodiscard]] std::string PutIn(const mpz_class& numerator, const mpz_class& denominator) const
    {
        const NumberText top = Scaled(numerator);
        const NumberText bottom = Scaled(denominator);
        return top.exact && bottom.exact ? Fraction(Math(top), Math(bottom)) : "";
    }

    Coefficient a;
    Coefficient b;
    Coefficient c;
    std::int64_t scale = 0;

private:
    // ParseNumber as SolveEquation calls it; a failure becomes the step
    // that ends the solution.
    static bool Read(Coefficient& coefficient, Page& page)
    {
        const ShownText shown = Shown(coefficient.text);
        const std::string quoted = Quoted(coefficient.text);
        const std::string name(coefficient.name);
        try {
            coefficient.value = ParseNumber(coefficient.text, coefficient.exact);
            return true;
        } catch (const EConvertError&) {
            std::string step = "Коэффициент " + name + ": текст " + quoted +
                               " не читается как число; программа сообщает «" +
                               WithFinalPeriod(ConvertErrorMessage(shown.cut ? "…" : shown.text)) + "»";
            // The usual slip: the separator of another locale.
            const std::string_view separator = DecimalSeparator();
            for (const std::string_view other : {".", ","}) {
                if (other != separator && coefficient.text.find(other) != std::string_view::npos) {
                    step += " Дробную часть отделяйте знаком «" + std::string(separator) + "».";
                    break;
                }
            }
            page.Add(StepKind::kFailure, std::move(step));
        } catch (const EOverflow&) {
            page.Add(StepKind::kFailure, OverflowStep("Коэффициент " + name + " = " + quoted));
        }
        return false;
    }

    // The three as integers over one power of ten: as typed for the
    // equation's lines, as read (a tiny one as 0) for the working, so that
    // the working solves the equation SolveEquation solves.
    void Scale()
    {
        for (Coefficient* coefficient : {&a, &b, &c}) {
            coefficient->typed = TypedValueText(coefficient->exact);
        }
        const DecimalValue zero;
        const auto read = [&](const Coefficient& coefficient) {
            return coefficient.ReadAsZero() ? &zero : &coefficient.exact;
        };
        const std::array<const DecimalValue*, 3> values{read(a), read(b), read(c)};
        std::array<mpz_class, 3> integers;
        ScaleToIntegers(values, integers);
        scale = LeastScale(values);
        if (scale == std::numeric_limits<std::int64_t>::max()) {
            scale = 0;  // all three zero
        }
        const std::array<Coefficient*, 3> coefficients{&a, &b, &c};
        for (std::size_t i = 0; i < coefficients.size(); ++i) {
            coefficients[i]->integer = integers[i];
            coefficients[i]->written = Scaled(integers[i]);
        }
    }

    void WriteEquation(Page& page) const
    {
        if (a.typed.exact && b.typed.exact && c.typed.exact) {
            page.Add(StepKind::kEquation,
                     "Уравнение: " + QuadraticEquationText(a.typed.text, b.typed.text, c.typed.text));
        } else {
            page.Add(StepKind::kEquation, "Уравнение: ax² + bx + c = 0");
        }
        std::string list;
        for (const Coefficient* coefficient : {&a, &b, &c}) {
            list += list.empty() ? "" : "; ";
            list +=
                std::string(coefficient->name) + (coefficient->typed.exact ? " = " : " ≈ ") + Math(coefficient->typed);
            // How a text was read, when it was typed otherwise ("+3", "1e3").
            std::string_view typed = coefficient->text;
            typed.remove_prefix(std::min(typed.find_first_not_of(' '), typed.size()));
            typed.remove_suffix(typed.size() - (typed.find_last_not_of(' ') + 1));
            if (typed != coefficient->typed.text && typed.size() <= kQuotedBytes) {
                list += " (введено " + Quoted(typed) + ")";
            }
        }
        page.Add(StepKind::kEquation, std::move(list));
        for (const Coefficient* coefficient : {&a, &b, &c}) {
            if (coefficient->ReadAsZero() && coefficient->typed.text != "0") {
                page.Add(StepKind::kNote, std::string(coefficient->name) + " = " + Math(coefficient->typed) +
                                              " по модулю меньше наименьшего числа double (" +
                                              Math(FormatNumber(std::numeric_limits<double>::denorm_min())) +
                                              ") и читается как 0: программа решает уравнение с " +
                                              std::string(coefficient->name) + " = 0.");
            }
        }
    }
};

// "Проверка: x₁ + x₂ = 2 + 1/3 = 7/3, −b/a = 7/3; x₁ · x₂ = 2 · 1/3 = 2/3,
// c/a = 2/3." for two rational roots of an equation with b and c nonzero
// (with b or c zero it proves nothing the working did not show); or
// nothing.
std::string VietaCheck(const Equation& equation, const RootValue& x1, const RootValue& x2)
{
    if (!x1.rational || !x2.rational || !x1.exact || !x2.exact) {
        return {};
    }
    const NumberText sum = RationalText(*x1.rational + *x2.rational);
    const NumberText product = RationalText(*x1.rational * *x2.rational);
    const NumberText minusBOverA = RationalText(mpq_class(-equation.b.integer, equation.a.integer));
    const NumberText cOverA = RationalText(mpq_class(equation.c.integer, equation.a.integer));
    if (!sum.exact || !product.exact || !minusBOverA.exact || !cOverA.exact) {
        return {};
    }
    return "Проверка: x₁ + x₂ = " + *x1.exact + " + " + Signed(*x2.exact) + " = " + Math(sum) +
           ", −b/a = " + Math(minusBOverA) + "; x₁ · x₂ = " + *x1.exact + " · " + Signed(*x2.exact) + " = " +
           Math(product) + ", c/a = " + Math(cOverA) + ".";
}

// The sentence on the sign of the discriminant `name` (D or D₁).
void WriteRootCount(Page& page, std::string_view name, std::size_t count)
{
    const std::string d(name);
    if (count == 2) {
        page.Add(StepKind::kWorking, d + " > 0, значит, уравнение имеет два корня.");
    } else if (count == 1) {
        page.Add(StepKind::kWorking, d + " = 0, значит, уравнение имеет один корень.");
    } else {
        page.Add(StepKind::kAnswer, d + " < 0, значит, уравнение не имеет действительных корней.");
    }
}

// An integer in the working: "−4", "1E15".
std::string Integer(const mpz_class& value) { return Math(DecimalText(value, 0)); }

// Cases a = c = 0 and b = c = 0: b x = 0 or a x² = 0, the root 0.
void WriteZeroRoot(Page& page, std::string working, const NumberText& coefficient, std::string_view unknown)
{
    const std::string term = PolynomialText({{coefficient.text, unknown}});
    if (coefficient.exact) {
        working += ", то есть " + term + " = 0";
    }
    if (unknown != "x" && (!coefficient.exact || term != unknown)) {
        working += ", откуда " + std::string(unknown) + " = 0";
    }
    page.Add(StepKind::kWorking, working + ".");
    page.Add(StepKind::kAnswer, "x = 0");
    page.Add(StepKind::kFinalAnswer, "Ответ: 0.");
}

// b x + c = 0.
void WriteLinear(const Equation& equation, Page& page)
{
    std::string working = "a = 0: уравнение линейное, bx + c = 0";
    if (equation.b.written.exact && equation.c.written.exact) {
        working +=
            ", то есть " + PolynomialText({{equation.b.written.text, "x"}, {equation.c.written.text, ""}}) + " = 0";
    }
    page.Add(StepKind::kWorking, working + ".");
    page.WriteOneRoot("x = −c/b", equation.PutIn(-equation.c.integer, equation.b.integer),
                      Rational(mpq_class(-equation.c.integer, equation.b.integer)));
}

// a x² + c = 0 with a > 0: x² = −c/a, x = ±√(−c/a).
void WriteWithoutB(const Equation& equation, Page& page)
{
    const mpz_class& a = equation.a.integer;
    const mpz_class& c = equation.c.integer;
    const NumberText t = RationalText(mpq_class(-c, a));
    std::string working = "b = 0: неполное уравнение, ";
    if (const NumberText minusC = equation.Scaled(-c);
        equation.a.written.text != "1" && equation.a.written.exact && minusC.exact) {
        working += PolynomialText({{equation.a.written.text, "x²"}}) + " = " + Math(minusC) + ", ";
    }
    Chain square("x²");
    square.Equals(equation.PutIn(-c, a)).Is(t);
    page.Add(StepKind::kWorking, working + square.Text() + ".");
    const mpz_class d = -4 * a * c;
    const std::string radicand = t.exact ? Operand(Math(t)) : "";
    if (page.RootCount(d) == 0) {
        page.Add(StepKind::kAnswer, Chain("x²").Is(t).Text() +
                                        " < 0: квадрат числа не может быть отрицательным, действительных корней нет.");
        const NumberText minusT = RationalText(mpq_class(c, a));
        page.WriteComplex("±i·√" + (minusT.exact ? Operand(Math(minusT)) : std::string("(c/a)")), Rational(0), -d,
                          2 * a);
        return;
    }
    // x = ±√(−4ac)/(2a), the scale's powers of ten cancelling.
    const std::optional<SquareRootForm> root = SimplestSquareRoot(d);
    const RootValue x1 = SurdRoot(0, 1, d, root, 2 * a);
    const RootValue x2 = SurdRoot(0, -1, d, root, 2 * a);
    Chain formula("x₁,₂");
    formula.Equals("±√" + (t.exact ? radicand : std::string("(−c/a)")));
    if (x1.exact) {
        formula.Equals(std::string(kPlusMinus) + *x1.exact);
    }
    page.Add(StepKind::kWorking, formula.Text());
    page.WriteTwoRoots("", x1, "", x2, true, "");
}

// a x² + b x = 0 with a > 0: the common factor taken out, g x (a'x + b') = 0,
// g the greatest common divisor of integer coefficients (else 1), and
// the roots 0 and −b'/a'.
void WriteWithoutC(const Equation& equation, Page& page)
{
    const mpz_class& a = equation.a.integer;
    const mpz_class& b = equation.b.integer;
    const mpz_class g = equation.scale >= 0 ? gcd(a, b) : mpz_class(1);
    const NumberText factor = equation.scale >= 0 ? equation.Scaled(g) : NumberText{"1", true};
    const mpz_class inA = a / g;
    const mpz_class inB = b / g;
    // The bracket's numbers: integers when g was taken out, else as written.
    const NumberText inAText = equation.scale >= 0 ? DecimalText(inA, 0) : equation.a.written;
    const NumberText inBText = equation.scale >= 0 ? DecimalText(inB, 0) : equation.b.written;
    const RootValue x2 = Rational(mpq_class(-b, a));
    if (factor.exact && inAText.exact && inBText.exact) {
        const std::string bracket = PolynomialText({{inAText.text, "x"}, {inBText.text, ""}});
        page.Add(StepKind::kWorking, "c = 0: неполное уравнение, " + TermText(Math(factor), "x") + "(" + bracket +
                                         ") = 0, откуда x = 0 или " + bracket + " = 0.");
    } else {
        page.Add(StepKind::kWorking, "c = 0: неполное уравнение, x(ax + b) = 0, откуда x = 0 или ax + b = 0.");
    }
    // −b'/a' put in: "7/3" when g was taken out, else as written, "1/0.5".
    const std::string putIn = equation.scale >= 0 ? Fraction(Integer(-inB), Integer(inA)) : equation.PutIn(-b, a);
    if (page.Failed()) {
        page.WriteBeyondRange("x₂", putIn, "x₂", x2);
        return;
    }
    const RootValue x1 = Rational(0);
    page.Add(StepKind::kAnswer, "x₁ = 0");
    page.Add(StepKind::kAnswer, RootLine("x₂", putIn, x2));
    if (*x2.rational < 0) {
        page.WriteFinalAnswer({&x2, &x1});
    } else {
        page.WriteFinalAnswer({&x1, &x2});
    }
}

// "√D = 5", "√D = 2√2", "√D ≈ 3.16227766016838" for √D = k 10^scale √m:
// the exact text ("" when it has no short form) and the line.
std::string RootOfDiscriminant(const mpz_class& d, const std::optional<SquareRootForm>& root, std::string_view name,
                               long scale, Page& page)
{
    std::string rootText;
    if (root && DigitCount(root->m) <= kExactDigits) {
        if (const NumberText k = DecimalText(root->k, scale); k.exact) {
            rootText = root->m == 1 ? Math(k) : TermText(Math(k), "√" + root->m.get_str());
        }
    }
    Chain line{std::string(name)};
    line.Equals(rootText);
    if (rootText.empty()) {
        line.Approximately(Math(RoundedSquareRootText(d, scale)));
    }
    page.Add(StepKind::kWorking, line.Text());
    return rootText;
}

// a x² + b x + c = 0 by D = b² − 4ac, a > 0.
void WriteByDiscriminant(const Equation& equation, Page& page)
{
    const mpz_class& a = equation.a.integer;
    const mpz_class& b = equation.b.integer;
    const mpz_class& c = equation.c.integer;
    const mpz_class bSquared = b * b;
    const mpz_class fourAC = 4 * a * c;
    const mpz_class d = bSquared - fourAC;
    std::string formula = "D = b² − 4ac";
    if (equation.AllWrittenExactly()) {
        formula += " = " + Operand(Math(equation.b.written)) + "² − 4 · " + Operand(Math(equation.a.written)) + " · " +
                   Operand(Math(equation.c.written));
    }
    page.Add(StepKind::kWorking, std::move(formula));
    const NumberText bSquaredText = equation.Scaled(bSquared, 2);
    const NumberText fourACText = equation.Scaled(abs(fourAC), 2);
    Chain value("D");
    if (bSquaredText.exact && fourACText.exact) {
        value.Equals(Math(bSquaredText) + (fourAC < 0 ? " + " : " " + std::string(kMinus) + " ") + Math(fourACText));
    }
    value.Is(equation.Scaled(d, 2));
    page.Add(StepKind::kWorking, value.Text());

    const std::size_t count = page.RootCount(d);
    WriteRootCount(page, "D", count);
    if (count == 1) {
        page.WriteOneRoot("x = −b/(2a)", equation.PutIn(-b, 2 * a), Rational(mpq_class(-b, 2 * a)));
        return;
    }
    if (count == 0) {
        page.WriteComplex("−b/(2a) ± i·√(−D)/(2a)", Rational(mpq_class(-b, 2 * a)), -d, 2 * a);
        return;
    }
    const std::optional<SquareRootForm> root = SimplestSquareRoot(d);
    // √D = √(d 10^(2 scale)) = k 10^scale √m; x = (−B ± k√m)/(2A): the powers of ten cancel.
    const std::string rootText = RootOfDiscriminant(d, root, "√D", static_cast<long>(equation.scale), page);
    const RootValue x1 = SurdRoot(-b, 1, d, root, 2 * a);
    const RootValue x2 = SurdRoot(-b, -1, d, root, 2 * a);
    const NumberText minusB = equation.Scaled(-b);
    const NumberText twoA = equation.Scaled(2 * a);
    const bool putIn = !rootText.empty() && minusB.exact && twoA.exact;
    const auto withSign = [&](std::string_view op) {
        return putIn ? Fraction(Math(minusB) + " " + std::string(op) + " " + rootText, Math(twoA), true) : "";
    };
    Chain roots("x₁,₂ = (−b ± √D)/(2a)");
    roots.Equals(withSign(kPlusMinus));
    if (root && root->m != 1) {
        const ReducedSurd reduced = Reduce(-b, root->k, root->m, 2 * a);
        if (reduced.Short()) {
            roots.Equals(SurdText(reduced.p, kPlusMinus, reduced.q, reduced.m, reduced.r));
        }
    }
    page.Add(StepKind::kWorking, roots.Text());
    page.WriteTwoRoots(withSign("+"), x1, withSign(kMinus), x2, b <= 0, VietaCheck(equation, x1, x2));
}

// The integers of an equation whose coefficients are short integers with an
// even b, which school solves by D₁ = k² − ac with k = b/2; or nothing.
struct EvenB {
    mpz_class a;
    mpz_class k;
    mpz_class c;
};

std::optional<EvenB> EvenSecondCoefficient(const Equation& equation)
{
    if (equation.scale < 0) {
        return std::nullopt;
    }
    const mpz_class power = PowerOfTen(static_cast<unsigned long>(equation.scale));
    const mpz_class a = equation.a.integer * power;
    const mpz_class b = equation.b.integer * power;
    const mpz_class c = equation.c.integer * power;
    constexpr std::size_t kShortDigits = 9;
    if (b % 2 != 0 || DigitCount(a) > kShortDigits || DigitCount(b) > kShortDigits || DigitCount(c) > kShortDigits) {
        return std::nullopt;
    }
    return EvenB{a, b / 2, c};
}

// a x² + 2k x + c = 0 by D₁ = k² − ac, a > 0: x = (−k ± √D₁)/a.
void WriteByHalfB(const Equation& equation, const EvenB& even, Page& page)
{
    const mpz_class& a = even.a;
    const mpz_class& k = even.k;
    const mpz_class& c = even.c;
    page.Add(StepKind::kWorking, "b = " + Integer(2 * k) + " — чётное: k = b/2 = " + Integer(k) + ".");
    page.Add(StepKind::kWorking,
             "D₁ = k² − ac = " + Operand(Integer(k)) + "² − " + Operand(Integer(a)) + " · " + Operand(Integer(c)));
    const mpz_class kSquared = k * k;
    const mpz_class ac = a * c;
    const mpz_class d1 = kSquared - ac;
    page.Add(StepKind::kWorking,
             Chain("D₁")
                 .Equals(Integer(kSquared) + (ac < 0 ? " + " : " " + std::string(kMinus) + " ") + Integer(abs(ac)))
                 .Equals(Integer(d1))
                 .Text());
    const std::size_t count = page.RootCount(d1);
    WriteRootCount(page, "D₁", count);
    if (count == 1) {
        page.WriteOneRoot("x = −k/a", Fraction(Integer(-k), Integer(a)), Rational(mpq_class(-k, a)));
        return;
    }
    if (count == 0) {
        page.WriteComplex("−k/a ± i·√(−D₁)/a", Rational(mpq_class(-k, a)), -d1, a);
        return;
    }
    const std::optional<SquareRootForm> root = SimplestSquareRoot(d1);
    const std::string rootText = RootOfDiscriminant(d1, root, "√D₁", 0, page);
    const RootValue x1 = SurdRoot(-k, 1, d1, root, a);
    const RootValue x2 = SurdRoot(-k, -1, d1, root, a);
    const auto withSign = [&](std::string_view op) {
        return rootText.empty() ? "" : Fraction(Integer(-k) + " " + std::string(op) + " " + rootText, Integer(a), true);
    };
    Chain roots("x₁,₂ = (−k ± √D₁)/a");
    roots.Equals(withSign(kPlusMinus));
    if (root && root->m != 1) {
        const ReducedSurd reduced = Reduce(-k, root->k, root->m, a);
        if (reduced.Short()) {
            roots.Equals(SurdText(reduced.p, kPlusMinus, reduced.q, reduced.m, reduced.r));
        }
    }
    page.Add(StepKind::kWorking, roots.Text());
    page.WriteTwoRoots(withSign("+"), x1, withSign(kMinus), x2, k <= 0, VietaCheck(equation, x1, x2));
}

void WriteFull(const Equation& equation, Page& page)
{
    if (const std::optional<EvenB> even = EvenSecondCoefficient(equation)) {
        WriteByHalfB(equation, *even, page);
    } else {
        WriteByDiscriminant(equation, page);
    }
}

}  // namespace

WorkedSolution WorkOutSolution(std::string_view aText, std::string_view bText, std::string_view cText,
                               const std::optional<Solution>& solution, bool failed)
{
    Page page(solution, failed);
    Equation equation(aText, bText, cText);
    if (!equation.Read(page)) {
        return page.Take();
    }
    if (failed) {
        page.Fail();
    }
    switch (solution ? solution->equationCase : equation.Case()) {
    case EquationCase::kAllZero:
        page.Add(StepKind::kWorking, "a = 0, b = 0 и c = 0: уравнение принимает вид 0 = 0.");
        page.Add(StepKind::kAnswer, "0 = 0 верно при любом x.");
        page.Add(StepKind::kFinalAnswer, "Ответ: x — любое число.");
        break;
    case EquationCase::kAandCZero:
        WriteZeroRoot(page, "a = 0 и c = 0: уравнение принимает вид bx = 0", equation.b.written, "x");
        break;
    case EquationCase::kBandCZero:
        WriteZeroRoot(page, "b = 0 и c = 0: уравнение принимает вид ax² = 0", equation.a.written, "x²");
        break;
    case EquationCase::kAandBZero:
        page.Add(StepKind::kWorking,
                 "a = 0 и b = 0: уравнение принимает вид c = 0" +
                     (equation.c.written.exact ? ", то есть " + Math(equation.c.written) + " = 0" : std::string()) +
                     ", а это неверно ни при каком x.");
        page.Add(StepKind::kFinalAnswer, "Ответ: корней нет.");
        break;
    case EquationCase::kLinear:
        WriteLinear(equation, page);
        break;
    case EquationCase::kWithoutB:
        equation.MakeLeadingPositive(page);
        WriteWithoutB(equation, page);
        break;
    case EquationCase::kFull:
        equation.MakeLeadingPositive(page);
        WriteFull(equation, page);
        break;
    case EquationCase::kWithoutC:
        equation.MakeLeadingPositive(page);
        WriteWithoutC(equation, page);
        break;
    }
    return page.Take();
}

WorkedSolution WorkOutSolution(std::string_view aText, std::string_view bText, std::string_view cText)
{
    // Made inside the try, never assigned there: the compiler may build a
    // trivially copyable result in the place it is assigned to, so a failure
    // part way would leave that place written.
    const auto [solution, failed] = [&]() -> std::pair<std::optional<Solution>, bool> {
        DiscardedView view;
        try {
            return {SolveEquation(aText, bText, cText, view), false};
        } catch (const Exception&) {
            return {std::nullopt, true};
        }
    }();
    return WorkOutSolution(aText, bText, cText, solution, failed);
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
    case StepKind::kFinalAnswer:
        return "final_answer";
    }
    return "";
}

}  // namespace quadroots::solver
