// kestrine-cli (KESTRINE_CLI) against bad inputs and faults, with the system FFmpeg and the fake
// one (FAKE_FFMPEG): each case ends in a clear message or a named failed file, the other files
// of the batch are converted, no FFmpeg is left running and no file that was there is lost.

#include "../support/TestFiles.h"
#include "E2eSupport.h"
#include "Faults.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

namespace fs = std::filesystem;

namespace {

const std::string kCli = KESTRINE_CLI;
const std::string kFake = FAKE_FFMPEG;
const std::string kMp3 = "MP3 - MPEG Layer-3 Audio";

struct CliRun {
    pid_t pid = 0;
    fs::path out;
    fs::path err;
};

struct CliResult {
    int exitCode = -1; // -1 when it did not exit normally
    int signal = 0;
    std::string out;
    std::string err;
};

// Starts kestrine-cli with args, its standard input empty and its output and error into files
// of dir. cwd: the folder it runs in (ours when empty); prefix: a program that runs it (prlimit).
CliRun StartCli(const fs::path& dir, const std::vector<std::string>& args, const fs::path& cwd = {},
                const std::vector<std::string>& prefix = {}) {
    CliRun run;
    run.out = dir / "cli.out";
    run.err = dir / "cli.err";
    std::vector<std::string> argv = prefix;
    argv.push_back(kCli);
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, run.err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!cwd.empty())
        posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    const int error =
        posix_spawnp(&run.pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(error, 0) << argv[0];
    if (error != 0)
        run.pid = 0;
    return run;
}

CliResult WaitCli(const CliRun& run) {
    CliResult result;
    int status = 0;
    if (run.pid > 0 && waitpid(run.pid, &status, 0) == run.pid) {
        if (WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            result.signal = WTERMSIG(status);
    }
    result.out = faults::ReadBytes(run.out);
    result.err = faults::ReadBytes(run.err);
    return result;
}

CliResult RunCli(const fs::path& dir, const std::vector<std::string>& args,
                 const fs::path& cwd = {}, const std::vector<std::string>& prefix = {}) {
    return WaitCli(StartCli(dir, args, cwd, prefix));
}

// The last line kestrine-cli printed on standard output.
std::string LastLine(const std::string& text) {
    const std::string trimmed = e2e::Trimmed(text);
    const std::size_t newline = trimmed.rfind('\n');
    return newline == std::string::npos ? trimmed : trimmed.substr(newline + 1);
}

// The pid that the hanging fake writes once it runs, read when its whole line is there; 0 when
// it never came.
pid_t HangingChild(const fs::path& pidFile) {
    for (int i = 0; i < 6000; ++i) {
        const std::string text = faults::ReadBytes(pidFile);
        if (!text.empty() && text.back() == '\n')
            return static_cast<pid_t>(std::stol(text));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

using testsupport::Names;

class CliFaults : public ::testing::Test {
protected:
    void SetUp() override {
        faults::AdoptOrphans();
        dir = e2e::ScratchDir();
        fs::create_directories(dir / "in");
        fs::create_directories(dir / "out");
    }
    void TearDown() override {
        EXPECT_EQ(faults::LeftoverChildren(), std::vector<std::string>{});
        fs::remove_all(dir);
    }

    fs::path dir;
};

} // namespace

// A 0-byte file and a file of random bytes are named as failed between two files that convert;
// neither input changes.
TEST_F(CliFaults, InputsFFmpegCannotReadFailByNameAndTheRestConverts) {
    e2e::MakeClip(dir / "in" / "a.avi", "1");
    fs::copy_file(dir / "in" / "a.avi", dir / "in" / "b.avi");
    faults::WriteBytes(dir / "in" / "empty.avi", "");
    const std::string noise = faults::RandomBytes(64 * 1024, 7);
    faults::WriteBytes(dir / "in" / "noise.avi", noise);

    const CliResult r =
        RunCli(dir, {"--profile", kMp3, "--output-dir", (dir / "out").string(),
                     (dir / "in" / "a.avi").string(), (dir / "in" / "empty.avi").string(),
                     (dir / "in" / "noise.avi").string(), (dir / "in" / "b.avi").string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(LastLine(r.out), "empty.avi, noise.avi, file conversion failed.");
    EXPECT_NE(r.err.find("kestrine-cli: empty.avi: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("kestrine-cli: noise.avi: It is not a media file FFmpeg can read, or it "
                         "is damaged.\n    FFmpeg: "),
              std::string::npos)
        << r.err;
    EXPECT_EQ(e2e::ProbeFile(dir / "out" / "a.mp3").streams, "mp3,audio");
    EXPECT_EQ(e2e::ProbeFile(dir / "out" / "b.mp3").streams, "mp3,audio");
    EXPECT_EQ(fs::file_size(dir / "in" / "empty.avi"), 0u);
    EXPECT_EQ(faults::ReadBytes(dir / "in" / "noise.avi"), noise);
}

// A file that is not there among the inputs fails by name with its reason, as in the main window,
// and the rest converts, a folder with the files under it.
TEST_F(CliFaults, MissingFileAmongTheInputsFailsByNameAndTheRestConverts) {
    faults::WriteBytes(dir / "in" / "a.avi", "progress\n");
    // A folder is taken with the media under it, in its place under the output folder.
    fs::create_directories(dir / "in" / "folder.avi");
    faults::WriteBytes(dir / "in" / "folder.avi" / "inside.wav", "progress\n");
    const CliResult r =
        RunCli(dir, {"--profile", kMp3, "--output-dir", (dir / "out").string(), "--ffmpeg", kFake,
                     (dir / "in" / "missing.avi").string(), (dir / "in" / "folder.avi").string(),
                     (dir / "in" / "a.avi").string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(LastLine(r.out), "missing.avi, file conversion failed.");
    EXPECT_NE(r.err.find("kestrine-cli: missing.avi: The file does not exist.\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Names(dir / "out"), (std::vector<std::string>{"a.mp3", "folder.avi"}));
    EXPECT_TRUE(fs::is_regular_file(dir / "out" / "folder.avi" / "inside.mp3"));
}

// Names that a shell or FFmpeg could misread: blanks, quotes, a line break, a leading "-" (here
// given relative, after "--"), a colon that looks like a protocol, shell characters and bytes
// that are not UTF-8. Each converts under its own name.
TEST_F(CliFaults, AwkwardFileNamesConvert) {
    e2e::MakeClip(dir / "clip.avi", "1");
    const std::vector<std::string> stems = {
        "two  blanks", "quote's \"double\"",  "new\nline",        "-dash",
        "colon:name",  "shell $(x) `y` ;|&*", "caf\xE9 \xFF\xFE",
    };
    std::vector<std::string> args = {"--profile", kMp3, "--output-dir", "../out", "--"};
    for (const std::string& stem : stems) {
        fs::copy_file(dir / "clip.avi", dir / "in" / (stem + ".avi"));
        args.push_back(stem + ".avi");
    }
    const CliResult r = RunCli(dir, args, dir / "in");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const std::string& stem : stems) {
        SCOPED_TRACE(stem);
        EXPECT_EQ(e2e::ProbeFile(dir / "out" / (stem + ".mp3")).streams, "mp3,audio");
        EXPECT_TRUE(fs::exists(dir / "in" / (stem + ".avi")));
    }
    EXPECT_EQ(Names(dir / "out").size(), stems.size());
}

// Outputs beside their inputs, the first input in a folder where no file can be made: that
// file fails with FFmpeg's reason, the folder is left as it was, the second file converts.
TEST_F(CliFaults, ReadOnlyOutputFolderFailsItsFileAndTheRestConverts) {
    fs::create_directories(dir / "locked");
    e2e::MakeClip(dir / "locked" / "a.avi", "1");
    fs::copy_file(dir / "locked" / "a.avi", dir / "in" / "b.avi");
    faults::WriteBytes(dir / "locked" / "notes.txt", "keep me");
    {
        faults::ReadOnlyFolder locked(dir / "locked");
        if (!locked.Ready())
            GTEST_SKIP() << "no way here to make a folder read-only for this user";
        const CliResult r =
            RunCli(dir, {"--profile", kMp3, "--same-as-input", (dir / "locked" / "a.avi").string(),
                         (dir / "in" / "b.avi").string()});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(LastLine(r.out), "a.avi, file conversion failed.");
        EXPECT_NE(r.err.find("a.avi: The output folder cannot be written."), std::string::npos)
            << r.err;
        EXPECT_TRUE(r.err.find("Operation not permitted") != std::string::npos ||
                    r.err.find("Permission denied") != std::string::npos)
            << r.err;
        EXPECT_EQ(Names(dir / "locked"), (std::vector<std::string>{"a.avi", "notes.txt"}));
        EXPECT_EQ(faults::ReadBytes(dir / "locked" / "notes.txt"), "keep me");
    }
    EXPECT_EQ(e2e::ProbeFile(dir / "in" / "b.mp3").streams, "mp3,audio");
}

// A full disk, played by a file size limit on kestrine-cli and so on its FFmpeg: the output
// that does not fit fails by name (FFmpeg ends by SIGXFSZ) and leaves no file, the small one
// after it converts.
TEST_F(CliFaults, FullDiskFailsTheFileThatDoesNotFit) {
    constexpr int kLimit = 128 * 1024;
    e2e::MakeClip(dir / "in" / "long.avi", "20"); // about 320 kB of MP3
    e2e::MakeClip(dir / "in" / "short.avi", "1");
    const CliResult r =
        RunCli(dir,
               {"--profile", kMp3, "--output-dir", (dir / "out").string(),
                (dir / "in" / "long.avi").string(), (dir / "in" / "short.avi").string()},
               {}, {"prlimit", "--fsize=" + std::to_string(kLimit)});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(LastLine(r.out), "long.avi, file conversion failed.");
    EXPECT_NE(r.err.find("long.avi: The output reached the file size limit (as on a full disk)."
                         "\n    FFmpeg was ended by SIGXFSZ."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Names(dir / "out"), std::vector<std::string>{"short.mp3"});
    EXPECT_EQ(e2e::ProbeFile(dir / "out" / "short.mp3").streams, "mp3,audio");
}

// FFmpeg killed from outside half-way, and one that dies of a signal of its own: both fail by
// name with the signal, and the file after them converts.
TEST_F(CliFaults, FFmpegKilledHalfWayFailsThatFileOnly) {
    faults::WriteBytes(dir / "in" / "killed.avi", "hang\n");
    faults::WriteBytes(dir / "in" / "crashed.avi", "crash\n");
    faults::WriteBytes(dir / "in" / "fine.avi", "progress\n");
    const CliRun run =
        StartCli(dir, {"--profile", kMp3, "--output-dir", (dir / "out").string(), "--ffmpeg", kFake,
                       (dir / "in" / "killed.avi").string(), (dir / "in" / "crashed.avi").string(),
                       (dir / "in" / "fine.avi").string()});
    const pid_t child = HangingChild(dir / "out" / "killed.mp3.pid");
    ASSERT_GT(child, 0);
    EXPECT_EQ(kill(child, SIGKILL), 0);

    const CliResult r = WaitCli(run);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(LastLine(r.out), "killed.avi, crashed.avi, file conversion failed.");
    EXPECT_NE(r.err.find("killed.avi: FFmpeg was ended by SIGKILL."), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("crashed.avi: FFmpeg was ended by SIGSEGV."), std::string::npos) << r.err;
    EXPECT_EQ(Names(dir / "out"), (std::vector<std::string>{"fine.mp3", "killed.mp3.pid"}));
}

// The chosen FFmpeg passes the check before the batch and is gone when the second file starts:
// that file is named with the start error, the first one (killed meanwhile) as failed.
TEST_F(CliFaults, ChosenFFmpegDeletedBeforeAStartNamesTheFile) {
    const fs::path ffmpeg = dir / "ffmpeg";
    fs::copy_file(kFake, ffmpeg);
    faults::WriteBytes(dir / "in" / "first.avi", "hang\n");
    faults::WriteBytes(dir / "in" / "second.avi", "progress\n");
    const CliRun run =
        StartCli(dir, {"--profile", kMp3, "--output-dir", (dir / "out").string(), "--ffmpeg",
                       ffmpeg.string(), (dir / "in" / "first.avi").string(),
                       (dir / "in" / "second.avi").string()});
    const pid_t child = HangingChild(dir / "out" / "first.mp3.pid");
    ASSERT_GT(child, 0);
    fs::remove(ffmpeg);
    kill(child, SIGKILL);

    const CliResult r = WaitCli(run);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(LastLine(r.out), "first.avi, second.avi, file conversion failed.");
    EXPECT_NE(r.err.find("second.avi: Error while creating convert process!2"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("second.avi: Not converted: FFmpeg could not be started."),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir / "out" / "second.mp3"));
}

namespace {

// Running children of parent whose command line holds part, as pids.
std::vector<pid_t> ChildrenRunning(pid_t parent, const std::string& part) {
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string text;
        std::getline(std::ifstream(entry.path() / "stat"), text);
        const std::size_t close = text.rfind(')');
        if (close == std::string::npos)
            continue;
        long ppid = 0;
        char state = '?';
        if (std::sscanf(text.c_str() + close + 1, " %c %ld", &state, &ppid) != 2 ||
            ppid != parent || state == 'Z')
            continue;
        std::string cmdline;
        std::getline(std::ifstream(entry.path() / "cmdline"), cmdline, '\n');
        if (cmdline.find(part) != std::string::npos)
            found.push_back(static_cast<pid_t>(std::stol(pid)));
    }
    return found;
}

// Reaps what ended among our children (orphans adopted as subreaper) until none is left, at
// most limit; the children still there then.
std::vector<std::string> ReapUntilNoneLeft(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        const std::vector<std::string> left = faults::LeftoverChildren();
        if (left.empty() || std::chrono::steady_clock::now() > end)
            return left;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

// The desktop program ended in the middle of a conversion by the real FFmpeg, politely
// (SIGTERM, as at the end of a session) or outright (SIGKILL): its FFmpeg ends with it. On
// SIGTERM it stops the batch, saves its settings, quits normally and leaves no file but the
// batch's record, for the next start; on SIGKILL at most its hidden partial file stays, which
// never passes for a result.
TEST_F(CliFaults, EndingTheDesktopProgramEndsItsFFmpeg) {
    // A named pipe that nobody writes: FFmpeg waits on it for as long as it runs.
    ASSERT_EQ(mkfifo((dir / "in" / "slow.avi").c_str(), 0644), 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        const fs::path config = dir / ("config" + std::to_string(signal));
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        const fs::path state = dir / ("state" + std::to_string(signal));
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        pid_t runner = 0;
        std::vector<std::string> argv = {WINDOW_RUNNER, "", (dir / "out").string(),
                                         (dir / "in" / "slow.avi").string()};
        std::vector<char*> pointers;
        for (std::string& arg : argv)
            pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (dir / "runner.out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dir / "runner.err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_EQ(posix_spawn(&runner, pointers[0], &actions, nullptr, pointers.data(), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        // Whatever goes wrong below, the program does not outlive the test.
        const std::unique_ptr<pid_t, void (*)(pid_t*)> guard(&runner, [](pid_t* pid) {
            if (*pid > 0 && kill(*pid, SIGKILL) == 0)
                waitpid(*pid, nullptr, 0);
        });

        std::vector<pid_t> ffmpeg;
        for (int i = 0; i < 6000 && ffmpeg.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The conversion, not a capability probe: it writes our partial file.
            ffmpeg = ChildrenRunning(runner, ".slow.mp3.kestrine-");
        }
        ASSERT_EQ(ffmpeg.size(), 1u) << "FFmpeg never started";
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(kill(runner, signal), 0);

        int status = 0;
        ASSERT_EQ(waitpid(runner, &status, 0), runner);
        runner = 0; // reaped: nothing for the guard to do
        EXPECT_EQ(ReapUntilNoneLeft(std::chrono::seconds(3)), std::vector<std::string>{});
        if (signal == SIGTERM) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << status << faults::ReadBytes(dir / "runner.err");
            EXPECT_EQ(faults::ReadBytes(dir / "runner.out"), "quit\n");
            EXPECT_TRUE(fs::exists(config / "Tallowmere" / "Kestrine" / "settings.ini"));
            EXPECT_EQ(Names(dir / "out"), std::vector<std::string>{});
            EXPECT_EQ(Names(state / "Tallowmere" / "Kestrine" / "batches" / "kestrine").size(), 1u);
        } else {
            for (const std::string& name : Names(dir / "out"))
                EXPECT_EQ(name.rfind(".slow.mp3.kestrine-", 0), 0u) << name;
            fs::remove_all(dir / "out");
            fs::create_directories(dir / "out");
        }
    }
}

// Through an audio profile, a video without sound fails with a reason that says so.
TEST_F(CliFaults, SilentVideoThroughAnAudioProfileSaysItHasNoSound) {
    ASSERT_EQ(e2e::Run({"ffmpeg", "-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                        "testsrc=duration=1:size=160x120:rate=10", "-c:v", "mpeg4",
                        (dir / "in" / "silent.avi").string()}),
              0);
    const CliResult r = RunCli(dir, {"--profile", kMp3, "--output-dir", (dir / "out").string(),
                                     (dir / "in" / "silent.avi").string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(LastLine(r.out), "silent.avi, file conversion failed.");
    EXPECT_NE(r.err.find("kestrine-cli: silent.avi: The file has no sound.\n    FFmpeg: "),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Names(dir / "out"), std::vector<std::string>{});
}

// An existing output that "--overwrite yes" was to replace keeps its bytes when the new
// conversion fails; a link planted at an output's name is replaced by the output, and what it
// points to is left alone; Ctrl+C half-way leaves no output file.
TEST_F(CliFaults, OutputsAreOnlyEverFinishedConversions) {
    faults::WriteBytes(dir / "in" / "bad.avi", faults::RandomBytes(4096, 3));
    faults::WriteBytes(dir / "out" / "bad.mp3", "older output");
    e2e::MakeClip(dir / "in" / "good.avi", "1");
    faults::WriteBytes(dir / "target", "not to be written through");
    fs::create_symlink(dir / "target", dir / "out" / "good.mp3");
    const CliResult r =
        RunCli(dir, {"--profile", kMp3, "--output-dir", (dir / "out").string(), "--overwrite",
                     "yes", (dir / "in" / "bad.avi").string(), (dir / "in" / "good.avi").string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(LastLine(r.out), "bad.avi, file conversion failed.");
    EXPECT_EQ(faults::ReadBytes(dir / "out" / "bad.mp3"), "older output");
    EXPECT_FALSE(fs::is_symlink(dir / "out" / "good.mp3"));
    EXPECT_EQ(e2e::ProbeFile(dir / "out" / "good.mp3").streams, "mp3,audio");
    EXPECT_EQ(faults::ReadBytes(dir / "target"), "not to be written through");
    EXPECT_EQ(Names(dir / "out"), (std::vector<std::string>{"bad.mp3", "good.mp3"}));

    // Ctrl+C while the (fake) FFmpeg is half-way.
    faults::WriteBytes(dir / "in" / "long.avi", "hang\n");
    const CliRun run = StartCli(dir, {"--profile", kMp3, "--output-dir", (dir / "out").string(),
                                      "--ffmpeg", kFake, (dir / "in" / "long.avi").string()});
    ASSERT_GT(HangingChild(dir / "out" / "long.mp3.pid"), 0);
    EXPECT_EQ(kill(run.pid, SIGINT), 0);
    const CliResult stopped = WaitCli(run);
    EXPECT_EQ(stopped.exitCode, 130) << stopped.err;
    EXPECT_EQ(Names(dir / "out"),
              (std::vector<std::string>{"bad.mp3", "good.mp3", "long.mp3.pid"}));
}
