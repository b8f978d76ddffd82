#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace quadroots::app {

// Installs the handler of SIGTERM, SIGHUP and SIGINT for the rest of the
// process's life, and unblocks the three (a launcher may have left them
// blocked; one already waiting is taken at once). From then on none of them
// ends the process by itself, however early or late it comes: the handler
// records it and writes one byte into a self-pipe (the one async-signal-safe
// thing worth doing), which TerminationSignals turns into a request to end
// the loop. Meant as the first thing main does; later calls do nothing.
// Never fails: without a pipe the signals keep their default action.
void CatchTerminationSignals() noexcept;

// Whether one of the three has arrived since CatchTerminationSignals.
// Never cleared. Never fails.
[[nodiscard]] bool TerminationSignalReceived() noexcept;

// Wakes the event loop for the signals: emits received() on the loop's
// thread when the pipe has bytes, including those of signals that came
// before it was created. Installs the handler if nobody has yet. Destroying
// it ends the notices only; signals that come after are absorbed.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received();

private:
    void Drain();

    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace quadroots::app
