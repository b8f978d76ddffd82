// Conversions and the whole calculation against the standard library's own
// conversions, on the kind of texts people type as coefficients. The ratios
// printed at the end are what the README quotes.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "solver/float_environment.h"
#include "solver/format_number.h"
#include "solver/parse_number.h"
#include "solver/solve_equation.h"
#include "cli/stored_result_view.h"

namespace {

using namespace quadroots::solver;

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

void BM_SolveEquation(benchmark::State& state)
{
    struct Equation {
        const char* a;
        const char* b;
        const char* c;
    };
    const Equation equations[] = {{"1", "-3", "2"}, {"6", "7", "-3"}, {"2", "-4", "0"}, {"0", "2", "-4"},
                                  {"1", "2", "5"},  {"1", "0", "-2"}, {"2.5", "-1e3", "0.125"}};
    StoredResultView view;
    std::int64_t solved = 0;
    for (auto _ : state) {
        for (const auto& equation : equations) {
            SolveEquation(equation.a, equation.b, equation.c, view);
            benchmark::DoNotOptimize(view.Result().data());
            ++solved;
        }
    }
    state.counters["per_equation_ns"] =
        benchmark::Counter(static_cast<double>(solved), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveEquation);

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
                    perEquationSeconds = counter->second.value;
                }
            }
        }
    }
    std::map<std::string, double> times;
    double perEquationSeconds = 0;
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
    if (reporter.perEquationSeconds > 0) {
        std::printf("SolveEquation: %.0f ns per equation\n", reporter.perEquationSeconds * 1e9);
    }
    benchmark::Shutdown();
    return 0;
}
