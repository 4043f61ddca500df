#include "batch/BatchController.h"

#include "batch/BatchTexts.h"
#include "platform/FileInUse.h"
#include "profiles/ProfileLookup.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>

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
    if (running_ || files.empty())
        return false;
    CancelCountdown();
    // The engines of the batch before have ended; what they posted is of no use any more.
    runner_.reset();
    QCoreApplication::removePostedEvents(this, ConvertInfoEventType());
    ++batch_;
    settings_ = settings;
    params_ = GetProfileParams(settings.ProfileText);
    walk_.reset();
    const bool folders = HasFolder(files);
    queue_ = TBatchQueue(folders ? std::vector<std::string>{} : std::move(files));
    if (!folders)
        queue_.Places = std::move(places);
    queue_.Ext = GetProfileExt(settings.ProfileText);
    queue_.SameAsInput = settings.SameInput;
    queue_.OutputFolder = settings.OutputDir;
    whole_ = TBatchProgress(queue_.Count());
    started_ = MonotonicClock::now();
    running_ = true;
    runner_ = std::make_unique<TBatchRunner>(queue_, JobsToRun(settings.Jobs), hooks_, Client());
    if (folders)
        Walk(files);
    if (keepAwake_)
        awake_.Acquire(QString::fromStdString(BatchWhy(queue_.Files.size())));
    Later([](TBatchRunner& runner) { runner.Run(); });
    return true;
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
    queue_.Append(std::move(files));
    whole_.Resize(queue_.Count());
    emit FilesAdded();
    Later([](TBatchRunner& runner) { runner.FilesAdded(); });
    return true;
}

void TBatchController::Walk(const std::vector<std::string>& paths) {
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
    queue_.Append(std::move(files), std::move(places));
    whole_.Resize(queue_.Count());
    emit FilesAdded();
    Later([](TBatchRunner& runner) { runner.FilesAdded(); });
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
        return TConvertJob{.InputFile = queue_.Files.at(static_cast<std::size_t>(index)),
                           .OutputFile = output,
                           .Params = params_,
                           .FFmpegPath = settings_.AnotherFFmpegPath,
                           .UseDefaultFFmpeg = settings_.UseDefaultFFmpeg,
                           .NotifyWindow = this};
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
        emit FileCompleted(index, completion);
        // The batch goes on once the user has read why.
        if (completion.Status == kStatusInUse && running_) {
            runner_->Hold();
            emit OutputInUse(index, runner_->OutputOf(index));
        }
    };
    client.Failed = [this](std::int32_t index, const TFileFailure& failure) {
        whole_.Finish(index);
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
    // Asked before the windows that show the batch react to its end.
    const bool unattended = attended_ && !attended_();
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
