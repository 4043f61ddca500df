/*
 * Runs the dialog where the user names an ffmpeg program or ticks that none is used. Path and
 * NotUseAnother, with their setters, read and write the widgets directly, so they hold whatever
 * the user left in them. Browse and Default only fill the edit field. OK closes the dialog only
 * when FFmpegChoiceAccepted agrees; otherwise an information box appears and the dialog stays
 * open.
 */
#include "ui/Useanother.h"

#include "ui_Useanother.h"

#include "base/Paths.h"
#include "base/Strings.h"
#include "batch/BatchTexts.h"
#include "platform/FileDialog.h"
#include "platform/FileInUse.h"
#include "ui/Messages.h"
#include "ui/Style.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QShowEvent>

#include <limits>
#include <string>

namespace kestrine {

QString DefaultFFmpegPath(const QString& programDir) {
    // The path goes to file-system bytes to add the delimiter and back. For example, "/opt/app"
    // gives "/opt/app/ffmpeg".
    return PathToQt(IncludeTrailingPathDelimiter(PathFromQt(programDir)) + kFFmpegFileName);
}

bool FFmpegFileExists(const QString& path) {
    return platform::FileExists(PathFromQt(path));
}

bool FFmpegChoiceAccepted(bool dontUseIt, const QString& path) {
    // With the tick set, the file is not looked at at all.
    return dontUseIt || FFmpegFileExists(path);
}

TfrmUseFFmpeg::TfrmUseFFmpeg(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmUseFFmpeg>()) {
    ui->setupUi(this);
    DressForm(this);
    setFixedSize(368, 139);
    // The length limit is lifted, so a long path is never cut short by the edit field.
    ui->Edit1->setMaxLength(std::numeric_limits<int>::max());
    // The check box is as wide as its text needs.
    ui->cbNotUseAnother->resize(ui->cbNotUseAnother->sizeHint().width(),
                                ui->cbNotUseAnother->height());
    // Escape no longer closes the dialog, and Enter presses only the focused button. OK is
    // therefore reached only through bOKClick and its check.
    WithoutDefaultOrCancelButton(this);
    EnterTogglesCheckBox(ui->cbNotUseAnother);

    connect(ui->bBrowser, &QPushButton::clicked, this, &TfrmUseFFmpeg::bBrowserClick);
    connect(ui->bDefault, &QPushButton::clicked, this, &TfrmUseFFmpeg::bDefaultClick);
    connect(ui->bOK, &QPushButton::clicked, this, &TfrmUseFFmpeg::bOKClick);
    connect(ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmUseFFmpeg::~TfrmUseFFmpeg() = default;

QString TfrmUseFFmpeg::Path() const {
    return ui->Edit1->text();
}

void TfrmUseFFmpeg::SetPath(const QString& path) {
    ui->Edit1->setText(path);
}

bool TfrmUseFFmpeg::NotUseAnother() const {
    return ui->cbNotUseAnother->isChecked();
}

void TfrmUseFFmpeg::SetNotUseAnother(bool notUseAnother) {
    ui->cbNotUseAnother->setChecked(notUseAnother);
}

void TfrmUseFFmpeg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShow(event, shown_))
        FormShow();
}

void TfrmUseFFmpeg::FormShow() {
    // A stored path has the focus; without one, the button that picks a file has it.
    if (!ui->Edit1->text().isEmpty())
        ui->Edit1->setFocus();
    else
        ui->bBrowser->setFocus();
}

void TfrmUseFFmpeg::bBrowserClick() {
    platform::OpenFilesRequest request;
    request.owner = this;
    const QString name = QString::fromLatin1(kFFmpegFileName);
    // The filter lists only files named exactly ffmpeg, as "ffmpeg (ffmpeg)".
    request.filter = name + " (" + name + ")";
    request.multiple = false;
    const QStringList picked = platform::GetOpenFileNames(request);
    // A cancelled file dialog returns no names and leaves the field as it was. With multiple
    // false, only the first name is taken.
    if (!picked.isEmpty())
        ui->Edit1->setText(picked.front());
}

void TfrmUseFFmpeg::bDefaultClick() {
    ui->Edit1->setText(DefaultFFmpegPath(QCoreApplication::applicationDirPath()));
}

void TfrmUseFFmpeg::bOKClick() {
    // The widgets are read when the button is clicked, not when the dialog opened.
    if (FFmpegChoiceAccepted(ui->cbNotUseAnother->isChecked(), ui->Edit1->text())) {
        accept();
        return;
    }
    ShowAppMessage(this, ToQt(TableText(strings::kFFmpegMissing)),
                   platform::MessageIcon::Information);
}

} // namespace kestrine
