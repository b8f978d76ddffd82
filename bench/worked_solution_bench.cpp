// The cost of the help window's worked solution, beside the calculation
// itself on the same texts: the equations people type, the slowest
// factoring the solution does (a discriminant of about 10^18 whose square
// root has no square factor, so every trial divisor up to 10^6 is tried),
// and texts of 100,000 digits and of 2 MiB (from the command line: the
// window's fields hold 16,384 characters).
// The figures come from
//   worked_solution_bench --benchmark_repetitions=30
//     --benchmark_enable_random_interleaving=true --benchmark_out=FILE.json
// and the medians and ranges of each pair's ratio from bench/ratios.py.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/random_digits.h"
#include "cli/stored_result_view.h"
#include "solver/float_environment.h"
#include "solver/number_settings.h"
#include "solver/solve_equation.h"
#include "solver/worked_solution.h"

namespace {

using namespace quadroots::solver;
using quadroots::bench::RandomDigits;
using quadroots::cli::StoredResultView;

struct Equation {
    std::string a;
    std::string b;
    std::string c;
};

// "d.ddd..." each, a full quadratic with two roots, as solver_bench's.
Equation Long(std::size_t digits)
{
    return {"1." + RandomDigits(digits - 1, 1), "-" + RandomDigits(digits, 2).insert(3, "."),
            "-2." + RandomDigits(digits - 1, 3)};
}

// D = 4 x 998244353 x 1000000007: after the 2s, two primes near 10^9.
const Equation kFactoring{"1", "2", "-998244359987710470"};
const Equation kSurd{"1", "-3", "1"};
const Equation kDecimals{"1", "-3.4", "2.89"};

void Solution(benchmark::State& state, const Equation& equation)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorkOutSolution(equation.a, equation.b, equation.c).steps.data());
    }
}

void Calculation(benchmark::State& state, const Equation& equation)
{
    StoredResultView view;
    for (auto _ : state) {
        SolveEquation(equation.a, equation.b, equation.c, view);
        benchmark::DoNotOptimize(view.Result().data());
    }
}

// Each solution beside the calculation of the same texts; the "control"
// rows run the same solution twice, to show the spread of a ratio that
// should be 1.
BENCHMARK_CAPTURE(Solution, surd, kSurd)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solution, surd_control, kSurd)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Calculation, surd, kSurd)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solution, decimals, kDecimals)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Calculation, decimals, kDecimals)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solution, factoring, kFactoring)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Calculation, factoring, kFactoring)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solution, digits_100000, Long(100000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Calculation, digits_100000, Long(100000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solution, texts_2MiB, Long(std::size_t{2} << 20))->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Solution, texts_2MiB_control, Long(std::size_t{2} << 20))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Calculation, texts_2MiB, Long(std::size_t{2} << 20))->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    ResetFloatEnvironment();
    ReadNumberSettings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
