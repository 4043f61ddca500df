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

// The compression a line on what FFmpeg cannot decode names: "ACE2" of "unknown or unsupported
// codec tag: ACE2 is not implemented.", "none" of "Decoder (codec none) not found for input
// stream #0:0"; "" when it names none.
std::string CompressionNamed(std::string_view line) {
    constexpr struct {
        std::string_view before;
        std::string_view after; // "": to the end of the line
    } kNamings[] = {
        {"codec tag: ", " is "},
        {"(codec ", ")"},
        {"no decoder found for: ", ""},
    };
    for (const auto& naming : kNamings) {
        const std::size_t at = line.find(naming.before);
        if (at == std::string_view::npos)
            continue;
        std::string_view named = line.substr(at + naming.before.size());
        if (!naming.after.empty())
            named = named.substr(0, named.find(naming.after));
        named = Trimmed(named);
        if (!named.empty())
            return std::string(named);
    }
    return {};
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
    // A file FFmpeg cannot read for what it cannot decode: the line that names what.
    if (!facts.unsupported.empty() &&
        (cause == TFailureKind::None || cause == TFailureKind::NotMedia)) {
        failure.kind = TFailureKind::CannotDecode;
        failure.subject = CompressionNamed(facts.unsupported);
        failure.ffmpegLines = {facts.unsupported};
        return failure;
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
