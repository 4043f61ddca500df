#pragma once

// The settings kept between runs (settings.ini, section "Options") and what a batch runs with,
// as one plain value: the store reads and writes it, the main window shows it and hands back
// what the user changed, and a batch takes a copy of it when it starts.

#include <string>

namespace kestrine {

struct TSettings {
    std::string OutputDir;         // OutputDirectory: the output folder
    std::string ProfileText;       // OutputFormat: a catalogue caption or a manual profile text
    bool SameInput = false;        // SameInput: outputs beside their inputs
    std::string AnotherFFmpegPath; // AnotherFFmpeg: a chosen FFmpeg
    bool UseDefaultFFmpeg = true;  // NotUseAnotherFFmpeg: plain "ffmpeg" from the program search
    int Jobs = 1;                  // Jobs: files converted at once, 1 or more, or kJobsAllCores

    friend bool operator==(const TSettings&, const TSettings&) = default;
};

// The Jobs value that means one file for each core this process may use.
inline constexpr int kJobsAllCores = 0;
// The files a batch converts at once for a Jobs value.
int JobsToRun(int jobs);

} // namespace kestrine
