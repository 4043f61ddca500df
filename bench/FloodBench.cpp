// Figure 4: a child that floods both pipes with progress lines. The engine reads and parses all
// of it (and posts its progress notices to a receiver that takes them as a window would);
// the baseline is a plain loop that reads the same pipes of the same child and throws the
// bytes away. The child reports how long its longest write was blocked on a full pipe.

#include "bench/Figures.h"

#include "engine/ConvertProcess.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <fstream>
#include <sstream>

namespace bench {

namespace {

// Takes the engine's notices as a window would: it counts the progress notices, keeps the last
// percent, and ends its own loop at the completion notice.
class Receiver : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != kestrine::WM_CONVERTINFO)
            return QObject::event(e);
        // TakeInfo takes the notice out of the event; only its completion flag and percent are
        // used.
        const auto info = static_cast<kestrine::TConvertInfoEvent*>(e)->TakeInfo();
        if (info->IsCompletion()) {
            done = true;
            // This ends receiver.loop.exec() in viaEngine, so the time taken stops at the moment
            // the completion is handled.
            loop.quit();
        } else {
            ++progress;
            lastPercent = info->Percent;
        }
        return true;
    }

    bool done = false;
    long progress = 0;
    int lastPercent = 0;
    // The completion notice and the 120 s timer both quit this one loop, whichever comes first.
    QEventLoop loop;
};

struct FloodReport {
    double longestStallMs = 0;
    double writeMs = 0;
    long long bytes = 0;
};

// Both pipes' reports of the child: the longer stall, the longer writing time, the total.
FloodReport ReadReport(const std::string& output) {
    std::istringstream in(ReadFile(output + ".flood"));
    FloodReport report;
    long long stall = 0, total = 0, bytes = 0;
    // Each line holds one pipe's longest stall and total writing time in ns, then its bytes. Two
    // lines with stalls of 3,000,000 and 5,000,000 ns give a longest stall of 5 ms, and their
    // bytes are added together.
    while (in >> stall >> total >> bytes) {
        report.longestStallMs = std::max(report.longestStallMs, static_cast<double>(stall) / 1e6);
        report.writeMs = std::max(report.writeMs, static_cast<double>(total) / 1e6);
        report.bytes += bytes;
    }
    return report;
}

} // namespace

void FloodFigure(const Setup& setup, Table& table) {
    // 5 MiB or 50 MiB per pipe; 50LL << 20 is 52,428,800 bytes.
    const long long perPipe = setup.quick ? 5LL << 20 : 50LL << 20;
    const int runs = setup.quick ? 2 : setup.runs;
    TempDir dir;
    const std::string input = dir.File("input");
    std::ofstream(input) << "input\n";
    const std::string output = dir.File("output");
    // The engine gets the flag as a params string, and the plain loop gets the same flag in argv,
    // so both runs make the child write the same amount.
    const std::string params = "-flood_bytes " + std::to_string(perPipe) + " ";
    const std::vector<std::string> argv = {
        setup.flood, "-i", input, "-flood_bytes", std::to_string(perPipe), output};

    std::vector<FloodReport> engineReports, plainReports;
    long notices = 0;
    bool ok = true;
    kestrine::TConvertProcess engine({.AdaptParams = {}});
    auto viaEngine = [&] {
        std::remove(output.c_str());
        Receiver receiver;
        const std::int64_t start = MonotonicNs();
        // A Start that throws counts as a failed run with a time of 0 ms.
        try {
            engine.Start({.InputFile = input,
                          .OutputFile = output,
                          .Params = params,
                          .FFmpegPath = setup.flood,
                          .UseDefaultFFmpeg = false,
                          .NotifyWindow = &receiver});
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench: %s\n", e.what());
            ok = false;
            return 0.0;
        }
        // If the completion never arrives, the timer ends the wait after 120 s; done is then still
        // false and ok turns false.
        QTimer::singleShot(120000, &receiver.loop, &QEventLoop::quit);
        receiver.loop.exec();
        const double ms = MsSince(start);
        ok = ok && receiver.done;
        // This is overwritten on every run, so the note shows the count of the last engine run.
        notices = receiver.progress;
        engineReports.push_back(ReadReport(output));
        return ms;
    };
    auto plainLoop = [&] {
        std::remove(output.c_str());
        const std::int64_t start = MonotonicNs();
        ok = ok && RunReadingOutput(argv) == 0;
        const double ms = MsSince(start);
        plainReports.push_back(ReadReport(output));
        return ms;
    };

    const std::string loadBefore = LoadAverage();
    std::vector<double> a, b;
    // The engine runs and the plain loop runs are taken in turn (a b a b), with their times in a
    // and b.
    Interleave(runs, viaEngine, plainLoop, a, b);
    // This is the bytes of both pipes in MiB: 2 × 52,428,800 / 1,048,576 = 100 MiB at full size.
    const double total = static_cast<double>(2 * perPipe) / (1 << 20);
    // For example, 100 MiB in a median of 400 ms gives 250 MiB/s.
    const double engineRate = total / (Median(a) / 1000);
    const double plainRate = total / (Median(b) / 1000);
    // The plain loop's time over the engine's time equals the engine's throughput over the plain
    // loop's, so 0.5 means the engine reads half as fast.
    const double ratio = MedianRatio(b, a); // of throughputs: the plain loop's time over ours

    std::vector<double> engineStalls, plainStalls;
    for (const auto& r : engineReports)
        engineStalls.push_back(r.longestStallMs);
    for (const auto& r : plainReports)
        plainStalls.push_back(r.longestStallMs);
    const double worstEngineStall = *std::max_element(engineStalls.begin(), engineStalls.end());

    table.Add({"4",
               "flood " + std::to_string(static_cast<int>(total)) +
                   " MiB on both pipes: engine reads and parses",
               engineRate, "MiB/s", "plain read loop", plainRate, ratio, ">= 0.5",
               ok && ratio >= 0.5,
               std::to_string(runs) + " runs each, the ratio a median over the pairs; " +
                   std::to_string(notices) + " progress notices per run; load " + loadBefore +
                   (ok ? "" : "; FAILED")});
    // This is the median of each engine run's longest blocked write, and it alone decides the 20
    // ms goal; the worst run goes only into the note.
    const double typicalStall = Median(engineStalls);
    table.Add({"4", "the child's longest blocked write", typicalStall, "ms", "plain read loop",
               Median(plainStalls), typicalStall / Median(plainStalls), "< 20 ms",
               typicalStall < 20,
               "median over the runs of each run's longest; the worst run: engine " +
                   Fixed(worstEngineStall) + " ms, plain loop " +
                   Fixed(*std::max_element(plainStalls.begin(), plainStalls.end())) +
                   " ms (a reader that is not running, whoever it is, stalls the writer)"});
}

} // namespace bench
