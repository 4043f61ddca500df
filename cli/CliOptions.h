#pragma once

// kestrine-cli's options: what a conversion run is asked to do, read from the arguments, and the
// usage text that tells them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine::cli {

enum class OverwriteAnswer { Ask, Yes, No };
enum class WhenDone { Nothing, Suspend, PowerOff };

struct ConvertOptions {
    std::string profile; // a catalogue caption or a manual profile text
    std::optional<std::string> outputDir;
    bool sameAsInput = false;
    std::optional<std::string> ffmpeg; // a chosen program; none: plain "ffmpeg" from the search
    OverwriteAnswer overwrite = OverwriteAnswer::Ask;
    bool notices = false;
    bool printCommand = false; // print what would be launched for each file instead of running it
    int jobs = 1;              // files converted at once (--jobs)
    bool inhibit = true;       // keep the computer awake while the batch runs
    WhenDone whenDone = WhenDone::Nothing;
    int whenDoneDelay = 60; // seconds of the countdown before suspending or powering off
    std::vector<std::string> files;
    // Take up the interrupted batch of kestrine-cli instead: its own profile, folder, FFmpeg,
    // jobs and files.
    bool resume = false;
};

// The value of --jobs: a whole number of 1 or more, or "auto" (the cores this process may use);
// nothing when it is neither.
std::optional<int> ParseJobs(std::string_view value);

// Reads the options of a conversion; on a mistake returns nothing and says why in error.
std::optional<ConvertOptions> ParseConvertOptions(const std::vector<std::string>& args,
                                                  std::string& error);

// The usage text, printed with every usage mistake and for --help.
std::string UsageText();

} // namespace kestrine::cli
