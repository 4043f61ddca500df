#include "engine/FailureReason.h"

#include "base/Text.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace kestrine {

namespace {

constexpr std::size_t kMaxLineChars = 240;

constexpr std::string_view kErrorLevels[] = {"error", "fatal", "panic"};

// What an FFmpeg line says when it reports a failure, for builds that print no level. Taken
// from the messages of FFmpeg's tools and of the C library's error texts they quote.
constexpr std::string_view kErrorMarks[] = {
    "Invalid data found when processing input",
    "No such file or directory",
    "Permission denied",
    "No space left on device",
    "Disk quota exceeded",
    "Read-only file system",
    "Operation not permitted",
    "Not a directory",
    "Is a directory",
    "Input/output error",
    "Invalid argument",
    "does not contain any stream",
    "matches no streams",
    "Unknown encoder",
    "Unknown decoder",
    "Unrecognized option",
    "Unable to find a suitable output format",
    "Could not ",
    "Error ",
    "Invalid ",
    " not found",
    "not supported",
    "Conversion failed!",
};

// What FFmpeg says, at whatever level, of an input that is damaged or cut short ("Error while
// decoding stream" before FFmpeg 7, "Decoding error" and "Error submitting packet to decoder"
// since).
constexpr std::string_view kDamageMarks[] = {"corrupt",
                                             "Truncat",
                                             "partial file",
                                             "Invalid NAL",
                                             "rror while decoding",
                                             "Decoding error",
                                             "submitting packet to decoder",
                                             "ended prematurely"};
// Of those, what tells of data missing where the file's structure puts it: a packet the file
// ends inside, samples its index lists beyond its end, a Matroska file that stops mid-element.
constexpr std::string_view kMissingDataMarks[] = {"Packet corrupt", "corrupt input packet",
                                                  "partial file", "Truncat", "ended prematurely"};
// What FFmpeg says of something in a file that it cannot decode.
constexpr std::string_view kUnsupportedMarks[] = {" is not implemented", "no decoder found",
                                                  "Decoder (codec", "unknown codec"};

bool TellsOfDamage(std::string_view text);
bool TellsOfUnsupported(std::string_view text);

// Lines that follow a failure told better by the lines before them.
constexpr std::string_view kGenericLines[] = {
    "Conversion failed!",
    "Error initializing output stream",
    "Error while opening encoder",
};

using reasons::kNoPicture;
using reasons::kNoSound;
constexpr std::string_view kNoStream = "The file has no stream that this profile can convert.";
constexpr std::string_view kNotMedia = "It is not a media file FFmpeg can read, or it is damaged.";
constexpr std::string_view kDiskFull = "The disk is full.";
constexpr std::string_view kFolderNotWritable = "The output folder cannot be written.";
constexpr std::string_view kNoEncoder = "This FFmpeg lacks an encoder that the profile asks for.";
constexpr std::string_view kCutShortHead =
    "The input seems cut short or damaged: FFmpeg read about ";
constexpr std::string_view kSizeLimit =
    "The output reached the file size limit (as on a full disk).";

// memmem: fast on the megabytes of a chunk of FFmpeg's output.
bool Contains(std::string_view text, std::string_view part) {
    return memmem(text.data(), text.size(), part.data(), part.size()) != nullptr;
}

bool TellsOfDamage(std::string_view text) {
    return std::any_of(std::begin(kDamageMarks), std::end(kDamageMarks),
                       [text](std::string_view mark) { return Contains(text, mark); });
}

bool TellsOfMissingData(std::string_view text) {
    return std::any_of(std::begin(kMissingDataMarks), std::end(kMissingDataMarks),
                       [text](std::string_view mark) { return Contains(text, mark); });
}

bool TellsOfUnsupported(std::string_view text) {
    return std::any_of(std::begin(kUnsupportedMarks), std::end(kUnsupportedMarks),
                       [text](std::string_view mark) { return Contains(text, mark); });
}

// The level a prefixed line tells in its bracketed heads ("[mp4 @ 0x1] [warning] ..."); ""
// when none.
std::string_view LevelOf(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && line.front() == '[') {
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos)
            return {};
        const std::string_view head = line.substr(1, close - 1);
        if (head == "warning" || head == "error" || head == "fatal" || head == "panic" ||
            head == "info" || head == "verbose" || head == "debug" || head == "trace" ||
            head == "quiet")
            return head;
        line.remove_prefix(close + 1);
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
    }
    return {};
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '-'))
        s.remove_suffix(1);
    return s;
}

bool IsLevel(std::string_view word) {
    return word == "quiet" || word == "panic" || word == "fatal" || word == "error" ||
           word == "warning" || word == "info" || word == "verbose" || word == "debug" ||
           word == "trace";
}

// Splits the bracketed heads of a line: the level (if any) and the line without it, each
// "[name @ 0x...]" shortened to "[name]".
struct SplitLine {
    std::string_view level;
    std::string text;
};

SplitLine Split(std::string_view line) {
    SplitLine result;
    line = Trimmed(line);
    while (!line.empty() && line.front() == '[') {
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos)
            break;
        std::string_view head = line.substr(1, close - 1);
        if (IsLevel(head)) {
            result.level = head;
        } else {
            if (const std::size_t at = head.find(" @ "); at != std::string_view::npos)
                head = head.substr(0, at);
            result.text += "[" + std::string(head) + "] ";
        }
        line.remove_prefix(close + 1);
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
    }
    result.text += std::string(Trimmed(line));
    if (result.text.size() > kMaxLineChars)
        result.text = result.text.substr(0, kMaxLineChars - 3) + "...";
    return result;
}

bool IsGeneric(std::string_view line) {
    return std::any_of(std::begin(kGenericLines), std::end(kGenericLines),
                       [line](std::string_view g) { return Contains(line, g); });
}

// Our words for the cause a line names; "" when it names none of the common ones.
std::string_view CauseOf(std::string_view line, const TRunFacts& facts) {
    if (Contains(line, "does not contain any stream"))
        return facts.audioOnly ? kNoSound : facts.videoOnly ? kNoPicture : kNoStream;
    if (Contains(line, "matches no streams")) {
        // "Stream map '0:a' matches no streams."
        const std::size_t open = line.find('\'');
        const std::size_t close = open == std::string_view::npos ? open : line.find('\'', open + 1);
        const std::string_view mapped =
            close == std::string_view::npos ? line : line.substr(open + 1, close - open - 1);
        if (Contains(mapped, ":a"))
            return kNoSound;
        if (Contains(mapped, ":v"))
            return kNoPicture;
        return kNoStream;
    }
    if (Contains(line, "Invalid data found when processing input"))
        return kNotMedia;
    if (Contains(line, "No space left on device") || Contains(line, "Disk quota exceeded"))
        return kDiskFull;
    if (!facts.outputFile.empty() && Contains(line, facts.outputFile) &&
        (Contains(line, "Permission denied") || Contains(line, "Read-only file system") ||
         Contains(line, "Operation not permitted")))
        return kFolderNotWritable;
    if (Contains(line, "Unknown encoder"))
        return kNoEncoder;
    return {};
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

} // namespace

std::string ErrorLineText(std::string_view line, bool levelPrefixed) {
    if (levelPrefixed) {
        // Looked for in the raw line first: most lines are not errors, and go without a copy.
        const bool marked = std::any_of(std::begin(kErrorLevels), std::end(kErrorLevels),
                                        [line](std::string_view level) {
                                            return Contains(line, "[" + std::string(level) + "]");
                                        });
        if (!marked)
            return {};
        const SplitLine split = Split(line);
        const bool error = std::find(std::begin(kErrorLevels), std::end(kErrorLevels),
                                     split.level) != std::end(kErrorLevels);
        return error ? split.text : std::string();
    }
    // Progress and statistics lines are never errors, whatever they hold.
    if (Contains(line, "time=") || Contains(line, "Duration:"))
        return {};
    const bool error = std::any_of(std::begin(kErrorMarks), std::end(kErrorMarks),
                                   [&](std::string_view mark) { return Contains(line, mark); });
    return error ? Split(line).text : std::string();
}

void TFFmpegErrors::Reset(bool levelPrefixed) {
    prefixed_ = levelPrefixed;
    damage_ = false;
    missing_ = false;
    fed_ = 0;
    lines_.clear();
    damageLines_.clear();
    unsupported_.clear();
}

void TFFmpegErrors::Telling(std::string_view line) {
    const bool damage = TellsOfDamage(line);
    const bool unsupported = unsupported_.empty() && TellsOfUnsupported(line);
    if (!damage && !unsupported)
        return;
    std::string text = Split(line).text;
    if (damage) {
        damage_ = true;
        missing_ = missing_ || TellsOfMissingData(line);
        if (damageLines_.size() < kKeepDamage &&
            std::find(damageLines_.begin(), damageLines_.end(), text) == damageLines_.end())
            damageLines_.push_back(text);
    }
    if (unsupported) {
        // "... is not implemented. Update your FFmpeg version...": what, without the advice.
        constexpr std::string_view kNotImplemented = " is not implemented";
        const std::size_t at = text.find(kNotImplemented);
        if (at != std::string::npos)
            text = text.substr(0, at + kNotImplemented.size()) + ".";
        unsupported_ = std::move(text);
    }
}

void TFFmpegErrors::Feed(std::string_view lines) {
    if (prefixed_) {
        // Every line opens with its level in brackets: only the lines around a "[" are looked
        // at, found with memchr (a flood of plain lines costs next to nothing).
        std::size_t at = lines.find('[');
        while (at != std::string_view::npos) {
            const std::size_t before = lines.find_last_of("\r\n", at);
            const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
            const std::size_t after = lines.find_first_of("\r\n", at);
            const std::string_view line = lines.substr(begin, after - begin);
            // What tells of damage, or of what FFmpeg cannot decode, is a warning or worse.
            const std::string_view level = LevelOf(line);
            if (level == "warning" || level == "error" || level == "fatal" || level == "panic")
                Telling(line);
            if (lines_.size() < kKeep)
                Line(line);
            if (after == std::string_view::npos)
                break;
            at = lines.find('[', after);
        }
        return;
    }
    // Builds without levels: a line is judged by what it says. A flood is not combed through:
    // beyond the first bytes, only reads of an ordinary size are (FFmpeg tells of a failure in
    // a few lines, not in a megabyte).
    fed_ += lines.size();
    if (fed_ > kContentBudget && lines.size() > kLargeRead)
        return;
    if (TellsOfDamage(lines) || (unsupported_.empty() && TellsOfUnsupported(lines))) {
        for (std::string_view rest = lines; !rest.empty();) {
            const std::size_t end = rest.find_first_of("\r\n");
            // Progress and statistics lines are never damage, whatever they hold.
            const std::string_view line = rest.substr(0, end);
            if (!Contains(line, "time=") && !Contains(line, "Duration:"))
                Telling(line);
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
    }
    if (lines_.size() >= kKeep)
        return;
    // Cheap first look over the whole chunk: most chunks hold no error line at all.
    if (std::none_of(std::begin(kErrorMarks), std::end(kErrorMarks),
                     [lines](std::string_view mark) { return Contains(lines, mark); }))
        return;
    while (!lines.empty() && lines_.size() < kKeep) {
        const std::size_t end = lines.find_first_of("\r\n");
        Line(lines.substr(0, end));
        if (end == std::string_view::npos)
            break;
        lines.remove_prefix(end + 1);
    }
}

void TFFmpegErrors::Line(std::string_view line) {
    if (line.empty())
        return;
    std::string text = ErrorLineText(line, prefixed_);
    if (text.empty() || std::find(lines_.begin(), lines_.end(), text) != lines_.end())
        return;
    lines_.push_back(std::move(text));
}

void ProfileStreams(const std::vector<std::string>& tokens, TRunFacts& facts) {
    ProfileStreams(tokens, false, facts);
}

void ProfileStreams(const std::vector<std::string>& tokens, bool soundOnlyMuxer, TRunFacts& facts) {
    facts.audioOnly =
        soundOnlyMuxer || std::find(tokens.begin(), tokens.end(), "-vn") != tokens.end();
    facts.videoOnly = std::find(tokens.begin(), tokens.end(), "-an") != tokens.end();
}

std::string SignalName(int signal) {
    switch (signal) {
    case SIGHUP:
        return "SIGHUP";
    case SIGINT:
        return "SIGINT";
    case SIGQUIT:
        return "SIGQUIT";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGKILL:
        return "SIGKILL";
    case SIGSEGV:
        return "SIGSEGV";
    case SIGPIPE:
        return "SIGPIPE";
    case SIGTERM:
        return "SIGTERM";
    case SIGXCPU:
        return "SIGXCPU";
    case SIGXFSZ:
        return "SIGXFSZ";
    default:
        return "signal " + std::to_string(signal);
    }
}

std::string FFmpegFailureReason(const TRunFacts& facts) {
    std::vector<std::string> out;
    if (facts.signal != 0) {
        if (facts.signal == SIGXFSZ)
            out.emplace_back(kSizeLimit);
        out.push_back("FFmpeg was ended by " + SignalName(facts.signal) + ".");
        return JoinLines(out);
    }
    std::string_view cause;
    for (const std::string& line : facts.errorLines) {
        cause = CauseOf(line, facts);
        if (!cause.empty())
            break;
    }
    // A file FFmpeg cannot read for what it cannot decode: the line that names what.
    if (!facts.unsupported.empty() && (cause.empty() || cause == kNotMedia)) {
        out.emplace_back(reasons::kCannotDecode);
        out.push_back("FFmpeg: " + facts.unsupported);
        return JoinLines(out);
    }
    // FFmpeg's telling lines: the first ones that are not mere consequences.
    std::vector<std::string> told;
    for (const std::string& line : facts.errorLines)
        if (!IsGeneric(line))
            told.push_back(line);
    if (told.empty() && !facts.errorLines.empty())
        told.push_back(facts.errorLines.front());
    const std::size_t shown = cause.empty() ? 2 : 1;
    if (told.size() > shown)
        told.resize(shown);

    if (!cause.empty())
        out.emplace_back(cause);
    for (std::string& line : told)
        out.push_back("FFmpeg: " + line);
    if (out.empty()) {
        if (facts.exitCode == 0)
            out.emplace_back("FFmpeg ended without converting anything.");
        else
            out.push_back("FFmpeg ended with exit status " + std::to_string(facts.exitCode) + ".");
    }
    return JoinLines(out);
}

std::string CutShortReason(int reachedPercent) {
    return std::string(kCutShortHead) + std::to_string(reachedPercent) +
           "% of its length. What FFmpeg converted was kept; the rest is missing.";
}

std::string NoteWithLines(std::string_view note, const std::vector<std::string>& lines) {
    std::vector<std::string> out{std::string(note)};
    for (std::size_t i = 0; i < lines.size() && i < 2; ++i)
        out.push_back("FFmpeg: " + lines[i]);
    return JoinLines(out);
}

std::string ShorterThanHeaderNote(std::int64_t heldSec, std::int64_t promisedSec,
                                  const std::vector<std::string>& lines) {
    return NoteWithLines(std::string(reasons::kShorterThanHeader) + " (" + MinutesSeconds(heldSec) +
                             " of " + MinutesSeconds(promisedSec) +
                             "); all it holds was converted.",
                         lines);
}

std::string OutputCreationReason(int error) {
    std::string words;
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        words = std::string(kFolderNotWritable);
        break;
    case ENOSPC:
    case EDQUOT:
        words = std::string(kDiskFull);
        break;
    case ENOENT:
    case ENOTDIR:
        words = "The output folder does not exist.";
        break;
    default:
        words = "The output file cannot be created.";
        break;
    }
    return words + "\n(" + std::strerror(error) + ")";
}

bool ReasonMayPass(std::string_view reason) {
    const std::string_view first = reason.substr(0, reason.find('\n'));
    static constexpr std::string_view kLasting[] = {reasons::kOutputIsInput,
                                                    reasons::kOverwriteDeclined,
                                                    reasons::kInputIsFolder,
                                                    reasons::kDecodingErrors,
                                                    kNoSound,
                                                    kNoPicture,
                                                    kNoStream,
                                                    kNotMedia,
                                                    kNoEncoder,
                                                    reasons::kCannotDecode};
    if (std::find(std::begin(kLasting), std::end(kLasting), first) != std::end(kLasting))
        return false;
    // CutShortReason's text, whatever its figure.
    return first.rfind(kCutShortHead, 0) != 0;
}

std::string ReasonsText(const std::vector<TFileReason>& files) {
    std::string text;
    for (const TFileReason& file : files) {
        if (!text.empty())
            text += '\n';
        text += file.Name + ": ";
        for (char c : file.Reason) {
            text += c;
            if (c == '\n')
                text += "    ";
        }
    }
    return text;
}

} // namespace kestrine
