// Files with the properties that profiles leave open, made here with the real FFmpeg (5.1
// sound at 96 kHz, 8 fps and an odd size, a cover picture, subtitles, no sound, a cut file),
// read by both readers of inputs, and converted through kestrine-cli (KESTRINE_CLI) with the
// rows that failed on them before; ffprobe checks what each output holds.

#include "E2eSupport.h"

#include "base/Paths.h"
#include "engine/FFmpegCapabilities.h"
#include "engine/InputProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace kestrine;
namespace fs = std::filesystem;

namespace {

// -nostdin keeps ffmpeg from reading the terminal, -v error limits its messages to errors, and -y
// writes over any output already there.
const std::vector<std::string> kQuiet = {"ffmpeg", "-nostdin", "-v", "error", "-y"};

// args is taken by value and appended after kQuiet, so each command runs ffmpeg quietly.
std::vector<std::string> Ffmpeg(std::vector<std::string> args) {
    std::vector<std::string> argv = kQuiet;
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

struct Inputs {
    // Removes the parent folder of six, which holds every made file; the error_code overload keeps
    // a failed removal from throwing while statics are destroyed at exit.
    ~Inputs() {
        std::error_code error;
        fs::remove_all(six.parent_path(), error);
    }
    fs::path six;    // 6 channels at 96 kHz, 8 fps, 161x121
    fs::path cover;  // MP3 with a cover picture
    fs::path flac;   // FLAC with a cover picture
    fs::path subs;   // MKV with AAC sound (which starts late) and an SRT track
    fs::path silent; // no sound
    fs::path cut;    // the first part of an MP4, whose index is at its end
};

// Made once for the tests of this file.
const Inputs& TheInputs() {
    // A function-local static is built once, by the first caller, and C++ makes that first build
    // thread-safe; every later test reuses the same files.
    static const Inputs inputs = [] {
        const fs::path dir =
            fs::temp_directory_path() / ("kestrine-e2e-" + std::to_string(getpid()) + "-inputs");
        fs::create_directories(dir);
        // Aggregate initialisation in field order: six, cover, flac, subs, silent, cut.
        Inputs made{dir / "six.mkv",  dir / "cover.mp3",  dir / "cover.flac",
                    dir / "subs.mkv", dir / "silent.mkv", dir / "cut.mp4"};
        const std::string picture = "testsrc=size=64x64:rate=1:duration=1";
        const std::string tone = "sine=frequency=440:duration=1";
        const fs::path srt = dir / "subs.srt";
        // One cue from 0 to 0.8 s, inside the 1 s clip it joins.
        std::ofstream(srt) << "1\n00:00:00,000 --> 00:00:00,800\nhello\n\n";
        const fs::path whole = dir / "whole.mp4";
        const std::vector<std::vector<std::string>> commands = {
            Ffmpeg({"-f", "lavfi", "-i", "testsrc=size=161x121:rate=8:duration=1", "-f", "lavfi",
                    "-i", "sine=sample_rate=96000:duration=1,aformat=channel_layouts=5.1",
                    "-vcodec", "mpeg4", "-acodec", "pcm_s16le", made.six.string()}),
            Ffmpeg({"-f", "lavfi", "-i", tone, "-f", "lavfi", "-i", picture, "-map", "0:a", "-map",
                    "1:v", "-acodec", "libmp3lame", "-vcodec", "mjpeg", "-disposition:v",
                    "attached_pic", made.cover.string()}),
            Ffmpeg({"-f", "lavfi", "-i", tone, "-f", "lavfi", "-i", picture, "-map", "0:a", "-map",
                    "1:v", "-acodec", "flac", "-vcodec", "png", "-disposition:v", "attached_pic",
                    made.flac.string()}),
            Ffmpeg({"-f",
                    "lavfi",
                    "-i",
                    "testsrc=size=160x120:rate=25:duration=1",
                    "-f",
                    "lavfi",
                    "-i",
                    tone,
                    "-i",
                    srt.string(),
                    "-map",
                    "0",
                    "-map",
                    "1",
                    "-map",
                    "2",
                    "-vcodec",
                    "mpeg4",
                    "-acodec",
                    "aac",
                    "-scodec",
                    "srt",
                    made.subs.string()}),
            Ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=1", "-vcodec",
                    "mpeg4", made.silent.string()}),
            Ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=1", "-vcodec",
                    "mpeg4", whole.string()}),
        };
        // The output path is the last argument of each command, so a failure names the file it
        // concerns; EXPECT rather than ASSERT lets the other files still be made.
        for (const auto& command : commands)
            EXPECT_EQ(e2e::Run(command), 0) << command.back();
        fs::copy_file(whole, made.cut);
        // Keeps only the first half of whole.mp4, which drops its index at the end, so both
        // readers must report the file as unknown.
        fs::resize_file(made.cut, fs::file_size(whole) / 2);
        return made;
    }();
    return inputs;
}

// One line a stream: "codec_name=wmav2|codec_type=audio|sample_rate=48000|channels=2|..."
std::string StreamsOf(const fs::path& file) {
    std::string out;
    // compact=p=0 prints one line per stream without the section name, with the fields in the
    // order asked for; the expected strings of the conversions depend on that order.
    e2e::Run({"ffprobe", "-v", "error", "-show_entries",
              "stream=codec_name,codec_type,sample_rate,channels,width,height,avg_frame_rate:"
              "stream_disposition=attached_pic",
              "-of", "compact=p=0", file.string()},
             &out);
    return out;
}

struct Conversion {
    fs::path input;
    std::string profile;               // as given to --profile
    std::string extension;             // of the output
    std::vector<std::string> expected; // each in ffprobe's lines of the output
    std::vector<std::string> absent;   // none of them there
    std::string refusal;               // "": converts; else the reason kestrine-cli gives
};

// What is wrong with one conversion into folder; "" when nothing.
std::string Check(const Conversion& c, const fs::path& folder) {
    fs::create_directories(folder);
    const e2e::Ran run = e2e::Capture({KESTRINE_CLI, "--profile", c.profile, "--output-dir",
                                       folder.string(), "--overwrite", "no", c.input.string()});
    const fs::path output = folder / c.input.filename().replace_extension(c.extension);
    // A refusal passes only if kestrine-cli exits non-zero, its stderr holds the reason, and no
    // output file was left behind.
    if (!c.refusal.empty()) {
        if (run.status == 0 || run.err.find(c.refusal) == std::string::npos)
            return "not refused with \"" + c.refusal + "\": " + run.err;
        return fs::exists(output) ? "a file was left: " + output.string() : "";
    }
    if (run.status != 0)
        return "kestrine-cli exited " + std::to_string(run.status) + ": " + run.err;
    // The checks are substring searches over every stream line, so an expected text may match any
    // stream, and an absent text such as "video" must match none.
    const std::string streams = StreamsOf(output);
    for (const std::string& text : c.expected)
        if (streams.find(text) == std::string::npos)
            return "no \"" + text + "\" in:\n" + streams;
    for (const std::string& text : c.absent)
        if (streams.find(text) != std::string::npos)
            return "\"" + text + "\" in:\n" + streams;
    return {};
}

// The reader must see exactly two streams, whose defaults keep the odd size 161x121, 8 fps, 6
// channels at 96 kHz and about 1 s (within 0.2 s).
void ExpectSix(const std::optional<InputInfo>& info, const char* reader) {
    ASSERT_TRUE(info) << reader;
    ASSERT_EQ(info->streams.size(), 2u) << reader;
    const InputStream* video = info->DefaultStream('V');
    const InputStream* audio = info->DefaultStream('A');
    ASSERT_TRUE(video && audio) << reader;
    EXPECT_EQ(video->width, 161) << reader;
    EXPECT_EQ(video->height, 121) << reader;
    EXPECT_NEAR(video->frameRate, 8, 0.01) << reader;
    EXPECT_EQ(audio->channels, 6) << reader;
    EXPECT_EQ(audio->sampleRate, 96000) << reader;
    EXPECT_NEAR(info->durationSec, 1, 0.2) << reader;
}

} // namespace

// ffprobe beside the FFmpeg, and FFmpeg alone where there is none, read the same; a file that
// cannot be read is unknown.
TEST(InputRulesE2E, BothReadersTellTheStreamsOfAFile) {
    const std::string ffmpeg = ResolveFFmpegExecutable("ffmpeg");
    ASSERT_FALSE(ffmpeg.empty());
    // With ffprobe beside the FFmpeg, it is the reader of inputs; the expected path joins
    // ExtractFilePath's folder part to "ffprobe" with no separator added.
    ASSERT_EQ(InputReaderFor(ffmpeg), ExtractFilePath(ffmpeg) + "ffprobe")
        << "no ffprobe beside " << ffmpeg;
    const Inputs& inputs = TheInputs();
    ExpectSix(ProbeInput(ffmpeg, inputs.six.string(), kInputProbeTimeout), "ffprobe");

    const fs::path alone = e2e::ScratchDir();
    // A link to the same FFmpeg in a folder with no ffprobe makes FFmpeg itself the reader, so
    // both readers are tried on the same files.
    fs::create_symlink(ffmpeg, alone / "ffmpeg");
    const std::string lonely = (alone / "ffmpeg").string();
    ASSERT_EQ(InputReaderFor(lonely), lonely);
    ExpectSix(ProbeInput(lonely, inputs.six.string(), kInputProbeTimeout), "ffmpeg");

    for (const std::string& reader : {ffmpeg, lonely}) {
        // Both the truncated MP4 and a path that does not exist give an empty optional.
        EXPECT_FALSE(ProbeInput(reader, inputs.cut.string(), kInputProbeTimeout)) << reader;
        EXPECT_FALSE(ProbeInput(reader, (alone / "missing.mkv").string(), kInputProbeTimeout));
        const std::optional<InputInfo> cover =
            ProbeInput(reader, inputs.cover.string(), kInputProbeTimeout);
        ASSERT_TRUE(cover) << reader;
        // The cover picture counts as an attached picture and not as video, so the file is sound
        // only.
        EXPECT_TRUE(cover->HasAttachedPicture() && cover->HasAudio() && !cover->HasVideo())
            << reader;
    }
    // Kept: the second look-up reads nothing.
    const auto first = InputInfoOf(ffmpeg, inputs.six.string());
    EXPECT_TRUE(first);
    EXPECT_EQ(InputInfoOf(ffmpeg, inputs.six.string()), first);
    fs::remove_all(alone);
}

TEST(InputRulesE2E, TheRowsThatFailedOnSuchFilesConvertThem) {
    const Inputs& in = TheInputs();
    // Each row pairs an input with a profile: the six file's 6 channels at 96 kHz must come out as
    // 2 channels at 48000, and its 161x121 as 160x120; silent and cover are refused for lacking
    // sound and picture.
    const std::vector<Conversion> conversions = {
        {in.six,
         "WMA - Windows Media Audio",
         ".wma",
         {"codec_name=wmav2|codec_type=audio|sample_rate=48000|channels=2"},
         {"video"},
         ""},
        {in.six,
         "WMV (*.wmv)",
         ".wmv",
         {"codec_name=wmv2|codec_type=video|width=160|height=120",
          "codec_name=wmav2|codec_type=audio|sample_rate=48000|channels=2"},
         {},
         ""},
        {in.six,
         "MPEG-1 (*.mpg)",
         ".mpg",
         {"codec_name=mpeg1video", "avg_frame_rate=24000/1001", "channels=2"},
         {},
         ""},
        {in.subs,
         "Raw DV for NTSC Fullscreen",
         ".dv",
         {"codec_name=dvvideo", "codec_name=pcm_s16le"},
         {"subtitle"},
         ""},
        {in.cover, "H.264 (*.mp4)", ".mp4", {"codec_name=aac"}, {"video"}, ""},
        {in.flac,
         "ffmpeg -i %1 -acodec aac -ab 128k %1.m4a",
         ".m4a",
         {"codec_name=aac", "codec_type=video|width=64|height=64|avg_frame_rate=0/0|"
                            "disposition:attached_pic=1"},
         {},
         ""},
        {in.silent, "WMA - Windows Media Audio", ".wma", {}, {}, "The file has no sound."},
        {in.cover, "Raw DV for PAL Fullscreen", ".dv", {}, {}, "The file has no picture."},
    };

    // Each conversion writes only its own slot of problems, so the two workers share no slot and
    // need no lock.
    std::vector<std::string> problems(conversions.size());
    std::atomic<std::size_t> next{0};
    const fs::path dir = e2e::ScratchDir();
    const auto worker = [&] {
        // next++ is atomic, so each index goes to exactly one worker; a worker stops once it draws
        // an index past the end.
        for (std::size_t i; (i = next++) < conversions.size();)
            problems[i] = Check(conversions[i], dir / std::to_string(i));
    };
    std::thread first(worker);
    std::thread second(worker);
    first.join();
    second.join();
    // Results are reported in table order after both threads have joined.
    for (std::size_t i = 0; i < conversions.size(); ++i)
        EXPECT_EQ(problems[i], "")
            << conversions[i].input.filename() << " through \"" << conversions[i].profile << "\"";
    fs::remove_all(dir);
}

// --print-command shows the command for the file; a file that cannot be read gets the profile's
// arguments as they are, and FFmpeg then tells why it fails.
TEST(InputRulesE2E, PrintCommandShowsTheCommandForTheFile) {
    const Inputs& in = TheInputs();
    const fs::path dir = e2e::ScratchDir();
    // --print-command only prints the command that would run for the input.
    auto command = [&](const fs::path& input) {
        return e2e::Capture({KESTRINE_CLI, "--print-command", "--profile", "WMV (*.wmv)",
                             "--output-dir", dir.string(), input.string()});
    };
    const e2e::Ran six = command(in.six);
    EXPECT_EQ(six.status, 0) << six.err;
    // For the six file the profile's -r 25 is followed by the adjustments for 2 channels, 48000 Hz
    // and 160x120.
    EXPECT_NE(six.out.find(" -r 25 -ac 2 -ar 48000 -s 160x120 "), std::string::npos) << six.out;
    const e2e::Ran subs = command(in.subs);
    // The file with an SRT track gets -sn after -r 25.
    EXPECT_NE(subs.out.find(" -r 25 -sn "), std::string::npos) << subs.out;
    const e2e::Ran cut = command(in.cut);
    EXPECT_EQ(cut.status, 0) << cut.err;
    // The cut file cannot be read, so the output path follows the profile's -r 25 directly, with
    // no adjustment.
    EXPECT_NE(cut.out.find(" -r 25 " + (dir / "cut.wmv").string()), std::string::npos) << cut.out;

    const e2e::Ran converted = e2e::Capture(
        {KESTRINE_CLI, "--profile", "WMV (*.wmv)", "--output-dir", dir.string(), in.cut.string()});
    EXPECT_NE(converted.status, 0);
    // Converting the cut file for real fails, and FFmpeg's own reason reaches stderr.
    EXPECT_NE(converted.err.find("moov atom not found"), std::string::npos) << converted.err;
    fs::remove_all(dir);
}
