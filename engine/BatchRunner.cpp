#include "engine/BatchRunner.h"

#include <algorithm>
#include <sched.h>

namespace kestrine {

TBatchRunner::TBatchRunner(TBatchQueue& queue, TConvertProcess& first, int jobs,
                           TBatchClient client)
    : queue_(queue), client_(std::move(client)) {
    jobs = std::max(jobs, 1);
    for (int i = 0; i < jobs; ++i) {
        auto slot = std::make_unique<TSlot>();
        slot->engine = &first;
        if (i > 0) {
            slot->own = std::make_unique<TConvertProcess>();
            slot->own->AdaptParams = first.AdaptParams;
            slot->own->ConfirmOverwrite = first.ConfirmOverwrite;
            slot->own->OutputObserver = first.OutputObserver;
            slot->own->TakesLevelFlag = first.TakesLevelFlag;
            slot->engine = slot->own.get();
        }
        slots_.push_back(std::move(slot));
    }
}

TBatchRunner::~TBatchRunner() {
    Stop();
}

void TBatchRunner::Run() {
    if (started_)
        return;
    started_ = true;
    next_ = queue_.Index;
    Pump();
}

void TBatchRunner::FilesAdded() {
    if (started_ && !over_)
        Pump();
}

void TBatchRunner::Stop() {
    over_ = true;
    pending_.clear();
    for (const auto& slot : slots_)
        slot->engine->Stop();
}

std::vector<std::int32_t> TBatchRunner::Converting() const {
    std::vector<std::int32_t> indexes;
    for (const auto& slot : slots_)
        if (slot->index >= 0)
            indexes.push_back(slot->index);
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

std::string TBatchRunner::OutputOf(std::int32_t index) const {
    for (const auto& slot : slots_)
        if (slot->index == index && index >= 0)
            return slot->output;
    return {};
}

void TBatchRunner::Notice(const TConvertProcess* sender, const TProcessInfo& info) {
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [sender](const auto& slot) { return slot->engine == sender; });
    if (over_ || found == slots_.end() || (*found)->index < 0)
        return;
    TSlot& slot = **found;
    if (!info.IsCompletion()) {
        if (client_.Progress)
            client_.Progress(slot.index, info);
        return;
    }
    pending_.push_back({&slot, info});
    Pump();
}

void TBatchRunner::Pump() {
    if (pumping_ || over_)
        return;
    pumping_ = true;
    while (!over_) {
        if (!pending_.empty()) {
            Pending next = std::move(pending_.front());
            pending_.pop_front();
            Complete(*next.slot, next.completion);
            continue;
        }
        if (!StartNext())
            break;
    }
    pumping_ = false;
    if (over_)
        return;
    const bool busy = std::any_of(slots_.begin(), slots_.end(),
                                  [](const auto& slot) { return slot->index >= 0; });
    if (!busy && next_ >= queue_.Count()) {
        over_ = true;
        if (client_.Ended)
            client_.Ended();
    }
}

bool TBatchRunner::StartNext() {
    if (next_ >= queue_.Count())
        return false;
    const auto free = std::find_if(slots_.begin(), slots_.end(),
                                   [](const auto& slot) { return slot->index < 0; });
    if (free == slots_.end())
        return false;
    TSlot& slot = **free;
    if (client_.BeforeStart)
        client_.BeforeStart();
    if (over_)
        return false;
    const std::int32_t index = next_;
    std::string output = queue_.OutputPath(queue_.Files.at(static_cast<std::size_t>(index)));
    // The same output as a file still running: this one waits for it, and so does every one
    // after it, so that the questions keep the queue's order.
    if (std::any_of(slots_.begin(), slots_.end(), [&output](const auto& other) {
            return other->index >= 0 && other->output == output;
        }))
        return false;
    if (client_.Refusal) {
        if (std::string reason = client_.Refusal(index); !reason.empty()) {
            ++next_;
            RecordFailure(index, std::move(reason));
            return true;
        }
    }
    ++next_;
    slot.index = index;
    slot.output = output;
    try {
        slot.engine->Start(client_.JobOf(index, output));
    } catch (const std::exception& error) {
        slot.index = -1;
        slot.output.clear();
        if (client_.StartFailed)
            client_.StartFailed(index, error);
        if (over_)
            return false;
        // No later file would start either.
        for (std::int32_t i = index; i < queue_.Count(); ++i)
            RecordFailure(i, std::string(reasons::kNotStarted));
        next_ = queue_.Count();
        return true;
    }
    // Stopped while its question was open: what it may have started ends too.
    if (over_) {
        slot.engine->Stop();
        slot.index = -1;
        slot.output.clear();
        return false;
    }
    if (client_.Started)
        client_.Started(index);
    return true;
}

void TBatchRunner::Complete(TSlot& slot, const TProcessInfo& completion) {
    const std::int32_t index = slot.index;
    if (client_.Completed)
        client_.Completed(index, completion);
    slot.index = -1;
    slot.output.clear();
    if (!completion.Converted()) {
        RecordFailure(index, completion.Reason);
    } else {
        ++queue_.ConvertedCount;
        if (!completion.Notes.empty())
            queue_.RecordNoteAt(index, completion.Notes);
        queue_.MoveNext();
    }
}

void TBatchRunner::RecordFailure(std::int32_t index, std::string reason) {
    const TFileReason failure = queue_.RecordFailureAt(index, std::move(reason));
    queue_.MoveNext();
    if (client_.Failed)
        client_.Failed(index, failure);
}

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::max(CPU_COUNT(&set), 1);
}

} // namespace kestrine
