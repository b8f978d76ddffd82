/*
 * Writes the closing steps of a worked solution from roots that arrive already computed. Real
 * roots normally give their lines, an optional check and a sorted final answer; after a solver
 * failure an overflow step takes the place of all these. A negative discriminant leads to a
 * complex value for reference and the answer that there are no roots. Steps are appended in call
 * order, which is the order the reader sees.
 */
#include "solver/worked_solution_page.h"

#include "solver/square_root_form.h"

namespace quadroots::solver::worked_solution {

std::size_t Page::RootCount(const mpz_class& d) const
{
    if (solved_) {
        return solved_->rootCount;
    }
    return d > 0 ? 2 : (d == 0 ? 1 : 0);
}

void Page::WriteFinalAnswer(std::initializer_list<const RootValue*> ascending)
{
    std::string line = "Ответ: ";
    for (const RootValue* root : ascending) {
        // A line still at its prefix length holds no root yet, so the first gets no separator;
        // both lengths are in bytes.
        line += (line.size() == std::string_view("Ответ: ").size() ? "" : "; ") + root->InAnswer();
    }
    Add(StepKind::kFinalAnswer, line + ".");
}

void Page::WriteOneRoot(const std::string& formula, const std::string& putIn, const RootValue& root)
{
    if (SolverFailed()) {
        WriteBeyondRange(formula, putIn, "x", root);
        return;
    }
    Add(StepKind::kAnswer, RootLine(formula, putIn, root));
    WriteFinalAnswer({&root});
}

void Page::WriteTwoRoots(const std::string& x1PutIn, const RootValue& x1, const std::string& x2PutIn,
                         const RootValue& x2, bool x1Larger, bool x1Lower, const std::string& check)
{
    if (SolverFailed()) {
        // Only the root larger in magnitude is named, even if both overflow.
        WriteOverflow(x1Larger ? "x₁" : "x₂", x1Larger ? x1 : x2);
        return;
    }
    Add(StepKind::kAnswer, RootLine("x₁", x1PutIn, x1));
    Add(StepKind::kAnswer, RootLine("x₂", x2PutIn, x2));
    if (!check.empty()) {
        Add(StepKind::kWorking, check);
    }
    if (x1Lower) {
        WriteFinalAnswer({&x1, &x2});
    } else {
        WriteFinalAnswer({&x2, &x1});
    }
}

void Page::WriteOverflow(std::string_view name, const RootValue& root)
{
    Add(StepKind::kFailure, OverflowStep(root.exact ? std::string(name) + " = " + *root.exact : std::string(name)));
}

void Page::WriteBeyondRange(const std::string& formula, const std::string& putIn, std::string_view name,
                            const RootValue& root)
{
    // Without this test an empty putIn would leave a step holding the bare formula.
    if (!putIn.empty()) {
        Add(StepKind::kWorking, Chain(formula).Equals(putIn).Text());
    }
    WriteOverflow(name, root);
}

void Page::WriteComplex(const std::string& formula, const RootValue& re, const mpz_class& minusD,
                        const mpz_class& denominator)
{
    // With p = 0 this is √minusD/denominator: 16 over 2 gives 4/2 = 2, later shown as "2i".
    const RootValue im = SurdRoot(0, 1, minusD, SimplestSquareRoot(minusD), denominator);
    Chain line("Для справки: в комплексных числах x₁,₂");
    line.Equals(formula);
    if (re.exact && im.exact) {
        line.Equals(ComplexText(*re.exact, *im.exact));
    }
    Add(StepKind::kComplex, line.Text() + ".");
    if (solved_ && !solved_->complex) {
        // Replaces the approximate line, since a part exceeds double.
        Add(StepKind::kComplex,
            "Часть комплексного корня по модулю больше наибольшего числа double (" + LargestDouble() + ").");
    } else if (re.NeedsRounded() || im.NeedsRounded()) {
        Add(StepKind::kComplex, "x₁,₂ ≈ " + ComplexText(re.rounded, im.rounded));
    }
    Add(StepKind::kFinalAnswer, "Ответ: корней нет.");
}

}  // namespace quadroots::solver::worked_solution
