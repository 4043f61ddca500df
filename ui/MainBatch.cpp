// The main window's batches: the checks before one, the progress window that shows it and what
// follows it (the end message, Retry, the countdown to suspend or power off), and the files that
// arrive by a drop or from another start of the program. The batch itself is the controller's.

#include "ui/Main.h"

#include "base/Paths.h"
#include "base/Strings.h"
#include "batch/BatchTexts.h"
#include "engine/BatchQueue.h"
#include "platform/DesktopNotify.h"
#include "platform/FileDialog.h"
#include "platform/FileInUse.h"
#include "platform/FolderDialog.h"
#include "platform/StopSignals.h"
#include "ui/ConvertHint.h"
#include "ui/Global.h"
#include "ui/Messages.h"
#include "ui/WhenDone.h"

#include "ui_Main.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <iterator>
namespace kestrine {

namespace {

// Sets a flag for the life of a scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = before_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

} // namespace

bool TfrmMain::ConvertChecks() {
    if (closed_)
        return false;
    if (!SameInput()) {
        outputDir_ = OutputFolderText();
        if (!DirectoryExists(outputDir_)) {
            const QString question =
                PathToQt(outputDir_) + ToQt(",") + ToQt(TableText(strings::kOutputDirMissing)) +
                QLatin1Char('\n') + ToQt(TableText(strings::kCreateDirQuestion));
            if (ShowAppMessage(this, question, platform::MessageIcon::Information,
                               platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
                return false;
            if (!ForceDirectories(outputDir_))
                return false;
        }
    }
    if (ProfileText().empty()) {
        ShowAppMessage(this, ToQt(TableText(strings::kChooseFormat)),
                       platform::MessageIcon::Information);
        return false;
    }
    if (!useDefaultFFmpeg_ && !platform::FileExists(anotherFFmpegPath_)) {
        ShowAppMessage(this,
                       PathToQt(anotherFFmpegPath_) + ToQt(". ") +
                           ToQt(TableText(strings::kFFmpegMissing)),
                       platform::MessageIcon::Information);
        return false;
    }
    return true;
}

void TfrmMain::RunBatch(std::vector<std::string> files, std::vector<std::string> places) {
    // A folder given is the one its outputs go beside, and the one to start from next time.
    const std::string folder = IncludeTrailingPathDelimiter(
        DirectoryExists(files.front()) ? files.front() : ExtractFilePath(files.front()));
    if (SameInput())
        sameInputDir_ = folder;
    lastInputDir_ = folder;

    // The window shows the batch from its first file on; it goes when the batch ends.
    auto* frmConvert = new TfrmConvert(this, batch_);
    frmConvert->setAttribute(Qt::WA_DeleteOnClose);
    frmConvert_ = frmConvert;
    if (!batch_.Start(std::move(files), Settings(), std::move(places))) {
        frmConvert->deleteLater();
        return;
    }
    frmConvert->show();
}

void TfrmMain::KeepRecords(const std::string& folder) {
    batch_.KeepRecordsIn(folder);
    std::optional<TOrphanedBatch> found = TakeOrphanedBatch(folder);
    if (!found || closed_)
        return;
    const QString question = ToQt(InterruptedQuestion(
        found->ToConvert().size(), found->InterruptedAt(), !found->Batch().Walking.empty()));
    // Held (locked) until the answer: no other instance offers it meanwhile.
    auto held = std::make_shared<TOrphanedBatch>(std::move(*found));
    askingResume_ = true;
    OpenAppMessage(this, question, platform::MessageIcon::Question, platform::MessageButtons::YesNo,
                   {}, [this, held](platform::MessageAnswer answer) {
                       askingResume_ = false;
                       // The session ended while the question was up (the box was closed for
                       // it): nobody answered, and the next start asks again.
                       if (platform::StopSignals::Received() != 0 || closed_)
                           return;
                       if (answer == platform::MessageAnswer::Yes)
                           ResumeBatch(std::move(*held));
                       else
                           held->Forget();
                       StartPendingLater();
                   });
}

void TfrmMain::ResumeBatch(TOrphanedBatch interrupted) {
    auto* frmConvert = new TfrmConvert(this, batch_);
    frmConvert->setAttribute(Qt::WA_DeleteOnClose);
    frmConvert_ = frmConvert;
    if (!batch_.Resume(std::move(interrupted))) {
        frmConvert->deleteLater();
        return;
    }
    frmConvert->show();
}

void TfrmMain::ConnectBatch() {
    batch_.SetAttendedProbe(
        [this] { return isActiveWindow() || (frmConvert_ && frmConvert_->isActiveWindow()); });
    connect(&batch_, &TBatchController::Ended, this, &TfrmMain::BatchEnded);
    // Said where the desktop's journal keeps it: a box at every batch would stand in the way.
    connect(&batch_, &TBatchController::RecordFailed, this,
            [](int error) { qWarning("%s", RecordFailedText(error).c_str()); });
    // One word to the desktop when the user was elsewhere; the action opens the outputs' folder.
    connect(&batch_, &TBatchController::NotifyRequested, this, [this] {
        const TBatchQueue& queue = batch_.Queue();
        notifier_->Notify(
            ToQt(TableText(strings::kAppTitle)),
            ToQt(SummaryText(queue.ConvertedCount, queue.Failures.size())),
            PathToQt(batch_.Settings().SameInput ? sameInputDir_ : batch_.Settings().OutputDir));
    });
    connect(&batch_, &TBatchController::CountdownStarted, this, &TfrmMain::CountdownStarted);
    connect(&batch_, &TBatchController::CountdownTick, this, [this](int left) {
        if (countdown_)
            countdown_->SetSecondsLeft(left);
    });
    connect(&batch_, &TBatchController::CountdownEnded, this, [this] {
        if (countdown_)
            countdown_->close();
    });
    connect(&batch_, &TBatchController::PowerRefused, this,
            [this](platform::PowerAction action, const QString& error) {
                if (closed_)
                    return;
                OpenAppMessage(this,
                               (action == platform::PowerAction::Suspend
                                    ? tr("The computer could not be suspended.")
                                    : tr("The computer could not be powered off.")) +
                                   QLatin1Char('\n') + error,
                               platform::MessageIcon::Error);
            });
}

void TfrmMain::BatchEnded(TBatchEnd how) {
    if (frmConvert_)
        frmConvert_->close();
    // The names in the message, and why each failed under "Show Details...", then the notes
    // of the files that converted with some. "Retry" converts again the files whose failure
    // may have passed. Files that all converted, some with notes, get the notes alone.
    const TBatchQueue& queue = batch_.Queue();
    // Of folders: those that could not be read are told in the message, the files left out for
    // not being video or audio are counted in its details. A folder that gave nothing says so.
    // In the message a long path is cut in the middle; the details hold it whole.
    const std::string unreadable = UnreadableText(batch_.Unreadable(), 120);
    std::string folderDetails = LeftOutText(batch_.LeftOut());
    if (!unreadable.empty())
        folderDetails = UnreadableText(batch_.Unreadable()) +
                        (folderDetails.empty() ? "" : "\n" + folderDetails);
    const bool foundNothing = queue.Count() == 0 && how == TBatchEnd::ByItself;
    if (closed_ ||
        (queue.FailedList.empty() && queue.Notes.empty() && unreadable.empty() && !foundNothing)) {
        StartPendingLater();
        return;
    }
    auto joined = [](std::string first, const std::string& second) {
        if (!first.empty() && !second.empty())
            first += '\n';
        return first + second;
    };
    if (queue.FailedList.empty()) {
        const std::string message =
            joined(foundNothing ? NoMediaFoundText() : NotedMessage(queue.Notes), unreadable);
        OpenAppMessage(this, PathToQt(message), platform::MessageIcon::Information,
                       platform::MessageButtons::Ok,
                       PathToQt(joined(NotesText(queue.Notes), folderDetails)),
                       [this](platform::MessageAnswer) { StartPendingLater(); });
        return;
    }
    std::vector<std::string> retry = queue.RetryFiles();
    std::vector<std::string> places = queue.RetryPlaces();
    const platform::MessageButtons buttons =
        retry.empty() ? platform::MessageButtons::Ok : platform::MessageButtons::OkRetry;
    std::string details = ReasonsText(queue.Failures);
    if (!queue.Notes.empty())
        details += "\n" + NotesText(queue.Notes);
    details = joined(details, folderDetails);
    OpenAppMessage(this, PathToQt(joined(FailedMessage(queue.FailedList), unreadable)),
                   platform::MessageIcon::Information, buttons, PathToQt(details),
                   [this, retry = std::move(retry),
                    places = std::move(places)](platform::MessageAnswer answer) mutable {
                       if (answer == platform::MessageAnswer::Retry)
                           ConvertFiles(std::move(retry), std::move(places));
                       StartPendingLater();
                   });
}

void TfrmMain::bConvertClick() {
    // Whatever fails in here ends the click, with its reason in the error box.
    ShowingFailures([this] {
        const FlagScope flow(inConvertFlow_);
        if (!ConvertChecks())
            return;

        if (DirectoryExists(lastInputDir_))
            openDialogFolder_ = PathToQt(lastInputDir_);
        platform::OpenFilesRequest request;
        request.owner = this;
        request.title = tr("Select one or more video files");
        request.startFolder = openDialogFolder_;
        request.filter = tr("All files (*)");
        request.multiple = true;
        const QStringList picked = platform::GetOpenFileNames(request);
        if (picked.isEmpty())
            return;
        std::vector<std::string> files;
        files.reserve(static_cast<std::size_t>(picked.size()));
        for (const QString& path : picked)
            files.push_back(PathFromQt(path));
        RunBatch(std::move(files));
    });
    // Files that came meanwhile start now, or after the batch just started.
    StartPendingLater();
}

void TfrmMain::miConvertFolderClick() {
    ShowingFailures([this] {
        const FlagScope flow(inConvertFlow_);
        if (!ConvertChecks())
            return;
        platform::FolderRequest request;
        request.owner = this;
        request.title = tr("Select a folder to convert");
        if (DirectoryExists(lastInputDir_))
            request.startFolder = PathToQt(lastInputDir_);
        const std::optional<QString> picked = platform::ChooseFolder(request);
        if (!picked || picked->isEmpty())
            return;
        RunBatch({PathFromQt(*picked)});
    });
    StartPendingLater();
}

void TfrmMain::ConvertFiles(std::vector<std::string> paths, std::vector<std::string> places) {
    if (paths.empty() || closed_)
        return;
    places.resize(paths.size());
    // The batch under way takes them at its end.
    if (batch_.AddFiles(paths))
        return;
    pendingFiles_.insert(pendingFiles_.end(), std::make_move_iterator(paths.begin()),
                         std::make_move_iterator(paths.end()));
    pendingPlaces_.resize(pendingFiles_.size() - paths.size());
    pendingPlaces_.insert(pendingPlaces_.end(), std::make_move_iterator(places.begin()),
                          std::make_move_iterator(places.end()));
    StartPendingLater();
}

bool TfrmMain::Busy() const {
    return inConvertFlow_ || askingResume_ || batch_.Running() ||
           QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

void TfrmMain::StartPendingLater() {
    if (pendingFiles_.empty() || pendingQueued_)
        return;
    pendingQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pendingQueued_ = false;
            StartPending();
        },
        Qt::QueuedConnection);
}

void TfrmMain::StartPending() {
    if (pendingFiles_.empty() || closed_ || Busy())
        return;
    std::vector<std::string> files = std::move(pendingFiles_);
    std::vector<std::string> places = std::move(pendingPlaces_);
    pendingFiles_.clear();
    pendingPlaces_.clear();
    // As "Convert...": whatever fails in here ends the start, with its reason in the error box.
    ShowingFailures([this, &files, &places] {
        const FlagScope flow(inConvertFlow_);
        if (ConvertChecks())
            RunBatch(std::move(files), std::move(places));
    });
    // Files that came while the checks' boxes were up.
    StartPendingLater();
}

bool TfrmMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowUnblocked)
        StartPendingLater();
    return QWidget::event(event);
}

std::vector<std::string> TfrmMain::DroppedFiles(const QMimeData& data) {
    std::vector<std::string> files;
    if (!data.hasUrls())
        return files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        const QString host = url.host();
        if (!host.isEmpty() && host != QStringLiteral("localhost"))
            continue;
        // The path's bytes as they are on disk, also where they are not UTF-8.
        const QByteArray path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (path.startsWith('/'))
            files.emplace_back(path.constData(), static_cast<std::size_t>(path.size()));
    }
    return files;
}

bool TfrmMain::TakesDrops() const {
    return !closed_ && !Busy();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (TakesDrops() && !DroppedFiles(*event->mimeData()).empty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (TakesDrops())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    std::vector<std::string> files = DroppedFiles(*event->mimeData());
    if (!TakesDrops() || files.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Started from the event loop: the drag source waits for this handler to return.
    ConvertFiles(std::move(files));
}

TfrmWhenDone* TfrmMain::WhenDoneCountdown() const {
    return countdown_.data();
}

void TfrmMain::CountdownStarted(platform::PowerAction action, int seconds) {
    if (closed_) {
        batch_.CancelCountdown();
        return;
    }
    countdown_ = new TfrmWhenDone(this, action, seconds);
    countdown_->setAttribute(Qt::WA_DeleteOnClose);
    // In front of everything, the end message included, which waits behind it.
    countdown_->setWindowModality(Qt::ApplicationModal);
    // "Cancel" or a close: nothing is requested. At 0 the batch asks the system itself.
    connect(countdown_, &QDialog::rejected, &batch_, &TBatchController::CancelCountdown);
    countdown_->show();
}

} // namespace kestrine
