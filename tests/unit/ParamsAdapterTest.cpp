/*
 * Tests that AdaptParams rewrites a catalogue profile's argument tokens so a given FFmpeg build
 * accepts them, and leaves alone whatever the build already takes. Each FFmpegCapabilities value
 * is parsed from a recorded encoder list and option help text, plus two probe answers. The parsed
 * values are cached once and copied before any test edits them. The tests cover several things:
 * profiles left as written for a permissive or unknown build; exact rewrites for Debian 12; a
 * table of single rules on edited capabilities; refusals through TRefusal; the metadata of
 * CompatRules; and a crop joining an HDR filter graph.
 */
#include "engine/ParamsAdapter.h"

#include "engine/FFmpegCapabilities.h"
#include "engine/FFmpegHelp.h"
#include "engine/Failure.h"
#include "profiles/Catalogue.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace kestrine;

namespace {

using Tokens = std::vector<std::string>;

// A fixture that cannot be opened inserts nothing, so the result is an empty string rather than an
// error.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// build picks the fixture pair "ffmpeg-<build>-encoders.txt" and "ffmpeg-<build>-help.txt".
// ParseOptionHelp also fills optionClasses through the pointer. The two flags stand for the
// answers of the unit and tag probes.
FFmpegCapabilities FromFixtures(const std::string& build, bool unitWithB, bool aviTagInMp4) {
    FFmpegCapabilities caps;
    caps.encoders = ParseEncoderList(ReadFixture("ffmpeg-" + build + "-encoders.txt"));
    caps.options =
        ParseOptionHelp(ReadFixture("ffmpeg-" + build + "-help.txt"), &caps.optionClasses);
    caps.acceptsUnitWithB = unitWithB;
    caps.acceptsAviTagInMp4 = aviTagInMp4;
    return caps;
}

// Debian 12's FFmpeg 5.1, from its recorded answers.
const FFmpegCapabilities& Debian12() {
    // Parsed once on first use and shared by every test; tests that change capabilities copy it
    // first.
    static const FFmpegCapabilities caps = FromFixtures("5.1", false, false);
    return caps;
}

// A build that takes the catalogue as written, as FFmpeg did about 2010.
const FFmpegCapabilities& Build2010() {
    static const FFmpegCapabilities caps = FromFixtures("2010", true, true);
    return caps;
}

using testsupport::Join;
using testsupport::Split;

// Rows are counted from 1, so Row(1) is the first catalogue entry; n outside 1..size is not
// checked.
const Profile& Row(int n) {
    return Catalogue()[static_cast<std::size_t>(n - 1)];
}

// The output path carries the profile's own extension, because some rules, such as tag removal,
// depend on the container the extension names.
std::string Adapted(const Profile& profile, const FFmpegCapabilities& caps) {
    return Join(
        AdaptParams(Split(profile.arguments), caps, "/out/file" + std::string(profile.extension)));
}

} // namespace

// A default-constructed FFmpegCapabilities knows nothing about the build, and no token may change
// then either.
TEST(ParamsAdapter, EveryProfileStaysAsWrittenForABuildThatTakesItOrAnUnknownOne) {
    const FFmpegCapabilities unknown;
    for (const Profile& profile : Catalogue()) {
        SCOPED_TRACE(std::string(profile.caption));
        Tokens literal = Split(profile.arguments);
        std::string output = "/out/file" + std::string(profile.extension);
        EXPECT_EQ(AdaptParams(literal, Build2010(), output), literal);
        EXPECT_EQ(AdaptParams(literal, unknown, output), literal);
    }
}

TEST(ParamsAdapter, Debian12GetsNoFormItRefuses) {
    // The six profiles that Debian 12's FFmpeg converts as written keep every token.
    for (int row : {5, 11, 12, 51, 52, 103})
        EXPECT_EQ(Adapted(Row(row), Debian12()), Join(Split(Row(row).arguments))) << row;

    // Every token of every adapted profile must avoid the refused forms. Encoders libfaac and
    // vorbis must be gone, as must any rate ending in "kb" and any "4mv". The removed switches
    // must not appear. -trellis must be followed by a value, and .mp4 profiles must carry no
    // -vtag.
    for (const Profile& profile : Catalogue()) {
        SCOPED_TRACE(std::string(profile.caption));
        Tokens tokens = Split(Adapted(profile, Debian12()));
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const std::string& t = tokens[i];
            // For the last token next is empty, so a trailing -trellis fails the digit check
            // below.
            const std::string next = i + 1 < tokens.size() ? tokens[i + 1] : "";
            EXPECT_NE(t, "libfaac");
            EXPECT_NE(t, "vorbis");
            // The length test lets a bare "kb" token pass.
            EXPECT_FALSE(t.size() > 2 && t.ends_with("kb")) << t;
            EXPECT_EQ(t.find("4mv"), std::string::npos) << t;
            for (const char* gone :
                 {"-croptop", "-cropbottom", "-deblockalpha", "-deblockbeta", "-aic", "-mv0"})
                EXPECT_NE(t, gone);
            if (t == "-trellis") {
                EXPECT_TRUE(!next.empty() && std::isdigit(static_cast<unsigned char>(next[0])));
            }
            if (t == "-vtag") {
                EXPECT_NE(profile.extension, ".mp4");
            }
        }
    }
}

TEST(ParamsAdapter, Debian12GetsTheRewrittenProfiles) {
    struct Case {
        int row;
        const char* expected;
    };
    // Expected joined output for Debian 12, compared as whole strings, so token order and single
    // spacing matter. In row 44, the top and bottom crops of 58 and 62 become one crop filter: the
    // height loses (58+62)*min(1\,ih/480) and the top offset is 58*min(1\,ih/480). The backslash
    // keeps the comma inside min from splitting the filter chain.
    const Case cases[] = {
        {2, "-vn -acodec aac -ab 112k -ac 2 -ar 48000"},
        {4, "-acodec libvorbis -aq 60 -vn -ac 2"},
        {42, "-f avi -r 29.97 -vcodec libxvid -vtag XVID -s 640x480 -aspect 4:3 -maxrate 1800k "
             "-b 1500k -qmin 3 -qmax 5 -bufsize 4096 -mbd 2 -bf 2 -flags +mv4+aic -trellis 1 "
             "-cmp 2 -subcmp 2 -g 300 -acodec libmp3lame -ar 48000 -ab 128k -ac 2"},
        {44, "-f avi -r 29.97 -vf crop=iw:ih-(58+62)*min(1\\,ih/480):0:58*min(1\\,ih/480) "
             "-vcodec libxvid -vtag XVID -s 640x272 "
             "-aspect 2.35 -maxrate 1800k -b 1500k -qmin 3 -qmax 5 -bufsize 4096 -mbd 2 -bf 2 "
             "-flags +mv4+aic -trellis 1 -cmp 2 -subcmp 2 -g 300 -acodec libmp3lame -ar 48000 "
             "-ab 128k -ac 2"},
        {53, "-f dvd -vcodec mpeg2video -r 29.97 -s 352x480 -aspect 4:3 -b 4000k -mbd rd "
             "-trellis 1 -mpv_flags +mv0 -cmp 2 -subcmp 2 -acodec mp2 -ab 192k -ar 48000 -ac 2"},
        {74, "-r 29.97 -vcodec libxvid -s 400x240 -aspect 16:9 -maxrate 1200k -b 1200k -qmin 3 "
             "-qmax 5 -bufsize 4096 -mbd 2 -bf 2 -flags +mv4+aic -trellis 1 -cmp 2 -subcmp 2 "
             "-g 300 -acodec libmp3lame -ar 44100 -ab 160k -ac 2 -async 1"},
        {91, "-f mp4 -r 23.976 -vcodec libx264 -s 1280x720 -b 3000k -aspect 16:9 -flags +loop "
             "-cmp +chroma -deblock 0:0 -maxrate 3500k -bufsize 4M -bt 256k -refs 1 -bf 3 "
             "-coder 1 -me_method umh -me_range 16 -subq 7 "
             "-partitions +parti4x4+parti8x8+partp8x8+partb8x8 -g 250 -keyint_min 25 -level 30 "
             "-qmin 10 -qmax 51 -qcomp 0.6 -trellis 2 -sc_threshold 40 -i_qfactor 0.71 "
             "-acodec aac -ab 384k -ar 48000 -ac 2"},
        {97, "-f vcd -target ntsc-vcd -mbd rd -trellis 1 -mpv_flags +mv0 -cmp 0 -subcmp 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Adapted(Row(c.row), Debian12()), c.expected) << "row " << c.row;
}

namespace {

using Edit = std::function<void(FFmpegCapabilities&)>;

// The encoders member is dereferenced, so it must already be set; the Debian 12 fixture sets it.
void DropEncoder(FFmpegCapabilities& caps, const char* name) {
    caps.encoders->erase(name);
}

// Overwrites any entry already held under name.
void AddEncoder(FFmpegCapabilities& caps, const char* name, const char* codec,
                bool experimental = false) {
    (*caps.encoders)[name] = EncoderInfo{'A', codec, experimental};
}

// One rule check: tokens adapted for output, compared with expected after joining, or expected to
// throw TRefusal when expected is null.
struct RuleCase {
    const char* what;
    const char* tokens;
    const char* output;
    const char* expected; // nullptr: throws
    Edit edit = nullptr;  // applied to a copy of Debian 12's capabilities
};

// Worked cases: a trailing -trellis gains the value 1. "-aic" is removed and appended to the last
// -flags, where 4mv is renamed mv4. Rate suffixes lose their b only on bit-rate options, so 128kB
// and values of -metadata and -aq stay. A -vtag is dropped when -f or the extension, in any letter
// case, names MP4, and kept for AVI, MOV or a tag MP4 knows. When either probe is reset, its rule
// leaves tokens alone.
const RuleCase kRuleCases[] = {
    // Missing encoders fall back to the best one of the same format.
    {"libfdk_aac is preferred", "-acodec libfaac -ab 128k", "a.m4a", "-acodec libfdk_aac -ab 128k",
     [](auto& c) { AddEncoder(c, "libfdk_aac", "aac"); }},
    {"a stream specifier", "-c:a libfaac", "a.m4a", "-c:a aac"},
    {"an experimental stand-in is allowed", "-acodec libfaac", "a.m4a",
     "-acodec aac -strict experimental", [](auto& c) { AddEncoder(c, "aac", "aac", true); }},
    {"libxvid becomes mpeg4 and keeps its AVI tag", "-f avi -vcodec libxvid -vtag XVID", "a.avi",
     "-f avi -vcodec mpeg4 -vtag XVID", [](auto& c) { DropEncoder(c, "libxvid"); }},
    {"libmp3lame becomes libshine", "-acodec libmp3lame -ab 128k", "a.mp3",
     "-acodec libshine -ab 128k", [](auto& c) { DropEncoder(c, "libmp3lame"); }},
    {"no aac encoder at all", "-acodec libfaac", "a.m4a", nullptr,
     [](auto& c) { DropEncoder(c, "aac"); }},
    {"an encoder nobody knows", "-vcodec nosuchcodec", "a.avi", nullptr},
    {"a codec name is taken as FFmpeg takes it", "-acodec mp3 -vcodec h264", "a.mkv",
     "-acodec mp3 -vcodec h264"},
    {"copy is no encoder", "-acodec copy -vcodec copy", "a.mkv", "-acodec copy -vcodec copy"},
    // Experimental encoders.
    {"vorbis allowed by -strict -2", "-acodec vorbis -strict -2", "a.ogg",
     "-acodec vorbis -strict -2"},
    {"vorbis allowed by -strict experimental", "-strict experimental -acodec vorbis", "a.ogg",
     "-strict experimental -acodec vorbis"},
    {"vorbis without libvorbis", "-acodec vorbis -strict -1", "a.ogg",
     "-acodec vorbis -strict -1 -strict experimental",
     [](auto& c) { DropEncoder(c, "libvorbis"); }},
    // Switches.
    {"-trellis at the end", "-mbd rd -trellis", "a.mpg", "-mbd rd -trellis 1"},
    {"-trellis with a value", "-trellis 2 -trellis -1", "a.mpg", "-trellis 2 -trellis -1"},
    {"-aic joins the last -flags", "-flags +loop -aic -flags +4mv", "a.avi",
     "-flags +loop -flags +mv4+aic"},
    {"-mv0 without -mpv_flags", "-mbd rd -mv0 -cmp 2", "a.mpg", "-mbd rd -mpv_flags +mv0 -cmp 2"},
    {"-mv0 joins -mpv_flags", "-mpv_flags qp_rd -mv0", "a.mpg", "-mpv_flags qp_rd+mv0"},
    {"a flag set without a sign", "-flags 4mv-loop", "a.avi", "-flags mv4-loop"},
    // Crop and deblock.
    {"all four crop sides into an existing -vf",
     "-cropleft 4 -croptop 2 -cropright 6 -cropbottom 0 -vf hflip", "a.avi",
     "-vf crop=iw-(4+6)*min(1\\,iw/640):ih-2*min(1\\,ih/480):4*min(1\\,iw/640):2*min(1\\,ih/480),"
     "hflip"},
    {"a crop given as an expression stays as written", "-croptop in_h/8", "a.avi",
     "-vf crop=iw:ih-in_h/8:0:in_h/8"},
    {"only alpha", "-deblockalpha -1 -refs 1", "a.mp4", "-deblock -1:0 -refs 1"},
    // Units.
    {"bit rates of every kind", "-b:v 1000kb -ab 1.5Mb -maxrate 2Gb -bufsize 4M -bt 256k", "a.mp4",
     "-b:v 1000k -ab 1.5M -maxrate 2G -bufsize 4M -bt 256k"},
    {"other values and bytes keep their b", "-ab 128kB -metadata comment=64kb -aq 60kb", "a.mp3",
     "-ab 128kB -metadata comment=64kb -aq 60kb"},
    {"the unit probe is unknown", "-ab 128kb", "a.mp3", "-ab 128kb",
     [](auto& c) { c.acceptsUnitWithB.reset(); }},
    // Tags.
    {"-f mp4 wins over the extension", "-f mp4 -vtag xvid", "a.avi", "-f mp4"},
    {"the extension decides without -f", "-tag:v DIVX -r 25", "a.M4V", "-r 25"},
    {"-f avi keeps the tag", "-f avi -vtag XVID", "a.mp4", "-f avi -vtag XVID"},
    {"MOV takes the tag", "-vtag XVID", "a.mov", "-vtag XVID"},
    {"a tag MP4 knows", "-vtag hvc1", "a.mp4", "-vtag hvc1"},
    {"the tag probe is unknown", "-vtag XVID", "a.mp4", "-vtag XVID",
     [](auto& c) { c.acceptsAviTagInMp4.reset(); }},
};

} // namespace

TEST(ParamsAdapter, RulesRewriteOnlyWhatTheBuildLacks) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case keeps one case's edit from reaching the next.
        FFmpegCapabilities caps = Debian12();
        if (c.edit)
            c.edit(caps);
        if (!c.expected) {
            EXPECT_THROW(AdaptParams(Split(c.tokens), caps, c.output), TRefusal);
            continue;
        }
        EXPECT_EQ(Join(AdaptParams(Split(c.tokens), caps, c.output)), c.expected);
    }
}

TEST(ParamsAdapter, AMissingEncoderNamesItself) {
    FFmpegCapabilities caps = Debian12();
    DropEncoder(caps, "aac");
    try {
        AdaptParams(Split("-vcodec mpeg4 -acodec libfaac"), caps, "a.mp4");
        FAIL() << "no exception";
    } catch (const TRefusal& e) {
        EXPECT_EQ(e.Failure().kind, TFailureKind::EncoderMissing);
        EXPECT_EQ(e.Failure().subject, "libfaac");
        EXPECT_EQ(e.Failure().format, "aac");
    }
}

// Each compatibility rule must carry its old form, new form, condition and reason as non-empty
// text, and an apply function.
TEST(ParamsAdapter, EveryRuleSaysWhatWhenAndWhy) {
    ASSERT_FALSE(CompatRules().empty());
    for (const CompatRule& rule : CompatRules()) {
        EXPECT_FALSE(rule.oldForm.empty());
        EXPECT_FALSE(rule.newForm.empty());
        EXPECT_FALSE(rule.condition.empty());
        EXPECT_FALSE(rule.why.empty());
        EXPECT_NE(rule.apply, nullptr);
    }
}

// The crop that replaced the anamorphic row's crop options joins the graph that turns an HDR
// picture into SDR: FFmpeg takes simple and complex filters together for no stream.
TEST(ParamsAdapter, TheCropOfARowJoinsTheGraphOfAnHdrPicture) {
    // One 160x120, 10 fps video stream with 10-bit pixels and the smpte2084 transfer, handed to
    // AdaptParams through a callable that returns it.
    auto info = std::make_shared<InputInfo>();
    InputStream video;
    video.kind = 'V';
    video.index = 0;
    video.width = 160;
    video.height = 120;
    video.frameRate = 10;
    video.pixelFormat = "yuv420p10le";
    video.colorTransfer = "smpte2084";
    info->streams.push_back(video);
    // The recorded help is cut short of the filters.
    FFmpegCapabilities caps = Debian12();
    // Adds the filter names the HDR graph needs to this copy only.
    caps.optionClasses.insert({"zscale", "tonemap", "sidedata"});
    const std::string adapted =
        Join(AdaptParams(Split(Row(44).arguments), caps, "/out/a.avi", [info] { return info; }));
    // No -vf may remain. The crop must follow a comma inside the graph, ahead of the nullsink
    // branch and the colour options, and the first -filter_complex must open the zscale chain.
    EXPECT_EQ(adapted.find("-vf"), std::string::npos) << adapted;
    EXPECT_NE(adapted.find(",crop=iw:ih-(58+62)*min(1\\,ih/480):0:58*min(1\\,ih/480);[0:0]nullsink "
                           "-color_primaries bt709"),
              std::string::npos)
        << adapted;
    EXPECT_EQ(adapted.find("-filter_complex [0:0]zscale=tin=smpte2084:min=bt2020nc:pin=bt2020:"),
              adapted.find("-filter_complex"))
        << adapted;
}
