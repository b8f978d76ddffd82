#include "solver/worked_solution_cases.h"

#include <optional>

#include "solver/exact_number_text.h"
#include "solver/integer_coefficients.h"
#include "solver/polynomial_text.h"
#include "solver/square_root_form.h"
#include "solver/surd.h"

namespace quadroots::solver::worked_solution {
namespace {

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

// The roots (p + √)/r and (p − √)/r (r > 0) of the formula, named as the
// window names them: x₁ is the root (−b + √D)/(2a) of the equation as
// typed, which after the multiplication by −1 is the one with −√.
// `plusLarger`: the first is the larger in magnitude (p >= 0).
void WriteFormulaRoots(const Equation& equation, Page& page, const std::string& plusPutIn, const RootValue& plus,
                       const std::string& minusPutIn, const RootValue& minus, bool plusLarger)
{
    if (equation.negated) {
        page.WriteTwoRoots(minusPutIn, minus, plusPutIn, plus, !plusLarger, true, VietaCheck(equation, minus, plus));
    } else {
        page.WriteTwoRoots(plusPutIn, plus, minusPutIn, minus, plusLarger, false, VietaCheck(equation, plus, minus));
    }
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

// The line of both roots (p ± k√m)/r: `formula`, its numbers put in
// (`putIn`, "" where not written), and for an irrational √ its reduced
// form: "x₁,₂ = (−b ± √D)/(2a) = (3 ± 3√5)/6 = (1 ± √5)/2".
void WriteBothRoots(Page& page, std::string formula, const std::string& putIn,
                    const std::optional<SquareRootForm>& root, const mpz_class& p, const mpz_class& r)
{
    Chain roots(std::move(formula));
    roots.Equals(putIn);
    if (root && root->m != 1) {
        const ReducedSurd reduced = Reduce(p, root->k, root->m, r);
        if (reduced.Short()) {
            roots.Equals(SurdText(reduced.p, kPlusMinus, reduced.q, reduced.m, reduced.r));
        }
    }
    page.Add(StepKind::kWorking, roots.Text());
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
    WriteBothRoots(page, "x₁,₂ = (−b ± √D)/(2a)", withSign(kPlusMinus), root, -b, 2 * a);
    WriteFormulaRoots(equation, page, withSign("+"), x1, withSign(kMinus), x2, b <= 0);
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
    WriteBothRoots(page, "x₁,₂ = (−k ± √D₁)/a", withSign(kPlusMinus), root, -k, a);
    WriteFormulaRoots(equation, page, withSign("+"), x1, withSign(kMinus), x2, k <= 0);
}

}  // namespace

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
    page.WriteTwoRoots("", x1, "", x2, true, false, "");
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
    if (page.SolverFailed()) {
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

void WriteFull(const Equation& equation, Page& page)
{
    if (const std::optional<EvenB> even = EvenSecondCoefficient(equation)) {
        WriteByHalfB(equation, *even, page);
    } else {
        WriteByDiscriminant(equation, page);
    }
}

}  // namespace quadroots::solver::worked_solution
