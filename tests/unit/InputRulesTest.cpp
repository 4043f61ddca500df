#include "engine/InputRules.h"

#include "engine/FFmpegCapabilities.h"
#include "engine/Failure.h"
#include "engine/ParamTokens.h"
#include "profiles/Catalogue.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kestrine;

namespace {

using Tokens = std::vector<std::string>;

using testsupport::Join;
using testsupport::Split;

InputStream Audio(int channels, int rate) {
    InputStream s;
    s.kind = 'A';
    s.codec = "pcm_s16le";
    s.channels = channels;
    s.sampleRate = rate;
    return s;
}

InputStream Video(int width, int height, double fps) {
    InputStream s;
    s.kind = 'V';
    s.codec = "h264";
    s.width = width;
    s.height = height;
    s.frameRate = fps;
    return s;
}

InputStream Cover() {
    InputStream s = Video(500, 500, 90000);
    s.codec = "mjpeg";
    s.attachedPicture = true;
    return s;
}

InputStream Of(char kind, std::string codec) {
    InputStream s;
    s.kind = kind;
    s.codec = std::move(codec);
    return s;
}

InputSource Holding(std::vector<InputStream> streams) {
    auto info = std::make_shared<InputInfo>();
    info->streams = std::move(streams);
    info->durationSec = 10;
    return [info] { return info; };
}

std::string Adapted(std::string_view params, const std::string& output, InputSource input,
                    const FFmpegCapabilities& caps = {}) {
    return Join(ApplyInputRules(Split(params), caps, output, std::move(input)));
}

// A picture of the given format and transfer (BT.2020 for PQ and HLG).
InputStream Picture(const char* format, const char* transfer = "", int width = 320,
                    int height = 240, double fps = 25) {
    InputStream s = Video(width, height, fps);
    s.pixelFormat = format;
    s.colorTransfer = transfer;
    if (std::string_view(transfer) == "smpte2084" || std::string_view(transfer) == "arib-std-b67") {
        s.colorPrimaries = "bt2020";
        s.colorSpace = "bt2020nc";
        s.colorRange = "tv";
    }
    return s;
}

// An FFmpeg whose help lists these filters.
FFmpegCapabilities WithFilters(std::initializer_list<const char*> filters) {
    FFmpegCapabilities caps;
    caps.options.emplace();
    for (const char* filter : filters)
        caps.optionClasses.insert(filter);
    return caps;
}

constexpr std::string_view kWma = "-vn -acodec wmav2 -ab 160k";
constexpr std::string_view kWmv = "-vcodec wmv2 -acodec wmav2 -b 1000k -ab 160k -r 25";
constexpr std::string_view kMpeg1 =
    "-f mpeg -acodec mp2 -vcodec mpeg1video -b 1152k -ar 44100 -ab 128k";
constexpr std::string_view kBravia =
    "-acodec libmp3lame -ab 128k -ar 44100 -vcodec mpeg1video -s vga -b 640k -strict -1";
constexpr std::string_view kDv = "-target pal-dv -aspect 4:3 -f dv";
constexpr std::string_view kH264 =
    "-vcodec libx264 -acodec aac -level 31 -b 2000k -ar 44100 -ab 128k -ac 2";
constexpr std::string_view kIphone =
    "-vcodec libx264 -acodec aac -level 30 -s 640x480 -r 30 -b 2400k -ar 48000 -ab 160k -ac 2";
constexpr std::string_view kDvd = "-f dvd -vcodec mpeg2video -r 29.97 -s 352x480 -b 4000k";

// The HDR side data deleted from the frames, as the colour rule writes it.
constexpr std::string_view kNoHdrData =
    "sidedata=mode=delete:type=11,sidedata=mode=delete:type=14,sidedata=mode=delete:type=17,"
    "sidedata=mode=delete:type=23,sidedata=mode=delete:type=24,sidedata=mode=delete:type=25,"
    "sidedata=mode=delete:type=26";
constexpr std::string_view kBt709Tags = "-color_primaries bt709 -color_trc bt709 -colorspace bt709";

} // namespace

// What each rule adds for the inputs that need it, and that the inputs that do not need it get
// the arguments as they are.
TEST(InputRules, AddWhatTheEncoderOrMuxerNeedsForTheInput) {
    struct Case {
        std::string_view params;
        std::string output;
        std::vector<InputStream> streams;
        std::string added; // after the profile's own arguments
    };
    const Case cases[] = {
        // wmav2: two channels at most, 48 kHz at most; what the profile sets stays.
        {kWma, "a.wma", {Audio(6, 96000)}, "-ac 2 -ar 48000"},
        {kWma, "a.wma", {Audio(2, 44100)}, ""},
        {kWma, "a.wma", {Audio(1, 8000)}, ""},
        {kWma, "a.wma", {Audio(1, 11024)}, ""}, // any rate up to 48 kHz
        {"-vn -acodec wmav2 -ac 1", "a.wma", {Audio(6, 88200)}, "-ar 48000"},
        {"-vn -acodec wmav2 -ar 22050", "a.wma", {Audio(8, 96000)}, "-ac 2"},
        // The muxer's own encoder counts when the profile names none.
        {"-b 500k", "a.wmv", {Video(320, 240, 25), Audio(6, 48000)}, "-ac 2"},
        // The sound FFmpeg takes is the one with the most channels.
        {kWma, "a.wma", {Audio(2, 44100), Audio(6, 44100)}, "-ac 2"},
        // wmv2: even sides.
        {kWmv, "a.wmv", {Video(161, 121, 8), Audio(6, 96000)}, "-ac 2 -ar 48000 -s 160x120"},
        {kWmv, "a.wmv", {Video(320, 240, 8)}, ""},
        // mpeg1video: the nearest standard frame rate, unless unofficial rates are allowed.
        {kMpeg1, "a.mpg", {Video(320, 240, 8), Audio(2, 44100)}, "-r 24000/1001"},
        {kMpeg1, "a.mpg", {Video(320, 240, 15), Audio(2, 44100)}, "-r 24000/1001"},
        {kMpeg1, "a.mpg", {Video(320, 240, 29.97)}, ""},
        {kMpeg1, "a.mpg", {Video(320, 240, 30000.0 / 1001)}, ""},
        {kMpeg1, "a.mpg", {Video(320, 240, 59.0)}, "-r 60000/1001"},
        {kMpeg1, "a.mpg", {Video(320, 240, 120)}, "-r 60"},
        {kMpeg1, "a.mpg", {Audio(6, 44100), Video(320, 240, 25)}, "-ac 2"},
        {kBravia, "a.mpg", {Video(320, 240, 8), Audio(2, 44100)}, ""},
        // libx264 and the others: even sides; h263: its nearest size, padded.
        {"-vcodec libx264", "a.mkv", {Video(161, 121, 25)}, "-s 160x120"},
        {"-vcodec libx264 -s 320x240", "a.mkv", {Video(161, 121, 25)}, ""},
        {"-vcodec h263",
         "a.avi",
         {Video(640, 360, 25)},
         "-vf scale=352:288:force_original_aspect_ratio=decrease,pad=352:288:(ow-iw)/2:(oh-ih)/2"},
        {"-vcodec h263",
         "a.avi",
         {Video(100, 80, 25)},
         "-vf scale=128:96:force_original_aspect_ratio=decrease,pad=128:96:(ow-iw)/2:(oh-ih)/2"},
        {"-vcodec h263", "a.avi", {Video(176, 144, 25)}, ""},
        // DV: the sound kept in step with the frames.
        {kDv, "a.dv", {Video(320, 240, 24), Audio(2, 48000)}, "-af aresample=async=1:first_pts=0"},
        {kDv, "a.dv", {Video(320, 240, 24)}, ""},
        {"-target ntsc-dv -af volume=2", "a.dv", {Video(320, 240, 24), Audio(2, 48000)}, ""},
        // A cover is no video: left out of a video output, kept where the muxer holds it.
        {kH264, "a.mp4", {Audio(2, 44100), Cover()}, "-vn"},
        {kH264, "a.mp4", {Cover(), Audio(2, 44100), Video(320, 240, 25)}, ""},
        {kWmv, "a.wmv", {Audio(2, 44100), Cover()}, "-vn"},
        {"-acodec aac", "a.m4a", {Audio(2, 44100), Cover()}, "-c:v copy"},
        {"-acodec flac", "a.flac", {Audio(2, 44100), Cover()}, ""},
        {"-acodec libmp3lame", "a.mp3", {Audio(2, 44100), Cover()}, ""},
        {"-vn -acodec libmp3lame -ab 128k -ac 2 -ar 44100",
         "a.mp3",
         {Audio(2, 44100), Cover()},
         ""},
        {"-acodec pcm_s16le", "a.wav", {Audio(2, 44100), Cover()}, ""},
        // Subtitles and data where the muxer holds none, once the file has been read.
        {kWmv,
         "a.wmv",
         {Video(320, 240, 25), Audio(6, 44100), Of('S', "subrip"), Of('D', "bin")},
         "-ac 2 -sn"},
        {kH264, "a.mp4", {Video(320, 240, 25), Of('S', "subrip")}, ""},
        {"-vcodec libx264", "a.mkv", {Video(320, 240, 25), Of('S', "subrip")}, ""},
        // An explicit choice of streams is the profile's own.
        {"-map 0:a -acodec wmav2", "a.wma", {Audio(6, 96000)}, ""},
    };
    for (const Case& c : cases) {
        const std::string expected = std::string(c.params) + (c.added.empty() ? "" : " " + c.added);
        EXPECT_EQ(Adapted(c.params, c.output, Holding(c.streams)), expected)
            << c.params << " -> " << c.output;
    }
}

// Every video output as its players take it: 8-bit 4:2:0 where the encoder would keep more,
// alpha laid on black, HDR and BT.2020 turned into SDR BT.709 and tagged so, with what this
// FFmpeg has; the profile's own filters and formats left alone.
TEST(InputRules, VideoOutputsGetWhatTheirPlayersTake) {
    const FFmpegCapabilities debian = WithFilters(
        {"zscale", "tonemap", "sidedata", "(un)premultiply", "colorspace", "lut/lutyuv/lutrgb"});
    const FFmpegCapabilities noZimg =
        WithFilters({"sidedata", "(un)premultiply", "colorspace", "lut/lutyuv/lutrgb"});
    const FFmpegCapabilities unknown;
    const std::string pqToSdr =
        "zscale=tin=smpte2084:min=bt2020nc:pin=bt2020:rin=tv:t=linear:npl=100,format=gbrpf32le,"
        "zscale=p=bt709,tonemap=tonemap=hable:desat=0,zscale=t=bt709:m=bt709:r=tv,format=yuv420p";
    auto complex = [&](const std::string& source, const std::string& chain) {
        return "-filter_complex " + source + chain + "," + std::string(kNoHdrData) + ";" + source +
               "nullsink " + std::string(kBt709Tags);
    };
    InputStream bt2020 = Picture("yuv420p10le", "bt2020-10");
    bt2020.colorPrimaries = "bt2020";
    const struct {
        const char* name;
        std::string_view params;
        std::string output;
        std::vector<InputStream> streams;
        const FFmpegCapabilities& caps;
        std::string added;
    } cases[] = {
        {"4:4:4", kH264, "a.mp4", {Picture("yuv444p")}, debian, "-pix_fmt yuv420p"},
        {"full range", kH264, "a.mp4", {Picture("yuvj420p")}, debian, "-pix_fmt yuv420p"},
        {"4:2:0", kH264, "a.mp4", {Picture("yuv420p")}, debian, ""},
        {"format not told", kH264, "a.mp4", {Picture("")}, debian, ""},
        {"4:2:2 10 bits, MPEG-2",
         kDvd,
         "a.mpg",
         {Picture("yuv422p10le")},
         debian,
         "-pix_fmt yuv420p"},
        {"the target sets the format",
         "-f dvd -target ntsc-dvd",
         "a.mpg",
         {Picture("yuv422p")},
         debian,
         ""},
        {"4:4:4, an encoder of 4:2:0 only",
         "-vcodec mpeg4",
         "a.mp4",
         {Picture("yuv444p")},
         debian,
         ""},
        {"the profile's own format",
         "-vcodec libx264 -pix_fmt yuv444p",
         "a.mkv",
         {Picture("yuv422p")},
         debian,
         ""},
        {"alpha", kWmv, "a.wmv", {Picture("bgra")}, debian, "-vf premultiply=inplace=1"},
        {"alpha, H.264",
         kH264,
         "a.mp4",
         {Picture("yuva420p")},
         debian,
         "-pix_fmt yuv420p -vf premultiply=inplace=1"},
        {"alpha, no premultiply here", kWmv, "a.wmv", {Picture("bgra")}, unknown, ""},
        {"PQ",
         kH264,
         "a.mp4",
         {Picture("yuv420p10le", "smpte2084")},
         debian,
         "-pix_fmt yuv420p " + complex("[0:0]", pqToSdr)},
        {"PQ, resized first to the profile's size",
         kIphone,
         "a.mp4",
         {Audio(2, 48000), Picture("yuv420p10le", "smpte2084")},
         debian,
         "-pix_fmt yuv420p " + complex("[0:1]", "zscale=w=640:h=480:" +
                                                    pqToSdr.substr(std::string("zscale=").size()))},
        {"HLG, MPEG-4",
         "-vcodec mpeg4",
         "a.mp4",
         {Picture("yuv420p10le", "arib-std-b67")},
         debian,
         complex("[0:0]", "zscale=tin=arib-std-b67:min=bt2020nc:pin=bt2020:rin=tv:t=linear:"
                          "npl=100,format=gbrpf32le,zscale=p=bt709,tonemap=tonemap=hable:desat=0,"
                          "zscale=t=bt709:m=bt709:r=tv,format=yuv420p")},
        {"BT.2020 in SDR",
         "-vcodec mpeg4",
         "a.mp4",
         {bt2020},
         debian,
         complex("[0:0]", "zscale=tin=bt2020-10:min=bt2020nc:pin=bt2020:rin=tv:t=bt709:m=bt709:"
                          "p=bt709:r=tv,format=yuv420p")},
        {"HLG without zscale",
         "-vcodec mpeg4",
         "a.mp4",
         {Picture("yuv420p10le", "arib-std-b67")},
         noZimg,
         complex("[0:0]", "colorspace=iall=bt2020:itrc=bt2020-10:all=bt709,format=yuv420p")},
        {"PQ, an FFmpeg of unknown filters",
         kH264,
         "a.mp4",
         {Picture("yuv420p10le", "smpte2084")},
         unknown,
         "-pix_fmt yuv420p"},
        {"PQ, filters of the profile's own",
         "-vcodec mpeg4 -vf hflip",
         "a.mp4",
         {Picture("yuv420p10le", "smpte2084")},
         debian,
         ""},
        {"PQ, a sound output",
         kWma,
         "a.wma",
         {Audio(2, 44100), Picture("yuv420p10le", "smpte2084")},
         debian,
         ""},
        // Within the level the profile sets: a 4K phone video through level 3.1, upright.
        {"4K, level 3.1",
         kH264,
         "a.mp4",
         {Picture("yuv420p", "", 3840, 2160, 30)},
         debian,
         "-s 1280x720"},
        {"4K turned upright, level 3.1",
         kH264,
         "a.mp4",
         {[] {
             InputStream s = Picture("yuv420p", "", 3840, 2160, 30);
             s.rotation = 90;
             return s;
         }()},
         debian,
         "-s 720x1280"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = std::string(c.params) + (c.added.empty() ? "" : " " + c.added);
        EXPECT_EQ(Adapted(c.params, c.output, Holding(c.streams), c.caps), expected);
    }
}

// Where this FFmpeg lacks zscale, PQ goes through a curve of our own, and the arguments say
// that the colours are only the nearest it can do; the real tone mapping says nothing.
TEST(InputRules, AnApproximateToneMappingIsSaid) {
    const FFmpegCapabilities noZimg =
        WithFilters({"sidedata", "(un)premultiply", "colorspace", "lut/lutyuv/lutrgb"});
    const FFmpegCapabilities debian = WithFilters({"zscale", "tonemap", "sidedata"});
    const InputSource pq = Holding({Picture("yuv420p10le", "smpte2084")});
    const Tokens approximate = ApplyInputRules(Split("-vcodec mpeg4"), noZimg, "a.mp4", pq);
    EXPECT_NE(Join(approximate).find(",format=gbrp16le,lutrgb=r=maxval*min(max("),
              std::string::npos)
        << Join(approximate);
    EXPECT_EQ(ArgumentsNote(approximate), TNote{.kind = TNoteKind::ApproximateSdr});
    EXPECT_EQ(ArgumentsNote(ApplyInputRules(Split("-vcodec mpeg4"), debian, "a.mp4", pq)),
              std::nullopt);
    EXPECT_EQ(ArgumentsNote(Split("-vcodec mpeg4 -vf hflip")), std::nullopt);
}

// The largest picture of the same shape that an H.264 level takes at a frame rate.
TEST(InputRules, PicturesAreFittedIntoTheirH264Level) {
    const struct {
        int width, height;
        double fps;
        const char* level;
        std::pair<int, int> fitted;
    } cases[] = {
        {3840, 2160, 30, "31", {1280, 720}},  {1920, 1080, 25, "3.1", {1280, 720}},
        {720, 1280, 60, "31", {504, 896}}, // the macroblock rate limits it at 60 fps
        {640, 480, 30, "30", {640, 480}},     {1280, 720, 30, "31", {1280, 720}},
        {1920, 1080, 30, "41", {1920, 1080}}, {1920, 1080, 30, "99", {1920, 1080}}, // no such level
        {1920, 1080, 30, "x", {1920, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.level);
        EXPECT_EQ(FitH264Level(c.width, c.height, c.fps, c.level), c.fitted);
    }
}

TEST(InputRules, RefuseAFileWithoutWhatTheOutputNeeds) {
    struct Case {
        std::string_view params;
        std::string output;
        std::vector<InputStream> streams;
        TFailureKind refusal; // None converts
    };
    const Case cases[] = {
        {kDv, "a.dv", {Audio(2, 48000)}, TFailureKind::NoPicture},
        {kDv, "a.dv", {Audio(2, 48000), Cover()}, TFailureKind::NoPicture},
        {"-target ntsc-dv", "a.dv", {Video(720, 480, 29.97)}, TFailureKind::None},
        {kWma, "a.wma", {Video(320, 240, 25)}, TFailureKind::NoSound},
        {kWma, "a.wma", {Video(320, 240, 25), Audio(2, 44100)}, TFailureKind::None},
        {kWmv, "a.wmv", {Video(320, 240, 25)}, TFailureKind::None},
        // Subtitles alone through a video row; sound alone converts as sound.
        {kWmv, "a.wmv", {Of('S', "ass"), Of('T', "ttf")}, TFailureKind::NoPicture},
        {kH264, "a.mp4", {Of('S', "subrip")}, TFailureKind::NoPicture},
        {kH264, "a.mp4", {Audio(2, 44100)}, TFailureKind::None},
    };
    for (const Case& c : cases) {
        if (c.refusal == TFailureKind::None) {
            EXPECT_NO_THROW(Adapted(c.params, c.output, Holding(c.streams))) << c.params;
            continue;
        }
        try {
            Adapted(c.params, c.output, Holding(c.streams));
            ADD_FAILURE() << c.params << " converts";
        } catch (const TRefusal& e) {
            EXPECT_EQ(e.Failure().kind, c.refusal) << c.params;
        }
    }
}

// An unknown input changes nothing, and the file is read only for a rule that needs it, once.
TEST(InputRules, ReadTheFileOnlyWhenNeededAndOnce) {
    int reads = 0;
    const InputSource unknown = [&] {
        ++reads;
        return std::shared_ptr<const InputInfo>();
    };
    EXPECT_EQ(Adapted(kWmv, "a.wmv", unknown), std::string(kWmv));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(Adapted(kDv, "a.dv", unknown), std::string(kDv));
    EXPECT_EQ(reads, 2);

    // Everything the input could bring is set: the WAV and MP3 profiles do not read it.
    const InputSource counted = [&, info = Holding({Audio(6, 96000)})] {
        ++reads;
        return info();
    };
    EXPECT_EQ(Adapted("-vn -ac 2 -ar 44100", "a.wav", counted), "-vn -ac 2 -ar 44100");
    EXPECT_EQ(Adapted("-vn -acodec libmp3lame -ab 128k -ac 2 -ar 44100", "a.mp3", counted),
              "-vn -acodec libmp3lame -ab 128k -ac 2 -ar 44100");
    EXPECT_EQ(reads, 2);
}

// Over the whole catalogue and inputs with every awkward property: the profile's arguments come
// first and unchanged, and nothing added sets an option the profile sets.
TEST(InputRules, NeverChangeOrRepeatWhatAProfileSets) {
    const std::vector<std::vector<InputStream>> inputs = {
        {Video(161, 121, 8), Audio(6, 96000), Of('S', "subrip"), Of('D', "bin")},
        {Audio(8, 192000), Cover()},
        {Video(1919, 1079, 1000), Audio(1, 8000)},
        {Picture("yuv422p10le", "smpte2084", 3840, 2160, 60), Audio(2, 48000)},
        {Picture("bgra", "", 161, 121, 10)},
    };
    const FFmpegCapabilities caps = WithFilters(
        {"zscale", "tonemap", "sidedata", "(un)premultiply", "colorspace", "lut/lutyuv/lutrgb"});
    for (const Profile& profile : Catalogue()) {
        const Tokens own = Split(profile.arguments);
        std::set<std::string> set;
        for (const std::string& token : own)
            if (IsOptionToken(token))
                set.insert(std::string(OptionBaseName(token)));
        for (const auto& streams : inputs) {
            Tokens adapted;
            try {
                adapted = ApplyInputRules(own, caps, "/out/a" + std::string(profile.extension),
                                          Holding(streams));
            } catch (const TRefusal&) {
                continue; // refused: nothing is run
            }
            ASSERT_GE(adapted.size(), own.size()) << profile.caption;
            EXPECT_EQ(Tokens(adapted.begin(), adapted.begin() + static_cast<long>(own.size())), own)
                << profile.caption;
            for (std::size_t i = own.size(); i < adapted.size(); ++i) {
                if (IsOptionToken(adapted[i])) {
                    EXPECT_EQ(set.count(std::string(OptionBaseName(adapted[i]))), 0u)
                        << profile.caption << " gets " << adapted[i];
                }
            }
        }
    }
}

TEST(InputRules, MuxerComesFromTheFormatOptionTheTargetOrTheExtension) {
    EXPECT_EQ(MuxerOf(Split("-f mov -acodec aac"), "a.mp4"), "mov");
    EXPECT_EQ(MuxerOf(Split("-target ntsc-dv -aspect 4:3"), "a.avi"), "dv");
    EXPECT_EQ(MuxerOf(Split("-target pal-vcd"), "a.avi"), "vcd");
    EXPECT_EQ(MuxerOf(Split("-vcodec wmv2"), "/x/A.WMV"), "asf");
    EXPECT_EQ(MuxerOf(Split("-vn"), "a.m4a"), "ipod");
    EXPECT_EQ(MuxerOf(Split("-vn"), "a.xyz"), "");
}
