// kestrine_bench: runs the figures and prints one table.
//
//   kestrine_bench [--runs N] [--quick] [--only 1,2,...] [--ffmpeg PATH]
//
// --runs sets the repetitions of the slow figures (default 7), --quick makes every figure small
// (to see that it all works, not for figures), --only picks figures.

#include "bench/Figures.h"

#include "engine/FFmpegCapabilities.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

// Prints the usage line to standard error; main returns 2 right after it for any argument it does
// not know, and for an option given last without its value.
void Usage() {
    std::fprintf(stderr,
                 "usage: kestrine_bench [--runs N] [--quick] [--only 1,2,...] [--ffmpeg PATH]\n");
}

} // namespace

// Reads the options, resolves FFmpeg, points the cache at a fresh folder, runs the chosen figures
// in the order of the array below and prints the table they filled.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    bench::Setup setup;
    setup.cli = KESTRINE_BENCH_CLI;
    setup.app = KESTRINE_BENCH_APP;
    setup.stampExit = KESTRINE_BENCH_STAMP_EXIT;
    setup.flood = KESTRINE_BENCH_FLOOD;
    setup.bareWindow = KESTRINE_BENCH_BARE_WINDOW;
    std::string ffmpeg = "ffmpeg";
    std::set<int> only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            // atoi gives 0 for a value that is not a number, so "--runs 0" and "--runs x" both
            // become 1 run.
            setup.runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--quick") {
            setup.quick = true;
        } else if (arg == "--only" && i + 1 < argc) {
            // Each character from 1 to 8 is a figure number and all others are skipped, so "1,3"
            // picks figures 1 and 3, and "12" also picks 1 and 2.
            for (const char* p = argv[++i]; *p != '\0'; ++p) {
                if (*p >= '1' && *p <= '8')
                    only.insert(*p - '0');
            }
        } else if (arg == "--ffmpeg" && i + 1 < argc) {
            ffmpeg = argv[++i];
        } else {
            Usage();
            return 2;
        }
    }
    // An empty result means no FFmpeg was found; the program ends here, before anything is
    // measured.
    setup.ffmpeg = kestrine::ResolveFFmpegExecutable(ffmpeg);
    if (setup.ffmpeg.empty()) {
        std::fprintf(stderr, "kestrine_bench: no %s found\n", ffmpeg.c_str());
        return 2;
    }

    // A cache folder of our own: the figures neither depend on what an earlier run left in the
    // user's cache nor change it.
    bench::TempDir cacheHome;
    // This is set before the first figure runs, so every figure and every child it starts sees the
    // same folder.
    setenv("XDG_CACHE_HOME", cacheHome.Path().c_str(), 1);

    const std::int64_t start = bench::MonotonicNs();
    std::printf("Kestrine benchmarks\nmachine: %s\nload average at start: %s\n\n",
                bench::MachineDescription(setup.ffmpeg).c_str(), bench::LoadAverage().c_str());
    std::fflush(stdout);

    const struct {
        int number;
        const char* title;
        void (*run)(const bench::Setup&, bench::Table&);
    } figures[] = {
        {1, "batch overhead", bench::BatchFigure},
        {2, "end of a child to its notice", bench::NoticeFigure},
        {3, "front-end CPU and idle wake-ups", bench::CpuFigure},
        {4, "output flood", bench::FloodFigure},
        {5, "main window start-up and the FFmpeg probe", bench::StartupFigure},
        {6, "reading an input before its command", bench::InputFigure},
        {7, "a batch on every core", bench::ParallelFigure},
        {8, "finding the files of a folder", bench::FolderFigure},
    };
    bench::Table table;
    for (const auto& figure : figures) {
        // An empty set means no --only was given, and every figure runs.
        if (!only.empty() && only.count(figure.number) == 0)
            continue;
        std::fprintf(stderr, "figure %d: %s...\n", figure.number, figure.title);
        const std::int64_t figureStart = bench::MonotonicNs();
        figure.run(setup, table);
        std::fprintf(stderr, "figure %d: %.1f s\n", figure.number,
                     bench::MsSince(figureStart) / 1000);
    }

    // The printed order follows the figure numbers, whatever order the rows were added in.
    table.SortByFigure();
    table.Print();
    // The total is the whole run's time, the machine description and printing included, divided by
    // 1000 to give seconds.
    std::printf("\nload average at end: %s; %.0f s in all%s\n", bench::LoadAverage().c_str(),
                bench::MsSince(start) / 1000,
                setup.quick ? " (--quick: the figures are not meaningful)" : "");
    return 0;
}
