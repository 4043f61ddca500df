/*
 * Reads and writes the program's settings as string keys under one INI section in the settings
 * folder. Loading fills each field from its key and falls back to a default. Saving writes every
 * key through Write, which only records a failure, and then throws one Exception at the end that
 * names the file. Booleans pass through IniStrToBool and IniBoolToStr, and the job count has its
 * own text form.
 */
#include "ui/SettingsStore.h"

#include "base/Exception.h"
#include "base/Text.h"
#include "engine/BatchRunner.h"
#include "platform/AppDirs.h"
#include "platform/IniFile.h"
#include "ui/Global.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>

namespace kestrine {

namespace {

constexpr const char* kSection = "Options";
constexpr const char* kOutputDirectory = "OutputDirectory";
constexpr const char* kOutputFormat = "OutputFormat";
constexpr const char* kSameInput = "SameInput";
constexpr const char* kAnotherFFmpeg = "AnotherFFmpeg";
// Under this key is stored UseDefaultFFmpeg itself, not its negation.
constexpr const char* kNotUseAnotherFFmpeg = "NotUseAnotherFFmpeg";
constexpr const char* kJobs = "Jobs";
constexpr const char* kJobsAuto = "auto";

bool ReadBool(const platform::IniFile& ini, const char* key, bool fallback) {
    // A missing key is read as an empty text and handed to IniStrToBool together with the
    // fallback.
    return IniStrToBool(ini.ReadString(kSection, key, ""), fallback);
}

// Writes one key; a refused or failed write is remembered, and the keys after it are still
// written, so one bad value (a folder name holding a line break) costs only its own key.
void Write(platform::IniFile& ini, const char* key, const std::string& value, bool& failed) {
    if (!ini.WriteString(kSection, key, value))
        failed = true;
}

// "auto" is all cores, a whole number from 1 the files at once; anything else the default 1.
int ReadJobs(const platform::IniFile& ini) {
    const std::string text = TrimControl(ini.ReadString(kSection, kJobs, ""));
    // The text is trimmed and lowered first, so "Auto" also means all cores.
    if (LowerAscii(text) == kJobsAuto)
        return kJobsAllCores;
    int jobs = 0;
    // from_chars must use up the whole text. "4x" stops at the x and so reads as 1, as do "0" and
    // "-2". "8" gives 8, capped at kMaxJobs.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1)
        return 1;
    return std::min(jobs, kMaxJobs);
}

} // namespace

std::string SettingsFolder() {
    const std::string appData = GetAppDataDir();
    if (!appData.empty()) {
        const std::string folder = appData + "Tallowmere/Kestrine/";
        // An existing folder is used as it is; otherwise ForceDirectories tries to create it, and
        // only when that fails does the program folder serve.
        if (DirectoryExists(folder) || ForceDirectories(folder))
            return folder;
    }
    return platform::ProgramDir();
}

void LoadOrSaveSettings(TSettings& settings, bool load) {
    const std::string folder = SettingsFolder();
    platform::IniFile ini(folder + "settings.ini");
    if (load) {
        // The settings folder itself is the fallback output directory.
        settings.OutputDir = ini.ReadString(kSection, kOutputDirectory, folder);
        settings.ProfileText = ini.ReadString(kSection, kOutputFormat, "");
        settings.SameInput = ReadBool(ini, kSameInput, false);
        settings.AnotherFFmpegPath = ini.ReadString(kSection, kAnotherFFmpeg, "");
        settings.UseDefaultFFmpeg = ReadBool(ini, kNotUseAnotherFFmpeg, true);
        settings.Jobs = ReadJobs(ini);
        return;
    }
    bool failed = false;
    Write(ini, kOutputDirectory, settings.OutputDir, failed);
    Write(ini, kOutputFormat, settings.ProfileText, failed);
    Write(ini, kSameInput, IniBoolToStr(settings.SameInput), failed);
    Write(ini, kAnotherFFmpeg, settings.AnotherFFmpegPath, failed);
    Write(ini, kNotUseAnotherFFmpeg, IniBoolToStr(settings.UseDefaultFFmpeg), failed);
    // Example: Jobs 1 with no Jobs key in the file writes nothing. Jobs 1 with "4" stored
    // overwrites it with "1". kJobsAllCores writes "auto".
    if (const int jobs = settings.Jobs; jobs != 1 || !ini.ReadString(kSection, kJobs, "").empty())
        Write(ini, kJobs, jobs == kJobsAllCores ? kJobsAuto : std::to_string(jobs), failed);
    if (failed)
        //: Followed directly by the path of the settings file.
        throw Exception(
            QCoreApplication::translate("kestrine::SettingsStore", "Unable to write to ")
                .toStdString() +
            ini.FileName());
}

} // namespace kestrine
