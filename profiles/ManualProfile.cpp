/*
 * Builds and takes apart the text of a manual profile: kManualProfileHead, the command line, a
 * space, kManualProfileSplit and the extension. The readers locate the split with Pos and cut with
 * Copy, counting positions from 1, and take a split position of 0 as no split.
 * TakeApartManualCommand and ReadManualFields read a whole command as typed, cut into
 * blank-separated words, and ReadManualFields judges the fields it ends with.
 */
#include "profiles/ManualProfile.h"

#include "base/Text.h"

#include <vector>

namespace kestrine {

namespace {

// Position (from 1) where the command line starts, just after "ffmpeg -i %1 ".
constexpr std::int64_t kCommandStart = 14;

std::int64_t SplitPos(std::string_view profileText) {
    return Pos(kManualProfileSplit, profileText);
}

constexpr std::string_view kBlanks = " \t\r\n\v\f";

bool IsBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

// The words of a text, as views into it.
std::vector<std::string_view> Words(std::string_view text) {
    // Runs of blanks only separate words, so leading, trailing or repeated blanks give no empty
    // words.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at]))
            ++at;
        if (at > start)
            words.push_back(text.substr(start, at - start));
    }
    return words;
}

constexpr std::string_view kInputMarker = "%1";

} // namespace

bool IsManualProfileText(std::string_view profileText) {
    return LowerAscii(profileText.substr(0, 6)) == "ffmpeg";
}

std::string ComposeManualProfileText(std::string_view commandLine, std::string_view extension) {
    std::string text(kManualProfileHead);
    text += commandLine;
    text += ' ';
    text += kManualProfileSplit;
    text += extension;
    return text;
}

// Counts from kCommandStart up to the split, so the space before it stays in: for the command "X"
// the split is at 16 and Copy(text, 14, 2) gives "X ".
std::string ManualProfileParams(std::string_view profileText) {
    const auto p = SplitPos(profileText);
    if (p == 0)
        return {};
    return Copy(profileText, kCommandStart, p - kCommandStart);
}

std::string ManualProfileExt(std::string_view profileText) {
    const auto p = SplitPos(profileText);
    if (p == 0)
        return {};
    // Starts at p + 2, one character before CutManualProfileText's p + 3, and takes one character
    // more.
    const auto length = static_cast<std::int64_t>(profileText.size());
    return Copy(profileText, p + 2, length - p - 1);
}

std::optional<ManualProfileFields> CutManualProfileText(std::string_view profileText) {
    if (!IsManualProfileText(profileText))
        return std::nullopt;
    const auto p = SplitPos(profileText);
    const auto length = static_cast<std::int64_t>(profileText.size());
    // Without a split, all from kCommandStart on is the command line; with one, the space before
    // the split is dropped.
    if (p == 0)
        return ManualProfileFields{Copy(profileText, kCommandStart, length), {}};
    return ManualProfileFields{Copy(profileText, kCommandStart, p - kCommandStart - 1),
                               Copy(profileText, p + 3, length - p - 2)};
}

bool IsWholeManualCommand(std::string_view text) {
    const std::string_view trimmed = TrimLeftOf(text, kBlanks);
    // Leading blanks are skipped and "ffmpeg", in any case, must end there or be followed by a
    // blank, so "ffmpegx" is refused.
    return IsManualProfileText(trimmed) && (trimmed.size() == 6 || IsBlank(trimmed[6]));
}

std::optional<ManualProfileFields> TakeApartManualCommand(std::string_view command) {
    if (!IsWholeManualCommand(command))
        return std::nullopt;
    const std::vector<std::string_view> words = Words(command);
    // ffmpeg -i %1 [OPTIONS] %1.EXT: options before the input's would apply to it, and a
    // profile has no place for them.
    if (words.size() < 4 || words[1] != "-i" || words[2] != kInputMarker)
        return std::nullopt;
    const std::string_view output = words.back();
    if (output.substr(0, kManualProfileSplit.size()) != kManualProfileSplit ||
        output.size() == kManualProfileSplit.size())
        return std::nullopt;
    // The options are the typed text between the input marker and the output word, not the words
    // rejoined, so inner spacing is kept and only the ends are trimmed; with exactly four words
    // they are empty.
    const std::size_t optionsStart =
        static_cast<std::size_t>(words[2].data() - command.data()) + words[2].size();
    const std::size_t optionsEnd = static_cast<std::size_t>(output.data() - command.data());
    const std::string_view options =
        TrimOf(command.substr(optionsStart, optionsEnd - optionsStart), kBlanks);
    return ManualProfileFields{std::string(options),
                               std::string(output.substr(kManualProfileSplit.size()))};
}

ManualFieldsReading ReadManualFields(std::string_view commandLine, std::string_view extension) {
    ManualFieldsReading reading{{std::string(commandLine), std::string(extension)}, {}};
    // Only a whole typed command replaces both fields, ignoring the extension argument; one not in
    // form gives NotInForm with the fields as given.
    if (IsWholeManualCommand(commandLine)) {
        std::optional<ManualProfileFields> parts = TakeApartManualCommand(commandLine);
        if (!parts) {
            reading.verdict = ManualFieldsVerdict::NotInForm;
            return reading;
        }
        reading.fields = std::move(*parts);
    }
    const ManualProfileFields& fields = reading.fields;
    // The checks run in this order, so an empty extension with the marker in the command line
    // reports Empty; when none applies the verdict stays value-initialised.
    if (fields.commandLine.empty() || fields.extension.empty())
        reading.verdict = ManualFieldsVerdict::Empty;
    else if (fields.commandLine.find(kInputMarker) != std::string::npos)
        reading.verdict = ManualFieldsVerdict::MarkerInOptions;
    else if (fields.extension.find(kInputMarker) != std::string::npos ||
             fields.extension.find('/') != std::string::npos)
        reading.verdict = ManualFieldsVerdict::BadExtension;
    return reading;
}

} // namespace kestrine
