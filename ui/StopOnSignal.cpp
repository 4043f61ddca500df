#include "ui/StopOnSignal.h"

#include "platform/MessageBox.h"
#include "platform/StopSignals.h"
#include "ui/Main.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <csignal>

namespace kestrine {

namespace {

// Closes the innermost modal window, one per turn of the event loop (each close returns from
// its own nested loop first), then the main window, then quits.
void CloseAll(QPointer<TfrmMain> frmMain, int turnsLeft) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && turnsLeft > 0) {
        modal->close();
        QTimer::singleShot(0, [frmMain, turnsLeft] { CloseAll(frmMain, turnsLeft - 1); });
        return;
    }
    if (frmMain)
        frmMain->close();
    QCoreApplication::quit();
}

std::optional<bool> sessionEndingForTest;

} // namespace

bool SessionEnding() {
    if (sessionEndingForTest)
        return *sessionEndingForTest;
#if QT_CONFIG(sessionmanager)
    if (const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return app->isSavingSession();
#endif
    return false;
}

void SetSessionEndingForTest(std::optional<bool> ending) {
    sessionEndingForTest = ending;
}

std::unique_ptr<platform::StopSignals> StopOnSignals(TfrmMain& frmMain) {
    QPointer<TfrmMain> window(&frmMain);
    return std::make_unique<platform::StopSignals>([window](int signal) {
        // Nobody is there to answer a box any more.
        platform::SuppressMessages();
        // Ctrl+C in the terminal it runs from is the user's Stop; a hang-up or a polite kill is
        // the end of the session, and the batch is offered again at the next start.
        if (window && signal == SIGINT)
            window->StopBatch();
        else if (window)
            window->InterruptBatch();
        CloseAll(window, 64);
    });
}

} // namespace kestrine
