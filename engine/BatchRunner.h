#pragma once

// The files of one batch queue converted up to a number at a time, each by a TConvertProcess of
// its own with its own monitor. Whatever runs at once, the batch keeps the order of a batch of
// one file at a time where the user sees it: files start in queue order, so the overwrite
// question and the in-use check of each come one at a time in that order; the failed files
// are listed in input order; two inputs with the same output never run at once (the second
// waits for the first, and then meets the overwrite question). With one at a time it is the
// batch that converts one file after another. Everything runs on the GUI thread.

#include "engine/BatchQueue.h"
#include "engine/ConvertProcess.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrine {

// What the one who drives the batch is asked and told.
struct TBatchClient {
    // The job of the file at index, whose output is output. Its receiver hands every notice to
    // Notice.
    std::function<TConvertJob(std::int32_t index, const std::string& output)> JobOf;
    // The output of the file at index exists: may it be written over? The batch waits for
    // Answer (which may come inside this call). None: existing outputs are kept.
    std::function<void(std::int32_t index, const std::string& output)> AskOverwrite;
    // The file at index has been started (its completion may already be on its way).
    std::function<void(std::int32_t index)> Started;
    std::function<void(std::int32_t index, const TProcessInfo& progress)> Progress;
    // The completion of the file at index, just before it is recorded.
    std::function<void(std::int32_t index, const TProcessInfo& completion)> Completed;
    // A file has been recorded as failed.
    std::function<void(std::int32_t index, const TFileFailure& failure)> Failed;
    // A file that converted has been recorded with its notes (what its user should know).
    std::function<void(std::int32_t index, const TFileNotes& notes)> Noted;
    // The start of the file at index raised: FFmpeg cannot be run at all. That file and every
    // one not started yet are then recorded as failed (NotStarted); the files running go on.
    std::function<void(std::int32_t index, const TFailure& failure)> StartFailed;
    // Every file has been handled (not after Stop).
    std::function<void()> Ended;
};

// The most files converted at once that may be asked for.
inline constexpr int kMaxJobs = 256;

class TBatchRunner {
public:
    // jobs engines made with hooks convert the queue's files, up to jobs at once. Nothing
    // starts before Run.
    TBatchRunner(TBatchQueue& queue, int jobs, const TConvertHooks& hooks, TBatchClient client);
    // Stops what still runs.
    ~TBatchRunner();
    TBatchRunner(const TBatchRunner&) = delete;
    TBatchRunner& operator=(const TBatchRunner&) = delete;

    // Starts as many files as may run.
    void Run();
    // A notice the receiver got; those of no engine of this batch, or after its end, are
    // dropped.
    void Notice(const TConvertProcess* sender, const TProcessInfo& info);
    // Files were added to the queue: they start when there is room.
    void FilesAdded();
    // The answer to the overwrite question asked last: the file starts, writing over its
    // output, or keeps it (and fails).
    void Answer(bool overwrite);
    // While held, nothing is recorded and nothing starts: the user reads a message about the
    // batch. Completions that come meanwhile wait for Resume.
    void Hold();
    void Resume();
    // Ends every child: nothing of them follows, nothing more starts, no client call but those
    // already under way.
    void Stop();
    bool Over() const { return over_; }
    // A question waits for its answer.
    bool Asking() const { return asking_.has_value(); }
    int Jobs() const { return static_cast<int>(slots_.size()); }
    // The files converting now, by index, in queue order.
    std::vector<std::int32_t> Converting() const;
    // The output of a file converting now ("" for another).
    std::string OutputOf(std::int32_t index) const;

private:
    // One place of the batch: its engine and the file it converts (index -1: none).
    struct TSlot {
        std::unique_ptr<TConvertProcess> engine;
        std::int32_t index = -1;
        std::string output;
    };
    // Handles the completions that came and starts what may start, until neither is left or
    // the batch waits for the user. A call made while one is under way leaves it to that one.
    void Pump();
    bool StartNext();
    // Starts the file of slot, taken from the queue.
    bool StartIn(TSlot& slot, bool overwrite);
    void Complete(TSlot& slot, const TProcessInfo& completion);
    void RecordFailure(std::int32_t index, TFailure failure);
    // Ends the batch when nothing runs and nothing is left to start.
    void EndIfDone();

    TBatchQueue& queue_;
    TBatchClient client_;
    std::vector<std::unique_ptr<TSlot>> slots_;
    std::int32_t next_ = 0; // the next file to start
    struct Pending {
        TSlot* slot;
        TProcessInfo completion;
    };
    std::deque<Pending> pending_;  // completions that came while the batch waited
    std::optional<bool> answer_;   // the answer to the question open, once given
    std::optional<TSlot*> asking_; // the place of the file whose question is open
    bool held_ = false;
    bool pumping_ = false;
    bool over_ = false;
    bool started_ = false;
};

// The cores this process may run on (at least 1).
int UsableCores();

// Why input is not handed to FFmpeg at all (kind None: it may be): it is not there, it is a
// folder, or output would be the input itself.
TFailure RefusalOf(const std::string& input, const std::string& output);

} // namespace kestrine
