/*
 * Tests reading what an input holds from two sources. ParseProbeJson reads ffprobe's JSON and
 * ParseFFmpegReport reads the stream lines "ffmpeg -i" prints. Both give an InputInfo holding
 * streams, with kind, codec, size, rate, colours and rotation, and a duration. Other tests check
 * the picture-format predicates and that every truncated report still yields only written values.
 * ProbeInput and InputInfoOf are run against shell scripts standing in a temporary folder, to see
 * a hanging reader killed at its deadline and a failing one leave no cached result.
 */
#include "engine/InputProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace kestrine;

namespace {

// As FFmpeg 5.1's ffprobe prints it, cut to the fields that matter and one the reader skips.
constexpr std::string_view kJson = R"({
    "streams": [
        {
            "index": 0, "codec_name": "hevc", "codec_type": "video",
            "width": 161, "height": 121, "r_frame_rate": "8/1", "avg_frame_rate": "8/1",
            "pix_fmt": "yuv420p10le", "color_range": "tv", "color_space": "bt2020nc",
            "color_transfer": "smpte2084", "color_primaries": "bt2020",
            "disposition": { "default": 1, "attached_pic": 0 },
            "side_data_list": [ { "side_data_type": "Display Matrix", "rotation": -90 } ]
        },
        {
            "index": 1, "codec_name": "pcm_s24le", "codec_type": "audio",
            "sample_rate": "96000", "channels": 6, "channel_layout": "5.1",
            "r_frame_rate": "0/0", "avg_frame_rate": "0/0"
        },
        {
            "index": 2, "codec_name": "mjpeg", "codec_type": "video", "width": 64, "height": 64,
            "r_frame_rate": "90000/1", "avg_frame_rate": "0/0",
            "disposition": { "default": 0, "attached_pic": 1 }
        },
        { "index": 3, "codec_name": "subrip", "codec_type": "subtitle" },
        { "index": 4, "codec_type": "data" },
        {
            "index": 5, "codec_name": "mpeg4", "codec_type": "video", "width": 720,
            "height": 480, "r_frame_rate": "30000/1001", "avg_frame_rate": "0/0",
            "pix_fmt": "yuv420p", "color_space": "unknown", "tags": { "rotate": "180" }
        }
    ],
    "format": { "filename": "a.mkv", "duration": "2.000000", "nb_streams": 6 }
})";

// What "ffmpeg -i FILE" writes on its standard error.
constexpr std::string_view kReport =
    "ffmpeg version 3.4.8 Copyright (c) 2000-2020 the FFmpeg developers\n"
    "Guessed Channel Layout for Input Stream #0.1 : 5.1\n"
    "Input #0, matroska,webm, from 'a, b.mkv':\n"
    "  Metadata:\n"
    "    ENCODER         : Lavf59.27.100\n"
    "  Duration: 00:01:02.50, start: 0.000000, bitrate: 13861 kb/s\n"
    "    Stream #0:0: Video: h264 (High 4:4:4 Predictive), yuv444p(tv, progressive), 161x121 "
    "[SAR 1:1 DAR 161:121], 8 fps, 8 tbr, 1k tbn (default)\n"
    "    Side data:\n"
    "      displaymatrix: rotation of -90.00 degrees\n"
    "    Metadata:\n"
    "      DURATION        : 00:00:02.000000000\n"
    "    Stream #0:1(eng): Audio: pcm_s24le, 96000 Hz, 5.1(side), s32 (24 bit), 13824 kb/s\n"
    "    Stream #0:2: Video: mjpeg (Baseline), yuvj444p(pc, bt470bg/unknown/unknown), 64x64 "
    "[SAR 1:1 DAR 1:1], 90k tbr, 90k tbn (attached pic)\n"
    "    Stream #0:3: Subtitle: subrip\n"
    "    Stream #0:4[0x1e1]: Audio: ac3, 48000 Hz, 6 channels, fltp, 448 kb/s\n"
    "    Stream #0:5: Data: bin_data\n"
    "    Stream #0:6: Video: hevc (Main 10) (hvc1 / 0x31637668), yuv420p10le(tv, "
    "bt2020nc/bt2020/arib-std-b67, progressive), 720x480, 29.97 fps, 29.97 tbr, 90k tbn\n"
    "Input #1, wav, from 'other.wav':\n"
    "    Stream #1:0: Audio: pcm_s16le, 8000 Hz, mono, s16, 128 kb/s\n"
    "At least one output file must be specified\n";

} // namespace

TEST(InputProbe, ReadsFFprobesReport) {
    const std::optional<InputInfo> info = ParseProbeJson(kJson);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->streams.size(), 6u);
    const InputStream& video = info->streams[0];
    // Kinds are letters taken from codec_type: video V, audio A, subtitle S, data D.
    EXPECT_EQ(video.kind, 'V');
    EXPECT_EQ(video.codec, "hevc");
    EXPECT_EQ(video.width, 161);
    EXPECT_EQ(video.height, 121);
    EXPECT_DOUBLE_EQ(video.frameRate, 8);
    EXPECT_FALSE(video.attachedPicture);
    EXPECT_EQ(video.pixelFormat, "yuv420p10le");
    EXPECT_EQ(video.colorRange, "tv");
    EXPECT_EQ(video.colorSpace, "bt2020nc");
    EXPECT_EQ(video.colorPrimaries, "bt2020");
    // HDR here follows from the transfer "smpte2084".
    EXPECT_TRUE(video.IsHdr());
    // Turned a quarter: shown 121 wide.
    EXPECT_EQ(video.rotation, -90);
    EXPECT_EQ(video.ShownWidth(), 121);
    EXPECT_EQ(info->streams[5].index, 5);
    EXPECT_EQ(info->streams[5].colorSpace, ""); // "unknown"
    // Without a display matrix the rotation comes from the "rotate" tag. A half turn keeps the
    // width, 720.
    EXPECT_EQ(info->streams[5].rotation, 180);
    EXPECT_EQ(info->streams[5].ShownWidth(), 720);
    const InputStream& audio = info->streams[1];
    EXPECT_EQ(audio.kind, 'A');
    EXPECT_EQ(audio.channels, 6);
    EXPECT_EQ(audio.sampleRate, 96000);
    EXPECT_TRUE(info->streams[2].attachedPicture);
    EXPECT_EQ(info->streams[3].kind, 'S');
    EXPECT_EQ(info->streams[4].kind, 'D');
    // No average rate: the base rate.
    EXPECT_NEAR(info->streams[5].frameRate, 29.97, 0.001);
    // Read from format.duration, the string "2.000000".
    EXPECT_DOUBLE_EQ(info->durationSec, 2);
    EXPECT_TRUE(info->HasAudio());
    EXPECT_TRUE(info->HasVideo());
    // Stream 5 is 720 × 480 = 345600 pixels against stream 0's 161 × 121 = 19481. The default
    // disposition of stream 0 does not outweigh that, and the attached picture is not chosen.
    EXPECT_EQ(info->DefaultStream('V'), &info->streams[5]); // the most pixels
    EXPECT_EQ(info->DefaultStream('A'), &info->streams[1]);

    // Empty text, a stream list with no stream, cut JSON and a top-level array all give no result
    // rather than an empty InputInfo.
    EXPECT_FALSE(ParseProbeJson(""));
    EXPECT_FALSE(ParseProbeJson("{\"streams\": []}"));
    EXPECT_FALSE(ParseProbeJson("{\"streams\": [ {\"index\": 0, "));
    EXPECT_FALSE(ParseProbeJson("[1, 2]"));
}

TEST(InputProbe, ReadsFFmpegsOwnReportOfTheFirstInput) {
    const std::optional<InputInfo> info = ParseFFmpegReport(kReport);
    ASSERT_TRUE(info);
    // Only Input #0 is read: the stream of Input #1, other.wav, is not among the seven.
    ASSERT_EQ(info->streams.size(), 7u);
    const InputStream& video = info->streams[0];
    EXPECT_EQ(video.kind, 'V');
    EXPECT_EQ(video.codec, "h264");
    EXPECT_EQ(video.width, 161);
    EXPECT_EQ(video.height, 121);
    EXPECT_DOUBLE_EQ(video.frameRate, 8);
    // The pixel format is the word before the parentheses. "tv, progressive" gives the range, and
    // no transfer since there is no slash-separated triple.
    EXPECT_EQ(video.pixelFormat, "yuv444p");
    EXPECT_EQ(video.colorRange, "tv");
    EXPECT_EQ(video.colorTransfer, "");
    // Taken from the "displaymatrix: rotation of -90.00 degrees" line under Side data.
    EXPECT_EQ(video.rotation, -90);
    const InputStream& audio = info->streams[1];
    EXPECT_EQ(audio.kind, 'A');
    EXPECT_EQ(audio.codec, "pcm_s24le");
    // 96000 from "96000 Hz", and six channels from the layout "5.1(side)". Stream 4 says "6
    // channels" outright.
    EXPECT_EQ(audio.sampleRate, 96000);
    EXPECT_EQ(audio.channels, 6);
    EXPECT_TRUE(info->streams[2].attachedPicture);
    EXPECT_EQ(info->streams[2].width, 64);
    EXPECT_EQ(info->streams[3].kind, 'S');
    EXPECT_EQ(info->streams[4].channels, 6);
    EXPECT_EQ(info->streams[4].sampleRate, 48000);
    EXPECT_EQ(info->streams[5].kind, 'D');
    EXPECT_NEAR(info->streams[6].frameRate, 29.97, 0.001);
    EXPECT_EQ(info->streams[6].width, 720);
    // The index comes from "#0:6"; the "[0x1e1]" after "#0:4" must not disturb it.
    EXPECT_EQ(info->streams[6].index, 6);
    EXPECT_EQ(info->streams[6].pixelFormat, "yuv420p10le");
    // The triple reads space/primaries/transfer: "bt2020nc/bt2020/arib-std-b67".
    EXPECT_EQ(info->streams[6].colorTransfer, "arib-std-b67");
    EXPECT_EQ(info->streams[6].colorSpace, "bt2020nc");
    // The HLG transfer arib-std-b67 counts as HDR, as smpte2084 does.
    EXPECT_TRUE(info->streams[6].IsHdr());
    EXPECT_EQ(info->streams[2].pixelFormat, "yuvj444p");
    EXPECT_EQ(info->streams[2].colorRange, "pc");
    EXPECT_EQ(info->streams[2].colorSpace, "bt470bg");
    // "unknown" in the triple is read as empty.
    EXPECT_EQ(info->streams[2].colorPrimaries, "");
    // 00:01:02.50 is 62 + 0.5 = 62.5 seconds, from the input's Duration line, not the two seconds
    // of the stream's DURATION tag.
    EXPECT_DOUBLE_EQ(info->durationSec, 62.5);

    // A file FFmpeg cannot read: no stream.
    EXPECT_FALSE(ParseFFmpegReport("a.mp4: Invalid data found when processing input\n"));
    EXPECT_FALSE(ParseFFmpegReport(""));
}

// What a picture format and its colours tell: alpha, HDR, a gamut wider than BT.709.
TEST(InputProbe, PictureFormatsTellAlphaAndColours) {
    const struct {
        const char* format;
        const char* transfer;
        const char* primaries;
        bool alpha;
        bool hdr;
        bool wide;
    } cases[] = {
        {"yuv420p", "bt709", "bt709", false, false, false},
        {"yuva420p", "", "", true, false, false},
        {"bgra", "", "", true, false, false},
        {"argb", "", "", true, false, false},
        {"rgba64le", "", "", true, false, false},
        {"gbrap10le", "", "", true, false, false},
        {"pal8", "", "", true, false, false}, // a palette may hold a transparent colour
        {"gbrp", "", "", false, false, false},
        {"gray", "", "", false, false, false},
        {"yuv420p10le", "smpte2084", "bt2020", false, true, true},
        {"yuv422p10le", "arib-std-b67", "bt2020", false, true, true},
        {"yuv420p10le", "bt2020-10", "bt2020", false, false, true},
    };
    // Only smpte2084 and arib-std-b67 make HDR here; bt2020-10 with bt2020 primaries is wide gamut
    // without HDR.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        InputStream s;
        s.kind = 'V';
        s.pixelFormat = c.format;
        s.colorTransfer = c.transfer;
        s.colorPrimaries = c.primaries;
        EXPECT_EQ(s.HasAlpha(), c.alpha);
        EXPECT_EQ(s.IsHdr(), c.hdr);
        EXPECT_EQ(s.IsWideGamut(), c.wide);
    }
}

// A report cut anywhere (a reader killed at its time limit) reads as far as it goes: never a
// stream that was not there, never a value that was not written.
TEST(InputProbe, EveryCutOfAReportReadsAsFarAsItGoes) {
    // Every prefix length, from nothing to the whole. The bounds are the largest values kReport
    // holds, so a number cut short, as "9600" from "96000", passes, but an invented stream or
    // value does not.
    for (std::size_t cut = 0; cut <= kReport.size(); ++cut) {
        const std::optional<InputInfo> info = ParseFFmpegReport(kReport.substr(0, cut));
        if (!info)
            continue;
        EXPECT_LE(info->streams.size(), 7u);
        for (const InputStream& s : info->streams) {
            EXPECT_LE(s.channels, 6);
            EXPECT_LE(s.sampleRate, 96000);
            EXPECT_LE(s.width, 720);
            EXPECT_LE(s.height, 576);
            EXPECT_LE(s.frameRate, 29.98);
        }
    }
    // No JSON prefix shorter than the whole may parse: unclosed JSON yields nothing rather than
    // part of the streams.
    for (std::size_t cut = 0; cut < kJson.size(); ++cut)
        EXPECT_FALSE(ParseProbeJson(kJson.substr(0, cut))) << cut;
}

namespace {

// A folder holding an "ffmpeg" and the "ffprobe" beside it, each the given shell script, and a
// file to read.
struct Readers {
    explicit Readers(const std::string& ffprobeBody) {
        // The counter and the process id keep the folders of the several readers, and of runs in
        // parallel, apart.
        static int count = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("kestrine-readers-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(folder);
        // The ffmpeg script prints nothing and exits 1, so it offers no report to read either.
        Write("ffmpeg", "exit 1\n");
        Write("ffprobe", ffprobeBody);
        // The scripts never read it; it only has to exist.
        std::ofstream(Path("clip.avi")) << "not read";
    }
    ~Readers() { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& body) {
        // The shebang and owner read, write and execute bits let the path be run as a program.
        std::ofstream(Path(name)) << "#!/bin/sh\n" << body;
        std::filesystem::permissions(Path(name), std::filesystem::perms::owner_all);
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

} // namespace

TEST(InputProbe, AReaderThatFailsOrHangsLeavesTheInputUnknown) {
    // Hangs: killed at the deadline.
    Readers hanging("exec sleep 30\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ProbeInput(hanging.Path("ffmpeg"), hanging.Path("clip.avi"),
                            std::chrono::milliseconds(300)));
    // Five seconds is far below the 30 of the sleep: only the 300 ms deadline can end it this
    // soon.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // Fails: unknown, and not kept, so that a later call reads again.
    Readers failing("echo run >> \"$(dirname \"$0\")/runs\"\nexit 1\n");
    EXPECT_EQ(InputInfoOf(failing.Path("ffmpeg"), failing.Path("clip.avi")), nullptr);
    EXPECT_EQ(InputInfoOf(failing.Path("ffmpeg"), failing.Path("clip.avi")), nullptr);
    std::ifstream runs(failing.Path("runs"));
    int lines = 0;
    for (std::string line; std::getline(runs, line);)
        ++lines;
    // Two lines: the second call ran the reader again, so the failure was not remembered.
    EXPECT_EQ(lines, 2);
}
