#pragma once

// Why FFmpeg did not convert a file, told from what it printed and how it ended, as a failure
// value (engine/Failure.h). Toolkit-free.
//
// FFmpeg's own account comes from its error lines. Started with "-loglevel level+info", FFmpeg
// puts each line's level in brackets ("[error] ...", "[mp4 @ 0x55d1] [fatal] ..."), and the
// error lines are those of level error, fatal or panic wherever they stand in the output;
// builds that do not know that flag (before 2017) print no level, and there a line counts as an
// error by what it says. A common cause is then told in our own words first, FFmpeg's line
// beneath; otherwise FFmpeg's lines alone, or how FFmpeg ended.

#include "engine/Failure.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

// FFmpeg's error lines of one run, as they come.
class TFFmpegErrors {
public:
    // At most this many lines are kept: the first ones, which tell the cause; what follows an
    // error is mostly its consequences.
    static constexpr std::size_t kKeep = 8;

    // levelPrefixed: FFmpeg was asked to print the level of every line.
    void Reset(bool levelPrefixed);
    // Whole lines of FFmpeg's standard error (breaks at CR and LF).
    void Feed(std::string_view lines);
    // The error lines, cleaned: no level, no addresses ("[mp4] Could not find tag ...").
    const std::vector<std::string>& Lines() const { return lines_; }
    // Any line of level error or above (prefixed output only).
    bool SawError() const { return !lines_.empty(); }
    // A line, of any level, that tells of damage in the input (a corrupt packet, a cut file).
    bool SawDamage() const { return damage_; }
    // Of those, a line that tells of data missing where the file's own structure puts it (a
    // packet cut off, a part of the file its index lists not there): the file was cut short.
    bool SawMissingData() const { return missing_; }
    // The first lines that told of damage, cleaned, at most kKeepDamage.
    static constexpr std::size_t kKeepDamage = 3;
    const std::vector<std::string>& DamageLines() const { return damageLines_; }
    // The first line, of any level, that tells of something in the file FFmpeg cannot decode
    // ("unknown or unsupported codec tag: ACE2 is not implemented"), cleaned; "" when none.
    const std::string& Unsupported() const { return unsupported_; }

private:
    void Line(std::string_view line);
    // A line that tells of damage or of something unsupported, at any level.
    void Telling(std::string_view line);

    // Without levels, what a flood holds beyond this is only looked at in reads of an ordinary
    // size.
    static constexpr std::size_t kContentBudget = 1 << 20;
    static constexpr std::size_t kLargeRead = 64 * 1024;

    bool prefixed_ = false;
    bool damage_ = false;
    bool missing_ = false;
    std::size_t fed_ = 0;
    std::vector<std::string> lines_;
    std::vector<std::string> damageLines_;
    std::string unsupported_;
};

// The error text of one line, or "" when it is no error line. With levelPrefixed a line is an
// error by its level alone; otherwise by what it says.
std::string ErrorLineText(std::string_view line, bool levelPrefixed);

// What is known of one FFmpeg run that did not convert its file.
struct TRunFacts {
    std::vector<std::string> errorLines; // FFmpeg's, cleaned, in order
    int exitCode = -1;                   // -1: ended by a signal
    int signal = 0;
    bool sawProgress = false;
    // What the profile asks for: no video ("-vn"), no audio ("-an").
    bool audioOnly = false;
    bool videoOnly = false;
    // The file FFmpeg wrote to: a line that names it with "Permission denied" is about the
    // output folder.
    std::string outputFile;
    // FFmpeg's line on what it cannot decode (TFFmpegErrors::Unsupported).
    std::string unsupported;
};

// What a profile's argument tokens ask for: {audioOnly ("-vn"), videoOnly ("-an")}.
void ProfileStreams(const std::vector<std::string>& tokens, TRunFacts& facts);
// The same, with the output's muxer told: one that holds no picture (AC-3, WAV) is sound only.
void ProfileStreams(const std::vector<std::string>& tokens, bool soundOnlyMuxer, TRunFacts& facts);

// The failure of a run that did not convert: the cause, when FFmpeg's lines name a common one,
// with FFmpeg's telling line; else FFmpeg's lines alone (two at most), or how it ended.
TFailure FFmpegFailure(const TRunFacts& facts);

// Why the output file could not be created in its folder (an errno value).
TFailure OutputCreationFailure(int error);

} // namespace kestrine
