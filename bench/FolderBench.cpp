// Figure 8: finding the files of a folder, against find(1) listing the same tree. The tree holds
// 10,000 files in four levels (10 x 10 x 10 folders of 10 files; one in five a sound, the rest
// pictures and text); the walk is the batch's own, with its natural order, its judgement of
// media by name and its naming of each output's place, run to its end in one go. find runs as a
// child with its output to /dev/null, so its time includes its start (about a millisecond).

#include "bench/Figures.h"

#include "batch/FolderWalk.h"

#include <filesystem>
#include <fstream>

namespace bench {

void FolderFigure(const Setup& setup, Table& table) {
    const int runs = setup.quick ? 2 : std::max(setup.runs, 15);
    TempDir dir;
    const std::string root = dir.File("Library");
    int files = 0;
    for (int a = 0; a < 10; ++a) {
        for (int b = 0; b < 10; ++b) {
            for (int c = 0; c < 10; ++c) {
                const std::string folder = root + "/Artist " + std::to_string(a) + "/Album " +
                                           std::to_string(b) + "/CD " + std::to_string(c);
                std::filesystem::create_directories(folder);
                for (int n = 0; n < 10; ++n, ++files) {
                    const char* ext = n % 5 == 0 ? ".flac" : n % 2 == 0 ? ".jpg" : ".txt";
                    std::ofstream(folder + "/" + std::to_string(n + 1) + ext) << "x";
                }
            }
        }
    }
    std::int64_t found = 0;
    std::vector<double> walks, finds;
    const std::string load = LoadAverage();
    Interleave(
        runs,
        [&] {
            const std::int64_t start = MonotonicNs();
            kestrine::TFolderWalk walk(".mp3", false, dir.File("out"));
            walk.Add({root});
            found = 0;
            while (!walk.Done())
                found += static_cast<std::int64_t>(walk.Step(std::chrono::seconds(10)).size());
            return MsSince(start);
        },
        [&] {
            const std::int64_t start = MonotonicNs();
            Wait(Spawn({"/usr/bin/find", root, "-type", "f"}));
            return MsSince(start);
        },
        walks, finds);
    const double walkMs = Median(walks);
    table.Add({"8", "finding the media of 10,000 files in 1,111 folders", walkMs, "ms",
               "find -type f", Median(finds), MedianRatio(walks, finds), "< 1000 ms",
               found == files / 5 && walkMs < 1000,
               std::to_string(runs) + " runs each, in turn; " + std::to_string(found) +
                   " media files found (of " + std::to_string(files / 5) + "); load " + load +
                   " -> " + LoadAverage()});
}

} // namespace bench
