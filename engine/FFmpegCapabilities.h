#pragma once

// What one FFmpeg build offers, learned from the program itself: its encoders (from
// "-encoders"), its options with their named values (from "-h full"), and behaviours that no
// listing shows, each tried with a tiny encode of a generated signal. Every part may be unknown
// (the probe failed, hung or printed something we cannot read); nothing is adapted on the
// strength of an unknown part.
//
// The parts: FFmpegHelp reads the listings, CapabilityProbe runs the program, LoaderTrace names
// the files it runs with, CapabilityCache keeps what was learnt on disk; CapabilitiesOf, here,
// puts them together and keeps the result for the run.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kestrine {

struct EncoderInfo {
    char kind = '?';           // 'V' video, 'A' audio, 'S' subtitle
    std::string codec;         // the format it writes ("aac" for libfdk_aac)
    bool experimental = false; // refused unless experimental codecs are enabled
};

struct OptionInfo {
    bool takesValue = false;         // typed option, or a program option with an argument
    std::set<std::string> constants; // named values and flags, over every class that has it
};

struct FFmpegCapabilities {
    // Encoder name -> what it is; unset when the list is unknown.
    std::optional<std::map<std::string, EncoderInfo>> encoders;
    // Option name (without "-") -> its form; unset when the help is unknown.
    std::optional<std::map<std::string, OptionInfo>> options;
    // Names of the option classes in the help ("crop" for the crop filter, "libx264"...); known
    // together with options.
    std::set<std::string> optionClasses;
    // A bit rate written with a "b" after its unit ("128kb") is read as "128k".
    std::optional<bool> acceptsUnitWithB;
    // The MP4 muxer takes an AVI fourcc such as XVID as the tag of an MPEG-4 video stream.
    std::optional<bool> acceptsAviTagInMp4;
    // "-loglevel level+info" is taken: every line then tells its level ("[error] ..."). Builds
    // before 2017 refuse the flag.
    std::optional<bool> acceptsLevelFlag;

    // An encoder name or a codec name that some encoder writes (FFmpeg takes both).
    bool HasEncoder(std::string_view name) const;
    const EncoderInfo* FindEncoder(std::string_view name) const;
    bool KnownToLackEncoder(std::string_view name) const;

    bool HasOption(std::string_view name) const;
    bool KnownToLackOption(std::string_view name) const;
    bool OptionTakesValue(std::string_view name) const;
    bool HasConstant(std::string_view option, std::string_view constant) const;
    bool KnownToLackConstant(std::string_view option, std::string_view constant) const;
    bool HasOptionClass(std::string_view name) const;

    // Every part is known (what the cache on disk keeps).
    bool AllKnown() const;
};

// What the executable offers, probed once per file (its resolved path, size and modification
// time) and kept for the run of the program. Safe to call from any thread; a second caller for
// the same file waits for the first one's probes. A file that does not exist gives a set with
// every part unknown, and is not kept.
//
// What was learnt is also kept on disk for later runs (see CapabilityCache), so that a start of
// kestrine-cli or of the program does not pay for the probes again: a set with every part
// known, of an ELF executable whose shared libraries the dynamic loader can name.
std::shared_ptr<const FFmpegCapabilities> CapabilitiesOf(const std::string& executable);

// Forgets what CapabilitiesOf keeps for the run (not what is on disk).
void ForgetCapabilities();

// The file that runs for executable: itself when it holds a "/", otherwise the first match in
// the program's own folder, then on PATH; "" when there is none.
std::string ResolveFFmpegExecutable(const std::string& executable);

} // namespace kestrine
