// The engine against the fake ffmpeg (FAKE_FFMPEG): what FFmpeg prints becomes notices, how it
// ends becomes the completion, and stopping or destroying the engine at any moment leaves no
// child and no thread behind.

#include "engine/ConvertProcess.h"
#include "base/Exception.h"
#include "engine/PartialOutput.h"
#include "platform/FileInUse.h"
#include "tests/support/ConvertProcessPeer.h"
#include "tests/support/TestFiles.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using kestrine::TConvertInfoEvent;
using kestrine::TConvertJob;
using kestrine::TConvertProcess;
using kestrine::TConvertProcessTestPeer;
using kestrine::TProcessInfo;

namespace {

constexpr int kPatience = 60000; // ms; only a hang ever reaches it

class Receiver : public QObject {
public:
    std::vector<TProcessInfo> notices;

    bool event(QEvent* e) override {
        if (e->type() != kestrine::WM_CONVERTINFO)
            return QObject::event(e);
        notices.push_back(*static_cast<TConvertInfoEvent*>(e)->TakeInfo());
        return true;
    }

    std::vector<std::int32_t> Percents() const {
        std::vector<std::int32_t> out;
        for (const auto& n : notices)
            if (!n.IsCompletion())
                out.push_back(n.Percent);
        return out;
    }
    int Completions() const {
        return static_cast<int>(
            std::count_if(notices.begin(), notices.end(),
                          [](const TProcessInfo& n) { return n.IsCompletion(); }));
    }
    const TProcessInfo& Last() const { return notices.back(); }
};

using testsupport::WaitUntil;

bool ProcessGone(pid_t pid) {
    return kill(pid, 0) != 0 && errno == ESRCH;
}

using testsupport::Names;

std::vector<std::string> ReadArguments(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> args;
    std::string arg;
    while (std::getline(in, arg, '\0'))
        args.push_back(arg);
    return args;
}

// Lets events run for a while, to see that nothing more arrives.
void Settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

class ConvertProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kestrine-engine-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        NewEngine();
    }

    // A fresh engine as every test starts with, or one made with hooks of the test's own.
    void NewEngine(kestrine::TConvertHooks hooks = {}) {
        engine.reset();
        engine = std::make_unique<TConvertProcess>(std::move(hooks));
    }

    // The job of every test: the fake program, a fixed profile, the receiver.
    TConvertJob Job(const std::string& input, const std::string& output) const {
        return {.InputFile = input,
                .OutputFile = output,
                .Params = "-vn -ab 128k ",
                .FFmpegPath = ffmpegPath,
                .UseDefaultFFmpeg = useDefault,
                .NotifyWindow = const_cast<Receiver*>(&receiver),
                .Overwrite = overwrite};
    }

    void TearDown() override {
        engine.reset();
        fs::remove_all(dir);
    }

    std::string Input(const std::string& name, const std::string& mode) {
        const fs::path path = dir / name;
        std::ofstream(path) << mode << '\n';
        return path.string();
    }

    void StartFile(const std::string& input, const std::string& output) {
        lastJob = Job(input, output);
        engine->Start(lastJob);
    }

    // Converts one file of the given mode and waits for its completion.
    void Convert(const std::string& mode) {
        StartFile(Input("in.avi", mode), (dir / "out.mp3").string());
        ASSERT_TRUE(WaitUntil([&] { return receiver.Completions() > 0; }, kPatience));
        Settle();
        EXPECT_EQ(receiver.Completions(), 1);
        EXPECT_TRUE(receiver.Last().IsCompletion()) << "progress after the completion";
        ExpectIdle();
    }

    void ExpectIdle() {
        EXPECT_TRUE(engine->Idle());
        EXPECT_EQ(engine->ChildPid(), 0);
    }

    fs::path dir;
    Receiver receiver;
    std::unique_ptr<TConvertProcess> engine;
    std::string ffmpegPath = FAKE_FFMPEG;
    bool useDefault = false;
    TConvertJob lastJob;    // the job of the latest start
    bool overwrite = false; // the user agreed to write over an existing output
};

} // namespace

TEST_F(ConvertProcessTest, ProgressLinesJoinedByLoneCrsRiseToOneHundred) {
    Convert("progress");
    EXPECT_EQ(receiver.Percents(),
              (std::vector<std::int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    const TProcessInfo& done = receiver.Last();
    EXPECT_EQ(done.Elapsed, "some");
    EXPECT_EQ(done.Estimated, "");
    EXPECT_EQ(done.Status, 0);
    EXPECT_EQ(done.ExitCode, 0);
    // The child got exactly the argument list: it wrote a partial file of ours (which exists,
    // hence "-y"), renamed to the output once it had succeeded.
    const auto args = ReadArguments(dir / "out.mp3");
    ASSERT_EQ(args.size(), 8u);
    const std::string partial = fs::path(args.back()).filename().string();
    EXPECT_EQ(fs::path(args.back()).parent_path(), dir);
    EXPECT_EQ(partial.rfind(".out.mp3.kestrine-", 0), 0u) << partial;
    EXPECT_EQ(partial.size(), std::string(".out.mp3.kestrine-XXXXXX.mp3").size()) << partial;
    EXPECT_EQ(kestrine::FinalNameOfPartial(partial), "out.mp3");
    EXPECT_FALSE(fs::exists(args.back()));
    // Launch tells the same without starting anything.
    const kestrine::TLaunch launch = engine->Launch(lastJob, false, args.back());
    EXPECT_EQ(launch.Program, FAKE_FFMPEG);
    EXPECT_EQ(launch.Arguments, args);
    EXPECT_EQ(args, (std::vector<std::string>{FAKE_FFMPEG, "-y", "-i", (dir / "in.avi").string(),
                                              "-vn", "-ab", "128k", args.back()}));
    // Without a partial file the command names the output itself.
    EXPECT_EQ(engine->Launch(lastJob, false).Arguments,
              (std::vector<std::string>{FAKE_FFMPEG, "-i", (dir / "in.avi").string(), "-vn", "-ab",
                                        "128k", (dir / "out.mp3").string()}));
}

TEST_F(ConvertProcessTest, ManyProgressLinesOfOneReadPostTheFirstOnesAndTheLatest) {
    std::string chunk = "Duration: 00:01:40.00\n";
    for (int s = 1; s <= 100; ++s)
        chunk += "time=" + std::to_string(s) + ".00\r";
    // A start that runs no child (the output is the input) gives the engine its receiver.
    const std::string input = Input("in.avi", "progress");
    engine->Start(Job(input, input));
    TConvertProcessTestPeer::Parse(*engine, chunk);
    Settle();
    std::vector<std::int32_t> expected;
    for (int p = 1; p <= 15; ++p)
        expected.push_back(p);
    expected.push_back(100);
    EXPECT_EQ(receiver.Percents(), expected);
}

TEST_F(ConvertProcessTest, OutputQuirksOfFFmpeg) {
    const struct {
        const char* mode;
        std::vector<std::int32_t> percents;
    } cases[] = {
        // The two parts of the split line are read apart and scanned as one line.
        {"split", {50, 100}},
        // What follows a NUL byte in a read is not scanned.
        {"nul", {50}},
    };
    for (const auto& c : cases) {
        receiver.notices.clear();
        fs::remove(dir / "out.mp3");
        Convert(c.mode);
        EXPECT_EQ(receiver.Percents(), c.percents) << c.mode;
        EXPECT_EQ(receiver.Last().Elapsed, "some") << c.mode;
    }
}

TEST_F(ConvertProcessTest, FloodOnBothPipesIsReadWholeWithoutDeadlock) {
    std::size_t mismatches[3] = {0, 0, 0};
    std::string stderrHead;
    std::size_t floodAt[3] = {0, 0, 0}; // position within the flood pattern
    bool inFlood[3] = {false, true, false};
    NewEngine({.OutputObserver = [&](int stream, std::string_view chunk) {
        for (char c : chunk) {
            if (!inFlood[stream]) {
                // Standard error starts with the banner and the duration line.
                stderrHead += c;
                inFlood[stream] = c == '\n' && stderrHead.ends_with("kb/s\n");
                continue;
            }
            const std::size_t pos = floodAt[stream]++;
            if (pos >= 20u * 1024 * 1024)
                continue; // the closing progress line
            const char expected = pos % 64 == 63 ? '\n' : static_cast<char>('a' + (pos / 64) % 26);
            if (c != expected)
                ++mismatches[stream];
        }
    }});
    Convert("flood");
    EXPECT_EQ(floodAt[1], 20u * 1024 * 1024);
    EXPECT_GT(floodAt[2], 20u * 1024 * 1024);
    EXPECT_EQ(mismatches[1], 0u);
    EXPECT_EQ(mismatches[2], 0u);
    EXPECT_EQ(receiver.Percents(), (std::vector<std::int32_t>{100}));
    EXPECT_EQ(receiver.Last().Elapsed, "some");
}

TEST_F(ConvertProcessTest, ProgressThenFailureIsNoSuccess) {
    const struct {
        const char* mode;
        std::vector<std::int32_t> percents;
        int exitCode;
        int signal;
    } cases[] = {
        {"fail", {50}, 1, 0},
        {"crash", {50}, -1, SIGSEGV},
        {"broken", {}, 1, 0},
    };
    for (const auto& c : cases) {
        receiver.notices.clear();
        fs::remove(dir / "out.mp3");
        Convert(c.mode);
        EXPECT_EQ(receiver.Percents(), c.percents) << c.mode;
        EXPECT_EQ(receiver.Last().Elapsed, "") << c.mode;
        EXPECT_EQ(receiver.Last().Status, 0) << c.mode;
        EXPECT_EQ(receiver.Last().ExitCode, c.exitCode) << c.mode;
        EXPECT_EQ(receiver.Last().ExitSignal, c.signal) << c.mode;
    }
}

TEST_F(ConvertProcessTest, StopKillsAHangingChildAndPostsNothing) {
    StartFile(Input("in.avi", "hang"), (dir / "out.mp3").string());
    ASSERT_TRUE(WaitUntil([&] { return !receiver.notices.empty(); }, kPatience));
    const pid_t pid = engine->ChildPid();
    ASSERT_GT(pid, 0);

    engine->Stop();
    EXPECT_FALSE(engine->Running());
    ExpectIdle();
    EXPECT_TRUE(WaitUntil([&] { return ProcessGone(pid); }, kPatience));
    Settle();
    EXPECT_EQ(receiver.Completions(), 0);

    engine->Stop(); // a second Stop does nothing
    EXPECT_FALSE(engine->Running());

    // The engine carries on with the next file as if nothing happened.
    receiver.notices.clear();
    Convert("progress");
    EXPECT_EQ(receiver.Last().Elapsed, "some");
}

TEST_F(ConvertProcessTest, StopOrDestroyWithAReadPendingNeitherDeadlocksNorReports) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "stop");
        receiver.notices.clear();
        StartFile(Input("in.avi", "flood"), (dir / "out.mp3").string());
        const pid_t pid = engine->ChildPid();
        // The GUI thread serves nothing now, so the monitor thread soon waits in a read.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (destroy) {
            engine.reset();
            // The destructor has waited for the monitor thread, which reaped the child.
            EXPECT_TRUE(ProcessGone(pid));
            NewEngine();
        } else {
            engine->Stop();
            EXPECT_TRUE(WaitUntil([&] { return ProcessGone(pid); }, kPatience));
        }
        Settle();
        EXPECT_TRUE(receiver.notices.empty());
    }
}

TEST_F(ConvertProcessTest, MissingProgramRaisesWithErrorNumberAndLeavesNothingOpen) {
    const std::string emptyDir = (dir / "empty").string();
    fs::create_directories(emptyDir);
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    for (const bool searched : {false, true}) {
        useDefault = searched;
        ffmpegPath = (dir / "no such ffmpeg").string();
        setenv("PATH", emptyDir.c_str(), 1);
        try {
            StartFile(Input("in.avi", "progress"), (dir / "out.mp3").string());
            ADD_FAILURE() << "Start did not raise";
        } catch (const kestrine::TStartError& e) {
            EXPECT_EQ(e.Failure(), (kestrine::TFailure{.kind = kestrine::TFailureKind::NotStarted,
                                                       .error = ENOENT}));
        }
        setenv("PATH", oldPath.c_str(), 1);
        ExpectIdle();
        Settle();
        EXPECT_TRUE(receiver.notices.empty());
    }
}

// An existing output is written over only when the user agreed (the question is asked before
// the engine starts), and not when it cannot be opened to be written.
TEST_F(ConvertProcessTest, ExistingOutputIsWrittenOverOnlyWhenAgreed) {
    const auto writeOutput = [this] {
        const fs::path out = dir / "out.mp3";
        fs::remove(out);
        std::ofstream(out) << "old";
        return out;
    };

    // Yes, not in use: written over, with "-y".
    overwrite = true;
    const fs::path out = writeOutput();
    Convert("progress");
    EXPECT_EQ(receiver.Last().Elapsed, "some");
    EXPECT_EQ(ReadArguments(out).at(1), "-y");
    EXPECT_EQ(engine->Launch(lastJob, true, ReadArguments(out).back()).Arguments,
              ReadArguments(out));
    EXPECT_EQ(engine->Launch(lastJob, true).Arguments.at(1), "-y");
    EXPECT_TRUE(TConvertProcessTestPeer::Overwrites(*engine));

    // No: nothing starts; a failed completion with status 0.
    overwrite = false;
    receiver.notices.clear();
    writeOutput();
    Convert("progress");
    EXPECT_EQ(receiver.notices.size(), 1u);
    EXPECT_EQ(receiver.Last().Elapsed, "");
    EXPECT_EQ(receiver.Last().Status, 0);
    EXPECT_EQ(receiver.Last().ExitCode, -1);
    std::string kept;
    std::ifstream(out) >> kept;
    EXPECT_EQ(kept, "old");

    // Yes, but read-only: in use, status 2.
    overwrite = true;
    receiver.notices.clear();
    writeOutput();
    chmod(out.c_str(), 0444);
    Convert("progress");
    EXPECT_EQ(receiver.notices.size(), 1u);
    EXPECT_EQ(receiver.Last().Status, 2);
    EXPECT_EQ(receiver.Last().Elapsed, "");
}

TEST_F(ConvertProcessTest, OutputHeldOpenElsewhereIsInUse) {
    const fs::path out = dir / "out.mp3";
    std::ofstream(out) << "old";
    {
        const int probe = open(out.c_str(), O_RDONLY);
        const bool leases = fcntl(probe, F_SETLEASE, F_RDLCK) == 0;
        fcntl(probe, F_SETLEASE, F_UNLCK);
        close(probe);
        if (!leases)
            GTEST_SKIP() << "this file system offers no leases";
    }
    const int holder = open(out.c_str(), O_RDONLY);
    overwrite = true;
    Convert("progress");
    close(holder);
    EXPECT_EQ(receiver.notices.size(), 1u);
    EXPECT_EQ(receiver.Last().Status, 2);
}

TEST_F(ConvertProcessTest, OutputThatIsTheInputIsNeverHandedToFFmpeg) {
    const std::string input = Input("song.mp3", "progress");
    overwrite = true;
    for (const std::string& output : {input, (dir / "." / "song.mp3").string()}) {
        receiver.notices.clear();
        StartFile(input, output);
        ASSERT_TRUE(WaitUntil([&] { return receiver.Completions() > 0; }, kPatience));
        EXPECT_EQ(receiver.notices.size(), 1u);
        EXPECT_EQ(receiver.Last().Elapsed, "");
        ExpectIdle();
    }
    std::string content;
    std::ifstream(input) >> content;
    EXPECT_EQ(content, "progress");
}

TEST_F(ConvertProcessTest, ParamsAdapterShapesTheArgumentsOrRefusesTheFile) {
    std::string seenProgram;
    NewEngine({.AdaptParams = [&](const std::vector<std::string>& tokens, const std::string& exe,
                                  const TConvertJob&) {
        seenProgram = exe;
        std::vector<std::string> out = tokens;
        out.push_back("-extra arg");
        return out;
    }});
    Convert("progress");
    EXPECT_EQ(seenProgram, FAKE_FFMPEG);
    const auto args = ReadArguments(dir / "out.mp3");
    ASSERT_GE(args.size(), 2u);
    EXPECT_EQ(args[args.size() - 2], "-extra arg");
    EXPECT_EQ(engine->Launch(lastJob, false, args.back()).Arguments, args);

    receiver.notices.clear();
    NewEngine({.AdaptParams = [](const std::vector<std::string>&, const std::string&,
                                 const TConvertJob&) -> std::vector<std::string> {
        throw kestrine::Exception("no encoder for this profile");
    }});
    fs::remove(dir / "out.mp3");
    EXPECT_THROW(engine->Launch(lastJob, false), kestrine::Exception);
    // Refused for a reason of its own, the file fails with that reason; nothing is raised, so
    // the batch goes on, and nothing is left in the folder.
    StartFile(Input("in.avi", "progress"), (dir / "out.mp3").string());
    ExpectIdle();
    Settle();
    ASSERT_EQ(receiver.notices.size(), 1u);
    EXPECT_EQ(receiver.Last().Elapsed, "");
    EXPECT_EQ(receiver.Last().Failure,
              (kestrine::TFailure{.kind = kestrine::TFailureKind::Refused,
                                  .subject = "no encoder for this profile"}));
    EXPECT_EQ(Names(dir), std::vector<std::string>{"in.avi"});
}

TEST_F(ConvertProcessTest, FailedReadEndsTheChildAndReportsAFailedFile) {
    StartFile(Input("in.avi", "hang"), (dir / "out.mp3").string());
    ASSERT_TRUE(WaitUntil([&] { return !receiver.notices.empty(); }, kPatience));
    const pid_t pid = engine->ChildPid();

    TConvertProcessTestPeer::CloseOutputPipe(*engine);
    try {
        TConvertProcessTestPeer::ReadOutput(*engine, 16);
        ADD_FAILURE() << "the read did not fail";
    } catch (const kestrine::Exception& e) {
        EXPECT_STREQ(e.what(), "Error reading STDOUT pipe : 9");
    }
    ExpectIdle();
    EXPECT_TRUE(WaitUntil([&] { return ProcessGone(pid); }, kPatience));
    Settle();
    EXPECT_EQ(receiver.Completions(), 1);
    EXPECT_EQ(receiver.Last().Elapsed, "");
}

// An output is only ever a finished conversion: a failed, crashed or stopped FFmpeg leaves
// nothing in the folder, an existing output that was to be written over keeps its bytes, and
// a link at the output's name is replaced, never written through.
TEST_F(ConvertProcessTest, OnlyAFinishedConversionTakesTheOutputsName) {
    const fs::path out = dir / "out.mp3";
    overwrite = true;
    for (const char* mode : {"fail", "crash", "broken"}) {
        SCOPED_TRACE(mode);
        for (const bool existing : {false, true}) {
            fs::remove(out);
            if (existing)
                std::ofstream(out) << "old";
            receiver.notices.clear();
            Convert(mode);
            EXPECT_EQ(receiver.Last().Elapsed, "");
            EXPECT_TRUE(receiver.Last().Failure.Failed());
            const std::vector<std::string> expected =
                existing ? std::vector<std::string>{"in.avi", "out.mp3"}
                         : std::vector<std::string>{"in.avi"};
            EXPECT_EQ(Names(dir), expected);
            if (existing) {
                std::string kept;
                std::ifstream(out) >> kept;
                EXPECT_EQ(kept, "old");
            }
        }
    }

    // Stopped half-way, or the engine freed: the partial file goes once FFmpeg is gone.
    for (const bool destroy : {false, true}) {
        fs::remove(out);
        StartFile(Input("in.avi", "hang"), out.string());
        ASSERT_TRUE(WaitUntil([&] { return fs::exists(dir / "out.mp3.pid"); }, kPatience));
        fs::remove(dir / "out.mp3.pid");
        if (destroy) {
            engine.reset();
            NewEngine();
        } else {
            engine->Stop();
        }
        EXPECT_TRUE(
            WaitUntil([&] { return Names(dir) == std::vector<std::string>{"in.avi"}; }, kPatience))
            << testing::PrintToString(Names(dir));
    }

    // A link planted at the output's name: replaced by the output, its target untouched.
    const fs::path target = dir / "target.txt";
    std::ofstream(target) << "target";
    fs::remove(out);
    fs::create_symlink(target, out);
    receiver.notices.clear();
    Convert("progress");
    EXPECT_EQ(receiver.Last().Elapsed, "some");
    EXPECT_FALSE(fs::is_symlink(out));
    EXPECT_EQ(ReadArguments(out).at(0), FAKE_FFMPEG);
    std::string kept;
    std::ifstream(target) >> kept;
    EXPECT_EQ(kept, "target");
}

// A damaged input that FFmpeg converted as far as it could: the output is kept (it plays). It
// converted when it holds what the input holds, whatever FFmpeg warned about (the warnings go
// into its notes); it failed, with a reason that says what was kept, when the input was cut
// short or too much of it could not be decoded.
TEST_F(ConvertProcessTest, DamagedInputKeepsItsOutputAndSaysWhatItHolds) {
    const struct {
        const char* mode;
        kestrine::TFailure failure; // kind None: converted
        std::vector<kestrine::TNote> notes;
    } cases[] = {
        {"damaged",
         {},
         {{.kind = kestrine::TNoteKind::WholeDespiteErrors,
           .ffmpegLines = {"Error while decoding stream #0:0: Invalid argument"}}}},
        {"gaps", {.kind = kestrine::TFailureKind::DecodingErrors}, {}},
        {"cut", {.kind = kestrine::TFailureKind::CutShort, .figure = 50}, {}},
        {"promise",
         {},
         {{.kind = kestrine::TNoteKind::ShorterThanHeader,
           .heldSec = 1,
           .promisedSec = 10,
           .ffmpegLines =
               {"Error while decoding stream #0:0: Invalid data found when processing input"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        fs::remove(dir / "out.mp3");
        receiver.notices.clear();
        Convert(c.mode);
        EXPECT_EQ(receiver.Last().Elapsed, c.failure.Failed() ? "" : "some");
        EXPECT_EQ(receiver.Last().Failure, c.failure);
        EXPECT_EQ(receiver.Last().Notes, c.notes);
        EXPECT_EQ(ReadArguments(dir / "out.mp3").at(0), FAKE_FFMPEG);
        EXPECT_EQ(Names(dir), (std::vector<std::string>{"in.avi", "out.mp3"}));
    }
}
