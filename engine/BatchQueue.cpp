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

void TBatchQueue::RecordFailure(std::string reason) {
    std::string name = ExtractFileName(CurrentInput());
    FailedList += name + ", ";
    const bool mayPass = ReasonMayPass(reason);
    Failures.push_back({std::move(name), std::move(reason), CurrentInput(), mayPass});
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
