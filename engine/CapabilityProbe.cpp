#include "engine/CapabilityProbe.h"

#include "engine/FFmpegHelp.h"
#include "platform/Process.h"
#include "platform/ProgramRun.h"

#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace kestrine {

namespace {

// The probes. Each is an ordinary FFmpeg run that ends by itself within a few tens of
// milliseconds; options are spelled the way builds of every age read them, so that a build
// which refuses a probe for another reason than the one tried is told apart (its answer stays
// unknown).
enum ProbeIndex : std::size_t { kHelp, kEncoders, kUnit, kTag, kLevel, kProbeCount };

// clang-format off
std::vector<std::string> ProbeArguments(ProbeIndex index) {
    switch (index) {
    case kHelp:
        return {"-h", "full"};
    case kEncoders:
        return {"-encoders"};
    case kUnit: // a bit rate written "1kb", on a silent signal
        return {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono",
                "-t", "0.05", "-acodec", "pcm_s16le", "-ab", "1kb", "-f", "null", "-"};
    case kTag: // the XVID fourcc on an MPEG-4 stream in MP4
        return {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=size=16x16:rate=1",
                "-t", "1", "-vcodec", "mpeg4", "-vtag", "XVID", "-f", "mp4", "-y", "/dev/null"};
    case kLevel: // the level of every line; older builds say: Invalid loglevel "level+error"
        return {"-loglevel", "level+error", "-version"};
    case kProbeCount:
        break;
    }
    return {};
}
// clang-format on

// A yes when the run succeeded, a no when it failed naming what it tried, unknown otherwise.
std::optional<bool> Verdict(const platform::ProgramRun& probe, std::string_view named) {
    if (!probe.Exited())
        return std::nullopt;
    if (probe.status.exitCode == 0)
        return true;
    if (probe.err.find(named) != std::string::npos)
        return false;
    return std::nullopt;
}

} // namespace

FFmpegCapabilities ProbeFFmpegCapabilities(const std::string& executable,
                                           std::chrono::milliseconds timeout) {
    FFmpegCapabilities caps;
    // A bare name is looked for on PATH, as a shell would.
    const std::string program =
        executable.find('/') != std::string::npos
            ? executable
            : platform::FindProgram(executable, {}, platform::ProgramSearchPath());
    if (program.empty())
        return caps;
    std::array<platform::ProgramRun, kProbeCount> probes;
    for (std::size_t i = 0; i < kProbeCount; ++i) {
        probes[i].program = program;
        probes[i].argv = ProbeArguments(static_cast<ProbeIndex>(i));
        probes[i].argv.insert(probes[i].argv.begin(), executable);
    }
    platform::RunPrograms(probes, timeout);

    const platform::ProgramRun& help = probes[kHelp];
    if (help.Exited() && help.status.exitCode == 0) {
        std::set<std::string> classes;
        auto options = ParseOptionHelp(help.out, &classes);
        if (!options.empty()) {
            caps.options = std::move(options);
            caps.optionClasses = std::move(classes);
        }
    }
    const platform::ProgramRun& list = probes[kEncoders];
    if (list.Exited() && list.status.exitCode == 0) {
        auto encoders = ParseEncoderList(list.out);
        if (!encoders.empty())
            caps.encoders = std::move(encoders);
    }
    caps.acceptsUnitWithB = Verdict(probes[kUnit], "1kb");
    caps.acceptsAviTagInMp4 = Verdict(probes[kTag], "XVID");
    caps.acceptsLevelFlag = Verdict(probes[kLevel], "level+error");
    return caps;
}

} // namespace kestrine
