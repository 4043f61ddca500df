/*
 * Builds the countdown window in code: a label above a right-aligned Cancel button, with a fixed
 * size. The window counts nothing itself. The caller passes each new count through SetSecondsLeft,
 * which rebuilds the label from the stored action.
 */
#include "ui/WhenDone.h"

#include "base/Strings.h"
#include "batch/BatchTexts.h"
#include "ui/Messages.h"
#include "ui/Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrine {

TfrmWhenDone::TfrmWhenDone(QWidget* owner, platform::PowerAction powerAction, int seconds)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      action(powerAction), left(seconds) {
    setObjectName(QStringLiteral("frmWhenDone"));
    setWindowTitle(ToQt(TableText(strings::kAppTitle)));
    DressForm(this);
    lCountdown = new QLabel(Text(action, left), this);
    lCountdown->setObjectName(QStringLiteral("lCountdown"));
    bCancel = new QPushButton(tr("Cancel"), this);
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bCancel->setFixedSize(80, 23);
    // As the default button, Cancel answers Enter, and the button and closing the window both end
    // in reject.
    bCancel->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bCancel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 10);
    column->setSpacing(12);
    column->addWidget(lCountdown);
    column->addLayout(buttons);
    // As wide as the text at its longest, the first one.
    setFixedSize(std::max(300, sizeHint().width()), sizeHint().height());
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmWhenDone::Text(platform::PowerAction action, int seconds) {
    // Any action other than PowerOff gets the suspend wording. %n is replaced by seconds, and a
    // translation can choose its plural form from that number.
    if (action == platform::PowerAction::PowerOff)
        return tr("The computer will be powered off in %n second(s).", nullptr, seconds);
    return tr("The computer will be suspended in %n second(s).", nullptr, seconds);
}

void TfrmWhenDone::SetSecondsLeft(int seconds) {
    left = seconds;
    lCountdown->setText(Text(action, left));
}

} // namespace kestrine
