#include "ui/ConvertHint.h"

#include "base/Paths.h"
#include "base/Strings.h"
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
                         TConvertProcess& convertProcess, std::vector<std::string> files)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmConvert>()), mainWindow(mainWindowView), process(convertProcess),
      queue(std::move(files)) {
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
}

TfrmConvert::~TfrmConvert() {
    // Freed without having been closed: the batch ends here all the same.
    if (!batchOver) {
        batchOver = true;
        FormClose();
    }
}

void TfrmConvert::StartStep() {
    queue.Ext = Ext;
    queue.SameAsInput = mainWindow.SameInput();
    queue.OutputFolder = mainWindow.OutputFolderText();

    process.Start(JobOf(queue.CurrentInput(), queue.CurrentOutput()));

    const QString name = PathToQt(ExtractFileName(queue.CurrentOutput()));
    ui->lConvertName->setText(name);
    // A tooltip that looks like markup is read as markup: such a name goes escaped.
    ui->lConvertName->setToolTip(Qt::mightBeRichText(name)
                                     ? QStringLiteral("<span>%1</span>").arg(name.toHtmlEscaped())
                                     : name);
    setWindowTitle(ToQt(queue.Caption()));
    ui->suiProgressBar2->setValue(0);
    ShowBatchProgress(0);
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
    const int whole = static_cast<int>(queue.Progress(percent) * 100);
    if (whole == taskbarPercent)
        return;
    taskbarPercent = whole;
    platform::SetTaskbarProgress(whole / 100.0, true);
}

void TfrmConvert::FormShow() {
    queue.FailedList.clear();
    queue.Failures.clear();
    StartOrEnd();
}

void TfrmConvert::StartOrEnd() {
    try {
        StartStep();
    } catch (const std::exception& error) {
        platform::ShowDefaultErrorBox(ToQt(error.what()));
        // "Stop" or a close while the box was open has ended the batch already.
        if (batchOver)
            return;
        queue.FailRest(reasons::kNotStarted);
        // Closed from the event loop: the first start runs while the window is being shown,
        // before its modal loop is there to be ended.
        QTimer::singleShot(0, this, [this] {
            if (!batchOver)
                done(kResultCancel);
        });
    }
}

void TfrmConvert::FormClose() {
    process.Stop();
    QWidget* owner = parentWidget();
    endedInBackground = !isActiveWindow() && (owner == nullptr || !owner->isActiveWindow());
    if (taskbarPercent >= 0)
        platform::SetTaskbarProgress(0, false);
}

void TfrmConvert::WMConvertInfo(const TProcessInfo& info) {
    if (batchOver)
        return;
    if (!info.IsCompletion()) {
        ui->suiProgressBar2->setValue(info.Percent);
        ui->lTimeElapsed->setText(ToQt(info.Elapsed));
        ui->lTimeEstimated->setText(ToQt(info.Estimated));
        ShowBatchProgress(info.Percent);
        return;
    }
    if (!info.Converted())
        queue.RecordFailure(info.Reason);
    else
        ++queue.ConvertedCount;
    if (info.Status == kStatusInUse) {
        ShowAppMessage(this, PathToQt(queue.CurrentOutput()) + ToQt(strings::kFileInUse),
                       platform::MessageIcon::Error);
        // "Stop" or a close while the message was open ended the batch.
        if (batchOver)
            return;
    }
    if (!queue.MoveNext()) {
        done(kResultCancel);
        return;
    }
    StartOrEnd();
}

bool TfrmConvert::AddFiles(std::vector<std::string> files) {
    if (batchOver || files.empty())
        return !batchOver;
    queue.Append(std::move(files));
    if (!queue.Finished())
        setWindowTitle(ToQt(queue.Caption()));
    return true;
}

void TfrmConvert::bStopClick() {
    process.Stop();
    done(kResultAbort);
}

void TfrmConvert::done(int result) {
    if (!batchOver) {
        batchOver = true;
        FormClose();
    }
    QDialog::done(result);
}

void TfrmConvert::reject() {
    done(kResultCancel);
}

bool TfrmConvert::event(QEvent* event) {
    if (event->type() == WM_CONVERTINFO) {
        // The record goes with the event, which Qt frees after this handler.
        WMConvertInfo(static_cast<TConvertInfoEvent*>(event)->Info());
        return true;
    }
    return QDialog::event(event);
}

void TfrmConvert::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || shown)
        return;
    shown = true;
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
