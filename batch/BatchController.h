#pragma once

// The batch of the program, below the windows and the terminal that show it. The controller owns
// what a batch runs with and what follows it: the engines and the runner that drives them, the
// queue of files, a copy of the settings taken at its start, the lock that keeps the computer
// awake, the decision to tell the desktop that it ended, and the countdown to suspend or power
// off after it. It tells what happens through its signals; the main window, the progress window
// and kestrine-cli show it and hand it the user's requests (Stop, more files, the answer to the
// overwrite question, a message read).
//
// It never runs its work inside a caller: Start, AddFiles, AnswerOverwrite and Acknowledge only
// record the request, and the batch goes on from the event loop. So a slot may call any of them,
// and a request that comes while a socket, a box or a window is in the middle of its own work
// never runs the batch there. Its signals are emitted on its thread; a slot must not destroy it.

#include "batch/BatchRecord.h"
#include "batch/FolderWalk.h"
#include "batch/Settings.h"
#include "engine/BatchQueue.h"
#include "engine/BatchRunner.h"
#include "engine/ConvertProcess.h"
#include "engine/OutputParser.h"
#include "platform/Power.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace kestrine {

// How a batch ended: every file had its turn, it was stopped (Stop, a close, Ctrl+C), or it was
// interrupted by the end of the session (its record stays, to be taken up at the next start).
enum class TBatchEnd { ByItself, Stopped, Interrupted };

class TBatchController : public QObject {
    Q_OBJECT
public:
    // Its engines are made with engineHooks.
    explicit TBatchController(TConvertHooks engineHooks = {}, QObject* parent = nullptr);
    // Stops the batch under way; no signal follows.
    ~TBatchController() override;
    TBatchController(const TBatchController&) = delete;
    TBatchController& operator=(const TBatchController&) = delete;

    // Converts files with settings, which hold for the whole batch. False while a batch runs
    // (nothing is taken). The files start from the event loop; a countdown still running is
    // cancelled: the new batch decides by its own end. A folder among them gives the files
    // under it (FolderWalk.h), found a slice at a time from the event loop: each file starts as
    // soon as it is found, and the batch ends once all are found and handled.
    // places: the place of each file's output (TFoundFile), for files found in a folder before.
    bool Start(std::vector<std::string> files, const TSettings& settings,
               std::vector<std::string> places = {});
    // Adds files (and folders) at the end of the batch under way (its total grows at once, or as
    // they are found); false when none runs (nothing is taken).
    bool AddFiles(std::vector<std::string> files);
    // Takes up an interrupted batch: converts, with that batch's own settings and outputs, its
    // files that were not converted (ToConvert), and counts those that failed for good before
    // the interruption as failed from the start (FailedForGood, first in the queue). The partial
    // outputs it names go, and its record becomes the record of this batch. False while a batch
    // runs (nothing is taken), or when it has nothing left to convert (it is forgotten).
    bool Resume(TOrphanedBatch interrupted);
    // Ends the batch under way: every FFmpeg ends, nothing more starts, Ended follows at once.
    void Stop();
    // The same, for the end of the session rather than the user's wish: the record stays.
    void Interrupt();
    // Every batch from the next start on keeps its record in folder (RecordFolder); "" none.
    void KeepRecordsIn(std::string folder) { recordFolder_ = std::move(folder); }
    // The answer to OverwriteAsked: write over the output, or keep it (the file then fails).
    void AnswerOverwrite(bool overwrite);
    // The user has read what OutputInUse or StartFailed told: the batch goes on.
    void Acknowledge();

    // From Start to Ended.
    bool Running() const { return running_; }
    // The settings of the latest batch, its queue (files, failures, counters) and the files it
    // converts at once; they stay after its end until the next Start.
    const TSettings& Settings() const { return settings_; }
    const TBatchQueue& Queue() const { return queue_; }
    int Jobs() const;
    // The files converting now, in queue order, and the output of one of them.
    std::vector<std::int32_t> Converting() const;
    std::string OutputOf(std::int32_t index) const;
    // The batch as a whole: its share done (0 to 1, each file weighted by its duration), and
    // its elapsed and estimated total time in seconds.
    double WholeFraction() const { return whole_.Fraction(); }
    std::int64_t ElapsedSec() const;
    std::int64_t EstimatedSec() const { return whole_.EstimatedSec(ElapsedSec()); }
    // Files are still being found in the folders of the batch; FilesAdded tells each slice
    // found, and the end of the finding.
    bool Finding() const { return queue_.Finding; }
    // What the folders of the latest batch left out: files that are not video or audio, and
    // folders that could not be read.
    std::int64_t LeftOut() const { return walk_ ? walk_->LeftOut() : 0; }
    std::vector<TUnreadableFolder> Unreadable() const;

    // Whether the computer is kept awake while a batch runs (default yes).
    void SetKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }
    // What follows a batch that ended by itself: nothing, or a countdown of delay seconds and
    // then the request to suspend or power off.
    void SetWhenDone(platform::PowerAction action) { whenDone_ = action; }
    platform::PowerAction WhenDone() const { return whenDone_; }
    void SetWhenDoneDelay(int seconds) { whenDoneDelay_ = seconds; }
    // Cancels the countdown (nothing is requested).
    void CancelCountdown();
    bool CountingDown() const { return countdown_.isActive() || countdownDue_; }
    // Tells whether the user is looking at the batch (its windows are active); asked when a
    // batch ends, to decide whether to tell the desktop. None: the desktop is never told.
    void SetAttendedProbe(std::function<bool()> attended) { attended_ = std::move(attended); }

signals:
    void FileStarted(std::int32_t index);
    void FileProgress(std::int32_t index, const kestrine::TProcessInfo& progress);
    // The completion of a file, before it is counted.
    void FileCompleted(std::int32_t index, const kestrine::TProcessInfo& completion);
    void FileFailed(std::int32_t index, const kestrine::TFileFailure& failure);
    // The file at index converted, with what its user should know of the output.
    void FileNoted(std::int32_t index, const kestrine::TFileNotes& notes);
    void FilesAdded();
    // The output of the file at index exists: may it be written over? The batch waits for
    // AnswerOverwrite.
    void OverwriteAsked(std::int32_t index, const std::string& output);
    // The existing output of the file at index cannot be written (it is in use); the file fails.
    // The batch waits for Acknowledge.
    void OutputInUse(std::int32_t index, const std::string& output);
    // FFmpeg cannot be run at all (failure of kind NotStarted): the file at index and every one
    // after it fail. The batch waits for Acknowledge.
    void StartFailed(std::int32_t index, const kestrine::TFailure& failure);
    void Ended(kestrine::TBatchEnd how);
    // The record of the batch could not be kept (error: its errno value): the batch runs, but
    // cannot be taken up after a crash.
    void RecordFailed(int error);
    // The batch ended while the user was elsewhere: tell the desktop.
    void NotifyRequested();
    // After a batch that ended by itself, with a when-done action: the countdown.
    void CountdownStarted(platform::PowerAction action, int seconds);
    void CountdownTick(int secondsLeft);
    // The countdown is over: requested (the request has gone to the system) or cancelled.
    void CountdownEnded(bool requested);
    // The system refused to suspend or power off, with its reason.
    void PowerRefused(platform::PowerAction action, const QString& error);
    // Whatever follows a batch is over (nothing, a cancelled countdown, the system's answer).
    void AfterBatchDone();

protected:
    // The engines' notices.
    bool event(QEvent* event) override;

private:
    // Starts the batch of queue (outputs and files failed before included), recorded in place
    // of the record of interrupted when given.
    // The folder walk a batch starts with: the paths to walk after the files of its queue, and,
    // for an interrupted walk taken up, what the batch handled before and no longer holds.
    struct TWalkSpec {
        std::vector<std::string> Paths;
        std::vector<std::string> Taken = {};
    };
    bool Begin(TBatchQueue queue, const TSettings& settings,
               const std::vector<TFailure>& failedBefore, TOrphanedBatch* interrupted,
               TWalkSpec walk);
    void OpenRecord(const std::vector<TFailure>& failedBefore, TOrphanedBatch* interrupted,
                    const TWalkSpec& walk);
    // Adds files at the end of the queue (places: those found in folders; found: they came from
    // the walk), recorded, and tells.
    void Append(std::vector<std::string> files, std::vector<std::string> places, bool found);
    TBatchClient Client();
    // Runs fn on the runner of the batch under way from the event loop, unless that batch has
    // ended meanwhile.
    void Later(std::function<void(TBatchRunner&)> fn);
    void Finish(TBatchEnd how);
    // Hands the paths to the walk, made for this batch when it has none yet; record: written
    // into the batch's record first (not when the record was opened with them).
    void Walk(const std::vector<std::string>& paths, bool record = true);
    // One slice of the walk.
    void Find();
    // path lies in what an interrupted walk taken up walks again.
    bool WalkedAgain(const std::string& path) const;
    void StartCountdown();
    void Tick();
    void RequestPower();

    const TConvertHooks hooks_;
    TSettings settings_;
    TBatchQueue queue_;
    std::string params_; // the profile's arguments
    std::string recordFolder_;
    std::unique_ptr<TBatchRecord> record_;
    std::unique_ptr<TBatchRunner> runner_;
    TBatchProgress whole_;
    std::unique_ptr<TFolderWalk> walk_;
    // Paths a walk taken up again does not take (what the batch held or handled before).
    std::unordered_set<std::string> notToTake_;
    // The paths of that walk: files added by the user meanwhile, elsewhere, are taken as given.
    std::vector<std::string> walkedAgain_;
    QTimer finder_;
    MonotonicClock::time_point started_{};
    std::uint64_t batch_ = 0; // counts the batches: a request of an earlier one is dropped
    bool running_ = false;
    platform::SleepInhibitor awake_;
    bool keepAwake_ = true;
    std::function<bool()> attended_;
    platform::PowerAction whenDone_ = platform::PowerAction::None;
    int whenDoneDelay_ = 60;
    QTimer countdown_;
    int left_ = 0;
    bool countdownDue_ = false; // the countdown waits for the end's own signals to be handled
};

} // namespace kestrine
