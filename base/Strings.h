#pragma once

// The program's string table: every text the user reads in a message comes from here, in
// English. The user reads them in their own language: TableText (batch/BatchTexts.h) looks the
// translation up in the context "kestrine::strings".

#include "base/Translatable.h"

#include <string_view>

namespace kestrine::strings {

inline constexpr std::string_view kAppTitle =
    QT_TRANSLATE_NOOP("kestrine::strings", "Kestrine with FFmpeg");
inline constexpr std::string_view kSelectOutputDir =
    QT_TRANSLATE_NOOP("kestrine::strings", "Please select the directory to output");
//: After the path of the output file, which exists already. Yes overwrites it.
inline constexpr std::string_view kOverwriteQuestion =
    QT_TRANSLATE_NOOP("kestrine::strings", " has existed,overite it?");
//: After the folder's path and a comma.
inline constexpr std::string_view kOutputDirMissing =
    QT_TRANSLATE_NOOP("kestrine::strings", " the output directory does not exist.");
//: After the path of the chosen FFmpeg and ". ", or alone.
inline constexpr std::string_view kFFmpegMissing =
    QT_TRANSLATE_NOOP("kestrine::strings", "This FFmpeg.exe file does not exist.");
//: The second line of the question about a missing output folder. Yes creates it.
inline constexpr std::string_view kCreateDirQuestion =
    QT_TRANSLATE_NOOP("kestrine::strings", "creates a new directory?");
//: Followed directly by the system's error number.
inline constexpr std::string_view kCreateProcessError =
    QT_TRANSLATE_NOOP("kestrine::strings", "Error while creating convert process!");
//: After the path of the output file.
inline constexpr std::string_view kFileInUse =
    QT_TRANSLATE_NOOP("kestrine::strings", " may be used, convert process failed!");
inline constexpr std::string_view kChooseFormat =
    QT_TRANSLATE_NOOP("kestrine::strings", "Please choose the output format!");
inline constexpr std::string_view kCheckParameters =
    QT_TRANSLATE_NOOP("kestrine::strings", "Please check the insertion of parameters!");
//: After the names of the files that failed, each followed by ", ".
inline constexpr std::string_view kConversionFailed =
    QT_TRANSLATE_NOOP("kestrine::strings", "file conversion failed.");
inline constexpr std::string_view kHomePageUrl = "https://kestrine.example/";
inline constexpr std::string_view kDonatePageUrl = "https://kestrine.example/donate/";

// The maker's home page, opened from the title label.
inline constexpr std::string_view kMakerPageUrl = "https://tallowmere.example/";

// The program's one id on the desktop: the name of its desktop entry (".desktop" appended), its
// Wayland app id, its AppStream id and its icon's name.
inline constexpr std::string_view kDesktopId = "example.kestrine.Kestrine";

} // namespace kestrine::strings
