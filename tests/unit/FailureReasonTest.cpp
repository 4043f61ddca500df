// Why a file failed, from what FFmpeg printed (recorded from FFmpeg 5.1 with and without
// "-loglevel level+info", and in the unprefixed form of the builds of 2016) and how it ended,
// told in the words the user reads; and which kinds of failure a retry may cure.

#include "engine/FailureReason.h"

#include "batch/BatchTexts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

using namespace kestrine;

namespace {

// Feeds the text as the engine does (whole lines, several to a chunk) and finds the failure.
TFailure FailureOf(std::string_view stderrText, bool prefixed, int exitCode = 1, int signal = 0,
                   bool audioOnly = false, bool videoOnly = false,
                   const std::string& outputFile = "/out/.a.mp3") {
    TFFmpegErrors errors;
    errors.Reset(prefixed);
    errors.Feed(stderrText);
    TRunFacts facts;
    facts.errorLines = errors.Lines();
    facts.exitCode = exitCode;
    facts.signal = signal;
    facts.audioOnly = audioOnly;
    facts.videoOnly = videoOnly;
    facts.outputFile = outputFile;
    return FFmpegFailure(facts);
}

// The same in words.
std::string ReasonOf(std::string_view stderrText, bool prefixed, int exitCode = 1, int signal = 0,
                     bool audioOnly = false, bool videoOnly = false) {
    return ReasonText(FailureOf(stderrText, prefixed, exitCode, signal, audioOnly, videoOnly));
}

constexpr std::string_view kBanner =
    "[info] ffmpeg version 5.1.9-0+deb12u1 Copyright (c) 2000-2026 the FFmpeg developers\n"
    "[info]   configuration: --prefix=/usr --enable-gpl --disable-stripping\n"
    "[info]   libavutil      57. 28.100 / 57. 28.100\n";

} // namespace

TEST(FailureReason, CommonCausesInOurWordsWithFFmpegsLineBeneath) {
    const struct {
        const char* name;
        std::string text;
        bool prefixed;
        bool audioOnly;
        bool videoOnly;
        const char* reason;
    } cases[] = {
        {"random bytes",
         std::string(kBanner) +
             "[avi @ 0x559625dc5940] [warning] Format avi detected only with low score of 1, "
             "misdetection possible!\n[error] two.avi: Invalid data found when processing input\n",
         true, true, false,
         "It is not a media file FFmpeg can read, or it is damaged.\n"
         "FFmpeg: two.avi: Invalid data found when processing input"},
        {"random bytes, 2016",
         "ffmpeg version 3.2.19 Copyright (c) 2000-2016\n"
         "two.avi: Invalid data found when processing input\n",
         false, true, false,
         "It is not a media file FFmpeg can read, or it is damaged.\n"
         "FFmpeg: two.avi: Invalid data found when processing input"},
        {"silent video, audio profile",
         std::string(kBanner) +
             "[info]   Duration: 00:00:02.00, start: 0.000000, bitrate: 56 kb/s\n"
             "[info] Output #0, mp3, to 'o2.mp3':\n"
             "[error] Output file #0 does not contain any stream\n",
         true, true, false,
         "The file has no sound.\nFFmpeg: Output file #0 does not contain any stream"},
        {"soundless video, video profile",
         "Output #0, avi, to 'o.avi':\nOutput file #0 does not contain any stream\n", false, false,
         true, "The file has no picture.\nFFmpeg: Output file #0 does not contain any stream"},
        {"map of audio",
         "[fatal] Stream map '0:a' matches no streams.\n"
         "To ignore this, add a trailing '?' to the map.\n",
         true, false, false,
         "The file has no sound.\nFFmpeg: Stream map '0:a' matches no streams."},
        {"disk full",
         "[mp3 @ 0x1] [error] Error writing trailer of /out/.a.mp3: "
         "No space left on device\n[error] Conversion failed!\n",
         true, true, false,
         "The disk is full.\nFFmpeg: [mp3] Error writing trailer of /out/.a.mp3: No space left "
         "on device"},
        {"folder not writable", "[error] /out/.a.mp3: Permission denied\n", true, true, false,
         "The output folder cannot be written.\nFFmpeg: /out/.a.mp3: Permission denied"},
        {"encoder missing", "[fatal] Unknown encoder 'nosuchcodec'\n", true, false, false,
         "This FFmpeg lacks an encoder that the profile asks for.\n"
         "FFmpeg: Unknown encoder 'nosuchcodec'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReasonOf(c.text, c.prefixed, 1, 0, c.audioOnly, c.videoOnly), c.reason);
    }
}

// The cause is the first error wherever it stands, not FFmpeg's last lines (its statistics);
// info lines that merely mention "error" or "Invalid" are no errors when levels are printed.
TEST(FailureReason, ErrorLinesAreFoundByLevelNotByPosition) {
    const std::string coverArt =
        std::string(kBanner) +
        "[info] Stream #0:1: Video: png, rgb24(pc), 32x32, 90k tbr (attached pic)\n"
        "[info] Invalid frame rate guess: ignored\n" // an info line, whatever it says
        "[mp4 @ 0x55f7ad6d5580] [error] Could not find tag for codec h264 in stream #0, codec "
        "not currently supported in container\n"
        "[error] Could not write header for output file #0 (incorrect codec parameters ?): "
        "Invalid argument\n"
        "[error] Error initializing output stream 0:1 -- \n"
        "[libx264 @ 0x55f7ad6eb800] [info] final ratefactor: 90.56\n"
        "[aac @ 0x55f7ad6ec900] [info] Qavg: nan\n"
        "[error] Conversion failed!\n";
    EXPECT_EQ(ReasonOf(coverArt, true),
              "FFmpeg: [mp4] Could not find tag for codec h264 in stream #0, codec not currently "
              "supported in container\n"
              "FFmpeg: Could not write header for output file #0 (incorrect codec parameters ?): "
              "Invalid argument");

    // Progress with levels: never an error line.
    EXPECT_EQ(ReasonOf("[info] size=      79kB time=00:00:10.03 bitrate=  64.4kbits/s\r"
                       "[info] video:0kB audio:79kB\n",
                       true, 1),
              "FFmpeg ended with exit status 1.");
    // Only the generic line: it is shown rather than nothing.
    EXPECT_EQ(ReasonOf("Conversion failed!\n", false, 1), "FFmpeg: Conversion failed!");
}

TEST(FailureReason, HowFFmpegEndedWhenItSaidNothing) {
    EXPECT_EQ(ReasonOf("", true, 1), "FFmpeg ended with exit status 1.");
    EXPECT_EQ(ReasonOf("", true, -1, SIGKILL), "FFmpeg was ended by SIGKILL.");
    EXPECT_EQ(ReasonOf("[error] Error writing trailer\n", true, -1, SIGXFSZ),
              "The output reached the file size limit (as on a full disk).\n"
              "FFmpeg was ended by SIGXFSZ.");
    EXPECT_EQ(ReasonOf("", true, 0), "FFmpeg ended without converting anything.");
    EXPECT_EQ(SignalName(64), "signal 64");
}

// What may pass by itself is offered again; what stays as it is until someone changes it is
// not. A property of the kind: the same kind found by FFmpeg's words or by our rules.
TEST(FailureReason, OnlyKindsThatMayPassAreRetried) {
    using enum TFailureKind;
    const struct {
        TFailureKind kind;
        bool mayPass;
    } kinds[] = {
        {OutputIsInput, false},    {OverwriteDeclined, false},  {OutputInUse, true},
        {InputMissing, true},      {InputIsFolder, false},      {NotStarted, true},
        {NotMedia, false},         {NoStream, false},           {NoSound, false},
        {NoPicture, false},        {EncoderMissing, false},     {Refused, false},
        {DecodingErrors, false},   {CutShort, false},           {DiskFull, true},
        {FolderNotWritable, true}, {OutputFolderMissing, true}, {OutputNotCreated, true},
        {OutputAppeared, true},    {OutputNotRenamed, true},    {PipeFailed, true},
        {FFmpegKilled, true},      {FFmpegFailed, true},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(MayPass(k.kind), k.mayPass) << static_cast<int>(k.kind);
    EXPECT_EQ(std::size(kinds), static_cast<std::size_t>(FFmpegFailed)) << "a kind left out";

    // Found in FFmpeg's words, the kind is that of the cause.
    EXPECT_EQ(
        FailureOf("[error] [mp3 @ 0x1] Error writing trailer: No space left on device\n", true)
            .kind,
        DiskFull);
    EXPECT_EQ(
        FailureOf("[error] Error opening output file: Resource temporarily unavailable\n", true)
            .kind,
        FFmpegFailed);
    EXPECT_EQ(FailureOf("[error] in.avi: Invalid data found when processing input\n", true).kind,
              NotMedia);
    EXPECT_EQ(FailureOf("[error] Unknown encoder 'libfaac'\n", true).kind, EncoderMissing);
    EXPECT_EQ(FailureOf("", true, -1, SIGSEGV).kind, FFmpegKilled);
    EXPECT_EQ(OutputCreationFailure(ENOSPC).kind, DiskFull);
    EXPECT_EQ(OutputCreationFailure(EROFS).kind, FolderNotWritable);
    EXPECT_EQ(OutputCreationFailure(ENOTDIR).kind, OutputFolderMissing);
    EXPECT_EQ(OutputCreationFailure(EMFILE).kind, OutputNotCreated);
}
