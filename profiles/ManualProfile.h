#pragma once

// A user-made profile lives only as its text, which reads like an FFmpeg command line:
//   "ffmpeg -i %1 " + command line + " %1." + extension
// "%1" only marks the input and output files on screen; it is never replaced.

#include <optional>
#include <string>
#include <string_view>

namespace kestrine {

inline constexpr std::string_view kManualProfileHead = "ffmpeg -i %1 ";
inline constexpr std::string_view kManualProfileSplit = "%1.";

// A profile text is a manual one when, with A to Z lowered, it begins with "ffmpeg".
bool IsManualProfileText(std::string_view profileText);

// Composes the text as the manual conversion dialog shows and stores it; nothing is trimmed.
std::string ComposeManualProfileText(std::string_view commandLine, std::string_view extension);

// The arguments of a manual text: from position 14 up to the first "%1.", so the command line and
// the one space after it. A text without "%1." gives "".
std::string ManualProfileParams(std::string_view profileText);

// The extension of a manual text: from the dot of the first "%1." to the end. A text without
// "%1." gives "".
std::string ManualProfileExt(std::string_view profileText);

struct ManualProfileFields {
    std::string commandLine; // the options without the space before "%1."
    std::string extension;   // without its dot
    bool operator==(const ManualProfileFields&) const = default;
};

// The fields the dialog prefills from a manual text, or nothing when the text is not a manual
// one (the dialog then keeps its defaults). A text without "%1." gives everything after the head
// as the command line and an empty extension, so the user sees what was there and completes it.
std::optional<ManualProfileFields> CutManualProfileText(std::string_view profileText);

// What the manual conversion dialog makes of its two fields on OK.
enum class ManualFieldsVerdict {
    Accepted,
    Empty,           // a field is empty (blanks count as filled)
    NotInForm,       // a whole command was given that is not "ffmpeg -i %1 OPTIONS %1.EXT"
    MarkerInOptions, // "%1" among the options: FFmpeg would be handed it as a file name
    BadExtension,    // the extension holds "%1" or a "/", which would put the output elsewhere
};

struct ManualFieldsReading {
    ManualProfileFields fields; // the fields as they go into the profile text
    ManualFieldsVerdict verdict = ManualFieldsVerdict::Accepted;
};

// A whole command in the options field, such as "ffmpeg -i %1 -vn -c:a libopus %1.opus" (the
// form a manual profile text has, and kestrine-cli's --profile takes), is taken apart into its
// options and its extension. Recognised as such: "ffmpeg" in any letter case, as a word of its
// own at the start. What is not in that form is refused rather than composed into a command
// that cannot run, and so are the markers among the options and what the extension cannot hold.
// Whatever is accepted gives back the same fields when its composed text is cut again.
ManualFieldsReading ReadManualFields(std::string_view commandLine, std::string_view extension);

// The options and the extension of a whole command in the form above, or nothing when the text
// is not a whole command in that form.
std::optional<ManualProfileFields> TakeApartManualCommand(std::string_view command);

// Whether the text begins with "ffmpeg" (any letter case) as a word of its own.
bool IsWholeManualCommand(std::string_view text);

} // namespace kestrine
