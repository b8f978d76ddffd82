#pragma once

namespace quadroots::cli {

// SIGTERM, SIGINT and SIGHUP during --batch: caught for the life of the
// object, so that the batch stops between two lines, writes every answer
// completed so far as whole lines, and only then ends by the signal.
class BatchSignals {
public:
    // Installs the handler, except for a signal the process ignores, and
    // forgets any signal an earlier object saw. Never fails.
    BatchSignals() noexcept;
    // Restores the actions found. Never fails.
    ~BatchSignals();
    BatchSignals(const BatchSignals&) = delete;
    BatchSignals& operator=(const BatchSignals&) = delete;

    // The first of the signals that arrived, 0 while none has. Never fails.
    [[nodiscard]] static int Arrived() noexcept;

    // Waits until `fd` has input (or its end, or an error) or one of the
    // signals arrives, without the race of checking Arrived() before a
    // blocking read. Returns false when a signal has arrived. Never fails.
    [[nodiscard]] bool WaitForInput(int fd) const noexcept;

    // Ends the process by `signal` as its default action would: the action
    // restored, the signal unblocked and raised. Does not return.
    [[noreturn]] static void EndBy(int signal) noexcept;
};

}  // namespace quadroots::cli
