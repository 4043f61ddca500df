#include "ui/ConvertHint.h"

#include "base/Paths.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "batch/BatchTexts.h"
#include "engine/BatchRunner.h"
#include "engine/ConvertProcess.h"
#include "engine/ProcessInfo.h"
#include "platform/Application.h"
#include "platform/DesktopNotify.h"
#include "ui/Messages.h"
#include "ui/SettingsStore.h"
#include "ui/Style.h"

#include "ui_ConvertHint.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QTextDocument>
#include <QTimer>

#include <exception>
#include <utility>

namespace kestrine {

TfrmConvert::TfrmConvert(QWidget* owner, const ISettingsView& mainWindowView,
                         const TConvertHooks& hooks, std::vector<std::string> files, int jobs)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmConvert>()), mainWindow_(mainWindowView),
      queue_(std::move(files)) {
    ui->setupUi(this);
    DressForm(this);
    ui->lConvertName->setTextFormat(Qt::PlainText); // a file name, never markup
    setFixedSize(345, 144);
    setModal(true);
    ui->Image2->setPixmap(Picture(QStringLiteral("converting"), {32, 32}));
    for (QLabel* label : {ui->Label5, ui->lTimeElapsed, ui->Label6, ui->lTimeEstimated})
        label->adjustSize();
    connect(ui->bStop, &QPushButton::clicked, this, &TfrmConvert::bStopClick);
    setWindowTitle(ToQt(strings::kAppTitle));
    Connect(hooks, jobs);
}

TfrmConvert::~TfrmConvert() {
    // Freed without having been closed: the batch ends here all the same.
    if (!batchOver_) {
        batchOver_ = true;
        FormClose();
    }
}

void TfrmConvert::Connect(const TConvertHooks& hooks, int jobs) {
    TBatchClient client;
    client.AskOverwrite = [this](std::int32_t, const std::string& output) {
        runner_->Answer(AskOverwrite(output));
    };
    client.JobOf = [this](std::int32_t index, const std::string& output) {
        return JobOf(queue_.Files.at(static_cast<std::size_t>(index)), output);
    };
    client.Started = [this](std::int32_t index) { StartStep(index); };
    client.Progress = [this](std::int32_t index, const TProcessInfo& info) {
        WMConvertInfo(index, info);
    };
    client.Completed = [this](std::int32_t index, const TProcessInfo& info) {
        Completed(index, info);
    };
    client.StartFailed = [this](std::int32_t, const TFailure& failure) { StartFailed(failure); };
    client.Ended = [this] {
        endedByItself_ = true;
        // After a failed start the window may still be on its way to the screen, before its
        // modal loop is there to be ended: it closes from the event loop.
        if (!startFailed_) {
            done(kResultCancel);
            return;
        }
        QTimer::singleShot(0, this, [this] {
            if (!batchOver_)
                done(kResultCancel);
        });
    };
    runner_ = std::make_unique<TBatchRunner>(queue_, jobs, hooks, std::move(client));
}

void TfrmConvert::StartStep(std::int32_t index) {
    if (runner_->Jobs() > 1) {
        ShowWhole();
        return;
    }
    const QString name = PathToQt(ExtractFileName(runner_->OutputOf(index)));
    ui->lConvertName->setText(name);
    // A tooltip that looks like markup is read as markup: such a name goes escaped.
    ui->lConvertName->setToolTip(Qt::mightBeRichText(name)
                                     ? QStringLiteral("<span>%1</span>").arg(name.toHtmlEscaped())
                                     : name);
    setWindowTitle(ToQt(std::string(strings::kAppTitle) + " " + queue_.Counter()));
    ui->suiProgressBar2->setValue(0);
    ShowBatchProgress(0);
}

void TfrmConvert::ShowWhole() {
    batchWhole_.Resize(queue_.Count());
    QStringList names;
    for (const std::int32_t index : runner_->Converting())
        names << PathToQt(ExtractFileName(runner_->OutputOf(index)));
    const QString text = names.join(QStringLiteral(", "));
    ui->lConvertName->setText(text);
    ui->lConvertName->setToolTip(Qt::mightBeRichText(text)
                                     ? QStringLiteral("<span>%1</span>").arg(text.toHtmlEscaped())
                                     : text);
    setWindowTitle(ToQt(std::string(strings::kAppTitle) + " " + queue_.DoneCounter()));
    const double fraction = batchWhole_.Fraction();
    ui->suiProgressBar2->setValue(static_cast<int>(fraction * 100));
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(MonotonicClock::now() - batchStart_)
            .count();
    ui->lTimeElapsed->setText(ToQt(MinutesSeconds(elapsed)));
    ui->lTimeEstimated->setText(ToQt(MinutesSeconds(batchWhole_.EstimatedSec(elapsed))));
    const int percent = static_cast<int>(fraction * 100);
    if (percent != taskbarPercent_) {
        taskbarPercent_ = percent;
        platform::SetTaskbarProgress(percent / 100.0, true);
    }
}

TConvertJob TfrmConvert::JobOf(const std::string& input, const std::string& output) {
    return {.InputFile = input,
            .OutputFile = output,
            .Params = Params,
            .FFmpegPath = FFmpegPath,
            .UseDefaultFFmpeg = UseDefaultFFmpeg,
            .NotifyWindow = this};
}

void TfrmConvert::ShowBatchProgress(std::int32_t percent) {
    const int whole = static_cast<int>(queue_.Progress(percent) * 100);
    if (whole == taskbarPercent_)
        return;
    taskbarPercent_ = whole;
    platform::SetTaskbarProgress(whole / 100.0, true);
}

void TfrmConvert::FormShow() {
    queue_.Ext = Ext;
    queue_.SameAsInput = mainWindow_.SameInput();
    queue_.OutputFolder = mainWindow_.OutputFolderText();
    queue_.ClearFailures();
    batchStart_ = MonotonicClock::now();
    runner_->Run();
}

void TfrmConvert::StartFailed(const TFailure& failure) {
    startFailed_ = true;
    platform::ShowDefaultErrorBox(ToQt(StartErrorText(failure)));
    // "Stop" or a close while the box was open has ended the batch already; otherwise the
    // files not started are recorded as failed.
}

void TfrmConvert::FormClose() {
    runner_->Stop();
    QWidget* owner = parentWidget();
    endedInBackground_ = !isActiveWindow() && (owner == nullptr || !owner->isActiveWindow());
    if (taskbarPercent_ >= 0)
        platform::SetTaskbarProgress(0, false);
}

void TfrmConvert::WMConvertInfo(std::int32_t index, const TProcessInfo& info) {
    if (runner_->Jobs() > 1) {
        batchWhole_.Update(index, info.Percent, info.DurationSec);
        ShowWhole();
        return;
    }
    ui->suiProgressBar2->setValue(info.Percent);
    ui->lTimeElapsed->setText(ToQt(info.Elapsed));
    ui->lTimeEstimated->setText(ToQt(info.Estimated));
    ShowBatchProgress(info.Percent);
}

void TfrmConvert::Completed(std::int32_t index, const TProcessInfo& info) {
    batchWhole_.Finish(index);
    // "Stop" or a close while the message is open ends the batch; the batch waits for it.
    if (info.Status == kStatusInUse)
        ShowAppMessage(this, PathToQt(runner_->OutputOf(index)) + ToQt(strings::kFileInUse),
                       platform::MessageIcon::Error);
    // Once the file has been counted.
    if (runner_->Jobs() > 1)
        QTimer::singleShot(0, this, [this] {
            if (!batchOver_)
                ShowWhole();
        });
}

bool TfrmConvert::AddFiles(std::vector<std::string> files) {
    if (batchOver_ || files.empty())
        return !batchOver_;
    queue_.Append(std::move(files));
    if (runner_->Jobs() > 1) {
        ShowWhole();
        runner_->FilesAdded();
    } else if (!queue_.Finished()) {
        setWindowTitle(ToQt(std::string(strings::kAppTitle) + " " + queue_.Counter()));
    }
    return true;
}

void TfrmConvert::bStopClick() {
    runner_->Stop();
    done(kResultAbort);
}

void TfrmConvert::StopBatch() {
    runner_->Stop();
}

void TfrmConvert::done(int result) {
    if (!batchOver_) {
        batchOver_ = true;
        FormClose();
    }
    QDialog::done(result);
}

void TfrmConvert::reject() {
    done(kResultCancel);
}

bool TfrmConvert::event(QEvent* event) {
    if (event->type() == WM_CONVERTINFO) {
        // The record goes with the event, which Qt frees after this handler. A notice that
        // still arrives after the batch ended is dropped.
        auto* notice = static_cast<TConvertInfoEvent*>(event);
        if (!batchOver_)
            runner_->Notice(notice->Sender(), notice->Info());
        return true;
    }
    return QDialog::event(event);
}

void TfrmConvert::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShow(event, shown_))
        FormShow();
}

void TfrmConvert::keyPressEvent(QKeyEvent* event) {
    // Escape does not end the batch; only "Stop" and closing the window do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kestrine
