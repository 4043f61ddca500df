// Every profile of the catalogue converts a generated clip through kestrine-cli (KESTRINE_CLI),
// the program's own path from the profile to FFmpeg, the adaptation to the installed FFmpeg
// included; ffprobe finds the streams the profile makes and about the clip's length. A manual
// profile written for an old FFmpeg goes the same way. Every video row also writes what its
// players take from the pictures of today's phones, cameras and screens: 8-bit 4:2:0 (4:1:1 for
// NTSC DV) in SDR, H.264 within High and the row's level, whatever the input's format, colours,
// alpha, size or shape.

#include "E2eSupport.h"

#include "engine/FFmpegCapabilities.h"
#include "profiles/Catalogue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace kestrine;
namespace fs = std::filesystem;

namespace {

constexpr double kClipSeconds = 3;

struct Row {
    std::string profile; // as given to --profile
    std::string extension;
    bool audioOnly = false;
};

std::string LastLines(const std::string& text, int count) {
    if (text.empty())
        return text;
    std::size_t at = text.size();
    for (int i = 0; i <= count && at != std::string::npos && at > 0; ++i)
        at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

bool IsAudioExtension(std::string_view extension) {
    static const std::set<std::string_view> audio{".ac3", ".m4a", ".mp3", ".ogg", ".wav", ".wma"};
    return audio.count(extension) > 0;
}

// What is wrong with one profile's conversion into folder; "" when nothing.
std::string Check(const Row& row, const fs::path& clip, const fs::path& folder) {
    fs::create_directories(folder);
    const e2e::Ran run = e2e::Capture({KESTRINE_CLI, "--profile", row.profile, "--output-dir",
                                       folder.string(), "--overwrite", "no", clip.string()});
    if (run.status != 0)
        return "kestrine-cli exited " + std::to_string(run.status) + ":\n" + LastLines(run.err, 6);
    const fs::path output = folder / clip.filename().replace_extension(row.extension);
    std::error_code error;
    if (fs::file_size(output, error) == 0 || error)
        return "no output, or an empty one: " + output.string();

    const e2e::Ran probe = e2e::Capture({"ffprobe", "-v", "error", "-show_entries",
                                         "stream=codec_type:format=duration", "-of",
                                         "default=noprint_wrappers=1", output.string()});
    if (probe.status != 0)
        return "ffprobe refuses the output:\n" + probe.err;
    std::set<std::string> kinds;
    std::string duration;
    std::istringstream lines(probe.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("codec_type="))
            kinds.insert(line.substr(11));
        else if (line.starts_with("duration="))
            duration = line.substr(9);
    }
    kinds.erase("data"); // DVD navigation packets
    std::set<std::string> expected{"audio"};
    if (!row.audioOnly)
        expected.insert("video");
    if (kinds != expected)
        return "streams: " + probe.out;
    // Some muxers (SWF) record no duration.
    if (duration != "N/A" && !duration.empty()) {
        const double seconds = std::atof(duration.c_str());
        if (std::fabs(seconds - kClipSeconds) > 0.5)
            return "duration " + duration;
    }
    return {};
}

} // namespace

TEST(CatalogueConverts, TheInstalledFFmpegAnswersEveryProbe) {
    std::string ffmpeg = ResolveFFmpegExecutable("ffmpeg");
    ASSERT_FALSE(ffmpeg.empty()) << "no ffmpeg on PATH";
    auto caps = CapabilitiesOf(ffmpeg);
    EXPECT_TRUE(caps->encoders);
    EXPECT_TRUE(caps->options);
    EXPECT_TRUE(caps->acceptsUnitWithB);
    EXPECT_TRUE(caps->acceptsAviTagInMp4);
    EXPECT_TRUE(caps->HasEncoder("mpeg4"));
    EXPECT_TRUE(caps->HasOption("flags"));
    EXPECT_EQ(CapabilitiesOf("ffmpeg"), caps); // the bare name finds the same file, kept
}

TEST(CatalogueConverts, EveryProfileConvertsAGeneratedClipThroughKestrineCli) {
    ASSERT_FALSE(ResolveFFmpegExecutable("ffmpeg").empty()) << "no ffmpeg on PATH";
    ASSERT_FALSE(ResolveFFmpegExecutable("ffprobe").empty()) << "no ffprobe on PATH";
    const fs::path dir = e2e::ScratchDir();

    // Tall enough for the anamorphic profile's crop of 120 lines.
    const fs::path clip = dir / "clip.avi";
    const std::string seconds = std::to_string(kClipSeconds);
    const e2e::Ran made =
        e2e::Capture({"ffmpeg", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                      "testsrc=size=176x144:rate=25:duration=" + seconds, "-f", "lavfi", "-i",
                      "sine=frequency=440:sample_rate=44100:duration=" + seconds, "-vcodec",
                      "mpeg4", "-qscale:v", "3", "-acodec", "pcm_s16le", clip.string()});
    ASSERT_EQ(made.status, 0) << made.err;

    std::vector<Row> rows;
    for (const Profile& profile : Catalogue()) {
        rows.push_back({std::string(profile.caption), std::string(profile.extension),
                        IsAudioExtension(profile.extension)});
    }
    const std::size_t catalogueRows = rows.size();
    // A manual profile typed for an old FFmpeg takes the same rules.
    rows.push_back({"ffmpeg -i %1 -vn -acodec libfaac -ab 128kb %1.m4a", ".m4a", true});

    // Two conversions at a time, each in a folder of its own (extensions repeat).
    std::vector<std::string> problems(rows.size());
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i; (i = next++) < rows.size();)
            problems[i] = Check(rows[i], clip, dir / std::to_string(i + 1));
    };
    std::thread first(worker);
    std::thread second(worker);
    first.join();
    second.join();

    int failed = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (problems[i].empty())
            continue;
        ++failed;
        ADD_FAILURE() << (i < catalogueRows ? "row " + std::to_string(i + 1) : "manual profile")
                      << " \"" << rows[i].profile << "\": " << problems[i];
    }
    EXPECT_EQ(catalogueRows, 103u);
    EXPECT_EQ(failed, 0) << "of " << rows.size() << " profiles";
    fs::remove_all(dir);
}

namespace {

// Tiny inputs with the traits that players refuse when they reach the output as they are: a
// half a second at 10 fps, each with as much sound but the GIF.
struct Trait {
    const char* name;
    std::vector<std::string> made; // the arguments of FFmpeg that make it, after the sources
};

const std::string kTone = "sine=frequency=440:duration=0.5";

std::vector<Trait> Traits() {
    return {
        // A screen recording: H.264 High 4:4:4.
        {"s444.mp4", {"-pix_fmt", "yuv444p", "-c:v", "libx264", "-c:a", "aac"}},
        // A camera's ProRes 4:2:2 of 10 bits.
        {"prores.mov",
         {"-pix_fmt", "yuv422p10le", "-c:v", "prores_ks", "-profile:v", "2", "-c:a", "pcm_s16le"}},
        // A phone's HDR10: HEVC of 10 bits, PQ, with its mastering display and light level.
        {"pq.mp4",
         {"-pix_fmt", "yuv420p10le", "-c:v", "libx265", "-x265-params",
          "log-level=error:hdr10=1:colorprim=bt2020:transfer=smpte2084:colormatrix=bt2020nc:"
          "master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,1):"
          "max-cll=1000,400",
          "-color_primaries", "bt2020", "-color_trc", "smpte2084", "-colorspace", "bt2020nc",
          "-tag:v", "hvc1", "-c:a", "aac"}},
        // HLG, held upright (portrait).
        {"hlg.mkv",
         {"-pix_fmt", "yuv420p10le", "-c:v", "libx265", "-x265-params",
          "log-level=error:colorprim=bt2020:transfer=arib-std-b67:colormatrix=bt2020nc",
          "-color_primaries", "bt2020", "-color_trc", "arib-std-b67", "-colorspace", "bt2020nc",
          "-c:a", "aac"}},
        // An animated GIF with a transparent half, 160x120.
        {"alpha.gif",
         {"-vf", "split[a][b];[a]palettegen=reserve_transparent=1[p];[b][p]paletteuse=alpha_"
                 "threshold=128"}},
    };
}

// The picture source of each trait.
std::string SourceOf(const Trait& trait) {
    const std::string name = trait.name;
    if (name == "alpha.gif")
        return "testsrc2=s=160x120:r=10:d=0.5,format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':"
               "a='if(lt(X,80),0,255)'";
    if (name == "hlg.mkv")
        return "testsrc2=s=90x160:r=10:d=0.5";
    return "testsrc2=s=160x120:r=10:d=0.5";
}

// The level the row's arguments set, 0 when none.
int LevelOf(std::string_view arguments) {
    const std::size_t at = arguments.find("-level ");
    int level = 0;
    if (at != std::string_view::npos) {
        const std::string_view rest = arguments.substr(at + 7);
        std::from_chars(rest.data(), rest.data() + rest.size(), level);
    }
    return level;
}

// What is wrong with the picture of one output of a row; "" when nothing. ffprobe's lines of
// its video stream and of its first frame.
std::string PicturePromise(const Profile& row, const fs::path& output) {
    std::string streams;
    if (e2e::Run({"ffprobe", "-v", "error", "-select_streams", "v:0", "-read_intervals", "%+#1",
                  "-show_entries",
                  "stream=codec_name,profile,level,pix_fmt,color_transfer,color_primaries:"
                  "stream_side_data=side_data_type:frame_side_data=side_data_type",
                  "-of", "default=noprint_wrappers=1", output.string()},
                 &streams) != 0 ||
        streams.find("pix_fmt=") == std::string::npos)
        return "no picture that ffprobe reads in " + output.string();
    auto field = [&](const std::string& name) {
        const std::size_t at = streams.find(name + "=");
        if (at == std::string::npos)
            return std::string();
        const std::size_t from = at + name.size() + 1;
        return streams.substr(from, streams.find('\n', from) - from);
    };
    const std::string_view arguments = row.arguments;
    const bool ntscDv = arguments.find("-target ntsc-dv ") != std::string_view::npos;
    const std::string format = field("pix_fmt");
    if (format != (ntscDv ? "yuv411p" : "yuv420p"))
        return "picture format " + format;
    for (const char* hdr : {"smpte2084", "arib-std-b67"})
        if (field("color_transfer") == hdr)
            return std::string("transfer ") + hdr;
    if (field("color_primaries") == "bt2020")
        return "primaries bt2020";
    for (const char* metadata :
         {"Mastering display", "Content light level", "HDR10+", "Dolby Vision"})
        if (streams.find(metadata) != std::string::npos)
            return std::string("HDR metadata left: ") + metadata;
    if (field("codec_name") == "h264") {
        const std::string profile = field("profile");
        const std::set<std::string> playable{"Constrained Baseline", "Baseline", "Main", "High"};
        if (playable.count(profile) == 0)
            return "H.264 profile " + profile;
        const int level = LevelOf(arguments);
        if (level > 0 && std::atoi(field("level").c_str()) > level)
            return "H.264 level " + field("level") + " above " + std::to_string(level);
    }
    return {};
}

} // namespace

TEST(CatalogueConverts, EveryVideoRowWritesWhatItsPlayersTake) {
    ASSERT_FALSE(ResolveFFmpegExecutable("ffprobe").empty()) << "no ffprobe on PATH";
    const fs::path dir = e2e::ScratchDir();
    std::vector<std::string> inputs;
    for (const Trait& trait : Traits()) {
        const fs::path path = dir / trait.name;
        std::vector<std::string> command{"ffmpeg", "-nostdin", "-v", "error",        "-y",
                                         "-f",     "lavfi",    "-i", SourceOf(trait)};
        if (std::string_view(trait.name) != "alpha.gif")
            command.insert(command.end(), {"-f", "lavfi", "-i", kTone});
        command.insert(command.end(), trait.made.begin(), trait.made.end());
        command.push_back(path.string());
        ASSERT_EQ(e2e::Run(command), 0) << trait.name;
        inputs.push_back(path.string());
    }

    std::vector<const Profile*> rows;
    for (const Profile& profile : Catalogue())
        if (!IsAudioExtension(profile.extension))
            rows.push_back(&profile);
    ASSERT_EQ(rows.size(), 97u);

    // A row a call; two rows at a time, each in a folder of its own.
    std::vector<std::string> problems(rows.size());
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i; (i = next++) < rows.size();) {
            const fs::path folder = dir / ("row" + std::to_string(i));
            fs::create_directories(folder);
            std::vector<std::string> command{
                KESTRINE_CLI,   "--profile",     std::string(rows[i]->caption),
                "--output-dir", folder.string(), "--overwrite",
                "no",           "--jobs",        "2"};
            command.insert(command.end(), inputs.begin(), inputs.end());
            const e2e::Ran run = e2e::Capture(command);
            if (run.status != 0) {
                problems[i] = "kestrine-cli exited " + std::to_string(run.status) + ":\n" +
                              LastLines(run.err, 8);
                continue;
            }
            for (const std::string& input : inputs) {
                const fs::path output =
                    folder / fs::path(input).filename().replace_extension(rows[i]->extension);
                const std::string problem = PicturePromise(*rows[i], output);
                if (!problem.empty())
                    problems[i] += "\n  " + fs::path(input).filename().string() + ": " + problem;
            }
        }
    };
    std::thread first(worker);
    std::thread second(worker);
    first.join();
    second.join();

    int failed = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (problems[i].empty())
            continue;
        ++failed;
        ADD_FAILURE() << "\"" << rows[i]->caption << "\": " << problems[i];
    }
    EXPECT_EQ(failed, 0) << "of " << rows.size() << " video rows";
    fs::remove_all(dir);
}
