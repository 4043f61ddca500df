/*
 * A dialog for a hand-made profile: the user types FFmpeg options and an output extension, and
 * Edit1 shows the profile text composed from the two, which ProfileText returns. It opens with
 * default fields. On its first show, when the current profile text is a manual one, the fields cut
 * from that text replace the defaults. Leaving the command line takes a whole typed command apart
 * into the two fields. OK reads both fields, shows what was read, and closes the dialog only when
 * the reading is accepted; otherwise it says why and stays open.
 */
#include "ui/ManualConvert.h"

#include "ui_ManualConvert.h"

#include "base/Strings.h"
#include "batch/BatchTexts.h"
#include "ui/Messages.h"
#include "ui/Style.h"
#include "ui/Widgets.h"

#include <QShowEvent>

#include <string>
#include <utility>

namespace kestrine {

// The fields the dialog starts with, and the fallback when the current profile text cannot be cut
// into fields.
ManualProfileFields DefaultManualFields() {
    return {"-s 320x240 -r 14 -b 50k -ar 22050 -ab 56k -ac 1", "mov"};
}

// Cuts the current profile text into its command line and extension; when that gives nothing, the
// defaults come back instead.
ManualProfileFields ManualFieldsFor(std::string_view currentProfileText) {
    if (auto fields = CutManualProfileText(currentProfileText))
        return std::move(*fields);
    return DefaultManualFields();
}

TfrmManualConvert::TfrmManualConvert(std::string profileText, QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmManualConvert>()),
      currentProfileText_(std::move(profileText)) {
    ui->setupUi(this);
    DressForm(this);
    setFixedSize(540, 363);
    FitExtensionBox();
    WithoutDefaultOrCancelButton(this);

    const auto defaults = DefaultManualFields();
    ui->eCommandLine->setText(ToQt(defaults.commandLine));
    ui->eOutputFile->setText(ToQt(defaults.extension));
    ui->eCommandLine->setCursorPosition(0);
    // The defaults are set before the textChanged connections below exist, so Edit1 is composed
    // once by hand here; without this call it would stay empty until the first edit.
    eCommandLineChange();
    // The first field has the focus; Tab goes on in the order the eye does.
    ui->eCommandLine->setFocus();

    // From here on, any edit of either field composes Edit1 again.
    connect(ui->eCommandLine, &QLineEdit::textChanged, this,
            &TfrmManualConvert::eCommandLineChange);
    connect(ui->eOutputFile, &QLineEdit::textChanged, this, &TfrmManualConvert::eCommandLineChange);
    connect(ui->eCommandLine, &QLineEdit::editingFinished, this,
            &TfrmManualConvert::eCommandLineExit);
    connect(ui->bOK, &QPushButton::clicked, this, &TfrmManualConvert::bOKClick);
    connect(ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmManualConvert::~TfrmManualConvert() {
    // Hiding the dialog as it goes takes the focus out of the command line, whose editing then
    // ends: that must not call back into a dialog that is half gone.
    disconnect(ui->eCommandLine, nullptr, this, nullptr);
}

std::string TfrmManualConvert::ProfileText() const {
    return FromQt(ui->Edit1->text());
}

void TfrmManualConvert::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShow(event, prefilled_))
        FormShow();
}

void TfrmManualConvert::FormShow() {
    // A profile text that is not a manual one leaves the defaults from the constructor in place.
    if (!IsManualProfileText(currentProfileText_))
        return;
    const auto fields = ManualFieldsFor(currentProfileText_);
    ui->eCommandLine->setText(ToQt(fields.commandLine));
    ui->eOutputFile->setText(ToQt(fields.extension));
    ui->eCommandLine->setCursorPosition(0);
}

void TfrmManualConvert::eCommandLineChange() {
    ui->Edit1->setText(ToQt(ComposeManualProfileText(FromQt(ui->eCommandLine->text()),
                                                     FromQt(ui->eOutputFile->text()))));
    ui->Edit1->setCursorPosition(0);
}

void TfrmManualConvert::FitExtensionBox() {
    // The extension box's caption is long for its box. Where the font is wider than the one
    // the form was laid out for, the box grows to the left, into the command line's box, which
    // has room to spare, so that both keep their right edges.
    const int extra = CaptionBoxWidth(ui->GroupBox3) - ui->GroupBox3->width();
    if (extra <= 0)
        return;
    ui->GroupBox3->setGeometry(ui->GroupBox3->geometry().adjusted(-extra, 0, 0, 0));
    ui->eOutputFile->resize(ui->eOutputFile->width() + extra, ui->eOutputFile->height());
    ui->GroupBox2->resize(ui->GroupBox2->width() - extra, ui->GroupBox2->height());
    ui->eCommandLine->resize(ui->eCommandLine->width() - extra, ui->eCommandLine->height());
}

void TfrmManualConvert::ShowFields(const ManualProfileFields& fields) {
    // Only a field whose text differs is set, so an unchanged field keeps the user's cursor and
    // does not recompose Edit1 for nothing.
    if (ui->eCommandLine->text() != ToQt(fields.commandLine)) {
        ui->eCommandLine->setText(ToQt(fields.commandLine));
        ui->eCommandLine->setCursorPosition(0);
    }
    if (ui->eOutputFile->text() != ToQt(fields.extension))
        ui->eOutputFile->setText(ToQt(fields.extension));
}

void TfrmManualConvert::eCommandLineExit() {
    // When taking the text apart gives nothing, the fields stay as they were typed.
    if (auto fields = TakeApartManualCommand(FromQt(ui->eCommandLine->text())))
        ShowFields(*fields);
}

void TfrmManualConvert::bOKClick() {
    const ManualFieldsReading reading =
        ReadManualFields(FromQt(ui->eCommandLine->text()), FromQt(ui->eOutputFile->text()));
    // The fields are shown as read before the verdict, so a refusal is seen against what was
    // actually read.
    ShowFields(reading.fields);
    QString why;
    switch (reading.verdict) {
    case ManualFieldsVerdict::Accepted:
        accept();
        return;
    case ManualFieldsVerdict::Empty:
        why = ToQt(TableText(strings::kCheckParameters));
        break;
    case ManualFieldsVerdict::NotInForm:
        why = tr("A whole command is taken in this form only: ffmpeg -i %1 OPTIONS %1.EXTENSION "
                 "(the options between the input and the output, the extension without its "
                 "dot). Otherwise type the options alone.");
        break;
    case ManualFieldsVerdict::MarkerInOptions:
        why = tr("The command line takes the options alone: \"-i %1\" for the input file and "
                 "\"%1.\" with the extension for the output file are added to them.");
        break;
    case ManualFieldsVerdict::BadExtension:
        why = tr("The output file extension cannot hold \"%1\" or \"/\".");
        break;
    }
    // Every verdict but Accepted ends here, and the dialog stays open for another try.
    ShowAppMessage(this, why, platform::MessageIcon::Information);
}

} // namespace kestrine
