#pragma once

// The batch of one "Convert...": the chosen input files converted one after another, the output
// path of each, and the names of those that failed with the failure of each. Toolkit-free: the
// batch controller drives it, the progress window and kestrine-cli show what it holds.

#include "engine/Failure.h"
#include "engine/ProcessInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

// The output path of input: beside it (sameAsInput) or in outputFolder, its extension replaced
// by ext (with its dot).
std::string OutputPathOf(std::string_view input, std::string_view ext, bool sameAsInput,
                         std::string_view outputFolder);

// A file that failed, with its failure.
struct TFileFailure {
    std::string Name; // without folder
    std::string Path; // the input as given, folder and all
    TFailure Failure;

    bool MayPass() const { return kestrine::MayPass(Failure.kind); }
};

// A file that converted, with what its user should know of the output.
struct TFileNotes {
    std::string Name; // without folder
    std::string Path; // the input as given, folder and all
    std::vector<TNote> Notes;
};

class TBatchQueue {
public:
    TBatchQueue() = default;
    explicit TBatchQueue(std::vector<std::string> files) : Files(std::move(files)) {}

    std::vector<std::string> Files; // full input paths, in the order given
    // The outputs the batch was given for its first files (a batch taken up after an
    // interruption keeps those it had); "" or none for the others, whose output follows their
    // place or the rule below.
    std::vector<std::string> Outputs;
    // The place of each file's output under the output folder, with its extension, for a file
    // found in a folder (`Music/Album/01.mp3`); "" for a file given by itself. Shorter than Files
    // when no file came from a folder.
    std::vector<std::string> Places;
    // More files are being found: the batch is not over when it has handled those it has.
    bool Finding = false;
    // The file in work; in a batch of several at once, how many files have been handled.
    std::int32_t Index = 0;
    std::string Ext; // output extension with its dot
    bool SameAsInput = false;
    std::string OutputFolder;
    // Input file names (without folder) of the failed files, each followed by ", ", in the
    // order of the inputs.
    std::string FailedList;
    // The same files with the failure of each, in the same order.
    std::vector<TFileFailure> Failures;
    // The files that converted.
    std::int32_t ConvertedCount = 0;
    // The files that converted with notes (what their user should know of the output), each
    // with its notes, in the order of the inputs.
    std::vector<TFileNotes> Notes;

    std::int32_t Count() const { return static_cast<std::int32_t>(Files.size()); }
    // Every file has been handled.
    bool Finished() const { return Index >= Count(); }

    const std::string& CurrentInput() const { return Files.at(static_cast<std::size_t>(Index)); }
    std::string CurrentOutput() const { return OutputAt(Index); }
    std::string OutputPath(std::string_view input) const;
    // The output of the file at index: the one it was given; else in its place under the output
    // folder (or beside it) for a file found in a folder; else as OutputPath.
    std::string OutputAt(std::int32_t index) const;
    // The place of the file at index ("" for a file given by itself).
    std::string_view PlaceOf(std::int32_t index) const {
        const auto at = static_cast<std::size_t>(index);
        return at < Places.size() ? std::string_view(Places[at]) : std::string_view();
    }

    // "(2/5)" for the second of five files.
    std::string Counter() const;
    // A batch of several at once: "(2/5)" when two of five files are done.
    std::string DoneCounter() const;

    // Adds the current file's name to FailedList, and it with its failure to Failures.
    void RecordFailure(TFailure failure);
    // The same for the file at index: its place among the failures is that of its input.
    // Returns the failure as recorded.
    TFileFailure RecordFailureAt(std::int32_t index, TFailure failure);
    // Adds the file at index, which converted, with its notes to Notes, in the order of the
    // inputs. Returns the entry as recorded.
    TFileNotes RecordNoteAt(std::int32_t index, std::vector<TNote> notes);
    // Empties FailedList, Failures and Notes.
    void ClearFailures();
    // Records the current file and every one after it as failed, and ends the batch.
    void FailRest(const TFailure& failure);
    // Handles the completion notice of the current file: records it as failed unless it
    // converted (with its notes, if any), then moves on. Returns true when another file is to be
    // started.
    bool Complete(const TProcessInfo& completion);
    // Moves to the next file; true when there is one.
    bool MoveNext();
    // Adds files at the end of the batch; the counter's total grows with them.
    void Append(std::vector<std::string> files);
    // The same for files found in folders, each with its place ("" for none).
    void Append(std::vector<std::string> files, std::vector<std::string> places);
    // How much of the whole batch is done, 0 to 1, while the current file is at percent.
    double Progress(std::int32_t percent) const;

    // The failed files whose failure may pass (MayPass), in order: what "Retry" converts.
    std::vector<std::string> RetryFiles() const;
    // The place of each of them ("" for a file given by itself), in the same order.
    std::vector<std::string> RetryPlaces() const;

private:
    std::vector<std::int32_t> failedIndex_; // the input index of each of Failures
    std::vector<std::int32_t> notedIndex_;  // the input index of each of Notes
};

// How far a batch of several files at once has come, each file weighted by the duration FFmpeg
// reported for it (a file whose duration is not known yet counts as long as the average known
// one, or all alike while none is known).
class TBatchProgress {
public:
    // count files, none begun; grows with Resize when files are added.
    explicit TBatchProgress(std::int32_t count = 0) { Resize(count); }
    void Resize(std::int32_t count);
    // File index is at percent (0 to 100) of an input of durationSec seconds (0: not known).
    void Update(std::int32_t index, std::int32_t percent, std::int64_t durationSec);
    // File index has been handled (converted or not): it counts as whole.
    void Finish(std::int32_t index);
    // 0 to 1.
    double Fraction() const;
    // The estimated total time of the batch, in seconds, after elapsedSec; 0 while nothing
    // has advanced.
    std::int64_t EstimatedSec(std::int64_t elapsedSec) const;

private:
    struct File {
        double done = 0; // 0 to 1
        std::int64_t durationSec = 0;
    };
    std::vector<File> files_;
};

} // namespace kestrine
