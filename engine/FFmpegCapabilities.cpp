/*
 * Answers questions about one FFmpeg build from the optional parts of FFmpegCapabilities, and
 * finds and keeps those parts for each executable. An unset part makes both the "has" and the
 * "known to lack" queries false, so nothing is concluded from what is unknown. CapabilitiesOf
 * resolves the executable and keys it by canonical path, size and modification time. It fills a
 * run-wide cache once per key, first from the disk cache and otherwise by probing and writing the
 * result back. A file that cannot be resolved, or is not a regular file, gets one shared set with
 * every part unknown.
 */
#include "engine/FFmpegCapabilities.h"

#include "base/OnceCache.h"
#include "engine/CapabilityCache.h"
#include "engine/CapabilityProbe.h"
#include "platform/AppDirs.h"
#include "platform/Process.h"

#include <climits>
#include <cstdlib>

#include <sys/stat.h>

namespace kestrine {

namespace {

// The key is copied into a std::string so that find works on a map keyed by std::string.
template <typename Map>
auto FindIn(const Map& map, std::string_view key) {
    return map.find(std::string(key));
}

} // namespace

const EncoderInfo* FFmpegCapabilities::FindEncoder(std::string_view name) const {
    if (!encoders)
        return nullptr;
    auto it = FindIn(*encoders, name);
    return it == encoders->end() ? nullptr : &it->second;
}

// The encoder name is tried first, then any encoder whose codec equals name, so "aac" also matches
// an encoder such as libfdk_aac.
bool FFmpegCapabilities::HasEncoder(std::string_view name) const {
    if (!encoders)
        return false;
    if (FindEncoder(name))
        return true;
    for (const auto& [encoder, info] : *encoders)
        if (info.codec == name)
            return true;
    return false;
}

// True only when the list is known and holds neither an encoder nor a codec of that name.
bool FFmpegCapabilities::KnownToLackEncoder(std::string_view name) const {
    return encoders && !HasEncoder(name);
}

bool FFmpegCapabilities::HasOption(std::string_view name) const {
    return options && FindIn(*options, name) != options->end();
}

bool FFmpegCapabilities::KnownToLackOption(std::string_view name) const {
    return options && FindIn(*options, name) == options->end();
}

bool FFmpegCapabilities::OptionTakesValue(std::string_view name) const {
    if (!options)
        return false;
    auto it = FindIn(*options, name);
    return it != options->end() && it->second.takesValue;
}

bool FFmpegCapabilities::HasConstant(std::string_view option, std::string_view constant) const {
    if (!options)
        return false;
    auto it = FindIn(*options, option);
    return it != options->end() && it->second.constants.count(std::string(constant)) > 0;
}

// Needs the option itself to be known: with the help unknown, or the option absent, the answer is
// false.
bool FFmpegCapabilities::KnownToLackConstant(std::string_view option,
                                             std::string_view constant) const {
    return HasOption(option) && !HasConstant(option, constant);
}

bool FFmpegCapabilities::HasOptionClass(std::string_view name) const {
    return options && optionClasses.count(std::string(name)) > 0;
}

// Each optional<bool> counts as known when it holds a value, even when that value is false.
bool FFmpegCapabilities::AllKnown() const {
    return encoders && options && acceptsUnitWithB && acceptsAviTagInMp4 && acceptsLevelFlag;
}

// An empty name stays empty. A name with a '/' is used as is; any other is searched for in the
// program's own folder, then on the search path.
std::string ResolveFFmpegExecutable(const std::string& executable) {
    if (executable.empty() || executable.find('/') != std::string::npos)
        return executable;
    return platform::FindProgram(executable, platform::OwnExecutableFolder(),
                                 platform::ProgramSearchPath());
}

namespace {

using SharedCapabilities = std::shared_ptr<const FFmpegCapabilities>;

OnceCache<FFmpegCapabilities>& TheCache() {
    static OnceCache<FFmpegCapabilities> cache;
    return cache;
}

// Handed out for files that cannot be resolved and never stored in the cache, so a file that
// appears later is still probed.
SharedCapabilities Unknown() {
    static const SharedCapabilities unknown = std::make_shared<const FFmpegCapabilities>();
    return unknown;
}

} // namespace

SharedCapabilities CapabilitiesOf(const std::string& executable) {
    std::string path = ResolveFFmpegExecutable(executable);
    if (path.empty())
        return Unknown();
    char canonical[PATH_MAX];
    struct stat info {};
    if (!::realpath(path.c_str(), canonical) || ::stat(canonical, &info) != 0 ||
        !S_ISREG(info.st_mode))
        return Unknown();
    // Size and nanosecond modification time are part of the key, so a build replaced at the same
    // path is probed again.
    std::string key = std::string(canonical) + '\n' + std::to_string(info.st_size) + '\n' +
                      std::to_string(info.st_mtim.tv_sec) + '.' +
                      std::to_string(info.st_mtim.tv_nsec);

    const std::string file(canonical);
    // The disk cache is read first; only when it has nothing does the probe run with
    // kProbeTimeout, and its result is written back.
    const SharedCapabilities result = TheCache().Get(key, [&] {
        if (std::optional<FFmpegCapabilities> kept = ReadCapabilityCache(file))
            return std::make_shared<const FFmpegCapabilities>(std::move(*kept));
        FFmpegCapabilities probed = ProbeFFmpegCapabilities(file, kProbeTimeout);
        WriteCapabilityCache(file, probed);
        return std::make_shared<const FFmpegCapabilities>(std::move(probed));
    });
    // Only a probe that threw gives nothing; it is tried again at the next call.
    return result ? result : Unknown();
}

// The on-disk cache is left as it is.
void ForgetCapabilities() {
    TheCache().Clear();
}

} // namespace kestrine
