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

std::string Adapted(std::string_view params, const std::string& output, InputSource input) {
    const FFmpegCapabilities unknown;
    return Join(ApplyInputRules(Split(params), unknown, output, std::move(input)));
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
    };
    for (const Profile& profile : Catalogue()) {
        const Tokens own = Split(profile.arguments);
        std::set<std::string> set;
        for (const std::string& token : own)
            if (IsOptionToken(token))
                set.insert(std::string(OptionBaseName(token)));
        for (const auto& streams : inputs) {
            Tokens adapted;
            try {
                adapted =
                    ApplyInputRules(own, FFmpegCapabilities{},
                                    "/out/a" + std::string(profile.extension), Holding(streams));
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
