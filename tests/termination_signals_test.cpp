// The real program against SIGTERM, SIGHUP and SIGINT at the edges of its
// run: before its loop runs, and while it is already ending. Whenever one
// arrives, the program ends normally with status 0.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Child {
    pid_t pid = -1;
};

// Starts the program on Qt's offscreen platform, with `blocked` signals
// blocked from before it runs (so one sent at once waits for the program's
// first instruction).
Child Start(const std::vector<int>& blocked)
{
    std::vector<std::string> variables{"QT_QPA_PLATFORM=offscreen"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view(*variable).starts_with("QT_QPA_PLATFORM=")) {
            continue;
        }
        variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t mask;
    sigemptyset(&mask);
    for (const int signal : blocked) {
        sigaddset(&mask, signal);
    }
    posix_spawnattr_setsigmask(&attributes, &mask);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string program = QUADROOTS_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    Child child;
    const int error = posix_spawn(&child.pid, program.c_str(), nullptr, &attributes, argv, envp.data());
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        child.pid = -1;
    }
    return child;
}

// Whether the process catches all three signals (its handlers are in place).
bool CatchesTerminationSignals(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:")) {
            const std::uint64_t caught = std::stoull(line.substr(7), nullptr, 16);
            const std::uint64_t wanted = (1ULL << (SIGTERM - 1)) | (1ULL << (SIGHUP - 1)) | (1ULL << (SIGINT - 1));
            return (caught & wanted) == wanted;
        }
    }
    return false;
}

// Waits until the process catches all three signals; false if it still does
// not after ten seconds.
bool WaitUntilItCatchesTerminationSignals(pid_t pid)
{
    const auto deadline = Clock::now() + 10s;
    while (!CatchesTerminationSignals(pid)) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(100us);
    }
    return true;
}

// The wait status, or -1 when the process has not ended within ten seconds
// (it is then killed).
int WaitForEnd(pid_t pid, const std::function<void()>& whileRunning = {})
{
    const auto deadline = Clock::now() + 10s;
    while (Clock::now() < deadline) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            return status;
        }
        if (whileRunning) {
            whileRunning();
        } else {
            std::this_thread::sleep_for(1ms);
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

std::string Describe(int status)
{
    if (status == -1) {
        return "still running after 10 s";
    }
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status));
    }
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

bool EndedNormally(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

struct SignalRow {
    const char* name;
    int signal;
};

constexpr SignalRow kSignalRows[] = {{"sigterm", SIGTERM}, {"sighup", SIGHUP}, {"sigint", SIGINT}};
constexpr int kRepeats = 5;

TEST(TerminationSignals, OneWaitingAtTheFirstInstructionEndsTheProgramNormally)
{
    for (const auto& row : kSignalRows) {
        for (int run = 0; run < kRepeats; ++run) {
            const Child child = Start({SIGTERM, SIGHUP, SIGINT});
            ASSERT_GT(child.pid, 0);
            kill(child.pid, row.signal);
            const int status = WaitForEnd(child.pid);
            EXPECT_TRUE(EndedNormally(status)) << row.name << " run " << run << ": " << Describe(status);
        }
    }
}

TEST(TerminationSignals, FloodFromTheStartThroughTheExitEndsTheProgramNormally)
{
    for (const auto& row : kSignalRows) {
        for (int run = 0; run < kRepeats; ++run) {
            const Child child = Start({});
            ASSERT_GT(child.pid, 0);
            EXPECT_TRUE(WaitUntilItCatchesTerminationSignals(child.pid)) << row.name << " run " << run;
            // From the moment the handlers are in place until the process
            // is gone: start-up, the loop, the exit processing.
            const int status = WaitForEnd(child.pid, [&] {
                kill(child.pid, row.signal);
                std::this_thread::sleep_for(100us);
            });
            EXPECT_TRUE(EndedNormally(status)) << row.name << " run " << run << ": " << Describe(status);
        }
    }
}

TEST(TerminationSignals, SecondSignalWhileEndingIsAbsorbed)
{
    struct Row {
        const char* name;
        int first;
        int second;
        std::chrono::microseconds gap;
    };
    const Row rows[] = {
        {"sighup_then_sigterm_2ms_later", SIGHUP, SIGTERM, 2ms},
        {"sigterm_then_sigterm_at_once", SIGTERM, SIGTERM, 0us},
        {"sigint_then_sighup_5ms_later", SIGINT, SIGHUP, 5ms},
    };
    for (const auto& row : rows) {
        for (int run = 0; run < kRepeats; ++run) {
            const Child child = Start({});
            ASSERT_GT(child.pid, 0);
            EXPECT_TRUE(WaitUntilItCatchesTerminationSignals(child.pid)) << row.name << " run " << run;
            std::this_thread::sleep_for(300ms);  // well inside the loop
            kill(child.pid, row.first);
            std::this_thread::sleep_for(row.gap);
            const int status = WaitForEnd(child.pid, [&] {
                kill(child.pid, row.second);
                std::this_thread::sleep_for(200us);
            });
            EXPECT_TRUE(EndedNormally(status)) << row.name << " run " << run << ": " << Describe(status);
        }
    }
}

}  // namespace
