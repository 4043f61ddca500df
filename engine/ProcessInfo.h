#pragma once

// One notice from the engine to the window that asked for a conversion. Two kinds:
//   progress:   Percent 1 to 100, Elapsed and Estimated as MM:SS, Status 0;
//   completion: Percent 1000, Elapsed "some" when the file converted (FFmpeg printed at least
//               one "time=" line and the output holds what the input held: FFmpeg exited with
//               status 0, or with its status for decoding errors after reaching the input's
//               end) and empty otherwise, Estimated empty, Status 0 or 2 (the existing output
//               file is in use), the failure of a file that did not convert and the notes of
//               one that did.
// Per child: zero or more progress notices, then at most one completion.

#include "engine/Failure.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

inline constexpr std::int32_t kCompletionPercent = 1000;
inline constexpr std::int32_t kStatusDone = 0;
inline constexpr std::int32_t kStatusInUse = 2;
inline constexpr std::string_view kElapsedConverted = "some";

struct TProcessInfo {
    std::int32_t Percent = 0;
    std::string Elapsed;
    std::string Estimated;
    // Progress only: the input's duration as FFmpeg told it, in seconds (0: not told).
    std::int64_t DurationSec = 0;
    std::int32_t Status = kStatusDone;
    // Completion only: how FFmpeg ended. ExitCode is its exit status, or -1 when it was ended by
    // a signal or never started; ExitSignal is the signal that ended it, or 0.
    int ExitCode = -1;
    int ExitSignal = 0;
    // Completion only: why the file did not convert (kind None when it converted).
    TFailure Failure;
    // Completion of a file that converted: what its user should know of the output (FFmpeg's
    // warnings of damage, a header that promised more); empty when nothing.
    std::vector<TNote> Notes;

    bool IsCompletion() const { return Percent == kCompletionPercent; }
    bool Converted() const { return !Elapsed.empty(); }
};

} // namespace kestrine
