#pragma once

// Why a file did not convert, in a few short lines the user can act on. One place for the main
// window and kestrine-cli. Toolkit-free.
//
// FFmpeg's own account comes from its error lines. Started with "-loglevel level+info", FFmpeg
// puts each line's level in brackets ("[error] ...", "[mp4 @ 0x55d1] [fatal] ..."), and the
// error lines are those of level error, fatal or panic wherever they stand in the output;
// builds that do not know that flag (before 2017) print no level, and there a line counts as an
// error by what it says. A common cause is then told in our own words first, FFmpeg's line
// beneath; otherwise FFmpeg's lines alone, or how FFmpeg ended.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

// Our own reasons, for files that FFmpeg never saw or that ended on our side.
namespace reasons {
inline constexpr std::string_view kOutputIsInput =
    "The output would be the input file itself; FFmpeg would destroy it.";
inline constexpr std::string_view kOverwriteDeclined =
    "The existing output file was kept (not overwritten).";
inline constexpr std::string_view kOutputInUse = "The output file is in use.";
inline constexpr std::string_view kNotStarted = "Not converted: FFmpeg could not be started.";
inline constexpr std::string_view kNoSuchInput = "The file does not exist.";
inline constexpr std::string_view kInputIsFolder = "This is a folder, not a file.";
inline constexpr std::string_view kPipeFailed = "Reading FFmpeg's output failed.";
inline constexpr std::string_view kDecodingErrors =
    "Too many parts of the input could not be decoded (FFmpeg's exit status 69). What FFmpeg "
    "converted was kept; it may have gaps.";
inline constexpr std::string_view kOutputAppeared =
    "A file of the output's name appeared during the conversion; it was kept.";
} // namespace reasons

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

private:
    void Line(std::string_view line);

    // Without levels, what a flood holds beyond this is only looked at in reads of an ordinary
    // size.
    static constexpr std::size_t kContentBudget = 1 << 20;
    static constexpr std::size_t kLargeRead = 64 * 1024;

    bool prefixed_ = false;
    bool damage_ = false;
    std::size_t fed_ = 0;
    std::vector<std::string> lines_;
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
};

// What a profile's argument tokens ask for: {audioOnly ("-vn"), videoOnly ("-an")}.
void ProfileStreams(const std::vector<std::string>& tokens, TRunFacts& facts);

// "SIGKILL" for 9; "signal N" for one without a name here.
std::string SignalName(int signal);

// The reason for a run that did not convert: one to three lines, joined by "\n".
std::string FFmpegFailureReason(const TRunFacts& facts);

// A conversion that ended well by FFmpeg's word, of an input that told of damage and whose end
// FFmpeg never reached (reachedPercent of its duration): the input seems cut short.
std::string CutShortReason(int reachedPercent);

// Why the output file could not be created in its folder (an errno value).
std::string OutputCreationReason(int error);

// Whether converting the file again may work without anyone changing anything: a full disk, a
// file in use, a crashed or killed FFmpeg, an FFmpeg that could not be started may pass. What
// stays as it is does not: the output would be the input, the overwrite was declined, the input
// is a folder, is no media file or is damaged, the file lacks what the profile needs, this
// FFmpeg lacks an encoder. Judged by the first line of the reason, which is always one of our
// own fixed texts where it matters, never by FFmpeg's words.
bool ReasonMayPass(std::string_view reason);

// The detailed text of the failed files: one entry a file, "name: reason", the further lines of
// a reason indented beneath it.
struct TFileReason {
    std::string Name; // without folder
    std::string Reason;
    std::string Path = {}; // the input as given, folder and all
    bool MayPass = false;  // see ReasonMayPass
};
std::string ReasonsText(const std::vector<TFileReason>& files);

} // namespace kestrine
