#pragma once

// SIGINT, SIGTERM and SIGHUP (Ctrl+C, a polite kill, the end of a session or of a terminal),
// turned into a call on the GUI thread: the handler only writes a byte to a pipe, and the event
// loop reads it. For as long as the object lives; one at a time.

#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

namespace platform {

class StopSignals : public QObject {
public:
    // onSignal runs on the thread of the event loop, with the signal's number, once for each
    // signal that arrives.
    explicit StopSignals(std::function<void(int)> onSignal);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The latest signal that arrived, or 0; readable at any time (also before the loop runs).
    static int Received();

private:
    void Drain();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3]{};
};

} // namespace platform
