#include "cli/batch_signals.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

namespace quadroots::cli {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t gArrived = 0;
std::array<struct sigaction, kSignals.size()> gPrevious{};

extern "C" void OnBatchSignal(int signal)
{
    if (gArrived == 0) {
        gArrived = signal;
    }
}

sigset_t SignalSet() noexcept
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

}  // namespace

BatchSignals::BatchSignals() noexcept
{
    gArrived = 0;
    struct sigaction action {};
    action.sa_handler = OnBatchSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], nullptr, &gPrevious[i]);
        // A signal the caller ignores (nohup's SIGHUP) stays ignored.
        if (gPrevious[i].sa_handler != SIG_IGN) {
            ::sigaction(kSignals[i], &action, nullptr);
        }
    }
}

BatchSignals::~BatchSignals()
{
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    }
}

int BatchSignals::Arrived() noexcept { return gArrived; }

bool BatchSignals::WaitForInput(int fd) const noexcept
{
    // The signals are blocked from the check until ppoll unblocks them
    // atomically: one that arrives in between interrupts the wait.
    const sigset_t signals = SignalSet();
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &signals, &previous);
    if (gArrived == 0) {
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        ::ppoll(&ready, 1, nullptr, &previous);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return gArrived == 0;
}

void BatchSignals::EndBy(int signal) noexcept
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    (void)::raise(signal);
    // Not reached: at its default action each of these signals ends the
    // process.
    std::_Exit(128 + signal);
}

}  // namespace quadroots::cli
