#include "engine/FailureReason.h"

#include <algorithm>
#include <cerrno>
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

// What FFmpeg says, at whatever level, of an input that is damaged or cut short.
constexpr std::string_view kDamageMarks[] = {"corrupt", "Truncat", "partial file", "Invalid NAL",
                                             "rror while decoding"};

bool TellsOfDamage(std::string_view text);

// Lines that follow a failure told better by the lines before them.
constexpr std::string_view kGenericLines[] = {
    "Conversion failed!",
    "Error initializing output stream",
    "Error while opening encoder",
};

// memmem: fast on the megabytes of a chunk of FFmpeg's output.
bool Contains(std::string_view text, std::string_view part) {
    return memmem(text.data(), text.size(), part.data(), part.size()) != nullptr;
}

bool TellsOfDamage(std::string_view text) {
    return std::any_of(std::begin(kDamageMarks), std::end(kDamageMarks),
                       [text](std::string_view mark) { return Contains(text, mark); });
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

// The cause a line names; None when it names none of the common ones.
TFailureKind CauseOf(std::string_view line, const TRunFacts& facts) {
    using enum TFailureKind;
    if (Contains(line, "does not contain any stream"))
        return facts.audioOnly ? NoSound : facts.videoOnly ? NoPicture : NoStream;
    if (Contains(line, "matches no streams")) {
        // "Stream map '0:a' matches no streams."
        const std::size_t open = line.find('\'');
        const std::size_t close = open == std::string_view::npos ? open : line.find('\'', open + 1);
        const std::string_view mapped =
            close == std::string_view::npos ? line : line.substr(open + 1, close - open - 1);
        if (Contains(mapped, ":a"))
            return NoSound;
        if (Contains(mapped, ":v"))
            return NoPicture;
        return NoStream;
    }
    if (Contains(line, "Invalid data found when processing input"))
        return NotMedia;
    if (Contains(line, "No space left on device") || Contains(line, "Disk quota exceeded"))
        return DiskFull;
    if (!facts.outputFile.empty() && Contains(line, facts.outputFile) &&
        (Contains(line, "Permission denied") || Contains(line, "Read-only file system") ||
         Contains(line, "Operation not permitted")))
        return FolderNotWritable;
    if (Contains(line, "Unknown encoder"))
        return EncoderMissing;
    return None;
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
    fed_ = 0;
    lines_.clear();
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
            if (!damage_ && TellsOfDamage(line))
                damage_ = true;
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
    if (!damage_ && TellsOfDamage(lines))
        damage_ = true;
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
    facts.audioOnly = std::find(tokens.begin(), tokens.end(), "-vn") != tokens.end();
    facts.videoOnly = std::find(tokens.begin(), tokens.end(), "-an") != tokens.end();
}

TFailure FFmpegFailure(const TRunFacts& facts) {
    TFailure failure;
    if (facts.signal != 0) {
        failure.kind = TFailureKind::FFmpegKilled;
        failure.figure = facts.signal;
        return failure;
    }
    TFailureKind cause = TFailureKind::None;
    for (const std::string& line : facts.errorLines) {
        cause = CauseOf(line, facts);
        if (cause != TFailureKind::None)
            break;
    }
    // FFmpeg's telling lines: the first ones that are not mere consequences.
    std::vector<std::string> told;
    for (const std::string& line : facts.errorLines)
        if (!line.empty() && !IsGeneric(line))
            told.push_back(line);
    if (told.empty() && !facts.errorLines.empty() && !facts.errorLines.front().empty())
        told.push_back(facts.errorLines.front());
    const std::size_t shown = cause == TFailureKind::None ? 2 : 1;
    if (told.size() > shown)
        told.resize(shown);
    failure.kind = cause == TFailureKind::None ? TFailureKind::FFmpegFailed : cause;
    failure.figure = cause == TFailureKind::None ? facts.exitCode : 0;
    failure.ffmpegLines = std::move(told);
    return failure;
}

TFailure OutputCreationFailure(int error) {
    TFailure failure;
    failure.error = error;
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        failure.kind = TFailureKind::FolderNotWritable;
        break;
    case ENOSPC:
    case EDQUOT:
        failure.kind = TFailureKind::DiskFull;
        break;
    case ENOENT:
    case ENOTDIR:
        failure.kind = TFailureKind::OutputFolderMissing;
        break;
    default:
        failure.kind = TFailureKind::OutputNotCreated;
        break;
    }
    return failure;
}

} // namespace kestrine
