#pragma once

// The countdown after a batch that ended by itself, when the Advanced menu's "When the batch
// ends" asks to suspend or to power off: a small window that counts the seconds down with
// "Cancel", then asks the system.

#include "platform/Power.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace kestrine {

class TfrmWhenDone : public QDialog {
    Q_OBJECT
public:
    // Counts seconds down; at 0 the window closes as accepted, "Cancel" (or closing it) as
    // rejected.
    TfrmWhenDone(QWidget* owner, platform::PowerAction action, int seconds);

    int SecondsLeft() const { return left; }
    // "The computer will be suspended in 60 seconds."
    static QString Text(platform::PowerAction action, int seconds);

private:
    void Tick();

    platform::PowerAction action;
    int left;
    QLabel* lCountdown = nullptr;
    QPushButton* bCancel = nullptr;
    QTimer* timer = nullptr;
};

} // namespace kestrine
