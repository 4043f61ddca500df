#include "ui/ConvertHint.h"

#include "base/Paths.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "batch/BatchController.h"
#include "batch/BatchTexts.h"
#include "platform/Application.h"
#include "platform/DesktopNotify.h"
#include "ui/Messages.h"
#include "ui/StopOnSignal.h"
#include "ui/Style.h"

#include "ui_ConvertHint.h"

#include <QKeyEvent>
#include <QTextDocument>

namespace kestrine {

TfrmConvert::TfrmConvert(QWidget* owner, TBatchController& batch)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmConvert>()), batch_(batch) {
    ui->setupUi(this);
    DressForm(this);
    ui->lConvertName->setTextFormat(Qt::PlainText); // a file name, never markup
    setFixedSize(345, 144);
    // Modal to the whole program, without an event loop of its own: the main window takes no
    // input while the batch runs.
    setModal(false);
    setWindowModality(Qt::ApplicationModal);
    ui->Image2->setPixmap(Picture(QStringLiteral("converting"), {32, 32}));
    for (QLabel* label : {ui->Label5, ui->lTimeElapsed, ui->Label6, ui->lTimeEstimated})
        label->adjustSize();
    connect(ui->bStop, &QPushButton::clicked, this, &TfrmConvert::bStopClick);
    setWindowTitle(ToQt(TableText(strings::kAppTitle)));

    connect(&batch_, &TBatchController::FileStarted, this, &TfrmConvert::StartStep);
    connect(&batch_, &TBatchController::FileProgress, this, &TfrmConvert::WMConvertInfo);
    // Once the file has been counted.
    connect(&batch_, &TBatchController::FileCompleted, this, [this] {
        if (batch_.Jobs() > 1)
            QMetaObject::invokeMethod(this, &TfrmConvert::ShowWhole, Qt::QueuedConnection);
    });
    connect(&batch_, &TBatchController::FileFailed, this, [this] {
        if (batch_.Jobs() > 1)
            ShowWhole();
    });
    connect(&batch_, &TBatchController::FilesAdded, this, [this] {
        ShowFinding();
        if (batch_.Jobs() > 1)
            ShowWhole();
        else if (!batch_.Queue().Finished())
            ShowCounter();
    });
    connect(&batch_, &TBatchController::OverwriteAsked, this,
            [this](std::int32_t, const std::string& output) { AskOverwrite(output); });
    connect(&batch_, &TBatchController::OutputInUse, this,
            [this](std::int32_t, const std::string& output) { TellInUse(output); });
    connect(&batch_, &TBatchController::StartFailed, this,
            [this](std::int32_t, const TFailure& failure) { TellStartFailed(failure); });
    connect(&batch_, &TBatchController::Ended, this, [this] { done(kResultCancel); });
}

TfrmConvert::~TfrmConvert() {
    // Freed without having been closed: the batch ends here all the same, unseen.
    batch_.disconnect(this);
    FormClose();
}

const std::string& TfrmConvert::FailedList() const {
    return batch_.Queue().FailedList;
}

const TBatchQueue& TfrmConvert::Queue() const {
    return batch_.Queue();
}

void TfrmConvert::ShowName(const QString& name) {
    ui->lConvertName->setText(name);
    // A tooltip that looks like markup is read as markup: such a name goes escaped.
    ui->lConvertName->setToolTip(Qt::mightBeRichText(name)
                                     ? QStringLiteral("<span>%1</span>").arg(name.toHtmlEscaped())
                                     : name);
}

void TfrmConvert::ShowFinding() {
    // While the folders of the batch are searched, the frame says so and how many were found.
    if (convertingTitle_.isEmpty())
        convertingTitle_ = ui->GroupBox2->title();
    ui->GroupBox2->setTitle(batch_.Finding() ? ToQt(FindingText(batch_.Queue().Count()))
                                             : convertingTitle_);
}

void TfrmConvert::ShowCounter() {
    setWindowTitle(ToQt(TableText(strings::kAppTitle) + " " + batch_.Queue().Counter()));
}

void TfrmConvert::StartStep(std::int32_t index) {
    if (batch_.Jobs() > 1) {
        ShowWhole();
        return;
    }
    ShowName(PathToQt(ExtractFileName(batch_.OutputOf(index))));
    ShowCounter();
    ui->suiProgressBar2->setValue(0);
    ShowBatchProgress();
}

void TfrmConvert::ShowWhole() {
    if (closed_)
        return;
    QStringList names;
    for (const std::int32_t index : batch_.Converting())
        names << PathToQt(ExtractFileName(batch_.OutputOf(index)));
    ShowName(names.join(QStringLiteral(", ")));
    setWindowTitle(ToQt(TableText(strings::kAppTitle) + " " + batch_.Queue().DoneCounter()));
    ui->suiProgressBar2->setValue(static_cast<int>(batch_.WholeFraction() * 100));
    ui->lTimeElapsed->setText(ToQt(MinutesSeconds(batch_.ElapsedSec())));
    ui->lTimeEstimated->setText(ToQt(MinutesSeconds(batch_.EstimatedSec())));
    ShowBatchProgress();
}

void TfrmConvert::ShowBatchProgress() {
    const int percent = static_cast<int>(batch_.WholeFraction() * 100);
    if (percent == taskbarPercent_)
        return;
    taskbarPercent_ = percent;
    platform::SetTaskbarProgress(percent / 100.0, true);
}

void TfrmConvert::WMConvertInfo(std::int32_t, const TProcessInfo& info) {
    if (batch_.Jobs() > 1) {
        ShowWhole();
        return;
    }
    ui->suiProgressBar2->setValue(info.Percent);
    ui->lTimeElapsed->setText(ToQt(info.Elapsed));
    ui->lTimeEstimated->setText(ToQt(info.Estimated));
    ShowBatchProgress();
}

void TfrmConvert::AskOverwrite(const std::string& output) {
    OpenAppMessage(this, PathToQt(output) + ToQt(TableText(strings::kOverwriteQuestion)),
                   platform::MessageIcon::Information, platform::MessageButtons::YesNo, {},
                   [this](platform::MessageAnswer answer) {
                       batch_.AnswerOverwrite(answer != platform::MessageAnswer::No);
                   });
}

void TfrmConvert::TellInUse(const std::string& output) {
    // The batch goes on once the message has been read.
    OpenAppMessage(this, PathToQt(output) + ToQt(TableText(strings::kFileInUse)),
                   platform::MessageIcon::Error, platform::MessageButtons::Ok, {},
                   [this](platform::MessageAnswer) { batch_.Acknowledge(); });
}

void TfrmConvert::TellStartFailed(const TFailure& failure) {
    // The standard error report; then the files not converted are named, and the batch ends.
    platform::OpenDefaultErrorBox(ToQt(StartErrorText(failure)), this,
                                  [this] { batch_.Acknowledge(); });
}

void TfrmConvert::FormClose() {
    if (closed_)
        return;
    closed_ = true;
    // Closed by a logout, the batch is offered again at the next start.
    if (SessionEnding())
        batch_.Interrupt();
    else
        batch_.Stop();
    if (taskbarPercent_ >= 0)
        platform::SetTaskbarProgress(0, false);
}

void TfrmConvert::bStopClick() {
    done(kResultAbort);
}

void TfrmConvert::done(int result) {
    if (closed_ && !isVisible())
        return;
    QDialog::done(result);
    FormClose();
}

void TfrmConvert::reject() {
    done(kResultCancel);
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
