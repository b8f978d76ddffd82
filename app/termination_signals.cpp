#include "app/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace quadroots::app {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

// The self-pipe: [0] read by the loop, [1] written by the handler. Both stay
// open until the process ends, so a signal during the exit processing still
// finds its write end, never a descriptor since reused for something else.
// (Once nothing reads, the non-blocking write fails when the pipe is full:
// such late signals are absorbed.)
int gPipe[2] = {-1, -1};
volatile std::sig_atomic_t gReceived = 0;

extern "C" void OnTerminationSignal(int)
{
    const int savedErrno = errno;
    gReceived = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

void CatchTerminationSignals() noexcept
{
    if (gPipe[0] >= 0 || ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t unblock;
    sigemptyset(&unblock);
    for (const int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
        sigaddset(&unblock, signal);
    }
    ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
}

bool TerminationSignals::Received() const noexcept { return gReceived != 0; }

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    CatchTerminationSignals();
    if (gPipe[0] < 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::Drain);
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::Drain()
{
    std::array<char, 64> bytes{};
    while (::read(gPipe[0], bytes.data(), bytes.size()) > 0) {
    }
    emit received();
}

}  // namespace quadroots::app
