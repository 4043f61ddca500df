#pragma once

// The program's string table: every text the user reads in a message comes from here.

#include <string_view>

namespace kestrine::strings {

inline constexpr std::string_view kAppTitle = "Kestrine with FFmpeg";
inline constexpr std::string_view kSelectOutputDir = "Please select the directory to output";
inline constexpr std::string_view kOverwriteQuestion = " has existed,overite it?";
inline constexpr std::string_view kOutputDirMissing = " the output directory does not exist.";
inline constexpr std::string_view kFFmpegMissing = "This FFmpeg.exe file does not exist.";
inline constexpr std::string_view kCreateDirQuestion = "creates a new directory?";
inline constexpr std::string_view kCreateProcessError = "Error while creating convert process!";
inline constexpr std::string_view kFileInUse = " may be used, convert process failed!";
inline constexpr std::string_view kChooseFormat = "Please choose the output format!";
inline constexpr std::string_view kCheckParameters = "Please check the insertion of parameters!";
inline constexpr std::string_view kConversionFailed = "file conversion failed.";
inline constexpr std::string_view kHomePageUrl = "https://kestrine.example/";
inline constexpr std::string_view kDonatePageUrl = "https://kestrine.example/donate/";

// The maker's home page, opened from the title label.
inline constexpr std::string_view kMakerPageUrl = "https://tallowmere.example/";

// The program's one id on the desktop: the name of its desktop entry (".desktop" appended), its
// Wayland app id, its AppStream id and its icon's name.
inline constexpr std::string_view kDesktopId = "example.kestrine.Kestrine";

} // namespace kestrine::strings
