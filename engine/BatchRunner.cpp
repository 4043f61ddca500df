/*
 * Runs a batch queue's files in a fixed set of slots, each slot owning one engine and the file it
 * converts. All work goes through Pump. Pump first takes an answered overwrite question, then the
 * completions queued by Notice, then starts the next file; it stops while a question is open or
 * the runner is held. A Pump call made during another one returns at once, leaving the running
 * loop to pick up what changed. next_ is the next file to start, while the queue's Index counts
 * the files handled, moved once per completion or failure.
 */
#include "engine/BatchRunner.h"

#include "base/Paths.h"
#include "platform/FileInUse.h"
#include "platform/Folders.h"

#include <algorithm>
#include <sched.h>
#include <system_error>

namespace kestrine {

TBatchRunner::TBatchRunner(TBatchQueue& queue, int jobs, const TConvertHooks& hooks,
                           TBatchClient client)
    : queue_(queue), client_(std::move(client)) {
    // Job counts are clamped: 0 gives one slot, and 1000 gives kMaxJobs. Slots are held by
    // pointer, so the TSlot pointers kept in asking_ and pending_ stay valid.
    jobs = std::clamp(jobs, 1, kMaxJobs);
    for (int i = 0; i < jobs; ++i) {
        auto slot = std::make_unique<TSlot>();
        slot->engine = std::make_unique<TConvertProcess>(hooks);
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
    // Starting from the queue's Index means a queue whose first files were already handled takes
    // up where it was.
    next_ = queue_.Index;
    Pump();
}

void TBatchRunner::FilesAdded() {
    if (started_ && !over_)
        Pump();
}

void TBatchRunner::Answer(bool overwrite) {
    // An answer with no open question, or after the end, is dropped.
    if (!asking_ || over_)
        return;
    answer_ = overwrite;
    Pump();
}

void TBatchRunner::Hold() {
    held_ = true;
}

void TBatchRunner::Resume() {
    held_ = false;
    if (started_)
        Pump();
}

void TBatchRunner::Stop() {
    // over_ is set first so that client calls made from here, or from an engine's Stop, see the
    // batch ended. The slot waiting on a question is freed, and queued completions are dropped.
    over_ = true;
    pending_.clear();
    if (asking_) {
        (*asking_)->index = -1;
        (*asking_)->output.clear();
    }
    asking_.reset();
    answer_.reset();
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
    // Notices are matched to their slot by engine. A slot with index -1 holds no file, so a late
    // notice of it is dropped.
    const auto found = std::find_if(slots_.begin(), slots_.end(), [sender](const auto& slot) {
        return slot->engine.get() == sender;
    });
    if (over_ || found == slots_.end() || (*found)->index < 0)
        return;
    TSlot& slot = **found;
    if (!info.IsCompletion()) {
        if (client_.Progress)
            client_.Progress(slot.index, info);
        return;
    }
    // Completions are queued rather than handled here, so one that arrives during Pump, during a
    // question or while held waits its turn in arrival order.
    pending_.push_back({&slot, info});
    Pump();
}

void TBatchRunner::Pump() {
    if (pumping_ || over_)
        return;
    pumping_ = true;
    // Each turn handles the answered question, then one queued completion, then one start. An
    // unanswered question stops everything, completions included.
    while (!over_ && !held_) {
        if (asking_) {
            if (!answer_)
                break; // the question waits for its answer
            TSlot& slot = **asking_;
            const bool overwrite = *answer_;
            asking_.reset();
            answer_.reset();
            StartIn(slot, overwrite);
            continue;
        }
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
    // The end is checked after every pass, so it is seen from whichever call handled the last
    // file.
    EndIfDone();
}

void TBatchRunner::EndIfDone() {
    // Nothing ends while files are still being found or a question is open.
    if (over_ || held_ || asking_ || next_ < queue_.Count() || queue_.Finding)
        return;
    if (std::any_of(slots_.begin(), slots_.end(),
                    [](const auto& slot) { return slot->index >= 0; }))
        return;
    over_ = true;
    if (client_.Ended)
        client_.Ended();
}

bool TBatchRunner::StartNext() {
    if (next_ >= queue_.Count())
        return false;
    const auto free = std::find_if(slots_.begin(), slots_.end(),
                                   [](const auto& slot) { return slot->index < 0; });
    if (free == slots_.end())
        return false;
    TSlot& slot = **free;
    const std::int32_t index = next_;
    const std::string& input = queue_.Files.at(static_cast<std::size_t>(index));
    std::string output = queue_.OutputAt(index);
    // The same output as a file still running: this one waits for it, and so does every one
    // after it, so that the questions keep the queue's order.
    if (std::any_of(slots_.begin(), slots_.end(), [&output](const auto& other) {
            return other->index >= 0 && other->output == output;
        }))
        return false;
    // next_ moves only once the file will be handled now, either failed by itself or started. The
    // return value tells Pump whether to loop again.
    ++next_;
    // A file that is not there or a folder fails by itself; the engine tells an output that
    // would be the input itself, and nobody is asked whether to write over the input.
    const TFailure refusal = RefusalOf(input, output);
    // An output that is the input goes on to the engine, skipping the folder making and the
    // overwrite question below.
    if (refusal.Failed() && refusal.kind != TFailureKind::OutputIsInput) {
        RecordFailure(index, refusal);
        return true;
    }
    // A file found in a folder goes to the same place under the output folder; its folders are
    // made as it starts, and one that cannot be made fails the file with the reason.
    if (!refusal.Failed() && !queue_.SameAsInput && !queue_.PlaceOf(index).empty()) {
        std::string folder = ExtractFilePath(output);
        if (const int error = platform::MakeFolders(folder); error != 0) {
            RecordFailure(index, {.kind = TFailureKind::OutputFolderMissing,
                                  .subject = std::move(folder),
                                  .error = error});
            return true;
        }
    }
    slot.index = index;
    slot.output = std::move(output);
    // asking_ is set and the old answer cleared before the call, because Answer may come inside
    // it. That Answer's own Pump returns at once, since one is running, and the loop takes the
    // answer when this returns true.
    if (!refusal.Failed() && client_.AskOverwrite && platform::FileExists(slot.output)) {
        asking_ = &slot;
        answer_.reset();
        client_.AskOverwrite(index, slot.output);
        // Stop came from inside the question, so the slot is freed and Pump ends.
        if (over_) {
            slot.index = -1;
            slot.output.clear();
            return false;
        }
        return true; // the loop goes on once the answer is there
    }
    // With no AskOverwrite, or for an output that is the input, the file starts without writing
    // over.
    return StartIn(slot, false);
}

bool TBatchRunner::StartIn(TSlot& slot, bool overwrite) {
    const std::int32_t index = slot.index;
    TConvertJob job = client_.JobOf(index, slot.output);
    job.Overwrite = overwrite;
    TFailure failed;
    try {
        slot.engine->Start(std::move(job));
    } catch (const TStartError& error) {
        failed = error.Failure();
    } catch (const std::system_error& error) {
        // No thread could be made for it: as for a program that cannot be run.
        failed = {.kind = TFailureKind::NotStarted, .error = error.code().value()};
    }
    // Each file from this one to the end is recorded NotStarted, and next_ is put at the end so
    // nothing else starts. Returning true lets Pump still handle the completions of the files
    // already running.
    if (failed.Failed()) {
        slot.index = -1;
        slot.output.clear();
        if (client_.StartFailed)
            client_.StartFailed(index, failed);
        if (over_)
            return false;
        // No later file would start either.
        for (std::int32_t i = index; i < queue_.Count(); ++i)
            RecordFailure(i, {.kind = TFailureKind::NotStarted});
        next_ = queue_.Count();
        return true;
    }
    // Stopped meanwhile: what it may have started ends too.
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
    // Completed is called while the slot still holds the file. The slot is freed before recording,
    // so client calls made by the records see it free.
    if (client_.Completed)
        client_.Completed(index, completion);
    slot.index = -1;
    slot.output.clear();
    if (!completion.Converted()) {
        RecordFailure(index, completion.Failure);
    } else {
        ++queue_.ConvertedCount;
        if (!completion.Notes.empty()) {
            const TFileNotes noted = queue_.RecordNoteAt(index, completion.Notes);
            if (client_.Noted)
                client_.Noted(index, noted);
        }
        // On failure, RecordFailure moves the queue on instead, so either way Index advances once
        // per completion.
        queue_.MoveNext();
    }
}

void TBatchRunner::RecordFailure(std::int32_t index, TFailure failure) {
    const TFileFailure recorded = queue_.RecordFailureAt(index, std::move(failure));
    // Failed is called after the move, so the client sees a handled count that includes this file.
    queue_.MoveNext();
    if (client_.Failed)
        client_.Failed(index, recorded);
}

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // If the affinity cannot be read, one core is assumed.
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::max(CPU_COUNT(&set), 1);
}

TFailure RefusalOf(const std::string& input, const std::string& output) {
    // A missing input is told apart from a folder, and the same-file check is made only for an
    // existing input.
    if (!platform::FileExists(input))
        return {.kind = platform::DirectoryExists(input) ? TFailureKind::InputIsFolder
                                                         : TFailureKind::InputMissing};
    if (platform::IsSameFile(input, output))
        return {.kind = TFailureKind::OutputIsInput};
    return {};
}

} // namespace kestrine
