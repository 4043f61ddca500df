/*
 * Turns stop signals into calls on the event loop's thread through a pipe: the handler records the
 * signal in gReceived and writes its number as one byte, and a socket notifier on the read end
 * runs Drain, which calls onSignal once per byte read. The constructor saves the previous actions
 * of the three signals and the destructor puts them back before closing the pipe.
 */
#include "platform/StopSignals.h"

#include "platform/Process.h"

#include <QSocketNotifier>

#include <cerrno>

#include <unistd.h>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t gReceived = 0;
int gPipe[2] = {-1, -1};

// errno is saved and restored because write may change it under the code the signal interrupted;
// the write's result is ignored, and gReceived is set before it either way.
extern "C" void OnStopSignal(int signal) {
    const int saved = errno;
    gReceived = signal;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = write(gPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    gReceived = 0;
    // When CreatePipe does not return 0 no notifier is made, so onSignal is never called and only
    // Received() reports signals.
    if (CreatePipe(gPipe[0], gPipe[1]) == 0) {
        SetNonBlocking(gPipe[0]);
        SetNonBlocking(gPipe[1]);
        notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
    }
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no restart: a question waiting on a terminal gives up
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &previous_[i]);
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &previous_[i], nullptr);
    delete notifier_;
    notifier_ = nullptr;
    CloseDescriptor(gPipe[0]);
    CloseDescriptor(gPipe[1]);
}

int StopSignals::Received() {
    return gReceived;
}

void StopSignals::Drain() {
    unsigned char bytes[16];
    std::size_t got = 0;
    while (ReadAvailable(gPipe[0], reinterpret_cast<char*>(bytes), sizeof bytes, got) == 0 &&
           got > 0) {
        for (std::size_t i = 0; i < got; ++i) {
            if (onSignal_)
                onSignal_(bytes[i]);
        }
    }
}

} // namespace platform
