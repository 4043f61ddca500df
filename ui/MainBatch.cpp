// The main window's batches: the checks before one, its run in the progress window and what
// follows it (the end message, Retry, the countdown to suspend or power off), and the files that
// arrive by a drop or from another start of the program.

#include "ui/Main.h"

#include "base/Paths.h"
#include "base/Strings.h"
#include "engine/BatchQueue.h"
#include "engine/ConvertProcess.h"
#include "platform/DesktopNotify.h"
#include "platform/FileDialog.h"
#include "platform/FileInUse.h"
#include "platform/Power.h"
#include "ui/ConvertHint.h"
#include "ui/Global.h"
#include "ui/Messages.h"
#include "ui/WhenDone.h"

#include "ui_Main.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>
namespace kestrine {

namespace {

// How often files waiting for the main window look whether it is free.
constexpr int kPendingRetryMs = 200;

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

// Paths as the batch takes them: a folder gives the regular files directly in it, sorted by
// name; anything else stays as it is (a missing file fails in the batch with its reason).
std::vector<std::string> ExpandFolders(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            files.push_back(path);
            continue;
        }
        std::vector<std::string> inside;
        for (std::filesystem::directory_iterator it(path, error), end; !error && it != end;
             it.increment(error)) {
            std::error_code kind;
            if (it->is_regular_file(kind))
                inside.push_back(it->path().string());
        }
        std::sort(inside.begin(), inside.end(), [](const std::string& a, const std::string& b) {
            return ExtractFileName(a) < ExtractFileName(b);
        });
        files.insert(files.end(), inside.begin(), inside.end());
    }
    return files;
}

} // namespace

bool TfrmMain::ConvertChecks() {
    if (!convertProcess_)
        return false;
    if (!SameInput()) {
        outputDir_ = OutputFolderText();
        if (!DirectoryExists(outputDir_)) {
            const QString question = PathToQt(outputDir_) + ToQt(",") +
                                     ToQt(strings::kOutputDirMissing) + QLatin1Char('\n') +
                                     ToQt(strings::kCreateDirQuestion);
            if (ShowAppMessage(this, question, platform::MessageIcon::Information,
                               platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
                return false;
            if (!ForceDirectories(outputDir_))
                return false;
        }
    }
    if (ProfileText().empty()) {
        ShowAppMessage(this, ToQt(strings::kChooseFormat), platform::MessageIcon::Information);
        return false;
    }
    if (!useDefaultFFmpeg_ && !platform::FileExists(anotherFFmpegPath_)) {
        ShowAppMessage(this,
                       PathToQt(anotherFFmpegPath_) + ToQt(". ") + ToQt(strings::kFFmpegMissing),
                       platform::MessageIcon::Information);
        return false;
    }
    return true;
}

void TfrmMain::RunBatch(std::vector<std::string> files) {
    const std::string folder = IncludeTrailingPathDelimiter(ExtractFilePath(files.front()));
    if (SameInput())
        sameInputDir_ = folder;
    lastInputDir_ = folder;

    // The computer stays awake while the batch runs.
    platform::SleepInhibitor awake;
    awake.Acquire(ToQt(BatchWhy(files.size())));
    TfrmConvert frmConvert(this, *this, *convertProcess_, std::move(files), JobsToRun(jobs_));
    frmConvert.Ext = GetProfileExt();
    frmConvert.Params = GetProfileParams();
    frmConvert.FFmpegPath = anotherFFmpegPath_;
    frmConvert.UseDefaultFFmpeg = useDefaultFFmpeg_;
    {
        struct Running {
            TfrmConvert*& slot;
            ~Running() { slot = nullptr; }
        } running{frmConvertRunning_};
        frmConvertRunning_ = &frmConvert;
        frmConvert.exec();
    }
    awake.Release();
    // A batch that ended by itself, not by "Stop" or a close: the countdown starts now, in
    // front of the end message below, so that an unattended batch does suspend or power off.
    if (frmConvert.EndedByItself() && whenDone_ != platform::PowerAction::None)
        QTimer::singleShot(0, this, &TfrmMain::StartWhenDone);
    // One word to the desktop when the user was elsewhere; the action opens the outputs' folder.
    if (frmConvert.EndedInBackground())
        notifier_->Notify(ToQt(strings::kAppTitle), ToQt(frmConvert.Queue().Summary()),
                          PathToQt(SameInput() ? sameInputDir_ : outputDir_));
    // The names in the message, and why each failed under "Show Details...", then the notes
    // of the files that converted with some. "Retry" converts again the files whose reason may
    // have passed. Files that all converted, some with notes, get the notes alone.
    const TBatchQueue& queue = frmConvert.Queue();
    if (!frmConvert.FailedList().empty()) {
        std::vector<std::string> retry = queue.RetryFiles();
        std::string details = queue.FailedDetails();
        if (!queue.Notes.empty())
            details += "\n" + queue.NotesDetails();
        if (ShowAppMessage(this, PathToQt(FailedMessage(frmConvert.FailedList())),
                           platform::MessageIcon::Information,
                           retry.empty() ? platform::MessageButtons::Ok
                                         : platform::MessageButtons::OkRetry,
                           PathToQt(details)) == platform::MessageAnswer::Retry)
            ConvertFiles(std::move(retry));
    } else if (!queue.Notes.empty()) {
        ShowAppMessage(this, PathToQt(queue.NotedMessage()), platform::MessageIcon::Information,
                       platform::MessageButtons::Ok, PathToQt(queue.NotesDetails()));
    }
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
        request.title = QStringLiteral("Select one or more video files");
        request.startFolder = openDialogFolder_;
        request.filter = QStringLiteral("All files (*)");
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
}

void TfrmMain::ConvertFiles(std::vector<std::string> paths) {
    std::vector<std::string> files = ExpandFolders(paths);
    if (files.empty() || closed_)
        return;
    if (frmConvertRunning_ != nullptr && frmConvertRunning_->AddFiles(files))
        return;
    pendingFiles_.insert(pendingFiles_.end(), std::make_move_iterator(files.begin()),
                         std::make_move_iterator(files.end()));
    if (!pendingTimer_->isActive())
        pendingTimer_->start(0);
}

bool TfrmMain::Busy() const {
    return inConvertFlow_ || frmConvertRunning_ != nullptr ||
           QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

void TfrmMain::StartPending() {
    if (pendingFiles_.empty() || closed_)
        return;
    if (Busy()) {
        // Checked again shortly: no signal tells when the last modal window has gone.
        pendingTimer_->start(kPendingRetryMs);
        return;
    }
    std::vector<std::string> files = std::move(pendingFiles_);
    pendingFiles_.clear();
    // As "Convert...": whatever fails in here ends the start, with its reason in the error box.
    ShowingFailures([this, &files] {
        const FlagScope flow(inConvertFlow_);
        if (ConvertChecks())
            RunBatch(std::move(files));
    });
    // Files that came while the checks' boxes or the end message were up.
    if (!pendingFiles_.empty() && !pendingTimer_->isActive())
        pendingTimer_->start(0);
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

void TfrmMain::StartWhenDone() {
    // A batch that began meanwhile (files handed over at the end) decides by its own end.
    if (closed_ || whenDone_ == platform::PowerAction::None || countdown_ ||
        frmConvertRunning_ != nullptr)
        return;
    const platform::PowerAction action = whenDone_;
    countdown_ = new TfrmWhenDone(this, action, whenDoneSeconds_);
    countdown_->setAttribute(Qt::WA_DeleteOnClose);
    // In front of everything, the end message included, which waits behind it.
    countdown_->setWindowModality(Qt::ApplicationModal);
    connect(countdown_, &QDialog::finished, this, [this, action](int result) {
        if (result != QDialog::Accepted)
            return;
        platform::RequestPowerAction(action, this, [this, action](const QString& error) {
            if (error.isEmpty() || closed_)
                return;
            ShowAppMessage(this,
                           (action == platform::PowerAction::Suspend
                                ? QStringLiteral("The computer could not be suspended.")
                                : QStringLiteral("The computer could not be powered off.")) +
                               QLatin1Char('\n') + error,
                           platform::MessageIcon::Error);
        });
    });
    countdown_->show();
}

} // namespace kestrine
