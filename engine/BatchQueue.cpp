/*
 * Keeps a batch's files, where each one's output goes, and which files failed or converted with
 * notes. The input index of each failure and each note is kept in a sorted side vector, so both
 * lists stay in input order whatever order files finish in. Index counts the files handled;
 * MoveNext, Complete and FailRest move it, and MoveNext never takes it past Count. TBatchProgress
 * weights each file's done fraction by its reported duration to give the batch's fraction and an
 * estimated total time.
 */
#include "engine/BatchQueue.h"

#include "base/Paths.h"

#include <algorithm>
#include <iterator>

namespace kestrine {

std::string OutputPathOf(std::string_view input, std::string_view ext, bool sameAsInput,
                         std::string_view outputFolder) {
    if (sameAsInput)
        return ChangeFileExt(input, ext);
    return IncludeTrailingPathDelimiter(outputFolder) + ChangeFileExt(ExtractFileName(input), ext);
}

std::string TBatchQueue::OutputPath(std::string_view input) const {
    return OutputPathOf(input, Ext, SameAsInput, OutputFolder);
}

std::string TBatchQueue::OutputAt(std::int32_t index) const {
    const auto at = static_cast<std::size_t>(index);
    // A given output wins. The bound check lets Outputs be shorter than Files, and "" counts as no
    // output given.
    if (at < Outputs.size() && !Outputs[at].empty())
        return Outputs[at];
    const std::string& input = Files.at(at);
    const std::string_view place = PlaceOf(index);
    if (place.empty())
        return OutputPath(input);
    // Beside the input, only the file name of the place is used. For place Music/Album/01.mp3 and
    // input /src/Album/01.flac, this gives ExtractFilePath of the input followed by 01.mp3.
    if (SameAsInput)
        return ExtractFilePath(input) + ExtractFileName(place);
    return IncludeTrailingPathDelimiter(OutputFolder) + std::string(place);
}

std::string TBatchQueue::Counter() const {
    return "(" + std::to_string(Index + 1) + "/" + std::to_string(Count()) + ")";
}

std::string TBatchQueue::DoneCounter() const {
    // The min keeps the done count from passing the total once every file is handled.
    return "(" + std::to_string(std::min(Index, Count())) + "/" + std::to_string(Count()) + ")";
}

void TBatchQueue::RecordFailure(TFailure failure) {
    (void)RecordFailureAt(Index, std::move(failure));
}

TFileFailure TBatchQueue::RecordFailureAt(std::int32_t index, TFailure failure) {
    const std::string& path = Files.at(static_cast<std::size_t>(index));
    std::string name = ExtractFileName(path);
    // failedIndex_ stays sorted, so upper_bound gives the spot that keeps Failures in input order;
    // an index recorded twice goes after the first. The offset is taken before the insert, which
    // may invalidate place.
    const auto place = std::upper_bound(failedIndex_.begin(), failedIndex_.end(), index);
    const auto offset = place - failedIndex_.begin();
    const bool last = place == failedIndex_.end();
    failedIndex_.insert(place, index);
    // This is a copy, so later inserts that move Failures leave what is returned untouched.
    const TFileFailure recorded =
        *Failures.insert(Failures.begin() + offset, {std::move(name), path, std::move(failure)});
    // When the failure is recorded last (files finishing in order), FailedList only grows.
    // Otherwise it is rebuilt from Failures: with failures at 1 and 4, recording 2 lands between
    // them and the whole list is rewritten.
    if (last) {
        FailedList += recorded.Name + ", ";
    } else {
        FailedList.clear();
        for (const TFileFailure& each : Failures)
            FailedList += each.Name + ", ";
    }
    return recorded;
}

TFileNotes TBatchQueue::RecordNoteAt(std::int32_t index, std::vector<TNote> notes) {
    const std::string& path = Files.at(static_cast<std::size_t>(index));
    const auto place = std::upper_bound(notedIndex_.begin(), notedIndex_.end(), index);
    // Notes is inserted first, while place still points into the unchanged notedIndex_; inserting
    // into notedIndex_ first would invalidate place before the offset is taken.
    const auto recorded = Notes.insert(Notes.begin() + (place - notedIndex_.begin()),
                                       {ExtractFileName(path), path, std::move(notes)});
    notedIndex_.insert(place, index);
    return *recorded;
}

// Index and ConvertedCount are left as they are.
void TBatchQueue::ClearFailures() {
    FailedList.clear();
    Failures.clear();
    failedIndex_.clear();
    Notes.clear();
    notedIndex_.clear();
}

void TBatchQueue::FailRest(const TFailure& failure) {
    // Ends with Index equal to Count.
    for (; !Finished(); MoveNext())
        RecordFailure(failure);
}

bool TBatchQueue::Complete(const TProcessInfo& completion) {
    if (!completion.Converted()) {
        RecordFailure(completion.Failure);
    } else {
        ++ConvertedCount;
        if (!completion.Notes.empty())
            RecordNoteAt(Index, completion.Notes);
    }
    return MoveNext();
}

bool TBatchQueue::MoveNext() {
    // Index stops at Count, so calls past the end change nothing and return false.
    if (Index < Count())
        ++Index;
    return !Finished();
}

void TBatchQueue::Append(std::vector<std::string> files) {
    Files.insert(Files.end(), std::make_move_iterator(files.begin()),
                 std::make_move_iterator(files.end()));
}

void TBatchQueue::Append(std::vector<std::string> files, std::vector<std::string> places) {
    // Places may be shorter than Files, so padding it with "" first lines the new places up with
    // the new files. With 3 files and no places, appending 2 files with 1 place gives "", "", "",
    // that place, "".
    Places.resize(Files.size());
    // Extra places are dropped, and missing ones become "".
    places.resize(files.size());
    Append(std::move(files));
    Places.insert(Places.end(), std::make_move_iterator(places.begin()),
                  std::make_move_iterator(places.end()));
}

double TBatchQueue::Progress(std::int32_t percent) const {
    if (Count() == 0)
        return 0;
    // With Index 2 of 5 and the current file at 50, the result is (2 + 0.5) / 5 = 0.5. Once the
    // batch is finished, percent is ignored.
    const double current = Finished() ? 0 : std::clamp(percent, 0, 100) / 100.0;
    return std::min(1.0, (std::min(Index, Count()) + current) / Count());
}

void TBatchProgress::Resize(std::int32_t count) {
    // A negative count gives no files.
    files_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void TBatchProgress::Update(std::int32_t index, std::int32_t percent, std::int64_t durationSec) {
    if (index < 0 || index >= static_cast<std::int32_t>(files_.size()))
        return;
    File& file = files_[static_cast<std::size_t>(index)];
    file.done = std::clamp(percent, 0, 100) / 100.0;
    // A notice without a duration keeps the one already known.
    if (durationSec > 0)
        file.durationSec = durationSec;
}

void TBatchProgress::Finish(std::int32_t index) {
    if (index >= 0 && index < static_cast<std::int32_t>(files_.size()))
        files_[static_cast<std::size_t>(index)].done = 1;
}

double TBatchProgress::Fraction() const {
    if (files_.empty())
        return 0;
    double known = 0;
    int knownCount = 0;
    for (const File& file : files_) {
        if (file.durationSec > 0) {
            known += static_cast<double>(file.durationSec);
            ++knownCount;
        }
    }
    // Every weight is positive (a known duration, their average, or 1), so total is above 0 here.
    // With one 100 s file half done and one unknown file not begun, both weigh 100 and the
    // fraction is 50 / 200 = 0.25.
    const double usual = knownCount > 0 ? known / knownCount : 1.0;
    double total = 0;
    double done = 0;
    for (const File& file : files_) {
        const double weight = file.durationSec > 0 ? static_cast<double>(file.durationSec) : usual;
        total += weight;
        done += weight * file.done;
    }
    return std::clamp(done / total, 0.0, 1.0);
}

std::int64_t TBatchProgress::EstimatedSec(std::int64_t elapsedSec) const {
    const double fraction = Fraction();
    if (fraction <= 0)
        return 0;
    // The estimate is elapsed time over the fraction done, rounded: 30 s at 0.25 gives 120.
    return static_cast<std::int64_t>(static_cast<double>(elapsedSec) / fraction + 0.5);
}

std::vector<std::string> TBatchQueue::RetryFiles() const {
    std::vector<std::string> files;
    for (const TFileFailure& failure : Failures)
        if (failure.MayPass())
            files.push_back(failure.Path);
    return files;
}

std::vector<std::string> TBatchQueue::RetryPlaces() const {
    std::vector<std::string> places;
    // This filters Failures exactly as RetryFiles does, so the two lists line up entry by entry;
    // failedIndex_ gives each failure's input index.
    for (std::size_t i = 0; i < Failures.size(); ++i)
        if (Failures[i].MayPass())
            places.emplace_back(PlaceOf(failedIndex_[i]));
    return places;
}

} // namespace kestrine
