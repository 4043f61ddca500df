// Figure 6: reading an input before its command is built, against converting it. The reading is
// the engine's own (ffprobe beside the FFmpeg, each time afresh); the conversion is the command
// the engine builds for the file with a profile that reads it, run by a plain loop: "H.264
// (*.mp4)", the encoder of most rows of the catalogue, and "WMV (*.wmv)", among the fastest of
// the rows that read. The two are taken in turn.

#include "bench/Figures.h"

#include "engine/CommandLine.h"
#include "engine/InputProbe.h"
#include "engine/ParamsAdapter.h"
#include "profiles/ProfileLookup.h"

#include <filesystem>

namespace bench {

namespace {

constexpr const char* kH264 = "H.264 (*.mp4)";
constexpr const char* kWmv = "WMV (*.wmv)";

struct Reading {
    double readMs = -1;
    double convertMs = -1;
    double ratio = -1;
    bool ok = true;
};

// Reads input with the reader of ffmpeg and converts it, runs times each in turn.
Reading Measure(const std::string& ffmpeg, const std::string& input, const std::string& profile,
                const std::string& output, int runs) {
    kestrine::TCommandPieces pieces;
    pieces.FFmpegPath = ffmpeg;
    pieces.Overwrite = true;
    pieces.InputFile = input;
    pieces.Params = kestrine::GetProfileParams(profile);
    pieces.OutputFile = output;
    const auto command =
        kestrine::BuildArgv(pieces, kestrine::AdaptParamsFor(kestrine::SplitParams(pieces.Params),
                                                             ffmpeg, output, input));
    Reading result;
    std::vector<double> reads, converts;
    Interleave(
        runs,
        [&] {
            const std::int64_t start = MonotonicNs();
            result.ok =
                kestrine::ProbeInput(ffmpeg, input, kestrine::kInputProbeTimeout) && result.ok;
            return MsSince(start);
        },
        [&] {
            const std::int64_t start = MonotonicNs();
            result.ok = Run(command) == 0 && result.ok;
            return MsSince(start);
        },
        reads, converts);
    result.readMs = Median(reads);
    result.convertMs = Median(converts);
    result.ratio = MedianRatio(reads, converts);
    return result;
}

} // namespace

void InputFigure(const Setup& setup, Table& table) {
    const int runs = setup.quick ? 2 : std::max(setup.runs, 9);
    TempDir dir;
    const std::string shortClip = dir.File("short.avi");
    const std::string tinyClip = dir.File("tiny.avi");
    if (!MakeClip(setup.ffmpeg, shortClip, 10, "640x360", 1) ||
        !MakeClip(setup.ffmpeg, tinyClip, 1, "320x240", 2)) {
        table.Add({"6", "reading an input", {}, "", "", {}, {}, "", {}, "no clip could be made"});
        return;
    }
    const std::string load = LoadAverage();
    const Reading h264 = Measure(setup.ffmpeg, shortClip, kH264, dir.File("short.mp4"), runs);
    const Reading wmv = Measure(setup.ffmpeg, shortClip, kWmv, dir.File("short.wmv"), runs);
    const Reading tiny = Measure(setup.ffmpeg, tinyClip, kWmv, dir.File("tiny.wmv"), runs);

    // FFmpeg's own report, where no ffprobe stands beside it.
    const std::string alone = dir.File("alone");
    std::filesystem::create_directory(alone);
    std::filesystem::create_symlink(setup.ffmpeg, alone + "/ffmpeg");
    const Reading own = Measure(alone + "/ffmpeg", shortClip, kWmv, dir.File("own.wmv"), runs);

    const std::string note = std::to_string(runs) +
                             " runs each, in turn; the ratio is the median over the pairs; load " +
                             load + " -> " + LoadAverage();
    const auto failed = [](const Reading& r) {
        return r.ok ? std::string() : "; SOME RUNS FAILED";
    };
    table.Add({"6", "reading a 10 s 640x360 clip (ffprobe)", h264.readMs, "ms", "conversion, H.264",
               h264.convertMs, h264.ratio, "< 0.1", h264.ok && h264.ratio < 0.1,
               note + failed(h264)});
    table.Add(
        {"6",
         "the same against a fast profile",
         wmv.readMs,
         "ms",
         "conversion, WMV",
         wmv.convertMs,
         wmv.ratio,
         "",
         {},
         "wmv2 and wmav2 encode this clip several times faster than real time" + failed(wmv)});
    table.Add({"6",
               "the same, no ffprobe: FFmpeg's own report",
               own.readMs,
               "ms",
               "conversion, WMV",
               own.convertMs,
               own.ratio,
               "",
               {},
               failed(own)});
    table.Add({"6",
               "reading a 1 s 320x240 clip (ffprobe)",
               tiny.readMs,
               "ms",
               "conversion, WMV",
               tiny.convertMs,
               tiny.ratio,
               "",
               {},
               "a tiny file: FFmpeg's start-up is most of both; profiles whose arguments leave "
               "nothing open (figure 1's WAV) read nothing" +
                   failed(tiny)});
}

} // namespace bench
