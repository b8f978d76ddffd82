/*
 * Arms the out-of-memory exit before the argument vector allocates, runs the set-up RunCli
 * expects, and returns its status as the process's.
 */
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "cli/gmp_memory_guard.h"
#include "solver/float_environment.h"
#include "solver/number_settings.h"

int main(int argc, char** argv)
{
    quadroots::cli::EndProcessWhenOutOfMemory(2);
    quadroots::solver::ResetFloatEnvironment();
    quadroots::solver::ReadNumberSettings();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return quadroots::cli::RunCli(args, {});
}
