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
#include <cstdint>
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
// The file lacks what the output needs: one text for each, whichever row asks.
inline constexpr std::string_view kNoSound = "The file has no sound.";
inline constexpr std::string_view kNoPicture = "The file has no picture.";
// FFmpeg knows the file's kind but not how what it holds is compressed (an AIFF-C of a
// compression it lacks); FFmpeg's line beneath names it.
inline constexpr std::string_view kCannotDecode =
    "FFmpeg cannot decode what the file holds: it does not know its compression.";

// Notes on a file that converted: what its user should know of the output.
// FFmpeg ended with its status for too many decoding errors, yet the output reached the
// input's end (an Ogg whose sound holds many empty packets).
inline constexpr std::string_view kWholeDespiteErrors =
    "FFmpeg could not decode some parts of the input (its exit status 69), yet the output holds "
    "the input's whole length.";
// FFmpeg told of damage, and the output still reached the input's end.
inline constexpr std::string_view kDamageTold =
    "FFmpeg told of damage in the input; what it could decode was converted, to the end.";
// The head of ShorterThanHeaderNote's text.
inline constexpr std::string_view kShorterThanHeader =
    "The file holds less than its header promises";
// The HDR picture was turned into SDR by the nearest this FFmpeg can do.
inline constexpr std::string_view kApproximateSdr =
    "This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR by a "
    "simpler curve, and its colours may be off.";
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

// "SIGKILL" for 9; "signal N" for one without a name here.
std::string SignalName(int signal);

// The reason for a run that did not convert: one to three lines, joined by "\n".
std::string FFmpegFailureReason(const TRunFacts& facts);

// A conversion that ended well by FFmpeg's word, of an input that told of damage and whose end
// FFmpeg never reached (reachedPercent of its duration): the input seems cut short.
std::string CutShortReason(int reachedPercent);

// The note of a conversion that converted all the input holds, which is less than its header
// promises (heldSec of promisedSec), after FFmpeg told of damage (its lines, cleaned).
std::string ShorterThanHeaderNote(std::int64_t heldSec, std::int64_t promisedSec,
                                  const std::vector<std::string>& lines);
// A note of ours with FFmpeg's lines beneath (at most two).
std::string NoteWithLines(std::string_view note, const std::vector<std::string>& lines);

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
