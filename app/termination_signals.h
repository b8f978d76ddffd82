#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace quadroots::app {

// SIGTERM, SIGHUP and SIGINT, turned into a request to end the loop through
// a self-pipe: the handler records the signal and writes one byte into the
// pipe (the one async-signal-safe thing worth doing), and a socket notifier
// on the loop's thread emits received().

// Installs the handler for the rest of the process's life, once, and
// unblocks the three (a launcher may have left them blocked; one already
// waiting is taken at once), so that from then on none of them ends the
// process by itself, however late it comes: one that arrives before the
// loop runs, or after the instance below is gone, is recorded or absorbed.
// main calls it first, so that a signal while the toolkit starts is caught
// too. Without a pipe the signals keep their default action. Never fails.
void CatchTerminationSignals() noexcept;

// Reports the signals to the loop: installs the handler if
// CatchTerminationSignals has not, and emits received() for every signal,
// including one that came before the instance was made. Never fails.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Whether one of the three has arrived since the handler was installed,
    // including one whose received() the loop has not yet run. Never cleared.
    [[nodiscard]] bool Received() const noexcept;

signals:
    void received();

private:
    void Drain();

    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace quadroots::app
