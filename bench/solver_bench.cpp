// Conversions and the whole calculation against the standard library's own
// conversions, on the kind of texts people type as coefficients; the whole
// calculation on texts of 100,000 significant digits and of 1 MiB; and how
// often the fast path leaves an equation to the exact path. The ratios
// printed at the end are those of one run; docs/performance.md quotes
// interleaved repetitions through bench/ratios.py, and the fall-back counts.

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/random_digits.h"
#include "cli/stored_result_view.h"
#include "solver/decimal_value.h"
#include "solver/failures.h"
#include "solver/fast_roots.h"
#include "solver/float_environment.h"
#include "solver/format_number.h"
#include "solver/integer_coefficients.h"
#include "solver/parse_number.h"
#include "solver/solve_equation.h"

namespace {

using namespace quadroots::solver;
using quadroots::bench::RandomDigits;
using quadroots::cli::StoredResultView;

const std::vector<std::string> kTexts = {"1", "-3", "2", "2.5", "-0.75", "100", "6", "1e10", "-12.125", "0.001"};
const std::vector<double> kRoots = {2, 1, -1.5, 1.0 / 3, 1.4142135623730951, -1e-10, 1e10, 0.001, 123.456, -7};

void BM_ParseNumber(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& text : kTexts) {
            benchmark::DoNotOptimize(ParseNumber(text));
        }
    }
}
BENCHMARK(BM_ParseNumber);
// The same again: the control that shows the noise in the ratios.
BENCHMARK(BM_ParseNumber)->Name("BM_ParseNumber_control");

void BM_FromChars(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& text : kTexts) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(BM_FromChars);

void BM_FormatNumber(benchmark::State& state)
{
    for (auto _ : state) {
        for (const double root : kRoots) {
            benchmark::DoNotOptimize(FormatNumber(root));
        }
    }
}
BENCHMARK(BM_FormatNumber);

void BM_ToChars17(benchmark::State& state)
{
    for (auto _ : state) {
        for (const double root : kRoots) {
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, root, std::chars_format::scientific, 17).ptr;
            benchmark::DoNotOptimize(std::string(text, end));
        }
    }
}
BENCHMARK(BM_ToChars17);

void BM_Snprintf17(benchmark::State& state)
{
    for (auto _ : state) {
        for (const double root : kRoots) {
            char text[32];
            const int length = std::snprintf(text, sizeof text, "%.17e", root);
            benchmark::DoNotOptimize(std::string(text, static_cast<std::size_t>(length)));
        }
    }
}
BENCHMARK(BM_Snprintf17);

struct Equation {
    std::string a;
    std::string b;
    std::string c;
};

// Typical texts: the worked examples and school exercises typed as decimals.
const std::vector<Equation> kTypicalEquations = {
    {"1", "-3", "2"},      {"6", "7", "-3"},       {"2", "-4", "0"},         {"0", "2", "-4"},
    {"1", "2", "5"},       {"1", "0", "-2"},       {"2.5", "-1e3", "0.125"}, {"1", "-3.4", "2.89"},
    {"8", "-4.8", "0.72"}, {"1", "1.78", "0.792"}, {"10", "-7.8", "1.521"},  {"-0.5", "1.25", "3"},
};

void BM_SolveEquation(benchmark::State& state)
{
    StoredResultView view;
    std::int64_t solved = 0;
    for (auto _ : state) {
        for (const auto& equation : kTypicalEquations) {
            SolveEquation(equation.a, equation.b, equation.c, view);
            benchmark::DoNotOptimize(view.Result().data());
            ++solved;
        }
    }
    state.counters["per_equation_ns"] =
        benchmark::Counter(static_cast<double>(solved), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveEquation);
BENCHMARK(BM_SolveEquation)->Name("BM_SolveEquation_control");

// The floor for the same job done by the standard library: three texts read
// with std::from_chars and two roots written with std::to_chars at 17
// digits, per equation of the same set.
void BM_StandardFloor(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& equation : kTypicalEquations) {
            double values[3] = {};
            const std::string* texts[3] = {&equation.a, &equation.b, &equation.c};
            for (int i = 0; i < 3; ++i) {
                std::from_chars(texts[i]->data(), texts[i]->data() + texts[i]->size(), values[i]);
            }
            benchmark::DoNotOptimize(values);
            std::string result;
            for (const double root : {values[0], values[2]}) {
                char text[32];
                const auto end = std::to_chars(text, text + sizeof text, root, std::chars_format::scientific, 17).ptr;
                result.append(text, end);
            }
            benchmark::DoNotOptimize(result.data());
        }
    }
}
BENCHMARK(BM_StandardFloor);

// Three coefficients of `digits` significant digits each: "d.ddd...", so
// the equation is a full quadratic with two roots (c negative).
void SolveLong(benchmark::State& state, std::size_t digits)
{
    const std::string a = "1." + RandomDigits(digits - 1, 1);
    const std::string b = "-" + RandomDigits(digits, 2).insert(3, ".");
    const std::string c = "-2." + RandomDigits(digits - 1, 3);
    StoredResultView view;
    for (auto _ : state) {
        SolveEquation(a, b, c, view);
        benchmark::DoNotOptimize(view.Result().data());
    }
    state.SetLabel(view.Result());
}

void BM_Solve100000Digits(benchmark::State& state) { SolveLong(state, 100000); }
BENCHMARK(BM_Solve100000Digits)->Unit(benchmark::kMillisecond);

void BM_SolveMebibyteTexts(benchmark::State& state) { SolveLong(state, std::size_t{1} << 20); }
BENCHMARK(BM_SolveMebibyteTexts)->Unit(benchmark::kMillisecond)->Iterations(5);

// A 1 MiB text that is not a number, and one beyond the double range.
void BM_MebibyteErrors(benchmark::State& state)
{
    const std::string notANumber = RandomDigits(std::size_t{1} << 20, 4) + "x";
    const std::string overflow = "1" + std::string((std::size_t{1} << 20) - 5, '0') + "e-1048000";
    StoredResultView view;
    for (auto _ : state) {
        for (const std::string* text : {&notANumber, &overflow}) {
            try {
                SolveEquation("1", *text, "1", view);
            } catch (const Exception& failure) {
                benchmark::DoNotOptimize(failure.Message().data());
            }
        }
    }
}
BENCHMARK(BM_MebibyteErrors)->Unit(benchmark::kMillisecond)->Iterations(5);

// How many of the equations the fast path leaves to the exact path: either
// the texts do not scale to small integers, or a root is not certified.
struct FallBacks {
    int equations = 0;
    int notSmall = 0;
    int notCertified = 0;
};

FallBacks CountFallBacks(const std::vector<Equation>& equations)
{
    FallBacks counts;
    for (const auto& equation : equations) {
        std::array<DecimalValue, 3> values;
        (void)ParseNumber(equation.a, values[0]);
        (void)ParseNumber(equation.b, values[1]);
        (void)ParseNumber(equation.c, values[2]);
        if (values[0].IsZero() || values[2].IsZero()) {
            continue;  // not a full quadratic
        }
        ++counts.equations;
        const std::array<const DecimalValue*, 3> pointers{&values[0], &values[1], &values[2]};
        std::array<std::int64_t, 3> small{};
        if (!ScaleToSmallIntegers(pointers, small)) {
            ++counts.notSmall;
        } else if (!FastQuadraticRoots(small[0], small[1], small[2])) {
            ++counts.notCertified;
        }
    }
    return counts;
}

// Random finite doubles of every exponent, written shortest (at most 17 digits).
std::vector<Equation> RandomDoubleEquations(int count)
{
    std::mt19937_64 random(20261223);
    auto text = [&] {
        double value = 0;
        do {
            value = std::bit_cast<double>(random());
        } while (!std::isfinite(value) || value == 0);
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return std::string(buffer, end);
    };
    std::vector<Equation> equations;
    for (int i = 0; i < count; ++i) {
        equations.push_back({text(), text(), text()});
    }
    return equations;
}

// Random short decimals near 1, as typed: 1 to 6 digits, a point anywhere.
std::vector<Equation> RandomShortEquations(int count)
{
    std::mt19937_64 random(20261224);
    auto text = [&] {
        std::string digits = RandomDigits(1 + random() % 6, random());
        digits.insert(random() % (digits.size() + 1), ".");
        return (random() % 2 == 0 ? "-" : "") + digits;
    };
    std::vector<Equation> equations;
    for (int i = 0; i < count; ++i) {
        equations.push_back({text(), text(), text()});
    }
    return equations;
}

// The exact path's cost: equations of random doubles, which it nearly always takes.
void BM_SolveRandomDoubles(benchmark::State& state)
{
    const std::vector<Equation> equations = RandomDoubleEquations(1000);
    StoredResultView view;
    std::int64_t solved = 0;
    for (auto _ : state) {
        for (const auto& equation : equations) {
            try {
                SolveEquation(equation.a, equation.b, equation.c, view);
            } catch (const EOverflow&) {
            }
            ++solved;
        }
    }
    state.counters["per_equation_ns"] =
        benchmark::Counter(static_cast<double>(solved), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveRandomDoubles)->Unit(benchmark::kMillisecond);

void PrintFallBacks(const char* name, const FallBacks& counts)
{
    std::printf("fast path falls back on %-28s %6.2f %% of %d (not small: %d, not certified: %d)\n", name,
                100.0 * (counts.notSmall + counts.notCertified) / counts.equations, counts.equations, counts.notSmall,
                counts.notCertified);
}

// Keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
                if (const auto counter = run.counters.find("per_equation_ns"); counter != run.counters.end()) {
                    perEquationSeconds[run.benchmark_name()] = counter->second.value;
                }
            }
        }
    }
    std::map<std::string, double> times;
    std::map<std::string, double> perEquationSeconds;
};

}  // namespace

int main(int argc, char** argv)
{
    ResetFloatEnvironment();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* ours, const char* reference) {
        const auto o = reporter.times.find(ours);
        const auto r = reporter.times.find(reference);
        if (o != reporter.times.end() && r != reporter.times.end()) {
            std::printf("%-16s / %-14s = %.2fx\n", ours, reference, o->second / r->second);
        }
    };
    std::printf("\n");
    ratio("BM_ParseNumber", "BM_FromChars");
    ratio("BM_FormatNumber", "BM_ToChars17");
    ratio("BM_FormatNumber", "BM_Snprintf17");
    for (const auto& [name, seconds] : reporter.perEquationSeconds) {
        std::printf("%-21s %.0f ns per equation\n", name.c_str(), seconds * 1e9);
    }
    ratio("BM_SolveEquation", "BM_StandardFloor");
    PrintFallBacks("the typical set:", CountFallBacks(kTypicalEquations));
    PrintFallBacks("random short decimals:", CountFallBacks(RandomShortEquations(100000)));
    PrintFallBacks("random doubles:", CountFallBacks(RandomDoubleEquations(100000)));
    benchmark::Shutdown();
    return 0;
}
