// The batch controller with the fake ffmpeg (FAKE_FFMPEG): requests never run the batch inside
// the caller, the batch waits for the user where it asks or tells something, it runs with the
// settings it was started with, and what follows its end (a word to the desktop, the countdown)
// is decided by how it ended.

#include "batch/BatchController.h"
#include "batch/BatchRecord.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using kestrine::TBatchController;
using kestrine::TBatchEnd;
using kestrine::TFailureKind;
using kestrine::TSettings;

namespace {

constexpr int kPatience = 60000; // ms; only a hang ever reaches it

bool WaitUntil(const std::function<bool()>& done) {
    return testsupport::WaitUntil(done, kPatience);
}

class BatchControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kestrine-controller-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
        settings.OutputDir = (dir / "out").string();
        settings.ProfileText = "MP3 - MPEG Layer-3 Audio";
        settings.UseDefaultFFmpeg = false;
        settings.AnotherFFmpegPath = FAKE_FFMPEG;
        // Everything it tells, in order.
        QObject::connect(&batch, &TBatchController::FileStarted, [this](std::int32_t i) {
            seen.push_back("started " + std::to_string(i));
        });
        QObject::connect(&batch, &TBatchController::FileFailed,
                         [this](std::int32_t i, const kestrine::TFileFailure&) {
                             seen.push_back("failed " + std::to_string(i));
                         });
        QObject::connect(&batch, &TBatchController::OverwriteAsked,
                         [this](std::int32_t i, const std::string&) {
                             seen.push_back("asked " + std::to_string(i));
                         });
        QObject::connect(&batch, &TBatchController::OutputInUse,
                         [this](std::int32_t i, const std::string&) {
                             seen.push_back("in use " + std::to_string(i));
                         });
        QObject::connect(&batch, &TBatchController::Ended, [this](TBatchEnd how) {
            seen.push_back(how == TBatchEnd::ByItself ? "ended" : "stopped");
        });
        QObject::connect(&batch, &TBatchController::AfterBatchDone,
                         [this] { seen.push_back("after"); });
    }
    void TearDown() override { fs::remove_all(dir); }

    // An input whose content tells the fake what to do ("progress", "hang"...).
    std::string Input(const std::string& name, const std::string& mode) {
        const fs::path path = dir / name;
        std::ofstream(path) << mode << '\n';
        return path.string();
    }
    bool Saw(const std::string& what) const {
        return std::find(seen.begin(), seen.end(), what) != seen.end();
    }

    fs::path dir;
    TSettings settings;
    TBatchController batch;
    std::vector<std::string> seen;
};

} // namespace

// Start, the answer and the acknowledgement only record the request: the batch moves on from the
// event loop, so a slot may answer at once. It waits for the answer to the question and for the
// user to have read that an output is in use.
TEST_F(BatchControllerTest, RequestsNeverRunTheBatchInsideTheCaller) {
    std::ofstream(dir / "out" / "b.mp3") << "old";
    const fs::path busy = dir / "out" / "c.mp3";
    std::ofstream(busy) << "old";
    fs::permissions(busy, fs::perms::owner_read);
    QObject::connect(&batch, &TBatchController::OverwriteAsked,
                     [this] { batch.AnswerOverwrite(true); });
    bool inUseRead = false;
    QObject::connect(&batch, &TBatchController::OutputInUse, [&] {
        QCoreApplication::processEvents();
        EXPECT_FALSE(Saw("started 3")) << "the batch went on before the user read the message";
        inUseRead = true;
        batch.Acknowledge();
    });
    ASSERT_TRUE(batch.Start({Input("a.avi", "progress"), Input("b.avi", "progress"),
                             Input("c.avi", "progress"), Input("d.avi", "progress")},
                            settings));
    EXPECT_TRUE(seen.empty()) << "started inside Start";
    EXPECT_TRUE(batch.Running());
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    EXPECT_TRUE(inUseRead);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"started 0", "asked 1", "started 1", "asked 2", "started 2",
                                        "in use 2", "failed 2", "started 3", "ended", "after"}));
    std::string head;
    std::ifstream(dir / "out" / "b.mp3") >> head;
    EXPECT_NE(head, "old");
    EXPECT_FALSE(batch.Running());
    EXPECT_EQ(batch.Queue().FailedList, "c.avi, ");
}

// The batch runs with the settings of its start: files added later go to the same folder with
// the same profile, whatever the caller's settings have become. Stop ends it at once, no
// countdown follows, and a notice that comes after the end is dropped.
TEST_F(BatchControllerTest, TheBatchKeepsItsSettingsAndStopEndsItAtOnce) {
    const std::string held = Input("a.avi", "hold");
    ASSERT_TRUE(batch.Start({held}, settings));
    EXPECT_FALSE(batch.Start({held}, settings)) << "a second batch beside the first";
    fs::create_directories(dir / "elsewhere");
    settings.OutputDir = (dir / "elsewhere").string();
    settings.ProfileText = "WAV - Waveform Audio";
    ASSERT_TRUE(batch.AddFiles({Input("b.avi", "progress")}));
    EXPECT_EQ(batch.Queue().Count(), 2);
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(dir / "out" / "a.mp3.pid"); }));
    std::ofstream(dir / "out" / "a.mp3.go") << "";
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    EXPECT_TRUE(fs::exists(dir / "out" / "b.mp3"));

    // Stopped: at once, and no countdown follows.
    batch.SetWhenDone(platform::PowerAction::Suspend);
    seen.clear();
    ASSERT_TRUE(batch.Start({Input("c.avi", "hang"), Input("d.avi", "progress")}, settings));
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(dir / "elsewhere" / "c.wav.pid"); }));
    batch.Stop();
    EXPECT_EQ(seen, (std::vector<std::string>{"started 0", "stopped"}));
    EXPECT_FALSE(batch.Running());
    EXPECT_FALSE(batch.AddFiles({Input("e.avi", "progress")}));
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    EXPECT_FALSE(batch.CountingDown());
    // The stopped file's hidden partial output goes with its FFmpeg, removed by the thread that
    // saw it end.
    EXPECT_TRUE(WaitUntil([&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(dir / "elsewhere"))
            if (entry.path().filename().string().starts_with("."))
                return false;
        return true;
    }));

    // A notice that comes after the end starts nothing.
    auto completion = std::make_unique<kestrine::TProcessInfo>();
    completion->Percent = kestrine::kCompletionPercent;
    QCoreApplication::postEvent(&batch, new kestrine::TConvertInfoEvent(std::move(completion)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(fs::exists(dir / "elsewhere" / "d.wav"));
    EXPECT_EQ(batch.Queue().FailedList, "");
}

// FFmpeg cannot be run at all: the batch waits for the user to read why, then names every file
// as not started and ends by itself.
TEST_F(BatchControllerTest, AFailedStartWaitsToBeReadThenEndsTheBatch) {
    settings.AnotherFFmpegPath = (dir / "no ffmpeg here").string();
    kestrine::TFailure told;
    QObject::connect(&batch, &TBatchController::StartFailed,
                     [&](std::int32_t, const kestrine::TFailure& failure) { told = failure; });
    ASSERT_TRUE(batch.Start({Input("a.avi", "progress"), Input("b.avi", "progress")}, settings));
    ASSERT_TRUE(WaitUntil([&] { return told.Failed(); }));
    EXPECT_EQ(told.kind, TFailureKind::NotStarted);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(batch.Running()) << "ended before the user read why";
    batch.Acknowledge();
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"failed 0", "failed 1", "ended", "after"}));
    ASSERT_EQ(batch.Queue().Failures.size(), 2u);
    EXPECT_EQ(batch.Queue().Failures[1].Failure.kind, TFailureKind::NotStarted);
}

// After a batch that ended by itself: the desktop is told when nobody looked, and the countdown
// starts once the end's own signals have been handled; cancelling it requests nothing.
TEST_F(BatchControllerTest, WhatFollowsABatchThatEndedByItself) {
    bool looking = false;
    batch.SetAttendedProbe([&] { return looking; });
    int notified = 0;
    QObject::connect(&batch, &TBatchController::NotifyRequested, [&] { ++notified; });
    batch.SetWhenDone(platform::PowerAction::PowerOff);
    batch.SetWhenDoneDelay(30);
    int countdown = -1;
    bool countdownDuringEnd = false;
    QObject::connect(&batch, &TBatchController::Ended,
                     [&] { countdownDuringEnd = batch.CountingDown() && countdown >= 0; });
    QObject::connect(&batch, &TBatchController::CountdownStarted,
                     [&](platform::PowerAction action, int seconds) {
                         EXPECT_EQ(action, platform::PowerAction::PowerOff);
                         countdown = seconds;
                     });
    bool requested = true;
    QObject::connect(&batch, &TBatchController::CountdownEnded,
                     [&](bool request) { requested = request; });
    ASSERT_TRUE(batch.Start({Input("a.avi", "progress")}, settings));
    ASSERT_TRUE(WaitUntil([&] { return countdown >= 0; }));
    EXPECT_FALSE(countdownDuringEnd);
    EXPECT_EQ(countdown, 30);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(batch.CountingDown());
    EXPECT_FALSE(Saw("after"));
    batch.CancelCountdown();
    EXPECT_FALSE(requested);
    EXPECT_TRUE(Saw("after"));
    EXPECT_FALSE(batch.CountingDown());

    // Looked at: no word to the desktop.
    looking = true;
    batch.SetWhenDone(platform::PowerAction::None);
    seen.clear();
    ASSERT_TRUE(batch.Start({Input("b.avi", "progress")}, settings));
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    EXPECT_EQ(notified, 1);
}

// A folder gives the media files under it, found from the event loop, in the order given among
// the other paths; each output goes to its place under the output folder, its folders made as it
// starts, and a place whose folder cannot be made fails that file with the reason.
TEST_F(BatchControllerTest, AFolderGivesItsTreeInPlace) {
    fs::create_directories(dir / "tree" / "A" / "deep");
    fs::create_directories(dir / "tree" / "B");
    Input("tree/A/deep/2.wav", "progress");
    Input("tree/A/deep/10.wav", "progress");
    Input("tree/B/x.wav", "progress");
    Input("tree/top.wav", "progress");
    Input("tree/notes.txt", "progress");
    // A file where the folder of B's output would go.
    fs::create_directories(dir / "out" / "tree");
    std::ofstream(dir / "out" / "tree" / "B") << "in the way";
    ASSERT_TRUE(batch.Start({Input("first.avi", "progress"), (dir / "tree").string()}, settings));
    EXPECT_TRUE(batch.Finding());
    ASSERT_TRUE(batch.AddFiles({Input("last.avi", "progress")}));
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    EXPECT_FALSE(batch.Finding());
    const std::vector<std::string> inputs = {dir / "first.avi",          dir / "tree/A/deep/2.wav",
                                             dir / "tree/A/deep/10.wav", dir / "tree/B/x.wav",
                                             dir / "tree/top.wav",       dir / "last.avi"};
    EXPECT_EQ(batch.Queue().Files, inputs);
    for (const char* output :
         {"first.mp3", "tree/A/deep/2.mp3", "tree/A/deep/10.mp3", "tree/top.mp3", "last.mp3"})
        EXPECT_TRUE(fs::is_regular_file(dir / "out" / output)) << output;
    ASSERT_EQ(batch.Queue().Failures.size(), 1u);
    const kestrine::TFailure& failure = batch.Queue().Failures[0].Failure;
    EXPECT_EQ(failure.kind, TFailureKind::OutputFolderMissing);
    EXPECT_EQ(failure.error, ENOTDIR);
    EXPECT_EQ(failure.subject, (dir / "out" / "tree" / "B/").string());
    EXPECT_EQ(batch.LeftOut(), 1);
}

// Stop while files are still being found ends the batch at once; nothing is found after it. A
// folder without media ends by itself, with what it left out.
TEST_F(BatchControllerTest, StopEndsTheFindingAtOnce) {
    for (int i = 0; i < 50; ++i)
        fs::create_directories(dir / "tree" / std::to_string(i));
    for (int i = 0; i < 50; ++i)
        Input("tree/" + std::to_string(i) + "/a.wav", "hang");
    ASSERT_TRUE(batch.Start({(dir / "tree").string()}, settings));
    batch.Stop();
    EXPECT_EQ(seen, (std::vector<std::string>{"stopped"}));
    EXPECT_FALSE(batch.Finding());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(batch.Queue().Count(), 0);

    seen.clear();
    fs::create_directories(dir / "empty");
    std::ofstream(dir / "empty" / "a.txt") << "";
    ASSERT_TRUE(batch.Start({(dir / "empty").string()}, settings));
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"ended", "after"}));
    EXPECT_EQ(batch.LeftOut(), 1);
}

// The batch's record: gone after an end by itself or a Stop, left by an interruption (the end of
// the session). Taken up, the batch converts only what was not converted, into the outputs and
// with the settings it had, whatever the caller's are now, and its record goes at its end.
TEST_F(BatchControllerTest, AnInterruptedBatchIsTakenUpWithItsOwnSettings) {
    const fs::path records = dir / "records";
    batch.KeepRecordsIn(records.string());
    ASSERT_TRUE(batch.Start({Input("a.avi", "progress")}, settings));
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    EXPECT_TRUE(fs::is_empty(records)) << "ended by itself";
    seen.clear();
    ASSERT_TRUE(batch.Start({Input("h.avi", "hang")}, settings));
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(dir / "out" / "h.mp3.pid"); }));
    batch.Stop();
    EXPECT_TRUE(fs::is_empty(records)) << "stopped";

    bool told = false;
    QObject::connect(&batch, &TBatchController::NotifyRequested, [&] { told = true; });
    batch.SetAttendedProbe([] { return false; });
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    seen.clear();
    ASSERT_TRUE(batch.Start(
        {Input("b.avi", "progress"), Input("c.avi", "hang"), Input("d.avi", "progress")},
        settings));
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(dir / "out" / "c.mp3.pid"); }));
    batch.Interrupt();
    EXPECT_FALSE(batch.Running());
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    EXPECT_FALSE(told) << "the desktop told of a batch the session ended";
    std::vector<kestrine::TOrphanedBatch> found = kestrine::FindOrphanedBatches(records.string());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].ToConvert().size(), 2u);
    std::string converted;
    std::ifstream(dir / "out" / "b.mp3") >> converted;

    Input("c.avi", "progress");
    settings.ProfileText = "WAV - Waveform Audio";
    seen.clear();
    ASSERT_TRUE(batch.Resume(std::move(found[0])));
    ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
    EXPECT_EQ(batch.Queue().Count(), 2);
    EXPECT_EQ(batch.Queue().FailedList, "");
    EXPECT_TRUE(fs::exists(dir / "out" / "c.mp3"));
    EXPECT_TRUE(fs::exists(dir / "out" / "d.mp3"));
    std::string after;
    std::ifstream(dir / "out" / "b.mp3") >> after;
    EXPECT_EQ(after, converted);
    EXPECT_TRUE(fs::is_empty(records));
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / "out"))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

// A folder batch interrupted while it was still finding files: its record keeps the folders, so
// one interrupted before it found anything is offered, not forgotten. Taken up, the folders are
// walked again: what the record holds is not taken twice (a converted file, its output beside
// its input included), what it had not found yet is, each output goes to its place (its folders
// made), and the partial output of the file that was converting goes from its subfolder. This
// holds after a second interruption too.
TEST_F(BatchControllerTest, AFolderBatchInterruptedWhileFindingLosesAndRepeatsNothing) {
    const fs::path records = dir / "records";
    batch.KeepRecordsIn(records.string());
    for (const bool besideInputs : {false, true}) {
        SCOPED_TRACE(besideInputs ? "beside the inputs" : "in the output folder");
        fs::remove_all(dir / "tree");
        fs::remove_all(dir / "out");
        fs::create_directories(dir / "out");
        fs::create_directories(dir / "tree" / "A");
        fs::create_directories(dir / "tree" / "B");
        const std::string tree = (dir / "tree").string();
        for (const char* name : {"tree/A/1.wav", "tree/A/2.wav", "tree/B/3.wav", "tree/top.wav"})
            Input(name, "progress");
        settings.SameInput = besideInputs;
        const fs::path outs = besideInputs ? dir : dir / "out";

        seen.clear();
        ASSERT_TRUE(batch.Start({tree}, settings));
        batch.Interrupt();
        ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
        std::optional<kestrine::TOrphanedBatch> found =
            kestrine::TakeOrphanedBatch(records.string());
        ASSERT_TRUE(found);
        EXPECT_TRUE(found->Batch().Files.empty());
        EXPECT_EQ(found->Batch().Walking, std::vector<std::string>{tree});
        found->Forget();

        // As a batch killed after it found the files of A, converted 1 and began 2.
        fs::create_directories(outs / "tree" / "A");
        std::ofstream(outs / "tree" / "A" / "1.mp3") << "first";
        const fs::path partial = outs / "tree" / "A" / ".2.mp3.kestrine-a1B2c3.mp3";
        std::ofstream(partial) << "partial";
        kestrine::TRecordedBatch killed{.Settings = settings, .Files = {}, .Walking = {tree}};
        for (const char* name : {"1", "2"})
            killed.Files.push_back({.Input = tree + "/A/" + name + ".wav",
                                    .Output = (outs / "tree" / "A").string() + "/" + name + ".mp3",
                                    .Place = std::string("tree/A/") + name + ".mp3"});
        killed.Files[0].State = kestrine::TFileState::Converted;
        killed.Files[1].State = kestrine::TFileState::Converting;
        killed.Files[1].Partial = partial.string();
        struct stat info {};
        ASSERT_EQ(::lstat(partial.c_str(), &info), 0);
        killed.Files[1].PartialInode = info.st_ino;
        {
            kestrine::TBatchRecord record;
            ASSERT_EQ(record.Open(records.string(), killed), 0);
        }
        // Interrupted once more, before the walk taken up found anything.
        found = kestrine::TakeOrphanedBatch(records.string());
        ASSERT_TRUE(found);
        seen.clear();
        ASSERT_TRUE(batch.Resume(std::move(*found)));
        EXPECT_FALSE(fs::exists(partial));
        batch.Interrupt();
        ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));

        found = kestrine::TakeOrphanedBatch(records.string());
        ASSERT_TRUE(found);
        seen.clear();
        ASSERT_TRUE(batch.Resume(std::move(*found)));
        ASSERT_TRUE(WaitUntil([&] { return Saw("after"); }));
        EXPECT_EQ(
            batch.Queue().Files,
            (std::vector<std::string>{tree + "/A/2.wav", tree + "/B/3.wav", tree + "/top.wav"}));
        EXPECT_EQ(batch.Queue().FailedList, "");
        for (const char* output : {"tree/A/2.mp3", "tree/B/3.mp3", "tree/top.mp3"})
            EXPECT_TRUE(fs::is_regular_file(outs / output)) << output;
        std::string first;
        std::ifstream(outs / "tree" / "A" / "1.mp3") >> first;
        EXPECT_EQ(first, "first");
        EXPECT_TRUE(fs::is_empty(records));
    }
}
