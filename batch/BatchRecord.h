#pragma once

// The record of a batch on disk, so that a batch ended by a crash, a power cut or the end of the
// session is taken up at the next start: the settings it runs with, every input in order with
// the output the batch gives it, and where each file stands (waiting, converting with the name of
// its partial output, converted, failed with its failure).
//
// Each batch has a file of its own in its program's folder of records, under the user's state
// folder. It is made whole under a hidden name and renamed into place, then written only at its
// end, one line for each change; every line ends with a checksum, so a line cut short by a crash
// or a power cut (or bytes a file system left behind it) is known and left out: the record reads
// as it stood before that line. The lines that must outlast a power cut (the name of a partial
// output about to be made, files and folders added) are flushed to disk before the batch goes on;
// the others (the file a partial output is, converted, failed, the files a walk found and its
// end) are written without waiting for the disk: after a power cut that loses one, the file is
// converted again, or the walk made again, as it was.
//
// The folders of a batch are recorded as they are handed to its walk, and the walk's end once it
// has found everything: a batch interrupted while still finding files walks them again when it
// is taken up, and takes only what its record does not hold yet.
//
// The running batch holds a lock on its record (flock), which the kernel lets go when the
// process ends, however it ends: a record whose lock can be taken belongs to no running batch,
// of this program or any other instance. A batch that ends by itself or that the user stops
// removes its record; one ended by the machine or the session leaves it.

#include "batch/Settings.h"
#include "engine/Failure.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrine {

// Whose records: each program offers only its own.
enum class TRecordOwner { Desktop, Cli };

// The folder of owner's records, with a trailing "/": "Tallowmere/Kestrine/batches/kestrine/"
// (kestrine-cli/ for the terminal program) under the user's state folder. "" when no state folder
// is known.
std::string RecordFolder(TRecordOwner owner);

enum class TFileState : std::uint8_t { Waiting, Converting, Converted, Failed };

struct TRecordedFile {
    std::string Input;
    std::string Output;
    // Where the output lies under the output folder, for a file found in a folder
    // (TFoundFile::Place); "" for a file given by itself.
    std::string Place = {};
    TFileState State = TFileState::Waiting;
    std::string Partial = {};                       // Converting: the partial output's path
    std::optional<std::uint64_t> PartialInode = {}; // Converting: once the partial output was made
    TFailure Failure = {};                          // Failed

    friend bool operator==(const TRecordedFile&, const TRecordedFile&) = default;
};

struct TRecordedBatch {
    TSettings Settings;
    std::vector<TRecordedFile> Files;
    // The paths (folders, and the files given after them) whose walk had not ended: taken up,
    // the batch walks them again and takes what it finds that is not Files or Taken.
    std::vector<std::string> Walking = {};
    // Inputs and outputs of files an earlier run of the batch handled and that are no longer
    // among Files (converted before it was taken up): a new walk never takes them.
    std::vector<std::string> Taken = {};

    friend bool operator==(const TRecordedBatch&, const TRecordedBatch&) = default;
};

// The text of a record, and a record read back from its text: nothing when the text is not a
// record of this version (a line that is cut or damaged ends the reading; what came before
// holds).
std::string RecordText(const TRecordedBatch& batch);
std::optional<TRecordedBatch> ReadRecordText(std::string_view text);

// The record of the batch under way, locked for as long as the object holds it. A write that
// fails leaves the record as it was before that write (and the batch goes on without it).
class TBatchRecord {
public:
    TBatchRecord() = default;
    // Lets go of the record: the lock goes, the file stays (the batch was interrupted).
    ~TBatchRecord();
    TBatchRecord(const TBatchRecord&) = delete;
    TBatchRecord& operator=(const TBatchRecord&) = delete;

    // Writes the record of batch, whole and flushed to disk, into folder (made, private to the
    // user, when missing) under a new name, or in place of the record at replacing (an orphaned
    // record this process holds). 0 or an errno value; nothing is left of a record that failed.
    int Open(const std::string& folder, const TRecordedBatch& batch,
             const std::string& replacing = {});
    bool Active() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }

    // Files added at the end of the batch (input, output, and the place of a file found in a
    // folder). found: they came from a walk that the record names, which finds them again after
    // a power cut that lost them, so they are written without waiting for the disk.
    void Added(const std::vector<TRecordedFile>& files, bool found = false);
    // Paths handed to the walk of the batch, whose files are found from now on.
    void Walking(const std::vector<std::string>& paths);
    // The walk has found all there was.
    void WalkEnded();
    // The file at index is about to make its partial output at partial.
    void Naming(std::int32_t index, const std::string& partial);
    // The partial output of the file at index was made: the file it is.
    void Created(std::int32_t index, std::uint64_t inode);
    void Converted(std::int32_t index);
    void Failed(std::int32_t index, const TFailure& failure);
    // The batch ended by itself or was stopped: the record goes.
    void Remove();

private:
    // Appends one line; flushed to disk when sync. A failed write is cut off again.
    void Append(const std::string& line, bool sync);

    int fd_ = -1;
    std::string path_;
    std::uint64_t length_ = 0; // the bytes written whole
};

// A record that belongs to no running batch, held (locked) by this process while the object
// lives, so that no other start offers it too.
class TOrphanedBatch {
public:
    TOrphanedBatch(TOrphanedBatch&& other) noexcept;
    TOrphanedBatch& operator=(TOrphanedBatch&& other) noexcept;
    ~TOrphanedBatch();

    const std::string& Path() const { return path_; }
    const TRecordedBatch& Batch() const { return batch_; }
    // When the batch was last seen working (seconds since the epoch): its record's last change,
    // or the latest write into a partial output it names.
    std::int64_t InterruptedAt() const { return interruptedAt_; }

    // Paths not to take again in a new walk of the batch: Taken, and the input and output of
    // each of its files.
    std::vector<std::string> NotToTake() const;
    // The files not converted, in order, as the batch had them (state Waiting): those waiting,
    // those that were converting (their partial outputs are to go; one that already had the
    // output's name counts as converted), and those that failed for a reason that may have
    // passed.
    std::vector<TRecordedFile> ToConvert() const;
    // The files that failed for a reason that stays, with their failures.
    std::vector<TRecordedFile> FailedForGood() const;

    // Removes the partial outputs the record names: only files this program made (a regular
    // file, the one made when its identity was recorded), never a link or anything put there
    // since.
    void RemovePartials();
    // The record is not taken up: its partial outputs go, then the record.
    void Forget();

private:
    friend std::vector<TOrphanedBatch> FindOrphanedBatches(const std::string& folder);

    // The oldest orphaned record in folder that has files to convert, held; the orphaned records
    // with none (every file converted or failed for good) are forgotten on the way, and the later
    // ones are let go for a later start (or another instance) to offer.
    std::optional<TOrphanedBatch> TakeOrphanedBatch(const std::string& folder);
    TOrphanedBatch() = default;

    int fd_ = -1;
    std::string path_;
    TRecordedBatch batch_;
    std::int64_t interruptedAt_ = 0;
};

// The orphaned records in folder, oldest first, each held by the result. Records of running
// batches are left alone, and so are records this version cannot read (a later version's); a
// damaged one, and a half-made one left by a crash, is removed.
std::vector<TOrphanedBatch> FindOrphanedBatches(const std::string& folder);

// The oldest orphaned record in folder that has files to convert (or a walk not ended), held; the
// orphaned records with none (every file converted or failed for good) are forgotten on the way,
// and the later ones are let go for a later start (or another instance) to offer.
std::optional<TOrphanedBatch> TakeOrphanedBatch(const std::string& folder);

} // namespace kestrine
