#include "engine/BatchQueue.h"

#include "base/Paths.h"
#include "base/Strings.h"

#include <algorithm>
#include <iterator>

namespace kestrine {

std::string OutputPathOf(std::string_view input, std::string_view ext, bool sameAsInput,
                         std::string_view outputFolder) {
    if (sameAsInput)
        return ChangeFileExt(input, ext);
    return IncludeTrailingPathDelimiter(outputFolder) + ChangeFileExt(ExtractFileName(input), ext);
}

std::string FailedMessage(std::string_view failedList) {
    if (failedList.empty())
        return {};
    return std::string(failedList) + std::string(strings::kConversionFailed);
}

std::string TBatchQueue::OutputPath(std::string_view input) const {
    return OutputPathOf(input, Ext, SameAsInput, OutputFolder);
}

std::string TBatchQueue::Counter() const {
    return "(" + std::to_string(Index + 1) + "/" + std::to_string(Count()) + ")";
}

std::string TBatchQueue::Caption() const {
    return std::string(strings::kAppTitle) + " " + Counter();
}

std::string TBatchQueue::DoneCounter() const {
    return "(" + std::to_string(std::min(Index, Count())) + "/" + std::to_string(Count()) + ")";
}

void TBatchQueue::RecordFailure(std::string reason) {
    (void)RecordFailureAt(Index, std::move(reason));
}

TFileReason TBatchQueue::RecordFailureAt(std::int32_t index, std::string reason) {
    const std::string& path = Files.at(static_cast<std::size_t>(index));
    std::string name = ExtractFileName(path);
    const bool mayPass = ReasonMayPass(reason);
    const auto place = std::upper_bound(failedIndex_.begin(), failedIndex_.end(), index);
    const auto offset = place - failedIndex_.begin();
    const bool last = place == failedIndex_.end();
    failedIndex_.insert(place, index);
    const TFileReason failure = *Failures.insert(
        Failures.begin() + offset, {std::move(name), std::move(reason), path, mayPass});
    if (last) {
        FailedList += failure.Name + ", ";
    } else {
        FailedList.clear();
        for (const TFileReason& each : Failures)
            FailedList += each.Name + ", ";
    }
    return failure;
}

void TBatchQueue::RecordNoteAt(std::int32_t index, std::string notes) {
    const std::string& path = Files.at(static_cast<std::size_t>(index));
    const auto place = std::upper_bound(notedIndex_.begin(), notedIndex_.end(), index);
    Notes.insert(Notes.begin() + (place - notedIndex_.begin()),
                 {ExtractFileName(path), std::move(notes), path, false});
    notedIndex_.insert(place, index);
}

std::string TBatchQueue::NotedMessage() const {
    std::string names;
    for (const TFileReason& noted : Notes)
        names += (names.empty() ? "" : ", ") + noted.Name;
    return names.empty() ? std::string() : "Converted, with notes in the details: " + names;
}

void TBatchQueue::ClearFailures() {
    FailedList.clear();
    Failures.clear();
    failedIndex_.clear();
    Notes.clear();
    notedIndex_.clear();
}

void TBatchQueue::FailRest(std::string_view reason) {
    for (; !Finished(); MoveNext())
        RecordFailure(std::string(reason));
}

bool TBatchQueue::Complete(const TProcessInfo& completion) {
    if (!completion.Converted())
        RecordFailure(completion.Reason);
    else
        ++ConvertedCount;
    return MoveNext();
}

bool TBatchQueue::MoveNext() {
    if (Index < Count())
        ++Index;
    return !Finished();
}

void TBatchQueue::Append(std::vector<std::string> files) {
    Files.insert(Files.end(), std::make_move_iterator(files.begin()),
                 std::make_move_iterator(files.end()));
}

double TBatchQueue::Progress(std::int32_t percent) const {
    if (Count() == 0)
        return 0;
    const double current = Finished() ? 0 : std::clamp(percent, 0, 100) / 100.0;
    return std::min(1.0, (std::min(Index, Count()) + current) / Count());
}

void TBatchProgress::Resize(std::int32_t count) {
    files_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void TBatchProgress::Update(std::int32_t index, std::int32_t percent, std::int64_t durationSec) {
    if (index < 0 || index >= static_cast<std::int32_t>(files_.size()))
        return;
    File& file = files_[static_cast<std::size_t>(index)];
    file.done = std::clamp(percent, 0, 100) / 100.0;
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
    return static_cast<std::int64_t>(static_cast<double>(elapsedSec) / fraction + 0.5);
}

std::vector<std::string> TBatchQueue::RetryFiles() const {
    std::vector<std::string> files;
    for (const TFileReason& failure : Failures)
        if (failure.MayPass)
            files.push_back(failure.Path);
    return files;
}

std::string BatchWhy(std::size_t files) {
    return "Converting " + std::to_string(files) + (files == 1 ? " file" : " files");
}

std::string TBatchQueue::Summary() const {
    std::string text = std::to_string(ConvertedCount) +
                       (ConvertedCount == 1 ? " file converted" : " files converted");
    if (!Failures.empty())
        text += ", " + std::to_string(Failures.size()) + " failed";
    return text;
}

} // namespace kestrine
