#pragma once

// Learning what an FFmpeg build offers by running it: its help and its encoder list, read by
// FFmpegHelp, and three tiny runs that show behaviours no listing tells (a bit rate written
// "1kb", the XVID tag in MP4, the level flag). The runs go side by side through platform's
// RunPrograms, under one deadline.

#include "engine/FFmpegCapabilities.h"

#include <chrono>
#include <string>

namespace kestrine {

// Runs the probes against the executable (a path, or a bare name found on PATH), all at once,
// each given at most timeout; a probe that fails or runs out of time leaves its part unknown.
// Not cached.
FFmpegCapabilities ProbeFFmpegCapabilities(const std::string& executable,
                                           std::chrono::milliseconds timeout);

// The probes' default time limit: far above what a working FFmpeg needs, short enough that a
// hanging one costs the user little, and only once.
inline constexpr std::chrono::milliseconds kProbeTimeout{4000};

} // namespace kestrine
