// The batch of several files at once against the fake ffmpeg (FAKE_FFMPEG): children run side by
// side, the questions and the failed list keep the queue's order, Stop ends every child, and two
// inputs with one output never run together.

#include "engine/BatchRunner.h"
#include "tests/support/TestFiles.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using kestrine::TBatchClient;
using kestrine::TBatchQueue;
using kestrine::TBatchRunner;
using kestrine::TConvertInfoEvent;
using kestrine::TConvertJob;
using kestrine::TConvertProcess;
using kestrine::TProcessInfo;

namespace {

constexpr int kPatience = 60000; // ms; only a hang ever reaches it

bool WaitUntil(const std::function<bool()>& done) {
    return testsupport::WaitUntil(done, kPatience);
}

pid_t PidIn(const fs::path& file) {
    std::ifstream in(file);
    pid_t pid = 0;
    in >> pid;
    return pid;
}

bool ProcessGone(pid_t pid) {
    return kill(pid, 0) != 0 && errno == ESRCH;
}

// Receives the engines' notices and hands them to the runner, as the progress window does.
class Receiver : public QObject {
public:
    TBatchRunner* runner = nullptr;
    bool event(QEvent* e) override {
        if (e->type() != kestrine::WM_CONVERTINFO)
            return QObject::event(e);
        auto* notice = static_cast<TConvertInfoEvent*>(e);
        if (runner != nullptr)
            runner->Notice(notice->Sender(), notice->Info());
        return true;
    }
};

class BatchRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kestrine-runner-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
        // The overwrite question, answered at once unless the test answers it itself.
        ask = [this](const std::string& output) {
            questions.push_back(fs::path(output).filename().string());
            // No start while a question is open.
            EXPECT_LE(runner->Converting().size(), static_cast<std::size_t>(jobs));
            runner->Answer(answer);
        };
    }

    void TearDown() override {
        runner.reset();
        fs::remove_all(dir);
    }

    // An input whose content tells the fake what to do ("progress", "fail 300"...).
    std::string Input(const std::string& name, const std::string& mode) {
        const fs::path path = dir / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << mode << '\n';
        return path.string();
    }

    void Run(std::vector<std::string> files, int jobsAtOnce) {
        jobs = jobsAtOnce;
        queue = TBatchQueue(std::move(files));
        queue.Ext = ".mp3";
        queue.OutputFolder = (dir / "out").string();
        TBatchClient client;
        client.JobOf = [this](std::int32_t index, const std::string& output) {
            return TConvertJob{.InputFile = queue.Files[static_cast<std::size_t>(index)],
                               .OutputFile = output,
                               .Params = "-vn ",
                               .FFmpegPath = FAKE_FFMPEG,
                               .UseDefaultFFmpeg = false,
                               .NotifyWindow = &receiver};
        };
        client.AskOverwrite = [this](std::int32_t, const std::string& output) { ask(output); };
        client.Started = [this](std::int32_t index) {
            started.push_back(index);
            doneAtStart.push_back(completed);
            most = std::max(most, runner->Converting().size());
        };
        client.Completed = [this](std::int32_t index, const TProcessInfo&) {
            completed.push_back(index);
        };
        client.Ended = [this] { ended = true; };
        runner = std::make_unique<TBatchRunner>(queue, jobs, kestrine::TConvertHooks{},
                                                std::move(client));
        receiver.runner = runner.get();
        runner->Run();
    }

    fs::path dir;
    Receiver receiver;
    TBatchQueue queue;
    std::unique_ptr<TBatchRunner> runner;
    int jobs = 1;
    std::vector<std::int32_t> started, completed;
    std::vector<std::vector<std::int32_t>> doneAtStart; // the files completed at each start
    std::size_t most = 0;                               // the most files converting at once
    std::function<void(const std::string& output)> ask;
    std::vector<std::string> questions;
    bool answer = true;
    bool ended = false;
};

} // namespace

// Two at once: a slow failure first, a quick success and a quick failure after it, and a
// success with notes. The files complete out of order, yet the failed list and the questions
// keep the order of the inputs.
TEST_F(BatchRunnerTest, TwoAtOnceKeepTheOrderOfTheInputs) {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
        std::ofstream(dir / "out" / name) << "old";
    Run({Input("a.avi", "fail 400"), Input("b.avi", "progress"), Input("c.avi", "broken"),
         Input("d.avi", "damaged")},
        2);
    ASSERT_TRUE(WaitUntil([&] { return ended; }));
    EXPECT_EQ(most, 2u);
    EXPECT_EQ(started, (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_NE(completed.front(), 0) << "the slow first file should have ended later";
    EXPECT_EQ(questions, (std::vector<std::string>{"a.mp3", "b.mp3", "c.mp3", "d.mp3"}));
    EXPECT_EQ(queue.FailedList, "a.avi, c.avi, ");
    ASSERT_EQ(queue.Failures.size(), 2u);
    EXPECT_EQ(queue.Failures[0].Name, "a.avi");
    EXPECT_EQ(queue.Failures[0].Failure.kind, kestrine::TFailureKind::FFmpegFailed);
    EXPECT_EQ(queue.Failures[0].Failure.ffmpegLines,
              std::vector<std::string>{"Conversion failed!"});
    EXPECT_EQ(queue.Failures[1].Name, "c.avi");
    EXPECT_EQ(queue.ConvertedCount, 2);
    ASSERT_EQ(queue.Notes.size(), 1u);
    EXPECT_EQ(queue.Notes[0].Name, "d.avi");
    EXPECT_TRUE(queue.Finished());
    EXPECT_TRUE(runner->Converting().empty());
    EXPECT_EQ(fs::file_size(dir / "out" / "a.mp3"), 3u); // the old output of the failed file
}

// Stop with two children running: both are gone, nothing of them follows, and neither leaves
// a partial file behind.
TEST_F(BatchRunnerTest, StopEndsEveryChild) {
    Run({Input("a.avi", "hang"), Input("b.avi", "hang"), Input("c.avi", "progress")}, 2);
    const fs::path out = dir / "out";
    ASSERT_TRUE(
        WaitUntil([&] { return PidIn(out / "a.mp3.pid") > 0 && PidIn(out / "b.mp3.pid") > 0; }));
    const pid_t a = PidIn(out / "a.mp3.pid");
    const pid_t b = PidIn(out / "b.mp3.pid");
    EXPECT_EQ(runner->Converting(), (std::vector<std::int32_t>{0, 1}));
    runner->Stop();
    EXPECT_TRUE(runner->Over());
    EXPECT_TRUE(WaitUntil([&] { return ProcessGone(a) && ProcessGone(b); }));
    fs::remove(out / "a.mp3.pid");
    fs::remove(out / "b.mp3.pid");
    EXPECT_TRUE(WaitUntil([&] { return testsupport::Names(out).empty(); }))
        << testing::PrintToString(testsupport::Names(out));
    QCoreApplication::processEvents();
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(ended);
    EXPECT_EQ(started, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(queue.FailedList, "");
}

// Two inputs with one output: the second waits for the first, then meets the overwrite question
// as in a batch of one at a time; the file behind it waits too, so the questions keep the order.
TEST_F(BatchRunnerTest, TwoInputsWithOneOutputNeverRunTogether) {
    answer = false;
    Run({Input("one/x.avi", "progress 300"), Input("two/x.avi", "progress"),
         Input("y.avi", "progress")},
        3);
    ASSERT_TRUE(WaitUntil([&] { return ended; }));
    EXPECT_EQ(started, (std::vector<std::int32_t>{0, 1, 2}));
    ASSERT_EQ(doneAtStart.size(), 3u);
    EXPECT_EQ(doneAtStart[1], std::vector<std::int32_t>{0}) << "the second x started too soon";
    EXPECT_EQ(questions, std::vector<std::string>{"x.mp3"});
    EXPECT_EQ(queue.FailedList, "x.avi, ");
    EXPECT_EQ(queue.ConvertedCount, 2);
    EXPECT_TRUE(fs::exists(dir / "out" / "y.mp3"));
}

// One at a time, the batch is the one of today: each file starts when the one before ended.
TEST_F(BatchRunnerTest, OneAtATimeStartsEachAfterTheOneBefore) {
    Run({Input("a.avi", "progress"), Input("b.avi", "fail"), Input("c.avi", "progress")}, 1);
    ASSERT_TRUE(WaitUntil([&] { return ended; }));
    EXPECT_EQ(most, 1u);
    EXPECT_EQ(completed, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(queue.FailedList, "b.avi, ");
}

// The question waits for its answer: nothing starts behind it meanwhile, and a completion that
// comes waits too. Stopped while it is open (Ctrl+C, a close), even a later yes starts nothing.
TEST_F(BatchRunnerTest, TheBatchWaitsForTheAnswerAndStopEndsTheWait) {
    std::ofstream(dir / "out" / "b.mp3") << "old";
    ask = [this](const std::string& output) { questions.push_back(output); };
    Run({Input("a.avi", "progress"), Input("b.avi", "progress"), Input("c.avi", "progress")}, 3);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(runner->Asking());
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(dir / "out" / "a.mp3"); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(started, std::vector<std::int32_t>{0});
    EXPECT_TRUE(completed.empty()) << "recorded while the question was open";
    runner->Answer(true);
    ASSERT_TRUE(WaitUntil([&] { return ended; }));
    EXPECT_EQ(started, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(queue.ConvertedCount, 3);

    // Stopped while asked.
    std::ofstream(dir / "out" / "d.mp3") << "old";
    ended = false;
    started.clear();
    questions.clear();
    Run({Input("d.avi", "hang"), Input("e.avi", "hang")}, 2);
    ASSERT_EQ(questions.size(), 1u);
    runner->Stop();
    runner->Answer(true);
    EXPECT_TRUE(runner->Over());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(runner->Converting().empty());
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(dir / "out" / "d.mp3.pid"));
    EXPECT_FALSE(fs::exists(dir / "out" / "e.mp3.pid"));
    EXPECT_FALSE(ended);
}
