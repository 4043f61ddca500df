#include "engine/BatchQueue.h"

#include <gtest/gtest.h>

using kestrine::TBatchQueue;
using kestrine::TProcessInfo;

namespace {

TProcessInfo Completion(bool converted, std::int32_t status = 0) {
    TProcessInfo info;
    info.Percent = kestrine::kCompletionPercent;
    info.Status = status;
    if (converted)
        info.Elapsed = "some";
    return info;
}

} // namespace

TEST(OutputPathOf, BesideTheInputOrInTheFolder) {
    const struct {
        const char* input;
        const char* ext;
        bool same;
        const char* folder;
        const char* output;
    } cases[] = {
        {"/clips/holiday.avi", ".mp4", false, "/out", "/out/holiday.mp4"},
        {"/clips/holiday.avi", ".mp4", false, "/out/", "/out/holiday.mp4"},
        {"/clips/holiday.avi", ".mp4", true, "/out", "/clips/holiday.mp4"},
        // The input may already have the profile's extension: then it is its own output.
        {"/clips/song.mp3", ".mp3", true, "", "/clips/song.mp3"},
        {"/clips/archive.tar.gz", ".ogg", false, "/o", "/o/archive.tar.ogg"},
        {"/clips/noext", ".ogg", false, "/o", "/o/noext.ogg"},
        {"/cl.ips/noext", ".ogg", true, "", "/cl.ips/noext.ogg"},
        {"/clips/.hidden", ".ogg", false, "/o", "/o/.ogg"},
        {"relative name.avi", ".mp3", false, "out dir", "out dir/relative name.mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kestrine::OutputPathOf(c.input, c.ext, c.same, c.folder), c.output) << c.input;
}

TEST(BatchQueue, FiveFilesWithTheSecondAndFourthFailing) {
    TBatchQueue queue({"/a/one.avi", "/a/two.avi", "/a/three.avi", "/b/four.avi", "/b/five.avi"});
    queue.Ext = ".mp4";
    queue.OutputFolder = "/out";

    std::vector<std::string> captions;
    std::vector<std::string> outputs;
    const bool converted[] = {true, false, true, false, true};
    for (bool ok : converted) {
        ASSERT_FALSE(queue.Finished());
        captions.push_back(queue.Counter());
        outputs.push_back(queue.CurrentOutput());
        const bool more = queue.Complete(Completion(ok));
        EXPECT_EQ(more, !queue.Finished());
    }
    EXPECT_TRUE(queue.Finished());
    EXPECT_EQ(captions[0], "(1/5)");
    EXPECT_EQ(captions[1], "(2/5)");
    EXPECT_EQ(outputs[3], "/out/four.mp4");
    // Input names without folder, each followed by ", ", the last one too.
    EXPECT_EQ(queue.FailedList, "two.avi, four.avi, ");
    EXPECT_EQ(queue.ConvertedCount, 3);
}

TEST(BatchQueue, OneFileAndNothingFailed) {
    TBatchQueue queue({"/a/holiday.avi"});
    queue.Ext = ".mp3";
    queue.SameAsInput = true;
    EXPECT_EQ(queue.Counter(), "(1/1)");
    EXPECT_EQ(queue.CurrentOutput(), "/a/holiday.mp3");
    EXPECT_FALSE(queue.Complete(Completion(true)));
    EXPECT_TRUE(queue.Finished());
    EXPECT_EQ(queue.FailedList, "");
    EXPECT_FALSE(queue.MoveNext()); // stays finished
    EXPECT_EQ(queue.Index, 1);
}

// "Retry" takes the failed files whose failure may pass, with their folders, in order.
TEST(BatchQueue, RetryTakesTheFailuresThatMayPass) {
    TBatchQueue queue({"/a/in use.avi", "/a/same.mp3", "/b/crash.avi", "/b/fine.avi"});
    auto failed = [](kestrine::TFailureKind kind) {
        TProcessInfo info = Completion(false);
        info.Failure.kind = kind;
        return info;
    };
    queue.Complete(failed(kestrine::TFailureKind::OutputInUse));
    queue.Complete(failed(kestrine::TFailureKind::OutputIsInput));
    queue.Complete(failed(kestrine::TFailureKind::FFmpegKilled));
    queue.Complete(Completion(true));
    EXPECT_EQ(queue.FailedList, "in use.avi, same.mp3, crash.avi, ");
    EXPECT_EQ(queue.RetryFiles(), (std::vector<std::string>{"/a/in use.avi", "/b/crash.avi"}));
    // Files found in a folder are retried in their places.
    EXPECT_EQ(queue.RetryPlaces(), (std::vector<std::string>{"", ""}));
}

// A file found in a folder has its place under the output folder, or beside its input; the
// others keep the flat rule.
TEST(BatchQueue, FilesOfAFolderGoToTheirPlaces) {
    TBatchQueue queue({"/in/loose.avi"});
    queue.Ext = ".mp3";
    queue.OutputFolder = "/out";
    queue.Append({"/lib/A/01.flac", "/lib/a.avi", "/in/later.avi"},
                 {"lib/A/01.mp3", "lib/a.avi.mp3", ""});
    const std::vector<std::string> inFolder = {"/out/loose.mp3", "/out/lib/A/01.mp3",
                                               "/out/lib/a.avi.mp3", "/out/later.mp3"};
    const std::vector<std::string> beside = {"/in/loose.mp3", "/lib/A/01.mp3", "/lib/a.avi.mp3",
                                             "/in/later.mp3"};
    for (std::int32_t i = 0; i < queue.Count(); ++i)
        EXPECT_EQ(queue.OutputAt(i), inFolder[static_cast<std::size_t>(i)]);
    queue.SameAsInput = true;
    for (std::int32_t i = 0; i < queue.Count(); ++i)
        EXPECT_EQ(queue.OutputAt(i), beside[static_cast<std::size_t>(i)]);
    queue.SameAsInput = false;
    TProcessInfo crashed = Completion(false);
    crashed.Failure.kind = kestrine::TFailureKind::FFmpegKilled;
    queue.RecordFailureAt(1, crashed.Failure);
    queue.RecordFailureAt(0, crashed.Failure);
    EXPECT_EQ(queue.RetryFiles(), (std::vector<std::string>{"/in/loose.avi", "/lib/A/01.flac"}));
    EXPECT_EQ(queue.RetryPlaces(), (std::vector<std::string>{"", "lib/A/01.mp3"}));
}

TEST(BatchQueue, InUseAndDeclinedCountAsFailed) {
    TBatchQueue queue({"/a/x.avi", "/a/y.avi"});
    EXPECT_TRUE(queue.Complete(Completion(false, kestrine::kStatusInUse)));
    EXPECT_FALSE(queue.Complete(Completion(false)));
    EXPECT_EQ(queue.FailedList, "x.avi, y.avi, ");
}

// Files added while the batch runs come at its end and count in its total, and so do what
// converted and what failed of them.
TEST(BatchQueue, FilesAddedDuringTheBatchAndTheSummary) {
    TBatchQueue queue({"/a/one.avi", "/a/two.avi"});
    EXPECT_DOUBLE_EQ(queue.Progress(50), 0.25);
    EXPECT_TRUE(queue.Complete(Completion(true)));
    queue.Append({"/b/three.avi", "/b/four.avi"});
    EXPECT_EQ(queue.Counter(), "(2/4)");
    EXPECT_DOUBLE_EQ(queue.Progress(100), 0.5);
    EXPECT_TRUE(queue.Complete(Completion(false)));
    EXPECT_EQ(queue.CurrentInput(), "/b/three.avi");
    EXPECT_TRUE(queue.Complete(Completion(true)));
    EXPECT_FALSE(queue.Complete(Completion(true)));
    EXPECT_DOUBLE_EQ(queue.Progress(30), 1.0);
    EXPECT_EQ(queue.ConvertedCount, 3);
    EXPECT_EQ(queue.Failures.size(), 1u);

    TBatchQueue none({"/a/x.avi", "/a/y.avi"});
    none.FailRest({.kind = kestrine::TFailureKind::NotStarted});
    EXPECT_EQ(none.ConvertedCount, 0);
    EXPECT_EQ(none.FailedList, "x.avi, y.avi, ");
}

// Files of a batch of several at once fail in any order; the list keeps the order of the inputs.
TEST(BatchQueue, FailuresRecordedOutOfOrderAreListedInInputOrder) {
    TBatchQueue queue({"/a/one.avi", "/a/two.avi", "/a/three.avi", "/b/four.avi"});
    for (const std::int32_t index : {2, 0, 3}) {
        const kestrine::TFileFailure failure = queue.RecordFailureAt(
            index, {.kind = kestrine::TFailureKind::FFmpegFailed, .figure = index});
        EXPECT_EQ(failure.Failure.figure, index);
    }
    EXPECT_EQ(queue.FailedList, "one.avi, three.avi, four.avi, ");
    std::vector<std::int64_t> figures;
    for (const kestrine::TFileFailure& failure : queue.Failures)
        figures.push_back(failure.Failure.figure);
    EXPECT_EQ(figures, (std::vector<std::int64_t>{0, 2, 3}));
    queue.ClearFailures();
    (void)queue.RecordFailureAt(1, {.kind = kestrine::TFailureKind::PipeFailed});
    EXPECT_EQ(queue.FailedList, "two.avi, ");
}

// Files that converted with notes are listed in input order, apart from the failures, and a
// new batch starts without them.
TEST(BatchQueue, NotesOfConvertedFilesAreKeptInInputOrder) {
    using kestrine::TNoteKind;
    TBatchQueue queue({"/a/one.ogg", "/a/two.aiff", "/a/three.avi"});
    queue.RecordNoteAt(1,
                       {{.kind = TNoteKind::ShorterThanHeader, .heldSec = 12, .promisedSec = 60}});
    queue.RecordNoteAt(0, {{.kind = TNoteKind::WholeDespiteErrors}});
    // One that converted with notes in a batch of one at a time.
    queue.Index = 2;
    TProcessInfo noted = Completion(true);
    noted.Notes = {{.kind = TNoteKind::DamageTold, .ffmpegLines = {"a line"}}};
    EXPECT_FALSE(queue.Complete(noted));
    ASSERT_EQ(queue.Notes.size(), 3u);
    EXPECT_EQ(queue.Notes[0].Name, "one.ogg");
    EXPECT_EQ(queue.Notes[1].Path, "/a/two.aiff");
    EXPECT_EQ(queue.Notes[1].Notes[0].heldSec, 12);
    EXPECT_EQ(queue.Notes[2].Notes, noted.Notes);
    EXPECT_TRUE(queue.FailedList.empty());
    EXPECT_EQ(queue.ConvertedCount, 1);
    queue.ClearFailures();
    EXPECT_TRUE(queue.Notes.empty());
}

// The batch's share weighs each file by its duration; a file not begun counts as long as the
// average known one, and all alike while none is known.
TEST(BatchProgress, WeightedByTheDurationsFFmpegTold) {
    kestrine::TBatchProgress whole(3);
    EXPECT_EQ(whole.Fraction(), 0);
    EXPECT_EQ(whole.EstimatedSec(10), 0);
    whole.Update(0, 50, 0); // no duration yet: thirds
    EXPECT_NEAR(whole.Fraction(), 0.5 / 3, 1e-9);
    whole.Update(0, 50, 100);
    whole.Update(1, 100, 300);
    // 50 + 300 done of 100 + 300 + 200 (the third counted as the average, 200).
    EXPECT_NEAR(whole.Fraction(), 350.0 / 600, 1e-9);
    whole.Finish(0);
    whole.Finish(2);
    EXPECT_NEAR(whole.Fraction(), 1.0, 1e-9);
    EXPECT_EQ(whole.EstimatedSec(42), 42);
    whole.Resize(4); // a file added
    EXPECT_NEAR(whole.Fraction(), 600.0 / 800, 1e-9);
}
