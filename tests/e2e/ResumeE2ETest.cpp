// A batch outlives the end of its program: kestrine-cli and the main window (window_runner) are
// killed outright at moments chosen at random over a batch of several files and take it up
// again until it is done; every input is then converted exactly once (an output, once finished,
// is never made again nor touched), and no partial output and no record is left. The end of the
// session (SIGTERM) leaves the batch to be offered at the next start; Ctrl+C (the user's Stop)
// leaves nothing. The moments come from a fixed seed, printed with every failure
// (KESTRINE_KILL_SEED=N repeats a run with another).

#include "E2eSupport.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* kMp3 = "MP3 - MPEG Layer-3 Audio";

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A finished output as it was seen: the file it is and its bytes.
struct Seen {
    ino_t inode = 0;
    std::string bytes;
    bool operator==(const Seen&) const = default;
};

// The finished outputs in folder; every hidden name (a partial output) apart.
std::map<std::string, Seen> Finished(const fs::path& folder, std::vector<std::string>* hidden) {
    std::map<std::string, Seen> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".")) {
            if (hidden)
                hidden->push_back(name);
            continue;
        }
        if (!name.ends_with(".mp3"))
            continue; // the fake's own notes
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        found[name] = {info.st_ino, Read(entry.path())};
    }
    return found;
}

pid_t Spawn(const std::vector<std::string>& argv, const fs::path& out) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Waits for pid up to ms; its exit status, or nothing when it still runs.
std::optional<int> WaitFor(pid_t pid, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

int Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Waits until no process holds a lock on a record in folder (5 s at most).
void WaitUnlocked(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; ++it) {
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        for (int i = 0; i < 500 && ::flock(fd, LOCK_EX | LOCK_NB) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(fd);
    }
}

std::uint32_t Seed() {
    const char* given = std::getenv("KESTRINE_KILL_SEED");
    return given != nullptr ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10))
                            : 20261213u;
}

class ResumeE2E : public ::testing::Test {
protected:
    void SetUp() override {
        dir = e2e::ScratchDir();
        fs::create_directories(dir / "out");
        setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Records(bool cli) const {
        return dir / "state" / "Tallowmere" / "Kestrine" / "batches" /
               (cli ? "kestrine-cli" : "kestrine");
    }
    // The records in place; a half-made one (a kill before its rename) is no record yet.
    std::size_t RecordCount(bool cli) const {
        std::error_code error;
        std::size_t count = 0;
        for (fs::directory_iterator it(Records(cli), error), end; !error && it != end; ++it)
            count += it->path().filename().string().starts_with(".") ? 0 : 1;
        return count;
    }
    std::vector<std::string> FakeInputs(int count, const std::string& mode) {
        std::vector<std::string> files;
        for (int i = 0; i < count; ++i) {
            const fs::path path = dir / ("clip" + std::to_string(i) + ".avi");
            std::ofstream(path) << mode << '\n';
            files.push_back(path.string());
        }
        return files;
    }
    std::vector<std::string> CliStart(const std::vector<std::string>& files,
                                      const std::string& ffmpeg) const {
        std::vector<std::string> argv = {KESTRINE_CLI,  "--profile",   kMp3, "--output-dir",
                                         (dir / "out"), "--overwrite", "no"};
        if (!ffmpeg.empty()) {
            argv.push_back("--ffmpeg");
            argv.push_back(ffmpeg);
        }
        argv.insert(argv.end(), files.begin(), files.end());
        return argv;
    }
    std::vector<std::string> WindowStart(const std::vector<std::string>& files) const {
        std::vector<std::string> argv = {WINDOW_RUNNER, FAKE_FFMPEG, (dir / "out")};
        argv.insert(argv.end(), files.begin(), files.end());
        return argv;
    }

    // Kills the program at moments random moments (up to maxMs after each start) while it
    // converts files; after each kill it is started again, taking the batch up, until the
    // batch is done; then the batch goes again from the start into an empty folder, until every
    // moment is spent.
    void KillAtRandom(const std::vector<std::string>& start, const std::vector<std::string>& resume,
                      std::size_t files, bool cli, int moments, int maxMs) {
        const std::uint32_t seed = Seed();
        SCOPED_TRACE("KESTRINE_KILL_SEED=" + std::to_string(seed));
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> moment(0, maxMs);
        int kills = 0;
        while (kills < moments) {
            fs::remove_all(dir / "out");
            fs::create_directories(dir / "out");
            std::map<std::string, Seen> finished;
            bool begun = false;
            int status = -1;
            for (int run = 0; run < 200; ++run) {
                SCOPED_TRACE("kill " + std::to_string(kills) + ", run " + std::to_string(run));
                const fs::path log = dir / "run.log";
                fs::remove(log);
                const pid_t pid = Spawn(begun ? resume : start, log);
                ASSERT_GT(pid, 0);
                const std::optional<int> ended =
                    kills < moments ? WaitFor(pid, moment(random)) : WaitFor(pid, 60000);
                if (!ended) {
                    ::kill(pid, SIGKILL);
                    Reap(pid);
                    ++kills;
                    // The lock goes with the last holder of the record: a child caught between
                    // its start and its exec holds it a moment longer, until it dies with us.
                    WaitUnlocked(Records(cli));
                }
                // No output finished before is made again or touched.
                const std::map<std::string, Seen> now = Finished(dir / "out", nullptr);
                for (const auto& [name, seen] : finished) {
                    const auto it = now.find(name);
                    ASSERT_NE(it, now.end()) << name << " went";
                    EXPECT_TRUE(it->second == seen) << name << " was made again";
                }
                finished = now;
                // A batch killed before it had its record never began: it is started again.
                begun = begun || RecordCount(cli) > 0;
                if (ended) {
                    status = *ended;
                    EXPECT_EQ(RecordCount(cli), 0u) << "ended, its record left: " << Read(log);
                    if (begun || now.size() == files)
                        break;
                    ADD_FAILURE() << "ended without converting: " << Read(log);
                    return;
                }
                if (!begun && now.size() == files)
                    break; // killed after the batch had ended
            }
            std::vector<std::string> hidden;
            EXPECT_EQ(Finished(dir / "out", &hidden).size(), files);
            EXPECT_EQ(hidden, std::vector<std::string>{});
            std::error_code error;
            EXPECT_TRUE(!fs::exists(Records(cli)) || fs::is_empty(Records(cli), error))
                << "a record, or a half-made one, is left";
            EXPECT_TRUE(status == -1 || status == 0) << status << Read(dir / "run.log");
            if (::testing::Test::HasFailure())
                return;
        }
    }

    fs::path dir;
};

} // namespace

TEST_F(ResumeE2E, TheCliKilledAtRandomConvertsEachFileOnce) {
    const std::vector<std::string> files = FakeInputs(6, "progress 15");
    KillAtRandom(CliStart(files, FAKE_FFMPEG), {KESTRINE_CLI, "--resume", "--overwrite", "no"},
                 files.size(), true, 20, 250);
}

TEST_F(ResumeE2E, TheMainWindowKilledAtRandomConvertsEachFileOnce) {
    const std::vector<std::string> files = FakeInputs(5, "progress 15");
    KillAtRandom(WindowStart(files), WindowStart({}), files.size(), false, 20, 700);
}

// The real FFmpeg, on clips of a fraction of a second, at a few moments.
TEST_F(ResumeE2E, TheCliKilledAtRandomWithTheRealFFmpegConvertsEachFileOnce) {
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i) {
        const fs::path clip = dir / ("tone" + std::to_string(i) + ".wav");
        ASSERT_EQ(e2e::Run({"ffmpeg", "-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                            "sine=frequency=" + std::to_string(300 + 100 * i) + ":duration=0.5",
                            clip.string()}),
                  0);
        files.push_back(clip.string());
    }
    KillAtRandom(CliStart(files, ""), {KESTRINE_CLI, "--resume", "--overwrite", "no"}, files.size(),
                 true, 3, 400);
    for (const std::string& file : files) {
        const fs::path output = dir / "out" / (fs::path(file).stem().string() + ".mp3");
        EXPECT_GT(e2e::ProbeFile(output).duration, 0.4) << output;
    }
}

// The end of the session (SIGTERM) leaves the batch, offered at the next start of either program
// (each its own) and converted from where it stood; Ctrl+C, the user's Stop, leaves nothing.
TEST_F(ResumeE2E, TheSessionsEndLeavesTheBatchToBeOfferedAndAStopLeavesNone) {
    for (const bool cli : {true, false}) {
        SCOPED_TRACE(cli ? "kestrine-cli" : "main window");
        std::vector<std::string> files = FakeInputs(3, "progress");
        std::ofstream(files[1]) << "hang\n";
        const std::vector<std::string> start =
            cli ? CliStart(files, FAKE_FFMPEG) : WindowStart(files);
        for (const int signal : {SIGINT, SIGTERM}) {
            fs::remove_all(dir / "out");
            fs::create_directories(dir / "out");
            const pid_t pid = Spawn(start, dir / "run.log");
            ASSERT_GT(pid, 0);
            for (int i = 0; i < 3000 && !fs::exists(dir / "out" / "clip1.mp3.pid"); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_TRUE(fs::exists(dir / "out" / "clip1.mp3.pid"));
            fs::remove(dir / "out" / "clip1.mp3.pid");
            ::kill(pid, signal);
            EXPECT_EQ(Reap(pid), cli ? 128 + signal : 0);
            EXPECT_EQ(RecordCount(cli), signal == SIGINT ? 0u : 1u) << signal;
        }
        // Each program offers only its own.
        EXPECT_EQ(RecordCount(!cli), 0u);
        std::ofstream(files[1]) << "progress\n";
        const e2e::Ran taken = cli ? e2e::Capture({KESTRINE_CLI, "--resume", "--overwrite", "yes"})
                                   : e2e::Capture(WindowStart({}));
        EXPECT_EQ(taken.status, 0) << taken.out << taken.err;
        if (!cli) {
            EXPECT_NE(taken.out.find("box: 2 files of a batch that was interrupted on "),
                      std::string::npos)
                << taken.out;
        }
        EXPECT_EQ(Finished(dir / "out", nullptr).size(), 3u);
        EXPECT_EQ(RecordCount(cli), 0u);
    }
    // kestrine-cli says at its start that a batch of its own waits, and how to take it up.
    fs::remove_all(dir / "out");
    fs::create_directories(dir / "out");
    std::vector<std::string> files = FakeInputs(2, "hang");
    const pid_t pid = Spawn(CliStart(files, FAKE_FFMPEG), dir / "run.log");
    for (int i = 0; i < 3000 && !fs::exists(dir / "out" / "clip0.mp3.pid"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(pid, SIGHUP);
    EXPECT_EQ(Reap(pid), 128 + SIGHUP);
    const e2e::Ran told = e2e::Capture(CliStart(FakeInputs(1, "progress"), FAKE_FFMPEG));
    EXPECT_NE(told.err.find("kestrine-cli: 2 files of a batch that was interrupted on "),
              std::string::npos)
        << told.err;
    EXPECT_NE(told.err.find(" were not converted; \"kestrine-cli --resume\" converts them.\n"),
              std::string::npos)
        << told.err;
    EXPECT_EQ(RecordCount(true), 1u) << "told, and forgotten";

    // A state folder that cannot be made: the batch runs all the same, and says what it lacks.
    fs::remove(dir / "out" / "clip0.mp3");
    std::ofstream(dir / "not a folder") << "";
    setenv("XDG_STATE_HOME", (dir / "not a folder").c_str(), 1);
    const e2e::Ran unrecorded = e2e::Capture(CliStart(FakeInputs(1, "progress"), FAKE_FFMPEG));
    EXPECT_EQ(unrecorded.status, 0) << unrecorded.err;
    EXPECT_NE(
        unrecorded.err.find("kestrine-cli: The batch could not be recorded (Not a directory); "
                            "after a crash it cannot be taken up.\n"),
        std::string::npos)
        << unrecorded.err;
}
