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
    facts.unsupported = errors.Unsupported();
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
        // FFmpeg 7.1 on an AIFF-C of a compression it lacks: the warning names what.
        {"unknown compression",
         "[aiff @ 0x5591] [warning] unknown or unsupported codec tag: ACE2 is not implemented. "
         "Update your FFmpeg version to the newest one from Git.\n"
         "[aiff @ 0x5591] [error] could not find COMM tag or invalid block_align value\n"
         "[in#0 @ 0x5592] [error] Error opening input: Invalid data found when processing input\n"
         "[fatal] Error opening input files: Invalid data found when processing input\n",
         true, true, false,
         "FFmpeg cannot decode what the file holds: it does not know its compression.\n"
         "FFmpeg: [aiff] unknown or unsupported codec tag: ACE2 is not implemented."},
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
        {OutputIsInput, false},   {OverwriteDeclined, false}, {OutputInUse, true},
        {InputMissing, true},     {InputIsFolder, false},     {NotStarted, true},
        {NotMedia, false},        {CannotDecode, false},      {NoStream, false},
        {NoSound, false},         {NoPicture, false},         {EncoderMissing, false},
        {Refused, false},         {DecodingErrors, false},    {CutShort, false},
        {DiskFull, true},         {FolderNotWritable, true},  {OutputFolderMissing, true},
        {OutputNotCreated, true}, {OutputAppeared, true},     {OutputNotRenamed, true},
        {PipeFailed, true},       {FFmpegKilled, true},       {FFmpegFailed, true},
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
    // What FFmpeg cannot decode, named by FFmpeg, rather than "not a media file".
    const TFailure undecodable =
        FailureOf("[warning] codec tag: XYZ is not implemented.\n[error] Invalid data found when "
                  "processing input\n",
                  true);
    EXPECT_EQ(undecodable.kind, CannotDecode);
    EXPECT_EQ(undecodable.subject, "XYZ");
    EXPECT_EQ(FailureOf("", true, -1, SIGSEGV).kind, FFmpegKilled);
    EXPECT_EQ(OutputCreationFailure(ENOSPC).kind, DiskFull);
    EXPECT_EQ(OutputCreationFailure(EROFS).kind, FolderNotWritable);
    EXPECT_EQ(OutputCreationFailure(ENOTDIR).kind, OutputFolderMissing);
    EXPECT_EQ(OutputCreationFailure(EMFILE).kind, OutputNotCreated);
}

// What a file FFmpeg cannot decode concerns: the compression, as each form of FFmpeg's line
// names it.
TEST(FailureReason, CannotDecodeNamesTheCompression) {
    const struct {
        const char* text;
        const char* compression;
    } cases[] = {
        {"[aiff @ 0x1] [warning] unknown or unsupported codec tag: ACE2 is not implemented. Update "
         "your FFmpeg version to the newest one from Git.\n",
         "ACE2"},
        {"[error] Decoder (codec none) not found for input stream #0:0\n", "none"},
        {"[aist#0:0/none @ 0x1] [error] Decoding requested, but no decoder found for: qdmc\n",
         "qdmc"},
        {"[error] unknown codec\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TFailure failure = FailureOf(c.text, true);
        EXPECT_EQ(failure.kind, TFailureKind::CannotDecode);
        EXPECT_EQ(failure.subject, c.compression);
    }
}

// An AC-3 or WAV output is sound only, as "-vn" makes any other: a file without sound gets the
// same words through every sound row.
TEST(FailureReason, SoundOnlyMuxersAskForSoundAsVnDoes) {
    TRunFacts ac3;
    ProfileStreams({"-f", "ac3", "-acodec", "ac3", "-ab", "192k"}, true, ac3);
    EXPECT_TRUE(ac3.audioOnly);
    TRunFacts video;
    ProfileStreams({"-vcodec", "mpeg4", "-an"}, false, video);
    EXPECT_FALSE(video.audioOnly);
    EXPECT_TRUE(video.videoOnly);
}

// Damage, at any level, split into data missing where the file's structure puts it (a cut
// file) and data that could not be decoded; the lines that told of it kept, cleaned. Recorded
// from FFmpeg 5.1 and 7.1 on cut and damaged files, and from a build of 2016.
TEST(FailureReason, DamageIsToldApartFromMissingData) {
    const struct {
        const char* name;
        const char* text;
        bool prefixed;
        bool missing;
        const char* firstLine; // nullptr: no damage
    } cases[] = {
        {"half an MP4, 5.1",
         "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55] [error] stream 1, offset 0x1a235: partial file\n", true,
         true, "[mov,mp4,m4a,3gp,3g2,mj2] stream 1, offset 0x1a235: partial file"},
        {"half a Matroska file, 7.1", "[matroska,webm @ 0x55] [error] File ended prematurely\n",
         true, true, "[matroska,webm] File ended prematurely"},
        {"half a float WAV, 5.1",
         "[wav @ 0x55] [warning] Packet corrupt (stream = 0, dts = NOPTS).\n"
         "[pcm_f32le @ 0x56] [error] Invalid PCM packet, data has size 3 but at least a size of 4 "
         "was expected\n[error] Error while decoding stream #0:0: Invalid data found when "
         "processing input\n",
         true, true, "[wav] Packet corrupt (stream = 0, dts = NOPTS)."},
        {"an AIFF-C that ends inside a block, 7.1",
         "[adpcm_ima_qt @ 0x55] [error] invalid number of samples in packet\n"
         "[aist#0:0/adpcm_ima_qt @ 0x56] [dec:adpcm_ima_qt @ 0x57] [error] Decoding error: "
         "Invalid data found when processing input\n",
         true, false,
         "[aist#0:0/adpcm_ima_qt] [dec:adpcm_ima_qt] Decoding error: Invalid data found when "
         "processing input"},
        {"an AIFF-C that ends inside a block, another block of 7.1",
         "[aist#0:0/adpcm_ima_qt @ 0x55] [dec:adpcm_ima_qt @ 0x56] [error] Error submitting "
         "packet to decoder: Invalid data found when processing input\n",
         true, false,
         "[aist#0:0/adpcm_ima_qt] [dec:adpcm_ima_qt] Error submitting packet to decoder: Invalid "
         "data found when processing input"},
        {"empty Vorbis packets, 5.1",
         "[error] Error while decoding stream #0:0: Invalid argument\n"
         "[error] Error while decoding stream #0:0: Invalid argument\n",
         true, false, "Error while decoding stream #0:0: Invalid argument"},
        {"2016", "[avi @ 0x1] Packet corrupt (stream = 1, dts = 219136).\n", false, true,
         "[avi] Packet corrupt (stream = 1, dts = 219136)."},
        {"an info line that only mentions it",
         "[info]     comment         : corrupted tape, partial file\n", true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFFmpegErrors errors;
        errors.Reset(c.prefixed);
        errors.Feed(c.text);
        EXPECT_EQ(errors.SawDamage(), c.firstLine != nullptr);
        EXPECT_EQ(errors.SawMissingData(), c.missing);
        if (c.firstLine) {
            ASSERT_FALSE(errors.DamageLines().empty());
            EXPECT_EQ(errors.DamageLines().front(), c.firstLine);
            EXPECT_LE(errors.DamageLines().size(), TFFmpegErrors::kKeepDamage);
        }
    }
}
