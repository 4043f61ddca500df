#pragma once

// Why a file did not convert, as a value: what kind of failure it is, what it concerns and what
// FFmpeg said of it; and, of the same shape, the notes of a file that converted. No words are
// made here: the programs make them where they show a failure or a note (batch/BatchTexts.h),
// so that each text a user reads is written in one place. Whether converting the file again may
// work is a property of the kind alone. Toolkit-free, header only, so that the rules that refuse
// a file (InputRules, ParamsAdapter) raise it too.

#include "base/Exception.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kestrine {

enum class TFailureKind : std::uint8_t {
    None, // the file converted
    // Found before FFmpeg starts.
    OutputIsInput,     // the output would be the input file itself
    OverwriteDeclined, // the user kept the existing output
    OutputInUse,       // the existing output cannot be opened to be written over
    InputMissing,      // no file of that name
    InputIsFolder,     // a folder was given as a file
    NotStarted,        // FFmpeg could not be run at all (error: errno; subject: the step)
    // What the file or this FFmpeg lacks, told by our rules or by FFmpeg.
    NotMedia,       // FFmpeg cannot read it, or it is damaged
    CannotDecode,   // FFmpeg knows the file's kind but not its compression (subject: that
                    // compression as FFmpeg names it, "" when its line names none)
    NoStream,       // no stream the profile can convert
    NoSound,        // a sound-only profile and a file without sound
    NoPicture,      // a picture profile and a file without a picture
    EncoderMissing, // subject: the encoder ("" when FFmpeg named it), format: its format
    Refused,        // the arguments were refused for a reason given as text (subject)
    // What FFmpeg converted of a damaged input, kept.
    DecodingErrors, // exit status 69
    CutShort,       // figure: the share of the input's length read, in percent
    // Where the output goes.
    DiskFull,            // error: errno when we saw it
    FolderNotWritable,   // error: errno when we saw it
    OutputFolderMissing, // error: errno; subject: the folder, when one could not be made
    OutputNotCreated,    // error: errno
    OutputAppeared,      // a file of the output's name appeared meanwhile; it was kept
    OutputNotRenamed,    // error: errno
    // How FFmpeg ended.
    PipeFailed,   // its output could no longer be read
    FFmpegKilled, // figure: the signal
    FFmpegFailed, // figure: its exit status; FFmpeg's own lines, if any, tell why
};

struct TFailure {
    TFailureKind kind = TFailureKind::None;
    std::string subject = {}; // what it concerns by name: an encoder, a refusal's text, a step
    std::string format = {};  // the format of that encoder, when known
    std::int64_t figure = 0;  // a percentage, an exit status, a signal
    int error = 0;            // the system's error number, when one told it
    // FFmpeg's own lines about it, cleaned, at most a few.
    std::vector<std::string> ffmpegLines = {};

    bool Failed() const { return kind != TFailureKind::None; }
    friend bool operator==(const TFailure&, const TFailure&) = default;
};

// Whether converting the file again may work without anyone changing anything: a full disk, a
// file in use, a crashed or killed FFmpeg, an FFmpeg that could not be started may pass. What
// stays as it is does not: the output would be the input, the overwrite was declined, the input
// is a folder, is no media file, is damaged or compressed in a way this FFmpeg cannot decode,
// the file lacks what the profile needs, this FFmpeg lacks an encoder or refuses the arguments.
constexpr bool MayPass(TFailureKind kind) {
    switch (kind) {
    case TFailureKind::OutputIsInput:
    case TFailureKind::OverwriteDeclined:
    case TFailureKind::InputIsFolder:
    case TFailureKind::NotMedia:
    case TFailureKind::CannotDecode:
    case TFailureKind::NoStream:
    case TFailureKind::NoSound:
    case TFailureKind::NoPicture:
    case TFailureKind::EncoderMissing:
    case TFailureKind::Refused:
    case TFailureKind::DecodingErrors:
    case TFailureKind::CutShort:
    case TFailureKind::None:
        return false;
    case TFailureKind::OutputInUse:
    case TFailureKind::InputMissing:
    case TFailureKind::NotStarted:
    case TFailureKind::DiskFull:
    case TFailureKind::FolderNotWritable:
    case TFailureKind::OutputFolderMissing:
    case TFailureKind::OutputNotCreated:
    case TFailureKind::OutputAppeared:
    case TFailureKind::OutputNotRenamed:
    case TFailureKind::PipeFailed:
    case TFailureKind::FFmpegKilled:
    case TFailureKind::FFmpegFailed:
        return true;
    }
    return true;
}

// What the user should know of a file that converted: its output is whole, yet not quite what
// the input or its header let expect.
enum class TNoteKind : std::uint8_t {
    // FFmpeg ended with its status for too many decoding errors, yet the output reached the
    // input's end (an Ogg whose sound holds many empty packets).
    WholeDespiteErrors,
    // The file holds less than its header promises (heldSec of promisedSec); all it holds was
    // converted.
    ShorterThanHeader,
    // FFmpeg told of damage in the input; the output still reached the input's end.
    DamageTold,
    // The HDR picture was turned into SDR by a simpler curve: this FFmpeg lacks the filters for
    // the real tone mapping.
    ApproximateSdr,
};

struct TNote {
    TNoteKind kind = TNoteKind::DamageTold;
    std::int64_t heldSec = 0;     // ShorterThanHeader: the length the output holds
    std::int64_t promisedSec = 0; // ShorterThanHeader: the length the header promises
    // FFmpeg's own lines about it, cleaned, at most a few.
    std::vector<std::string> ffmpegLines = {};

    friend bool operator==(const TNote&, const TNote&) = default;
};

// A file refused before FFmpeg runs, for a reason of its own (what the file or this FFmpeg
// lacks): the batch goes on with the next file. what() names the kind for a log, not for a user.
class TRefusal : public Exception {
public:
    explicit TRefusal(TFailure failure) : Exception("file refused"), failure_(std::move(failure)) {}
    const TFailure& Failure() const { return failure_; }

private:
    TFailure failure_;
};

} // namespace kestrine
