// The record of a batch on disk: a record cut or damaged anywhere reads as it stood before the
// line that was being written; a record is offered only when no running batch holds it; what is
// converted again after an interruption, and which partial outputs go with the record.

#include "batch/BatchRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using kestrine::FindOrphanedBatches;
using kestrine::ReadRecordText;
using kestrine::RecordText;
using kestrine::TBatchRecord;
using kestrine::TFailure;
using kestrine::TFailureKind;
using kestrine::TFileState;
using kestrine::TRecordedBatch;
using kestrine::TRecordedFile;

namespace {

class BatchRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kestrine-record-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
        records = (dir / "state" / "batches").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    TRecordedBatch Batch(int files) const {
        TRecordedBatch batch;
        batch.Settings = {.OutputDir = (dir / "out").string(),
                          .ProfileText = "MP3 - MPEG Layer-3 Audio",
                          .SameInput = false,
                          .AnotherFFmpegPath = "/opt/ff\tmpeg\\x\n",
                          .UseDefaultFFmpeg = false,
                          .Jobs = 2};
        for (int i = 0; i < files; ++i) {
            const std::string name = "f" + std::to_string(i);
            batch.Files.push_back({.Input = (dir / (name + ".avi")).string(),
                                   .Output = (dir / "out" / (name + ".mp3")).string()});
        }
        return batch;
    }
    // A partial output as the engine makes it, beside its output.
    fs::path Partial(const std::string& output) const {
        const fs::path path = dir / "out" / ("." + output + ".kestrine-a1B2c3.mp3");
        std::ofstream(path) << "partial";
        return path;
    }
    static std::uint64_t Inode(const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0);
        return info.st_ino;
    }

    fs::path dir;
    std::string records;
};

} // namespace

// Every state and every byte a path may hold come back as they were written; a record cut at any
// byte, or with a byte of its last line changed, reads as it stood before that line.
TEST_F(BatchRecordTest, ACutOrDamagedRecordReadsAsItStoodBeforeItsLastLine) {
    TRecordedBatch batch = Batch(4);
    batch.Files[0].State = TFileState::Converted;
    batch.Files[1].State = TFileState::Failed;
    batch.Files[1].Failure = {.kind = TFailureKind::EncoderMissing,
                              .subject = "libmp3lame",
                              .format = "MP3",
                              .figure = 3,
                              .error = 28,
                              .ffmpegLines = {"Unknown encoder 'libmp3lame'", ""}};
    batch.Files[2].State = TFileState::Converting;
    batch.Files[2].Partial = "/out/.f2.mp3.kestrine-XyZ123.mp3";
    batch.Files[2].PartialInode = 4242;
    // A file found in a folder, and a walk that had not ended.
    batch.Files[3].Place = "tree/A\tB/f3.mp3";
    batch.Walking = {(dir / "tree").string(), (dir / "late.avi").string()};
    batch.Taken = {(dir / "tree" / "old.avi").string()};
    const std::string text = RecordText(batch);
    ASSERT_EQ(ReadRecordText(text), batch);

    std::optional<TRecordedBatch> before;
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        const std::optional<TRecordedBatch> read = ReadRecordText(text.substr(0, cut));
        // A whole line read adds to what was read before it; a partial one changes nothing.
        if (cut > 0 && text[cut - 1] == '\n') {
            before = read;
            continue;
        }
        EXPECT_EQ(read, before) << "cut at byte " << cut;
    }
    // Bytes a file system left behind the last line (a power cut while it grew) are no line.
    EXPECT_EQ(ReadRecordText(text + std::string(64, '\0')), batch);
    // One byte of the last line changed: the line goes, the rest holds.
    std::string damaged = text;
    damaged[damaged.size() - 12] ^= 0x04;
    TRecordedBatch expected = batch;
    expected.Files[2].PartialInode.reset();
    EXPECT_EQ(ReadRecordText(damaged), expected);
    // Not a record of this version: nothing.
    EXPECT_FALSE(ReadRecordText("KESTRINE-BATCH\t3\tdeadbeef\n"));
    EXPECT_FALSE(ReadRecordText("anything\n"));
    // A record of the first version (no places, no walks) reads as it was written.
    TRecordedBatch first = Batch(2);
    std::string firstText = RecordText(first);
    firstText.replace(0, firstText.find('\n') + 1, "KESTRINE-BATCH\t1\t554c412a\n");
    EXPECT_EQ(ReadRecordText(firstText), first);
}

// The lock: a record is offered only once nobody holds it, and then to one finder at a time. A
// batch that ends by itself or is stopped removes its record; one that is let go (the process
// ended) leaves it with every state written, and forgetting it removes it.
TEST_F(BatchRecordTest, ARecordIsOfferedOnlyWhenNoRunningBatchHoldsIt) {
    {
        TBatchRecord ended;
        ASSERT_EQ(ended.Open(records, Batch(1)), 0);
        EXPECT_TRUE(fs::exists(ended.Path()));
        EXPECT_EQ(fs::status(records).permissions() & fs::perms::all, fs::perms::owner_all);
        ended.Remove();
        EXPECT_FALSE(fs::exists(ended.Path()));
    }
    EXPECT_TRUE(fs::is_empty(records));

    auto running = std::make_unique<TBatchRecord>();
    ASSERT_EQ(running->Open(records, Batch(5)), 0);
    running->Added({{.Input = "/in/late.avi", .Output = "/out/late.mp3"}});
    // A walk that ended is not made again; one handed over after it is.
    running->Walking({"/in/tree"});
    running->Added(
        {{.Input = "/in/tree/a.wav", .Output = "/out/tree/a.mp3", .Place = "tree/a.mp3"}}, true);
    running->WalkEnded();
    running->Walking({"/in/more"});
    running->Naming(0, "/out/.f0.mp3.kestrine-aaaaaa.mp3");
    running->Created(0, 77);
    running->Converted(0);
    running->Failed(1, TFailure{.kind = TFailureKind::DiskFull, .error = 28});
    running->Naming(2, "/out/.f2.mp3.kestrine-bbbbbb.mp3");
    EXPECT_TRUE(FindOrphanedBatches(records).empty()) << "a running batch's record offered";

    running.reset(); // the process ended: the lock goes, the record stays
    std::vector<kestrine::TOrphanedBatch> found = FindOrphanedBatches(records);
    ASSERT_EQ(found.size(), 1u);
    const TRecordedBatch& read = found[0].Batch();
    ASSERT_EQ(read.Files.size(), 7u);
    EXPECT_EQ(read.Files[5].Input, "/in/late.avi");
    EXPECT_EQ(read.Files[6].Place, "tree/a.mp3");
    EXPECT_EQ(read.Walking, std::vector<std::string>{"/in/more"});
    EXPECT_EQ(read.Files[0].State, TFileState::Converted);
    EXPECT_EQ(read.Files[1].Failure.kind, TFailureKind::DiskFull);
    EXPECT_EQ(read.Files[2].State, TFileState::Converting);
    EXPECT_FALSE(read.Files[2].PartialInode);
    EXPECT_NEAR(found[0].InterruptedAt(), std::time(nullptr), 5);
    EXPECT_TRUE(FindOrphanedBatches(records).empty()) << "offered to two finders at once";

    found[0].Forget();
    EXPECT_TRUE(fs::is_empty(records));
    // A half-made record left by a crash goes; a record of a later version stays for it.
    std::ofstream(fs::path(records) / ".x.batch.tmp") << "KESTRINE";
    std::ofstream(fs::path(records) / "later.batch") << "KESTRINE-BATCH\t9\t00000000\n";
    EXPECT_TRUE(FindOrphanedBatches(records).empty());
    EXPECT_FALSE(fs::exists(fs::path(records) / ".x.batch.tmp"));
    EXPECT_TRUE(fs::exists(fs::path(records) / "later.batch"));
}

// What a batch taken up converts: the files waiting, the one converting (unless its partial
// output had already taken the output's name) and those whose failure may have passed. Its
// partial outputs go, but only files this program made: not one replaced meanwhile, not a link.
TEST_F(BatchRecordTest, TakenUpItConvertsWhatWasNotConvertedAndRemovesOnlyItsOwnPartials) {
    const TRecordedBatch batch = Batch(7);
    const fs::path made = Partial("f1.mp3");
    const fs::path committed = dir / "out" / "f2.mp3";
    std::ofstream(committed) << "whole";
    const fs::path replaced = Partial("f3.mp3");
    const fs::path linkTarget = dir / "precious";
    std::ofstream(linkTarget) << "keep";
    const fs::path linked = dir / "out" / ".f4.mp3.kestrine-zzzzzz.mp3";
    fs::create_symlink(linkTarget, linked);
    const fs::path unnamedYet = dir / "out" / ".f6.mp3.kestrine-qqqqqq.mp3";
    std::ofstream(unnamedYet) << "";
    {
        TBatchRecord record;
        ASSERT_EQ(record.Open(records, batch), 0);
        record.Converted(0);
        record.Naming(1, made.string());
        record.Created(1, Inode(made));
        record.Naming(2, (dir / "out" / ".f2.mp3.kestrine-cccccc.mp3").string());
        record.Created(2, Inode(committed));
        record.Naming(3, replaced.string());
        record.Created(3, Inode(replaced) + 1);
        record.Naming(4, linked.string());
        record.Failed(5, TFailure{.kind = TFailureKind::NotMedia});
        record.Naming(6, unnamedYet.string());
    }
    std::vector<kestrine::TOrphanedBatch> found = FindOrphanedBatches(records);
    ASSERT_EQ(found.size(), 1u);
    std::vector<std::string> convert;
    for (const TRecordedFile& file : found[0].ToConvert())
        convert.push_back(fs::path(file.Input).filename().string());
    EXPECT_EQ(convert, (std::vector<std::string>{"f1.avi", "f3.avi", "f4.avi", "f6.avi"}));
    ASSERT_EQ(found[0].FailedForGood().size(), 1u);
    EXPECT_EQ(found[0].FailedForGood()[0].Failure.kind, TFailureKind::NotMedia);

    found[0].Forget();
    EXPECT_FALSE(fs::exists(made));
    EXPECT_FALSE(fs::exists(unnamedYet));
    EXPECT_TRUE(fs::exists(committed));
    EXPECT_TRUE(fs::exists(replaced));
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_TRUE(fs::exists(linkTarget));
    EXPECT_TRUE(fs::is_empty(records));
}
