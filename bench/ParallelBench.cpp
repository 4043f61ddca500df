// Figure 7: a batch on every core. kestrine-cli --jobs auto against --jobs 1 and against
// `xargs -P <cores>` over the same plain FFmpeg commands (each through `sh -c`, as by hand),
// taken in turn; then an H.264 batch, whose encoder keeps every core busy by itself, where
// converting several files at once must not cost time.

#include "bench/Figures.h"

#include "cli/CliApp.h"
#include "engine/BatchQueue.h"
#include "engine/BatchRunner.h"
#include "engine/CommandLine.h"
#include "engine/ParamsAdapter.h"
#include "profiles/ProfileLookup.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace bench {

namespace {

// Profile captions, passed to GetProfileParams, GetProfileExt and --profile exactly as written.
constexpr const char* kMp3 = "MP3 - MPEG Layer-3 Audio";
constexpr const char* kH264 = "H.264 (*.mp4)";

// The three vectors run parallel: outputs[i] and commands[i] belong to inputs[i].
struct Batch {
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    std::vector<std::vector<std::string>> commands; // what the engine runs for each file
};

// Builds each file's FFmpeg argv through the engine's own steps. The profile parameters are split,
// adapted to this FFmpeg and file, and joined with the pieces. The output path comes from the
// input, the profile extension and the out folder, with false for the same-as-input choice.
Batch BatchOf(const Setup& setup, const std::vector<std::string>& inputs, const char* profile,
              const std::string& out) {
    Batch batch;
    batch.inputs = inputs;
    const std::string params = kestrine::GetProfileParams(profile);
    const std::string ext = kestrine::GetProfileExt(profile);
    for (const std::string& input : inputs) {
        kestrine::TCommandPieces pieces;
        pieces.FFmpegPath = setup.ffmpeg;
        pieces.InputFile = input;
        pieces.Params = params;
        pieces.OutputFile = kestrine::OutputPathOf(input, ext, false, out);
        const auto tokens = kestrine::AdaptParamsFor(kestrine::SplitParams(params), setup.ffmpeg,
                                                     pieces.OutputFile, input);
        batch.commands.push_back(kestrine::BuildArgv(pieces, tokens));
        batch.outputs.push_back(pieces.OutputFile);
    }
    return batch;
}

// kestrine-cli over the batch with --jobs jobs; ms, and whether every output is there.
double ViaCli(const Setup& setup, const Batch& batch, const char* profile, const std::string& out,
              const std::string& jobs, bool& ok) {
    // With --overwrite no, an existing output is refused without a question on standard input, so
    // a run never waits for an answer.
    std::vector<std::string> args = {setup.cli, "--profile", profile,      "--output-dir",
                                     out,       "--ffmpeg",  setup.ffmpeg, "--overwrite",
                                     "no",      "--jobs",    jobs};
    args.insert(args.end(), batch.inputs.begin(), batch.inputs.end());
    // The folder is emptied before the clock starts, so each run writes fresh outputs and the
    // check below sees only this run's files.
    EmptyFolder(out);
    const std::int64_t start = MonotonicNs();
    const int code = Run(args);
    const double ms = MsSince(start);
    // ok accumulates over calls: once false it stays false, and every row built from it afterwards
    // reports failure.
    ok = ok && code == 0;
    for (const std::string& output : batch.outputs)
        ok = ok && FileExists(output);
    return ms;
}

} // namespace

void ParallelFigure(const Setup& setup, Table& table) {
    // The core count sets xargs -P; --jobs auto is left to choose its own count.
    const int cores = kestrine::UsableCores();
    const int files = setup.quick ? 4 : 12;
    const int seconds = setup.quick ? 5 : 30;
    // Outside quick mode there are at least 3 runs: setup.runs 9 gives 4, and 4 gives 3.
    const int runs = setup.quick ? 1 : std::max(3, setup.runs / 2);
    TempDir dir;
    const std::string out = dir.File("out");
    std::filesystem::create_directory(out);

    // Sound files of their own: a different tone in each.
    std::vector<std::string> waves;
    for (int i = 0; i < files; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "tone%02d.wav", i);
        waves.push_back(dir.File(name));
        // The tone is 220 + 40i Hz, from 220 Hz for tone00 to 660 Hz for tone11, so no two files
        // are alike.
        const std::string source = "sine=frequency=" + std::to_string(220 + 40 * i) +
                                   ":sample_rate=44100:duration=" + std::to_string(seconds);
        // If any file cannot be made, the figure ends with a single row that has no values.
        if (Run({setup.ffmpeg, "-nostdin", "-v", "error", "-f", "lavfi", "-i", source, "-ac", "2",
                 waves.back()}) != 0) {
            table.Add({"7",
                       "batch on every core",
                       {},
                       "",
                       "",
                       {},
                       {},
                       "",
                       {},
                       "no sound file could be made"});
            return;
        }
    }
    const Batch mp3 = BatchOf(setup, waves, kMp3, out);

    // The same commands for xargs, one shell command each, NUL after each.
    const std::string list = dir.File("commands");
    {
        // Binary mode writes each '\0' as is; xargs -0 splits the list at them, and -n 1 hands one
        // whole command line to each sh -c.
        std::ofstream file(list, std::ios::binary);
        for (const auto& command : mp3.commands)
            file << kestrine::cli::ShellCommand(command.front(), command) << '\0';
    }
    const std::vector<std::string> xargs = {"/usr/bin/xargs",      "-0", "-a", list, "-P",
                                            std::to_string(cores), "-n", "1",  "sh", "-c"};
    bool ok = true;
    // Only the exit status of xargs is checked; the outputs are not.
    auto viaXargs = [&] {
        EmptyFolder(out);
        const std::int64_t start = MonotonicNs();
        const int code = Run(xargs);
        const double ms = MsSince(start);
        ok = ok && code == 0;
        return ms;
    };

    ViaCli(setup, mp3, kMp3, out, "1", ok); // the capabilities are learnt and kept first
    const std::string loadBefore = LoadAverage();
    std::vector<double> automatic, one, plain;
    // Within one iteration the three ways run one after another, so a change in load reaches all
    // three alike.
    for (int i = 0; i < runs; ++i) {
        automatic.push_back(ViaCli(setup, mp3, kMp3, out, "auto", ok));
        one.push_back(ViaCli(setup, mp3, kMp3, out, "1", ok));
        plain.push_back(viaXargs());
    }
    const std::string note = std::to_string(runs) + " runs each in turn, " + std::to_string(cores) +
                             " cores; ratios are medians over the runs; "
                             "load " +
                             loadBefore + " -> " + LoadAverage() +
                             (ok ? "" : "; SOME FILES FAILED");
    // automatic over plain: the row passes at 1.03 or less, meaning --jobs auto is at most 3%
    // slower than xargs.
    const double ratio = MedianRatio(automatic, plain);
    table.Add({"7",
               std::to_string(files) + " WAV files of " + std::to_string(seconds) +
                   " s to MP3, --jobs auto",
               Median(automatic), "ms", "xargs -P " + std::to_string(cores), Median(plain), ratio,
               "<= 1.03", ok && ratio <= 1.03, note});
    table.Add({"7",
               "the same, --jobs 1",
               Median(one),
               "ms",
               "--jobs auto",
               Median(automatic),
               MedianRatio(one, automatic),
               "",
               {},
               "one after another"});

    // H.264: FFmpeg's encoder uses every core on its own.
    const int clips = setup.quick ? 2 : 4;
    std::vector<std::string> videos;
    for (int i = 0; i < clips; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "clip%02d.avi", i);
        videos.push_back(dir.File(name));
        if (!MakeClip(setup.ffmpeg, videos.back(), setup.quick ? 2 : 8, "1280x720", i)) {
            table.Add({"7", "H.264 batch", {}, "", "", {}, {}, "", {}, "no clip could be made"});
            return;
        }
    }
    const Batch h264 = BatchOf(setup, videos, kH264, out);
    bool okVideo = true;
    // An untimed run first, as for the MP3 batch.
    ViaCli(setup, h264, kH264, out, "1", okVideo);
    std::vector<double> videoAuto, videoOne;
    for (int i = 0; i < runs; ++i) {
        videoAuto.push_back(ViaCli(setup, h264, kH264, out, "auto", okVideo));
        videoOne.push_back(ViaCli(setup, h264, kH264, out, "1", okVideo));
    }
    // Passes only if --jobs auto is, by the median ratio, no slower than --jobs 1.
    const double videoRatio = MedianRatio(videoAuto, videoOne);
    table.Add(
        {"7", std::to_string(clips) + " 1280x720 clips to \"" + kH264 + "\", --jobs auto",
         Median(videoAuto), "ms", "--jobs 1", Median(videoOne), videoRatio, "<= 1.00",
         okVideo && videoRatio <= 1.0,
         std::to_string(runs) + " runs each in turn" + (okVideo ? "" : "; SOME FILES FAILED")});
}

} // namespace bench
