/*
 * Tests that settings are read from and saved to an INI file under an [Options] section, with each
 * test given its own temporary config root through XDG_CONFIG_HOME. Store writes a file by hand,
 * Load reads a fresh TSettings through LoadOrSaveSettings with true, and a call with false saves.
 * The tests cover defaults, value parsing, keeping hand edits when saving, write failures, refused
 * line breaks, the choice of folder, and saves that are killed partway through.
 */
#include "ui/SettingsStore.h"

#include "base/Exception.h"
#include "platform/AppDirs.h"
#include "ui/Global.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kestrine;
namespace fs = std::filesystem;

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so after the call pattern holds the folder it
        // created. A failed ASSERT in SetUp stops the test before it runs.
        char pattern[] = "/tmp/kestrine-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        // Keeps the trailing slash because the default OutputDir must equal this string exactly.
        folder = root + "/config/Tallowmere/Kestrine/";
        file = folder + "settings.ini";
    }
    void TearDown() override {
        std::error_code error;
        // The error_code overload keeps TearDown from throwing when removal fails.
        fs::remove_all(root, error);
    }

    // A settings file holding the given lines under [Options].
    void Store(const std::string& lines) {
        fs::create_directories(folder);
        WriteFile(file, "[Options]\n" + lines);
    }

    // Starts from a default-constructed TSettings, so any key the file lacks keeps its default.
    TSettings Load() {
        TSettings settings;
        LoadOrSaveSettings(settings, true);
        return settings;
    }

    std::string root;
    std::string folder;
    std::string file;
};

TEST_F(SettingsStoreTest, FirstStartTakesTheDefaultsAndTheSaveCreatesTheFile) {
    TSettings view = Load();
    EXPECT_TRUE(fs::is_directory(folder));
    // Loading creates the folder but not the file. Only a save writes the file.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(view.OutputDir, folder);
    EXPECT_EQ(view.ProfileText, "");
    EXPECT_FALSE(view.SameInput);
    EXPECT_EQ(view.AnotherFFmpegPath, "");
    EXPECT_TRUE(view.UseDefaultFFmpeg);
    EXPECT_EQ(view.Jobs, 1);

    // The keys are written in a fixed order. Jobs is left out because it still holds its default
    // of 1 and the file has no Jobs line yet.
    LoadOrSaveSettings(view, false);
    EXPECT_EQ(ReadFile(file), "[Options]\nOutputDirectory=" + folder +
                                  "\nOutputFormat=\nSameInput=0\nAnotherFFmpeg=\n"
                                  "NotUseAnotherFFmpeg=1\n");
}

// Jobs reads as the others do (what cannot be read is the default, 1), and is written only once
// it differs from the default or the file holds it: the file of whoever never changes it stays.
TEST_F(SettingsStoreTest, JobsReadsLikeTheOthersAndIsWrittenOnceChanged) {
    // A count of 0, a negative number, trailing text or an empty value all fall back to 1. "auto"
    // matches in any case, and 999 is capped at 256.
    const struct {
        const char* stored;
        int jobs;
    } cases[] = {{"2", 2},
                 {"auto", kJobsAllCores},
                 {"AUTO", kJobsAllCores},
                 {"1", 1},
                 {"0", 1},
                 {"-3", 1},
                 {"4x", 1},
                 {"", 1},
                 {"999", 256}};
    for (const auto& c : cases) {
        Store(std::string("Jobs=") + c.stored + "\n");
        EXPECT_EQ(Load().Jobs, c.jobs) << c.stored;
    }
    // JobsToRun passes an explicit count through and turns kJobsAllCores into a count of at least
    // 1.
    EXPECT_EQ(JobsToRun(2), 2);
    EXPECT_GE(JobsToRun(kJobsAllCores), 1);

    fs::remove(file);
    TSettings view = Load();
    LoadOrSaveSettings(view, false);
    EXPECT_EQ(ReadFile(file).find("Jobs"), std::string::npos);
    view.Jobs = kJobsAllCores;
    LoadOrSaveSettings(view, false);
    EXPECT_NE(ReadFile(file).find("\nJobs=auto\n"), std::string::npos);
    // Jobs=1 is still written here, even though 1 is the default, because the file now holds the
    // key.
    view.Jobs = 1;
    LoadOrSaveSettings(view, false);
    EXPECT_NE(ReadFile(file).find("\nJobs=1\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, SavedSettingsReadBackIdentically) {
    // The folder name uses non-ASCII text plus the INI characters '[', ';' and '='. It must still
    // come back byte for byte.
    const std::string videos = root + "/Vidéos [1]; a=b";
    fs::create_directories(videos);
    TSettings saved;
    saved.OutputDir = videos;
    saved.ProfileText = "ffmpeg -i %1 -vcodec libx264 \"%1.mp4\"";
    saved.SameInput = true;
    saved.AnotherFFmpegPath = "/opt/ffmpeg 6/bin/ffmpeg";
    saved.UseDefaultFFmpeg = false;
    saved.Jobs = 4;
    LoadOrSaveSettings(saved, false);
    // This compares every field at once through TSettings' equality operator.
    EXPECT_EQ(Load(), saved);
}

// Values are read as integers and any nonzero value counts as true. Decimal, 0x and $ hex, and
// surrounding spaces are accepted. Text, "1.0", a bare "0x", or 4294967296 (2^32, out of range)
// falls back to the default: false for SameInput, true for NotUseAnotherFFmpeg.
TEST_F(SettingsStoreTest, BooleansReadAsIntegers) {
    struct Case {
        const char* stored; // nullptr: no such key
        bool sameInput;
        bool notUseAnother;
    } cases[] = {
        {"1", true, true},      {"2", true, true},     {"-1", true, true},
        {"0x1", true, true},    {"$10", true, true},   {" 7 ", true, true},
        {"0", false, false},    {"0x0", false, false}, {"word", false, true},
        {"", false, true},      {"1.0", false, true},  {"4294967296", false, true},
        {nullptr, false, true}, {"0x", false, true},
    };
    for (const auto& c : cases) {
        Store(c.stored ? std::string("SameInput=") + c.stored +
                             "\nNotUseAnotherFFmpeg=" + c.stored + "\n"
                       : std::string());
        const TSettings view = Load();
        EXPECT_EQ(view.SameInput, c.sameInput) << (c.stored ? c.stored : "(missing)");
        EXPECT_EQ(view.UseDefaultFFmpeg, c.notUseAnother) << (c.stored ? c.stored : "(missing)");
    }
}

TEST_F(SettingsStoreTest, StoredValuesAreTakenUnchecked) {
    Store("OutputDirectory=\nOutputFormat=No Such Profile\nAnotherFFmpeg=/gone/ffmpeg\n");
    const TSettings view = Load();
    // A key that is present wins over the default even when its value is empty, and stored values
    // are not checked against anything.
    EXPECT_EQ(view.OutputDir, ""); // present but empty: not the default
    EXPECT_EQ(view.ProfileText, "No Such Profile");
    EXPECT_EQ(view.AnotherFFmpegPath, "/gone/ffmpeg");
}

TEST_F(SettingsStoreTest, HandEditedFileKeepsEverythingOnSave) {
    const std::string before = "; my settings\r\n"
                               "\r\n"
                               "[Other]\r\n"
                               "Keep=me\r\n"
                               "\r\n"
                               "[options]\r\n"
                               "  outputformat =  \"MP4 - MPEG-4 Video\"\r\n"
                               "; SameInput=1\r\n"
                               "samEinput\t=\t0\r\n"
                               "\r\n";
    // Store creates the folder first, and the next line then replaces its content with the
    // hand-written text.
    Store("");
    WriteFile(file, before);
    TSettings view = Load();
    EXPECT_EQ(view.ProfileText, "MP4 - MPEG-4 Video");
    view.OutputDir = "/v/";
    view.SameInput = true;
    LoadOrSaveSettings(view, false);
    // Section and key names match in any case, and spaces or quotes around a value are dropped on
    // reading. When saving, each existing key line keeps everything up to '=' and only its value
    // changes. A commented key is ignored. Missing keys are added after the section's last key
    // with the file's CRLF endings, and other sections are kept as they were.
    EXPECT_EQ(ReadFile(file), "; my settings\r\n"
                              "\r\n"
                              "[Other]\r\n"
                              "Keep=me\r\n"
                              "\r\n"
                              "[options]\r\n"
                              "  outputformat =MP4 - MPEG-4 Video\r\n"
                              "; SameInput=1\r\n"
                              "samEinput\t=1\r\n"
                              "OutputDirectory=/v/\r\n"
                              "AnotherFFmpeg=\r\n"
                              "NotUseAnotherFFmpeg=1\r\n"
                              "\r\n");
}

TEST_F(SettingsStoreTest, UnwritableFileRaisesAndKeepsItsText) {
    const std::string before = "[Options]\nOutputFormat=AVI\nSameInput=1\n";
    Store("");
    WriteFile(file, before);
    ::chmod(file.c_str(), 0444);
    TSettings view = Load();
    EXPECT_EQ(view.ProfileText, "AVI");
    try {
        LoadOrSaveSettings(view, false);
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + file);
    }
    EXPECT_EQ(ReadFile(file), before);

    // A folder in the file's place: nothing to read, nothing written, nothing left behind.
    fs::remove(file);
    // A folder where the file should be: loading finds nothing to read and returns defaults.
    // Saving throws, and the folder check afterwards expects a single entry, so no temporary file
    // is left behind.
    fs::create_directory(file);
    EXPECT_EQ(Load().OutputDir, folder);
    EXPECT_THROW(LoadOrSaveSettings(view, false), Exception);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A value that would break the file's lines (a folder name may hold a line break) is refused,
// so it cannot add keys of its own; every other key is saved all the same.
TEST_F(SettingsStoreTest, LineBreakInAValueIsRefusedAndTheOthersAreSaved) {
    TSettings view;
    // A \n or a lone \r in a value is refused. The save throws, but it still writes every other
    // key, so the two bad keys are simply missing from the file.
    view.OutputDir = "/v/new\nline/";
    view.ProfileText = "ffmpeg -i %1\r[Options]\rSameInput=1";
    view.SameInput = false;
    view.AnotherFFmpegPath = "/opt/ffmpeg";
    view.UseDefaultFFmpeg = false;
    EXPECT_THROW(LoadOrSaveSettings(view, false), Exception);
    EXPECT_EQ(ReadFile(file), "[Options]\nSameInput=0\nAnotherFFmpeg=/opt/ffmpeg\n"
                              "NotUseAnotherFFmpeg=0\n");

    view.OutputDir = "/v/";
    view.ProfileText = "AVI";
    // A CRLF here is refused as well, and the file keeps the value from the earlier save.
    // OutputDirectory and OutputFormat, refused before, are now written.
    view.AnotherFFmpegPath = "/opt/ffmpeg\r\n[Options]";
    EXPECT_THROW(LoadOrSaveSettings(view, false), Exception);
    const TSettings back = Load();
    EXPECT_EQ(back.OutputDir, "/v/");
    EXPECT_EQ(back.ProfileText, "AVI");
    EXPECT_EQ(back.AnotherFFmpegPath, "/opt/ffmpeg");
    EXPECT_FALSE(back.UseDefaultFFmpeg);
}

TEST_F(SettingsStoreTest, BinaryGarbageReadsAsDefaults) {
    std::string garbage;
    // A fixed seed makes the same garbage on every run, so a failure can be repeated.
    unsigned seed = 12345;
    for (int i = 0; i < 64 * 1024; ++i) {
        seed = seed * 1103515245u + 12345u;
        garbage += static_cast<char>(seed >> 16);
    }
    Store("");
    WriteFile(file, garbage);
    TSettings view = Load();
    EXPECT_EQ(view.OutputDir, folder);
    EXPECT_EQ(view.ProfileText, "");
    EXPECT_FALSE(view.SameInput);
    EXPECT_TRUE(view.UseDefaultFFmpeg);

    view.ProfileText = "AVI";
    LoadOrSaveSettings(view, false);
    // The garbage stays as the start of the file and the saved section is appended after it, so it
    // reads back.
    EXPECT_EQ(ReadFile(file).substr(0, garbage.size()), garbage);
    EXPECT_EQ(Load().ProfileText, "AVI");
}

TEST_F(SettingsStoreTest, FallsBackToTheProgramFolder) {
    // A plain file at the config root keeps the settings folder from being made, so the program's
    // own folder is used instead.
    WriteFile(root + "/config", "a file where the folder should be");
    EXPECT_EQ(SettingsFolder(), platform::ProgramDir());
    EXPECT_EQ(Load().OutputDir, platform::ProgramDir());
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // ProgramDir is the folder of /proc/self/exe, ending in a slash.
    EXPECT_EQ(platform::ProgramDir(), self.substr(0, self.rfind('/') + 1));
}

// XDG_CONFIG_HOME is used only when it is an absolute path, and a trailing slash is added. Unset,
// empty or relative values fall back to HOME/.config/.
TEST_F(SettingsStoreTest, AppDataFolder) {
    const char* oldHome = std::getenv("HOME");
    // Copied here because a later setenv may invalidate the pointer getenv returned.
    const std::string savedHome = oldHome ? oldHome : "";
    const std::string home = root + "/home";
    ::setenv("HOME", home.c_str(), 1);
    struct Case {
        const char* xdg; // nullptr: unset
        std::string expected;
    } cases[] = {
        {"/x/conf", "/x/conf/"},
        {"/x/conf/", "/x/conf/"},
        {nullptr, home + "/.config/"},
        {"", home + "/.config/"},
        {"relative/conf", home + "/.config/"},
    };
    for (const auto& c : cases) {
        if (c.xdg)
            ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(GetAppDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

// Killing the program at any moment of a save leaves a whole settings file: each key holds
// either its old or its new value.
TEST_F(SettingsStoreTest, KilledSaveLeavesAWholeFile) {
    // Values of 512 KiB make each save take long enough for a kill to land while it is still
    // writing.
    TSettings versions[2];
    for (int i = 0; i < 2; ++i) {
        versions[i].OutputDir = "/v" + std::to_string(i) + "/";
        versions[i].ProfileText = std::string(512 * 1024, static_cast<char>('a' + i));
        versions[i].SameInput = i == 1;
        versions[i].AnotherFFmpegPath = std::string(512 * 1024, static_cast<char>('p' + i));
        versions[i].UseDefaultFFmpeg = i == 0;
    }
    LoadOrSaveSettings(versions[0], false);
    // Values are compared on their first 2047 characters only, enough to tell which version a line
    // came from.
    const std::map<std::string, std::vector<std::string>> allowed = {
        {"OutputDirectory", {"/v0/", "/v1/"}},
        {"OutputFormat",
         {versions[0].ProfileText.substr(0, 2047), versions[1].ProfileText.substr(0, 2047)}},
        {"SameInput", {"0", "1"}},
        {"AnotherFFmpeg",
         {versions[0].AnotherFFmpegPath.substr(0, 2047),
          versions[1].AnotherFFmpegPath.substr(0, 2047)}},
        {"NotUseAnotherFFmpeg", {"0", "1"}},
    };

    // The delay grows by 7 ms each round (2, 9, 16 up to 37 ms), so the kill lands at different
    // points of a save.
    for (int round = 0; round < 6; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves the two versions in turn forever. SIGKILL ends it without any
            // cleanup.
            for (int i = 0;; ++i)
                LoadOrSaveSettings(versions[i % 2], false);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + 7 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const std::string text = ReadFile(file);
        ASSERT_FALSE(text.empty());
        // An rfind starting at position 0 checks only for the prefix. The next line skips its 10
        // characters.
        EXPECT_EQ(text.rfind("[Options]\n", 0), 0u);
        std::istringstream lines(text.substr(10));
        std::string line;
        int keys = 0;
        while (std::getline(lines, line)) {
            const auto equals = line.find('=');
            ASSERT_NE(equals, std::string::npos) << "round " << round;
            // at() throws on a key that is not allowed, which fails the test.
            const auto& values = allowed.at(line.substr(0, equals));
            const std::string value = line.substr(equals + 1, 2047);
            EXPECT_TRUE(value == values[0] || value == values[1]) << line.substr(0, 40);
            ++keys;
        }
        // There must be exactly five keys. Jobs is not among them, since neither version changes
        // it.
        EXPECT_EQ(keys, 5) << "round " << round;
    }
    // Whatever the kills left behind, the next save and load work.
    LoadOrSaveSettings(versions[1], false);
    EXPECT_EQ(Load().OutputDir, "/v1/");
}

} // namespace
