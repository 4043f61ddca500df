#pragma once

// The countdown after a batch that ended by itself, when the Advanced menu's "When the batch
// ends" asks to suspend or to power off: a small window that shows the seconds left, counted by
// the batch controller, with "Cancel".

#include "platform/Power.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kestrine {

class TfrmWhenDone : public QDialog {
    Q_OBJECT
public:
    // Shows seconds left; "Cancel" (or closing it) rejects it.
    TfrmWhenDone(QWidget* owner, platform::PowerAction action, int seconds);

    int SecondsLeft() const { return left; }
    void SetSecondsLeft(int seconds);
    // "The computer will be suspended in 60 seconds."
    static QString Text(platform::PowerAction action, int seconds);

private:
    platform::PowerAction action;
    int left;
    QLabel* lCountdown = nullptr;
    QPushButton* bCancel = nullptr;
};

} // namespace kestrine
