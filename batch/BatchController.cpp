#include "batch/BatchController.h"

#include "base/Paths.h"
#include "batch/BatchTexts.h"
#include "platform/FileInUse.h"
#include "profiles/ProfileLookup.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <unordered_set>

namespace kestrine {

namespace {

// How long one slice of finding may hold the event loop.
constexpr std::chrono::milliseconds kFindSlice{8};

bool HasFolder(const std::vector<std::string>& paths) {
    return std::any_of(paths.begin(), paths.end(),
                       [](const std::string& path) { return platform::DirectoryExists(path); });
}

} // namespace

TBatchController::TBatchController(TConvertHooks engineHooks, QObject* parent)
    : QObject(parent), hooks_(std::move(engineHooks)) {
    connect(&countdown_, &QTimer::timeout, this, &TBatchController::Tick);
    finder_.setInterval(0);
    connect(&finder_, &QTimer::timeout, this, &TBatchController::Find);
}

TBatchController::~TBatchController() {
    if (runner_)
        runner_->Stop();
}

bool TBatchController::Start(std::vector<std::string> files, const TSettings& settings,
                             std::vector<std::string> places) {
    // A folder among the files: all of them are taken in their order by the walk.
    if (HasFolder(files))
        return Begin(TBatchQueue(), settings, {}, nullptr, {.Paths = std::move(files)});
    TBatchQueue queue(std::move(files));
    queue.Places = std::move(places);
    return Begin(std::move(queue), settings, {}, nullptr, {});
}

bool TBatchController::Resume(TOrphanedBatch interrupted) {
    if (running_)
        return false;
    const std::vector<TRecordedFile> failed = interrupted.FailedForGood();
    const std::vector<TRecordedFile> convert = interrupted.ToConvert();
    // Its walk had not ended: the folders are walked again for what it had not found yet.
    TWalkSpec walk{.Paths = interrupted.Batch().Walking};
    if (convert.empty() && walk.Paths.empty()) {
        interrupted.Forget();
        return false;
    }
    // Those that failed for good come first: they are counted as failed at once, and the
    // batch starts with the first file to convert.
    TBatchQueue queue;
    std::vector<TFailure> failedBefore;
    for (const auto* files : {&failed, &convert}) {
        for (const TRecordedFile& file : *files) {
            queue.Files.push_back(file.Input);
            queue.Outputs.push_back(file.Output);
            queue.Places.push_back(file.Place);
        }
    }
    for (const TRecordedFile& file : failed)
        failedBefore.push_back(file.Failure);
    if (!walk.Paths.empty()) {
        // What the batch handled before and leaves out of this run (converted) stays known, so
        // that no later walk takes it again, even after one more interruption.
        const std::unordered_set<std::string> queued(queue.Files.begin(), queue.Files.end());
        walk.Taken = interrupted.Batch().Taken;
        for (const TRecordedFile& file : interrupted.Batch().Files) {
            if (!queued.contains(file.Input)) {
                walk.Taken.push_back(file.Input);
                walk.Taken.push_back(file.Output);
            }
        }
    }
    return Begin(std::move(queue), interrupted.Batch().Settings, failedBefore, &interrupted,
                 std::move(walk));
}

bool TBatchController::Begin(TBatchQueue queue, const TSettings& settings,
                             const std::vector<TFailure>& failedBefore, TOrphanedBatch* interrupted,
                             TWalkSpec walk) {
    if (running_ || (queue.Files.empty() && walk.Paths.empty()))
        return false;
    CancelCountdown();
    // The engines of the batch before have ended; what they posted is of no use any more.
    runner_.reset();
    QCoreApplication::removePostedEvents(this, ConvertInfoEventType());
    ++batch_;
    settings_ = settings;
    params_ = GetProfileParams(settings.ProfileText);
    walk_.reset();
    notToTake_.clear();
    walkedAgain_.clear();
    queue_ = std::move(queue);
    queue_.Ext = GetProfileExt(settings.ProfileText);
    queue_.SameAsInput = settings.SameInput;
    queue_.OutputFolder = settings.OutputDir;
    whole_ = TBatchProgress(queue_.Count());
    for (std::size_t i = 0; i < failedBefore.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        queue_.RecordFailureAt(index, failedBefore[i]);
        queue_.MoveNext();
        whole_.Finish(index);
    }
    if (!walk.Paths.empty()) {
        // A walk taken up again: nothing the batch holds or handled before is taken twice (its
        // outputs beside their inputs included).
        notToTake_.insert(walk.Taken.begin(), walk.Taken.end());
        walkedAgain_ = walk.Paths;
        for (std::int32_t i = 0; i < queue_.Count(); ++i) {
            notToTake_.insert(queue_.Files[static_cast<std::size_t>(i)]);
            notToTake_.insert(queue_.OutputAt(i));
        }
    }
    // The walk is in the record from its start, so that a batch killed before it found anything
    // is not forgotten.
    OpenRecord(failedBefore, interrupted, walk);
    started_ = MonotonicClock::now();
    running_ = true;
    runner_ = std::make_unique<TBatchRunner>(queue_, JobsToRun(settings.Jobs), hooks_, Client());
    if (!walk.Paths.empty())
        Walk(walk.Paths, false);
    if (keepAwake_)
        awake_.Acquire(QString::fromStdString(BatchWhy(queue_.Files.size(), queue_.Finding)));
    Later([](TBatchRunner& runner) { runner.Run(); });
    return true;
}

void TBatchController::OpenRecord(const std::vector<TFailure>& failedBefore,
                                  TOrphanedBatch* interrupted, const TWalkSpec& walk) {
    record_.reset();
    // The partial outputs of the interrupted batch go before its record does, so that a crash
    // in between leaves none that no record names.
    if (interrupted)
        interrupted->RemovePartials();
    if (recordFolder_.empty()) {
        if (interrupted)
            interrupted->Forget();
        return;
    }
    TRecordedBatch recorded{
        .Settings = settings_, .Files = {}, .Walking = walk.Paths, .Taken = walk.Taken};
    for (std::int32_t i = 0; i < queue_.Count(); ++i) {
        TRecordedFile file{.Input = queue_.Files[static_cast<std::size_t>(i)],
                           .Output = queue_.OutputAt(i),
                           .Place = std::string(queue_.PlaceOf(i))};
        if (static_cast<std::size_t>(i) < failedBefore.size()) {
            file.State = TFileState::Failed;
            file.Failure = failedBefore[static_cast<std::size_t>(i)];
        }
        recorded.Files.push_back(std::move(file));
    }
    auto record = std::make_unique<TBatchRecord>();
    const int error =
        record->Open(recordFolder_, recorded, interrupted ? interrupted->Path() : std::string());
    if (error == 0) {
        record_ = std::move(record);
        return;
    }
    // The batch runs unrecorded; the record it takes up must not be offered once more.
    if (interrupted)
        interrupted->Forget();
    QMetaObject::invokeMethod(
        this, [this, error] { emit RecordFailed(error); }, Qt::QueuedConnection);
}

bool TBatchController::AddFiles(std::vector<std::string> files) {
    if (!running_)
        return false;
    if (files.empty())
        return true;
    // After what is still being found, in the order given.
    if (queue_.Finding || HasFolder(files)) {
        Walk(files);
        return true;
    }
    Append(std::move(files), {}, false);
    return true;
}

void TBatchController::Append(std::vector<std::string> files, std::vector<std::string> places,
                              bool found) {
    const std::int32_t first = queue_.Count();
    queue_.Append(std::move(files), std::move(places));
    whole_.Resize(queue_.Count());
    if (record_) {
        std::vector<TRecordedFile> added;
        for (std::int32_t i = first; i < queue_.Count(); ++i)
            added.push_back({.Input = queue_.Files[static_cast<std::size_t>(i)],
                             .Output = queue_.OutputAt(i),
                             .Place = std::string(queue_.PlaceOf(i))});
        record_->Added(added, found);
    }
    emit FilesAdded();
    Later([](TBatchRunner& runner) { runner.FilesAdded(); });
}

void TBatchController::Walk(const std::vector<std::string>& paths, bool record) {
    if (record && record_)
        record_->Walking(paths);
    if (!walk_)
        walk_ = std::make_unique<TFolderWalk>(queue_.Ext, queue_.SameAsInput, queue_.OutputFolder);
    walk_->Add(paths);
    queue_.Finding = true;
    finder_.start();
}

void TBatchController::Find() {
    if (!running_ || !walk_) {
        finder_.stop();
        return;
    }
    std::vector<TFoundFile> found = walk_->Step(kFindSlice);
    std::vector<std::string> files;
    std::vector<std::string> places;
    files.reserve(found.size());
    places.reserve(found.size());
    for (TFoundFile& file : found) {
        if (notToTake_.contains(file.Path) && WalkedAgain(file.Path))
            continue;
        files.push_back(std::move(file.Path));
        places.push_back(std::move(file.Place));
    }
    const bool done = walk_->Done();
    if (done) {
        finder_.stop();
        queue_.Finding = false;
    }
    if (files.empty() && !done)
        return;
    Append(std::move(files), std::move(places), true);
    if (done && record_)
        record_->WalkEnded();
}

bool TBatchController::WalkedAgain(const std::string& path) const {
    return std::any_of(walkedAgain_.begin(), walkedAgain_.end(), [&path](const std::string& root) {
        return path == root || path.starts_with(IncludeTrailingPathDelimiter(root));
    });
}

std::vector<TUnreadableFolder> TBatchController::Unreadable() const {
    return walk_ ? walk_->Unreadable() : std::vector<TUnreadableFolder>{};
}

void TBatchController::Stop() {
    if (!running_)
        return;
    runner_->Stop();
    Finish(TBatchEnd::Stopped);
}

void TBatchController::Interrupt() {
    if (!running_)
        return;
    runner_->Stop();
    Finish(TBatchEnd::Interrupted);
}

void TBatchController::AnswerOverwrite(bool overwrite) {
    Later([overwrite](TBatchRunner& runner) { runner.Answer(overwrite); });
}

void TBatchController::Acknowledge() {
    Later([](TBatchRunner& runner) { runner.Resume(); });
}

void TBatchController::Later(std::function<void(TBatchRunner&)> fn) {
    QMetaObject::invokeMethod(
        this,
        [this, batch = batch_, fn = std::move(fn)] {
            if (batch == batch_ && running_ && runner_)
                fn(*runner_);
        },
        Qt::QueuedConnection);
}

int TBatchController::Jobs() const {
    return runner_ ? runner_->Jobs() : 1;
}

std::vector<std::int32_t> TBatchController::Converting() const {
    return runner_ ? runner_->Converting() : std::vector<std::int32_t>{};
}

std::string TBatchController::OutputOf(std::int32_t index) const {
    return runner_ ? runner_->OutputOf(index) : std::string();
}

std::int64_t TBatchController::ElapsedSec() const {
    return std::chrono::duration_cast<std::chrono::seconds>(MonotonicClock::now() - started_)
        .count();
}

TBatchClient TBatchController::Client() {
    TBatchClient client;
    client.JobOf = [this](std::int32_t index, const std::string& output) {
        TConvertJob job{.InputFile = queue_.Files.at(static_cast<std::size_t>(index)),
                        .OutputFile = output,
                        .Params = params_,
                        .FFmpegPath = settings_.AnotherFFmpegPath,
                        .UseDefaultFFmpeg = settings_.UseDefaultFFmpeg,
                        .NotifyWindow = this};
        if (record_) {
            job.PartialNaming = [this, index, batch = batch_](const std::string& partial) {
                if (batch == batch_ && record_)
                    record_->Naming(index, partial);
            };
            job.PartialMade = [this, index, batch = batch_](std::uint64_t inode) {
                if (batch == batch_ && record_)
                    record_->Created(index, inode);
            };
        }
        return job;
    };
    client.AskOverwrite = [this](std::int32_t index, const std::string& output) {
        emit OverwriteAsked(index, output);
    };
    client.Started = [this](std::int32_t index) { emit FileStarted(index); };
    client.Progress = [this](std::int32_t index, const TProcessInfo& progress) {
        whole_.Update(index, progress.Percent, progress.DurationSec);
        emit FileProgress(index, progress);
    };
    client.Completed = [this](std::int32_t index, const TProcessInfo& completion) {
        whole_.Finish(index);
        if (record_ && completion.Converted())
            record_->Converted(index);
        emit FileCompleted(index, completion);
        // The batch goes on once the user has read why.
        if (completion.Status == kStatusInUse && running_) {
            runner_->Hold();
            emit OutputInUse(index, runner_->OutputOf(index));
        }
    };
    client.Failed = [this](std::int32_t index, const TFileFailure& failure) {
        whole_.Finish(index);
        if (record_)
            record_->Failed(index, failure.Failure);
        emit FileFailed(index, failure);
    };
    client.Noted = [this](std::int32_t index, const TFileNotes& notes) {
        emit FileNoted(index, notes);
    };
    client.StartFailed = [this](std::int32_t index, const TFailure& failure) {
        runner_->Hold();
        emit StartFailed(index, failure);
    };
    client.Ended = [this] { Finish(TBatchEnd::ByItself); };
    return client;
}

void TBatchController::Finish(TBatchEnd how) {
    if (!running_)
        return;
    running_ = false;
    finder_.stop();
    queue_.Finding = false;
    awake_.Release();
    // An interrupted batch keeps its record for the next start; any other is over.
    if (record_ && how != TBatchEnd::Interrupted)
        record_->Remove();
    record_.reset();
    // Asked before the windows that show the batch react to its end; nobody is told of an
    // interrupted one (the session is ending).
    const bool unattended = how != TBatchEnd::Interrupted && attended_ && !attended_();
    emit Ended(how);
    if (unattended)
        emit NotifyRequested();
    if (how == TBatchEnd::ByItself && whenDone_ != platform::PowerAction::None) {
        // After the end's own signals have been handled: the countdown comes in front of
        // whatever they showed.
        countdownDue_ = true;
        QMetaObject::invokeMethod(this, &TBatchController::StartCountdown, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(this, &TBatchController::AfterBatchDone, Qt::QueuedConnection);
}

void TBatchController::StartCountdown() {
    if (!countdownDue_)
        return;
    countdownDue_ = false;
    left_ = whenDoneDelay_;
    emit CountdownStarted(whenDone_, left_);
    if (left_ <= 0)
        RequestPower();
    else
        countdown_.start(1000);
}

void TBatchController::Tick() {
    if (--left_ <= 0) {
        RequestPower();
        return;
    }
    emit CountdownTick(left_);
}

void TBatchController::CancelCountdown() {
    if (!CountingDown())
        return;
    countdown_.stop();
    countdownDue_ = false;
    emit CountdownEnded(false);
    emit AfterBatchDone();
}

void TBatchController::RequestPower() {
    countdown_.stop();
    const platform::PowerAction action = whenDone_;
    emit CountdownEnded(true);
    platform::RequestPowerAction(action, this, [this, action](const QString& error) {
        if (!error.isEmpty())
            emit PowerRefused(action, error);
        emit AfterBatchDone();
    });
}

bool TBatchController::event(QEvent* event) {
    if (event->type() != ConvertInfoEventType())
        return QObject::event(event);
    // The record goes with the event. A notice that comes after the batch ended is dropped.
    const auto* notice = static_cast<TConvertInfoEvent*>(event);
    if (running_ && runner_)
        runner_->Notice(notice->Sender(), notice->Info());
    return true;
}

} // namespace kestrine
