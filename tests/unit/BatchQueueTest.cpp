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
        captions.push_back(queue.Caption());
        outputs.push_back(queue.CurrentOutput());
        const bool more = queue.Complete(Completion(ok));
        EXPECT_EQ(more, !queue.Finished());
    }
    EXPECT_TRUE(queue.Finished());
    EXPECT_EQ(captions[0], "Kestrine with FFmpeg (1/5)");
    EXPECT_EQ(captions[1], "Kestrine with FFmpeg (2/5)");
    EXPECT_EQ(outputs[3], "/out/four.mp4");
    // Input names without folder, each followed by ", ", the last one too.
    EXPECT_EQ(queue.FailedList, "two.avi, four.avi, ");
    EXPECT_EQ(queue.FailedMessage(), "two.avi, four.avi, file conversion failed.");
}

TEST(BatchQueue, OneFileAndNothingFailed) {
    TBatchQueue queue({"/a/holiday.avi"});
    queue.Ext = ".mp3";
    queue.SameAsInput = true;
    EXPECT_EQ(queue.Caption(), "Kestrine with FFmpeg (1/1)");
    EXPECT_EQ(queue.CurrentOutput(), "/a/holiday.mp3");
    EXPECT_FALSE(queue.Complete(Completion(true)));
    EXPECT_TRUE(queue.Finished());
    EXPECT_EQ(queue.FailedList, "");
    EXPECT_EQ(queue.FailedMessage(), "");
    EXPECT_FALSE(queue.MoveNext()); // stays finished
    EXPECT_EQ(queue.Index, 1);
}

// "Retry" takes the failed files whose reason may pass, with their folders, in order.
TEST(BatchQueue, RetryTakesTheFailuresThatMayPass) {
    TBatchQueue queue({"/a/in use.avi", "/a/same.mp3", "/b/crash.avi", "/b/fine.avi"});
    auto failed = [](std::string_view reason) {
        TProcessInfo info = Completion(false);
        info.Reason = std::string(reason);
        return info;
    };
    queue.Complete(failed(kestrine::reasons::kOutputInUse));
    queue.Complete(failed(kestrine::reasons::kOutputIsInput));
    queue.Complete(failed("FFmpeg was ended by SIGSEGV."));
    queue.Complete(Completion(true));
    EXPECT_EQ(queue.FailedList, "in use.avi, same.mp3, crash.avi, ");
    EXPECT_EQ(queue.RetryFiles(), (std::vector<std::string>{"/a/in use.avi", "/b/crash.avi"}));
    EXPECT_EQ(kestrine::BatchWhy(queue.Files.size()), "Converting 4 files");
    EXPECT_EQ(kestrine::BatchWhy(1), "Converting 1 file");
}

TEST(BatchQueue, InUseAndDeclinedCountAsFailed) {
    TBatchQueue queue({"/a/x.avi", "/a/y.avi"});
    EXPECT_TRUE(queue.Complete(Completion(false, kestrine::kStatusInUse)));
    EXPECT_FALSE(queue.Complete(Completion(false)));
    EXPECT_EQ(queue.FailedList, "x.avi, y.avi, ");
}

// Files added while the batch runs come at its end and count in its total; the summary counts
// what converted and what failed, also of the added files.
TEST(BatchQueue, FilesAddedDuringTheBatchAndTheSummary) {
    TBatchQueue queue({"/a/one.avi", "/a/two.avi"});
    EXPECT_DOUBLE_EQ(queue.Progress(50), 0.25);
    EXPECT_TRUE(queue.Complete(Completion(true)));
    queue.Append({"/b/three.avi", "/b/four.avi"});
    EXPECT_EQ(queue.Caption(), "Kestrine with FFmpeg (2/4)");
    EXPECT_DOUBLE_EQ(queue.Progress(100), 0.5);
    EXPECT_TRUE(queue.Complete(Completion(false)));
    EXPECT_EQ(queue.CurrentInput(), "/b/three.avi");
    EXPECT_TRUE(queue.Complete(Completion(true)));
    EXPECT_FALSE(queue.Complete(Completion(true)));
    EXPECT_DOUBLE_EQ(queue.Progress(30), 1.0);
    EXPECT_EQ(queue.Summary(), "3 files converted, 1 failed");

    TBatchQueue one({"/a/x.avi"});
    EXPECT_FALSE(one.Complete(Completion(true)));
    EXPECT_EQ(one.Summary(), "1 file converted");
    TBatchQueue none({"/a/x.avi"});
    none.FailRest("gone");
    EXPECT_EQ(none.Summary(), "0 files converted, 1 failed");
}

// Files of a batch of several at once fail in any order; the list keeps the order of the inputs.
TEST(BatchQueue, FailuresRecordedOutOfOrderAreListedInInputOrder) {
    TBatchQueue queue({"/a/one.avi", "/a/two.avi", "/a/three.avi", "/b/four.avi"});
    for (const std::int32_t index : {2, 0, 3}) {
        const kestrine::TFileReason failure =
            queue.RecordFailureAt(index, "reason " + std::to_string(index));
        EXPECT_EQ(failure.Reason, "reason " + std::to_string(index));
    }
    EXPECT_EQ(queue.FailedList, "one.avi, three.avi, four.avi, ");
    EXPECT_EQ(queue.FailedDetails(), "one.avi: reason 0\nthree.avi: reason 2\nfour.avi: reason 3");
    queue.ClearFailures();
    (void)queue.RecordFailureAt(1, "late");
    EXPECT_EQ(queue.FailedList, "two.avi, ");
}

// Files that converted with notes are listed in input order, apart from the failures, and a
// new batch starts without them.
TEST(BatchQueue, NotesOfConvertedFilesAreKeptInInputOrder) {
    TBatchQueue queue({"/a/one.ogg", "/a/two.aiff", "/a/three.avi"});
    EXPECT_EQ(queue.NotedMessage(), "");
    queue.RecordNoteAt(1, "Held less.\nFFmpeg: a line");
    queue.RecordNoteAt(0, "Decoding errors.");
    EXPECT_EQ(queue.NotesDetails(),
              "one.ogg: Decoding errors.\ntwo.aiff: Held less.\n    FFmpeg: a line");
    EXPECT_EQ(queue.NotedMessage(), "Converted, with notes in the details: one.ogg, two.aiff");
    EXPECT_TRUE(queue.FailedList.empty());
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
