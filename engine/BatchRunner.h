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
#include <string>
#include <vector>

namespace kestrine {

// What the one who shows the batch (the progress window, kestrine-cli) is asked and told.
struct TBatchClient {
    // Before each start: the output settings that name the next file's output are read again.
    std::function<void()> BeforeStart;
    // Why the file at index fails without a start (kind None: it starts), e.g. an input not
    // there.
    std::function<TFailure(std::int32_t index)> Refusal;
    // The job of the file at index, whose output is output. Its receiver hands every notice to
    // Notice.
    std::function<TConvertJob(std::int32_t index, const std::string& output)> JobOf;
    // The file at index has been started (its completion may already be on its way).
    std::function<void(std::int32_t index)> Started;
    std::function<void(std::int32_t index, const TProcessInfo& progress)> Progress;
    // The completion of the file at index, just before it is recorded.
    std::function<void(std::int32_t index, const TProcessInfo& completion)> Completed;
    // A file has been recorded as failed.
    std::function<void(std::int32_t index, const TFileFailure& failure)> Failed;
    // The start of the file at index raised: FFmpeg cannot be run at all. Unless the batch was
    // stopped meanwhile, that file and every one not started yet are then recorded as failed
    // (NotStarted); the files running go on.
    std::function<void(std::int32_t index, const std::exception& error)> StartFailed;
    // Every file has been handled (not after Stop).
    std::function<void()> Ended;
};

// The most files converted at once that may be asked for.
inline constexpr int kMaxJobs = 256;

class TBatchRunner {
public:
    // first converts the first of the files at once; the others get engines of their own with
    // first's hooks. Nothing starts before Run.
    TBatchRunner(TBatchQueue& queue, TConvertProcess& first, int jobs, TBatchClient client);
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
    // Ends every child: nothing of them follows, nothing more starts, no client call but those
    // already under way.
    void Stop();
    bool Over() const { return over_; }
    int Jobs() const { return static_cast<int>(slots_.size()); }
    // The files converting now, by index, in queue order.
    std::vector<std::int32_t> Converting() const;
    // The output of a file converting now ("" for another).
    std::string OutputOf(std::int32_t index) const;

private:
    // One place of the batch: its engine and the file it converts (index -1: none).
    struct TSlot {
        std::unique_ptr<TConvertProcess> own;
        TConvertProcess* engine = nullptr;
        std::int32_t index = -1;
        std::string output;
    };
    // Handles the completions that came and starts what may start, until neither is left. A
    // call made while one is under way (inside a question) leaves it to that one.
    void Pump();
    bool StartNext();
    void Complete(TSlot& slot, const TProcessInfo& completion);
    void RecordFailure(std::int32_t index, TFailure failure);

    TBatchQueue& queue_;
    TBatchClient client_;
    std::vector<std::unique_ptr<TSlot>> slots_;
    std::int32_t next_ = 0; // the next file to start
    struct Pending {
        TSlot* slot;
        TProcessInfo completion;
    };
    std::deque<Pending> pending_; // completions that came while a question was open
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
