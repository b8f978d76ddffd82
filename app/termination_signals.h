#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace quadroots::app {

// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the event loop's
// thread. The handler itself only writes one byte into a socket pair (the
// one async-signal-safe thing worth doing); the loop wakes on the other end
// and emits received(). One instance per process.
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
