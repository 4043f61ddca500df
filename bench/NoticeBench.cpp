// Figure 2: from the end of a child to its completion notice being handled by the window that
// asked for the conversion. The child prints the moment it ends (CLOCK_MONOTONIC, the clock of
// this process too) and ends at once. The baseline is the least the system offers: a parent
// that blocks on the child's output until end-of-file and then reaps it.

#include "bench/Figures.h"

#include "engine/ConvertProcess.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace bench {

namespace {

// Receives the engine's notices for one conversion and stamps the moment a completion notice is
// handled, then ends its own event loop.
class Receiver : public QObject {
public:
    // Only WM_CONVERTINFO events are handled here and every other type goes to QObject::event.
    // Progress notices are taken and answered true but ignored, so handledNs stays 0 unless a
    // completion arrives.
    bool event(QEvent* e) override {
        if (e->type() != kestrine::WM_CONVERTINFO)
            return QObject::event(e);
        const auto info = static_cast<kestrine::TConvertInfoEvent*>(e)->TakeInfo();
        if (info->IsCompletion()) {
            handledNs = MonotonicNs();
            loop.quit();
        }
        return true;
    }

    // 0 means no completion was handled; EngineNoticeLatency counts that run as failed.
    std::int64_t handledNs = 0;
    QEventLoop loop;
};

// Reads the integer after the first "ended " in the child's output, where 6 is the length of that
// marker: "ended 5000123\n" gives 5000123. No marker, or no digits after it, gives 0, which
// callers treat as no stamp.
std::int64_t StampOf(const std::string& text) {
    const auto at = text.find("ended ");
    return at == std::string::npos ? 0 : std::strtoll(text.c_str() + at + 6, nullptr, 10);
}

} // namespace

// Every chunk the child prints is appended to printed, which is captured by reference and so must
// outlive the engine built with these hooks.
kestrine::TConvertHooks StampHooks(std::string& printed) {
    return {.AdaptParams = {},
            .OutputObserver = [&printed](int, std::string_view bytes) { printed += bytes; }};
}

// One conversion of the stamping child through the engine; the latency in ms (< 0: failed).
double EngineNoticeLatency(kestrine::TConvertProcess& engine, std::string& printed,
                           const Setup& setup, const std::string& input, const std::string& output,
                           const std::function<void()>& whileRunning) {
    // printed is cleared so that StampOf sees only this run's output; the engine was built with
    // hooks that append to it.
    Receiver receiver;
    printed.clear();
    // A Start that throws counts as a failed run (-1), and no loop is entered.
    try {
        engine.Start({.InputFile = input,
                      .OutputFile = output,
                      .Params = whileRunning ? "-sleep_ms 4000 " : "",
                      .FFmpegPath = setup.stampExit,
                      .UseDefaultFFmpeg = false,
                      .NotifyWindow = &receiver});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", e.what());
        return -1;
    }
    if (whileRunning)
        whileRunning();
    // The 10 s timer ends the loop if no completion ever comes; handledNs then stays 0 and the run
    // returns -1.
    QTimer::singleShot(10000, &receiver.loop, &QEventLoop::quit);
    receiver.loop.exec();
    const std::int64_t stamp = StampOf(printed);
    if (receiver.handledNs == 0 || stamp == 0)
        return -1;
    // Both readings are monotonic nanoseconds: a stamp of 1000000000 and a handling at 1000450000
    // give 0.45 ms.
    return static_cast<double>(receiver.handledNs - stamp) / 1e6;
}

void NoticeFigure(const Setup& setup, Table& table) {
    const int runs = setup.quick ? 11 : 101;
    TempDir dir;
    const std::string input = dir.File("input");
    std::ofstream(input) << "input\n";
    const std::string output = dir.File("never-written");

    std::string stamped;
    // One engine serves every run; its hooks write into stamped, which EngineNoticeLatency clears
    // each time.
    kestrine::TConvertProcess engine(StampHooks(stamped));
    auto viaEngine = [&] { return EngineNoticeLatency(engine, stamped, setup, input, output, {}); };
    auto plainWait = [&] {
        auto [readEnd, writeEnd] = MakePipe();
        const pid_t pid = Spawn({setup.stampExit}, -1, writeEnd, -1);
        // The parent's copy of the write end must be closed, or read below would never see
        // end-of-file after the child exits.
        close(writeEnd);
        std::string printed;
        char buffer[256];
        ssize_t n;
        while ((n = read(readEnd, buffer, sizeof buffer)) > 0)
            printed.append(buffer, static_cast<std::size_t>(n));
        close(readEnd);
        Wait(pid);
        // The time is taken only after the child is reaped, so the baseline covers both
        // end-of-file and waitpid.
        const std::int64_t reaped = MonotonicNs();
        const std::int64_t stamp = StampOf(printed);
        return stamp == 0 ? -1.0 : static_cast<double>(reaped - stamp) / 1e6;
    };

    const std::string loadBefore = LoadAverage();
    std::vector<double> a, b;
    Interleave(runs, viaEngine, plainWait, a, b);
    // Failed runs stay in a as -1, so they also enter the median and the percentile; failed keeps
    // the row from passing.
    const bool failed = std::any_of(a.begin(), a.end(), [](double x) { return x < 0; });
    const double engineMs = Median(a);
    const double plainMs = Median(b);
    std::sort(a.begin(), a.end());
    char note[160];
    std::snprintf(note, sizeof note, "%d runs each, engine 90th percentile %.2f ms, max %.2f ms",
                  runs, a[a.size() * 9 / 10], a.back());
    table.Add({"2", "end of a child to its completion notice handled", engineMs, "ms",
               "reaped by waitpid", plainMs, engineMs / plainMs, "< 2 ms", !failed && engineMs < 2,
               std::string(note) + ", load " + loadBefore + (failed ? "; SOME RUNS FAILED" : "")});
}

} // namespace bench
