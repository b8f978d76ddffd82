#include "solver/worked_solution.h"

#include <algorithm>
#include <array>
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

// "p/q" put in for a quotient, or p alone where q is 1, for nobody divides
// by 1.
std::string Fraction(const std::string& numerator, const std::string& denominator)
{
    return denominator == "1" ? numerator : numerator + "/" + Operand(denominator);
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

// A real root: its exact form where one is short, its value rounded, and
// the value itself where it is rational (for the check by Vieta's theorem).
struct RootValue {
    std::optional<std::string> exact;  // "2", "1/3", "(3 + √5)/2"
    std::string rounded;               // to 15 digits
    std::optional<mpq_class> rational;

    // The rounded value follows a fraction or a surd; a decimal is its own.
    [[nodiscard]] bool NeedsRounded() const { return !exact || exact->find_first_of("/√") != std::string::npos; }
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

// One coefficient: its text, its exact value as typed and its double.
struct Coefficient {
    std::string_view name;
    std::string_view text;
    DecimalValue exact;
    double value = 0;
    NumberText typed;    // the exact value typed, "-" for a minus
    mpz_class integer;   // as read: integer x 10^scale, scale common to the three; 0 when read as 0
    NumberText written;  // the value read

    [[nodiscard]] bool ReadAsZero() const { return value == 0; }
};

// A view that keeps nothing, for a solution worked out without a window.
class SolutionWriter {
public:
    SolutionWriter(std::string_view aText, std::string_view bText, std::string_view cText,
                   const std::optional<Solution>& solved, bool failed)
        : solved_(solved), failed_(failed)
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
        solution_.failed = failed_;
        Scale();
        WriteEquation();
        switch (solved_ ? solved_->equationCase : DecideCase(a_.ReadAsZero(), b_.ReadAsZero(), c_.ReadAsZero())) {
        case EquationCase::kAllZero:
            Add(StepKind::kWorking, "a = 0, b = 0 и c = 0: уравнение принимает вид 0 = 0.");
            Add(StepKind::kAnswer, "0 = 0 верно при любом x.");
            Add(StepKind::kFinalAnswer, "Ответ: x — любое число.");
            break;
        case EquationCase::kAandCZero:
            WriteZeroRoot("a = 0 и c = 0: уравнение принимает вид bx = 0", PolynomialText({{b_.written.text, "x"}}),
                          b_.written.exact, "x");
            break;
        case EquationCase::kBandCZero:
            WriteZeroRoot("b = 0 и c = 0: уравнение принимает вид ax² = 0", PolynomialText({{a_.written.text, "x²"}}),
                          a_.written.exact, "x²");
            break;
        case EquationCase::kAandBZero:
            Add(StepKind::kWorking, "a = 0 и b = 0: уравнение принимает вид c = 0" +
                                        Namely(c_, Math(c_.written) + " = 0") + ", а это неверно ни при каком x.");
            Add(StepKind::kFinalAnswer, "Ответ: корней нет.");
            break;
        case EquationCase::kLinear:
            WriteLinear();
            break;
        case EquationCase::kWithoutB:
            WriteWithoutB();
            break;
        case EquationCase::kFull:
            WriteFull();
            break;
        case EquationCase::kWithoutC:
            WriteWithoutC();
            break;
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

    // The three as integers over one power of ten: as typed for the
    // equation's lines, as read (a tiny one as 0) for the working, so that
    // the working solves the equation SolveEquation solves.
    void Scale()
    {
        for (Coefficient* coefficient : {&a_, &b_, &c_}) {
            coefficient->typed = TypedValueText(coefficient->exact);
        }
        const DecimalValue zero;
        const auto read = [&](const Coefficient& coefficient) {
            return coefficient.ReadAsZero() ? &zero : &coefficient.exact;
        };
        const std::array<const DecimalValue*, 3> values{read(a_), read(b_), read(c_)};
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

    // The number integer x 10^(factor x scale), written.
    [[nodiscard]] NumberText Scaled(const mpz_class& integer, long factor = 1) const
    {
        return DecimalText(integer, factor * static_cast<long>(scale_));
    }

    // An exact quotient as it is put in, "−c/b = 4/(−2)", or nothing.
    [[nodiscard]] std::string PutIn(const mpz_class& numerator, const mpz_class& denominator) const
    {
        const NumberText top = Scaled(numerator);
        const NumberText bottom = Scaled(denominator);
        return top.exact && bottom.exact ? Fraction(Math(top), Math(bottom)) : "";
    }

    void WriteEquation()
    {
        if (a_.typed.exact && b_.typed.exact && c_.typed.exact) {
            Add(StepKind::kEquation,
                "Уравнение: " + QuadraticEquationText(a_.typed.text, b_.typed.text, c_.typed.text));
        } else {
            Add(StepKind::kEquation, "Уравнение: ax² + bx + c = 0");
        }
        std::string list;
        for (const Coefficient* coefficient : {&a_, &b_, &c_}) {
            list += list.empty() ? "" : "; ";
            list +=
                std::string(coefficient->name) + (coefficient->typed.exact ? " = " : " ≈ ") + Math(coefficient->typed);
            // How a text was read, when it was typed otherwise ("+3", "1e3").
            std::string_view typed = coefficient->text;
            typed.remove_prefix(std::min(typed.find_first_not_of(' '), typed.size()));
            typed.remove_suffix(typed.size() - (typed.find_last_not_of(' ') + 1));
            if (typed != coefficient->typed.text && typed.size() <= kQuotedBytes) {
                list += " (введено «" + std::string(typed) + "»)";
            }
        }
        Add(StepKind::kEquation, std::move(list));
        for (const Coefficient* coefficient : {&a_, &b_, &c_}) {
            if (coefficient->ReadAsZero() && coefficient->typed.text != "0") {
                Add(StepKind::kNote, std::string(coefficient->name) + " = " + Math(coefficient->typed) +
                                         " по модулю меньше наименьшего числа double (" +
                                         Math(FormatNumber(std::numeric_limits<double>::denorm_min())) +
                                         ") и читается как 0: программа решает уравнение с " +
                                         std::string(coefficient->name) + " = 0.");
            }
        }
    }

    // Cases a = c = 0 and b = c = 0: b x = 0 or a x² = 0, the root 0.
    void WriteZeroRoot(std::string working, const std::string& term, bool exact, std::string_view unknown)
    {
        const std::string simplest = std::string(unknown) + " = 0";
        if (exact) {
            working += ", то есть " + term + " = 0";
        }
        if (unknown != "x" && (!exact || term != unknown)) {
            working += ", откуда " + simplest;
        }
        Add(StepKind::kWorking, working + ".");
        Add(StepKind::kAnswer, "x = 0");
        Add(StepKind::kFinalAnswer, "Ответ: 0.");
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

    // "Ответ: 1/3; 2.", the roots in ascending order of the doubles
    // SolveEquation found for them.
    void WriteFinalAnswer(std::vector<RootValue> roots)
    {
        if (roots.size() == 2 && solved_ && solved_->rootCount == 2 && solved_->roots[1] < solved_->roots[0]) {
            std::swap(roots[0], roots[1]);
        }
        std::string line = "Ответ: ";
        for (std::size_t i = 0; i < roots.size(); ++i) {
            line += (i == 0 ? "" : "; ") + roots[i].InAnswer();
        }
        Add(StepKind::kFinalAnswer, line + ".");
    }

    // «Проверка: x₁ + x₂ = 3 = −b/a; x₁ · x₂ = 2 = c/a.» for two rational roots.
    void WriteVietaCheck(const RootValue& x1, const RootValue& x2)
    {
        if (!x1.rational || !x2.rational) {
            return;
        }
        const NumberText sum = RationalText(*x1.rational + *x2.rational);
        const NumberText product = RationalText(*x1.rational * *x2.rational);
        if (sum.exact && product.exact) {
            Add(StepKind::kWorking,
                "Проверка: x₁ + x₂ = " + Math(sum) + " = −b/a; x₁ · x₂ = " + Math(product) + " = c/a.");
        }
    }

    // Two roots, each on its line, the check and the answer; or, when
    // SolveEquation failed, the root beyond the double range: the larger
    // in magnitude, x₁ where −b and +√D add up.
    void WriteTwoRoots(const std::string& x1PutIn, const RootValue& x1, const std::string& x2PutIn, const RootValue& x2)
    {
        if (failed_) {
            const bool first = b_.integer <= 0;
            WriteOverflow(first ? "x₁" : "x₂", first ? x1 : x2);
            return;
        }
        Add(StepKind::kAnswer, RootLine("x₁", x1PutIn, x1));
        Add(StepKind::kAnswer, RootLine("x₂", x2PutIn, x2));
        WriteSecondWay();
        WriteVietaCheck(x1, x2);
        WriteFinalAnswer({x1, x2});
    }

    // One root, "x = −c/b = 4/2 = 2", and the answer.
    void WriteOneRoot(const std::string& formula, const std::string& putIn, const RootValue& root)
    {
        if (failed_) {
            WriteBeyondRange(formula, putIn, "x", root);
            return;
        }
        Add(StepKind::kAnswer, RootLine(formula, putIn, root));
        WriteFinalAnswer({root});
    }

    // b x + c = 0.
    void WriteLinear()
    {
        std::string working = "a = 0: уравнение линейное, bx + c = 0";
        if (b_.written.exact && c_.written.exact) {
            working += ", то есть " + PolynomialText({{b_.written.text, "x"}, {c_.written.text, ""}}) + " = 0";
        }
        Add(StepKind::kWorking, working + ".");
        WriteOneRoot("x = −c/b", PutIn(-c_.integer, b_.integer), Rational(mpq_class(-c_.integer, b_.integer)));
    }

    // a x² + c = 0, x² = −c/a; D = −4ac.
    void WriteWithoutB()
    {
        const NumberText t = RationalText(mpq_class(-c_.integer, a_.integer));
        Chain working("b = 0: неполное уравнение ax² + c = 0, x² = −c/a");
        working.Equals(PutIn(-c_.integer, a_.integer)).Is(t);
        Add(StepKind::kWorking, working.Text() + ".");
        const mpz_class d = -4 * a_.integer * c_.integer;
        if (RootCount(d) == 0) {
            Add(StepKind::kAnswer, Chain("x²").Is(t).Text() +
                                       " < 0: квадрат числа не может быть отрицательным, действительных корней нет.");
            WriteComplex("x₁,₂ = ±i·√(c/a)", -d);
            Add(StepKind::kFinalAnswer, "Ответ: корней нет.");
            return;
        }
        // x = ±√(−4ac)/(2|a|), the scale's powers of ten cancelling.
        const std::optional<SquareRootForm> root = SimplestSquareRoot(d);
        const mpz_class twoA = 2 * abs(a_.integer);
        const RootValue x1 = SurdRoot(0, 1, d, root, twoA);
        const RootValue x2 = SurdRoot(0, -1, d, root, twoA);
        std::string formula = "x₁,₂ = ±√(−c/a)";
        if (x1.exact) {
            formula += " = " + std::string(kPlusMinus) + *x1.exact;
        }
        Add(StepKind::kWorking, std::move(formula));
        WriteTwoRoots("", x1, "", x2);
    }

    // The number of real roots: SolveEquation's, or, where it failed, that
    // of the sign of D.
    [[nodiscard]] std::size_t RootCount(const mpz_class& d) const
    {
        if (solved_) {
            return solved_->rootCount;
        }
        return d > 0 ? 2 : (d == 0 ? 1 : 0);
    }

    // a x² + b x + c = 0 with the discriminant.
    void WriteFull()
    {
        const mpz_class bSquared = b_.integer * b_.integer;
        const mpz_class fourAC = 4 * a_.integer * c_.integer;
        d_ = bSquared - fourAC;
        std::string formula = "D = b² − 4ac";
        if (AllWrittenExactly()) {
            formula += " = " + Operand(Math(b_.written)) + "² − 4 · " + Operand(Math(a_.written)) + " · " +
                       Operand(Math(c_.written));
        }
        Add(StepKind::kWorking, std::move(formula));
        const NumberText bSquaredText = Scaled(bSquared, 2);
        const NumberText fourACText = Scaled(abs(fourAC), 2);
        Chain value("D");
        if (bSquaredText.exact && fourACText.exact) {
            value.Equals(Math(bSquaredText) + (fourAC < 0 ? " + " : " " + std::string(kMinus) + " ") +
                         Math(fourACText));
        }
        value.Is(Scaled(d_, 2));
        Add(StepKind::kWorking, value.Text());

        const NumberText minusB = Scaled(-b_.integer);
        const NumberText twoA = Scaled(2 * a_.integer);
        const std::size_t count = RootCount(d_);
        if (count == 2) {
            WriteFullTwoRoots(minusB, twoA);
        } else if (count == 1) {
            Add(StepKind::kWorking, "D = 0: уравнение имеет один корень.");
            WriteOneRoot("x = −b/(2a)", PutIn(-b_.integer, 2 * a_.integer),
                         Rational(mpq_class(-b_.integer, 2 * a_.integer)));
        } else {
            Add(StepKind::kAnswer, "D < 0, значит, уравнение не имеет действительных корней.");
            WriteComplex("x₁,₂ = −b/(2a) ± i·√(−D)/(2|a|)", -d_);
            Add(StepKind::kFinalAnswer, "Ответ: корней нет.");
        }
    }

    void WriteFullTwoRoots(const NumberText& minusB, const NumberText& twoA)
    {
        Add(StepKind::kWorking, "D > 0: уравнение имеет два корня.");
        const std::optional<SquareRootForm> root = SimplestSquareRoot(d_);
        // √D = √(d 10^(2 scale)) = k 10^scale √m.
        std::string rootText;  // exact, for the formula; empty when not short
        if (root && DigitCount(root->k) + DigitCount(root->m) <= kExactDigits) {
            const NumberText k = Scaled(root->k);
            if (k.exact && root->m == 1) {
                rootText = Math(k);
            } else if (k.exact) {
                rootText = TermText(Math(k), "√" + root->m.get_str());
            }
        }
        Chain rootLine("√D");
        rootLine.Equals(rootText);
        if (!root || root->m != 1 || rootText.empty()) {
            rootLine.Approximately(Math(RoundedSquareRootText(d_, static_cast<long>(scale_))));
        }
        Add(StepKind::kWorking, rootLine.Text());

        // x = (−B ± k√m)/(2A): the powers of ten cancel.
        const RootValue x1 = SurdRoot(-b_.integer, 1, d_, root, 2 * a_.integer);
        const RootValue x2 = SurdRoot(-b_.integer, -1, d_, root, 2 * a_.integer);
        const bool putIn = !rootText.empty() && minusB.exact && twoA.exact;
        const auto withSign = [&](std::string_view op) {
            return putIn ? Fraction("(" + Math(minusB) + " " + std::string(op) + " " + rootText + ")", Math(twoA)) : "";
        };
        Chain formula("x₁,₂ = (−b ± √D)/(2a)");
        formula.Equals(withSign(kPlusMinus));
        if (root && root->m != 1) {
            const ReducedSurd reduced = Reduce(-b_.integer, root->k, root->m, 2 * a_.integer);
            if (reduced.Short()) {
                formula.Equals(SurdText(reduced.p, kPlusMinus, reduced.q, reduced.m, reduced.r));
            }
        }
        Add(StepKind::kWorking, formula.Text());
        WriteTwoRoots(withSign("+"), x1, withSign(kMinus), x2);
    }

    // For an even integer b = 2k, the roots (−k ± √D₁)/a with D₁ = k² − ac,
    // in one line beside the full formula.
    void WriteSecondWay()
    {
        if (d_ <= 0 || scale_ < 0 || c_.integer == 0) {
            return;
        }
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale_));
        const mpz_class a = a_.integer * power;
        const mpz_class b = b_.integer * power;
        const mpz_class c = c_.integer * power;
        constexpr std::size_t kShortDigits = 9;
        if (b % 2 != 0 || DigitCount(a) > kShortDigits || DigitCount(b) > kShortDigits ||
            DigitCount(c) > kShortDigits) {
            return;
        }
        const mpz_class k = b / 2;
        const mpz_class ac = a * c;
        const mpz_class d1 = k * k - ac;
        const std::optional<SquareRootForm> root = SimplestSquareRoot(d1);
        if (!root) {
            return;
        }
        const std::string rootText =
            root->m == 1 ? root->k.get_str() : TermText(root->k.get_str(), "√" + root->m.get_str());
        const std::string kSquared = mpz_class(k * k).get_str();
        const std::string acText = mpz_class(abs(ac)).get_str();
        const std::string difference = kSquared + (ac < 0 ? " + " : " " + std::string(kMinus) + " ") + acText;
        Chain roots("x₁,₂ = (−k ± √D₁)/a");
        const std::string body = Math(mpz_class(-k).get_str()) + " ± " + rootText;
        roots.Equals(Fraction(a == 1 ? body : "(" + body + ")", Math(a.get_str())));
        if (root->m != 1) {
            const ReducedSurd reduced = Reduce(-k, root->k, root->m, a);
            roots.Equals(SurdText(reduced.p, kPlusMinus, reduced.q, reduced.m, reduced.r));
        }
        Add(StepKind::kWorking, "Иначе, для чётного b = 2k, k = " + Math(k.get_str()) + ": D₁ = k² − ac = " +
                                    difference + " = " + Math(d1.get_str()) + "; " + roots.Text() + ".");
    }

    // x (a x + b) = 0: the roots 0 and −b/a.
    void WriteWithoutC()
    {
        std::string working = "c = 0: неполное уравнение ax² + bx = 0, x(ax + b) = 0";
        if (a_.written.exact && b_.written.exact) {
            working += ", то есть x(" + PolynomialText({{a_.written.text, "x"}, {b_.written.text, ""}}) + ") = 0";
        }
        Add(StepKind::kWorking, working + ", откуда x = 0 или ax + b = 0.");
        const RootValue x2 = Rational(mpq_class(-b_.integer, a_.integer));
        if (failed_) {
            WriteBeyondRange("x₂ = −b/a", PutIn(-b_.integer, a_.integer), "x₂", x2);
            return;
        }
        const RootValue x1 = Rational(0);
        Add(StepKind::kAnswer, "x₁ = 0");
        Add(StepKind::kAnswer, RootLine("x₂ = −b/a", PutIn(-b_.integer, a_.integer), x2));
        WriteVietaCheck(x1, x2);
        WriteFinalAnswer({x1, x2});
    }

    // D < 0, for reference: re ± i·im with re = −b/(2a), im = √(−D)/(2|a|).
    void WriteComplex(const std::string& formula, const mpz_class& minusD)
    {
        const RootValue re = Rational(mpq_class(-b_.integer, 2 * a_.integer));
        const RootValue im = SurdRoot(0, 1, minusD, SimplestSquareRoot(minusD), 2 * abs(a_.integer));
        Chain line("Для справки: в комплексных числах " + formula);
        std::optional<std::string> exact;
        if (re.exact && im.exact) {
            exact = ComplexText(*re.exact, *im.exact);
            line.Equals(*exact);
        }
        Add(StepKind::kComplex, line.Text() + ".");
        if (solved_ && !solved_->complex) {
            Add(StepKind::kComplex,
                "Часть комплексного корня по модулю больше наибольшего числа double (" + LargestDouble() + ").");
            return;
        }
        const std::string rounded =
            ComplexText(re.NeedsRounded() ? re.rounded : *re.exact, im.NeedsRounded() ? im.rounded : *im.exact);
        if (rounded != exact) {
            Add(StepKind::kComplex, "x₁,₂ ≈ " + rounded);
        }
    }

    const std::optional<Solution>& solved_;
    bool failed_;
    Coefficient a_;
    Coefficient b_;
    Coefficient c_;
    std::int64_t scale_ = 0;
    mpz_class d_;  // the discriminant of the integers, in case 7
    WorkedSolution solution_;
};

}  // namespace

WorkedSolution WorkOutSolution(std::string_view aText, std::string_view bText, std::string_view cText,
                               const std::optional<Solution>& solution, bool failed)
{
    return SolutionWriter(aText, bText, cText, solution, failed).Write();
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
