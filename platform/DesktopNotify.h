#pragma once

// A word to the desktop over the session bus: a notification when a batch has ended, and the
// batch's progress on the program's taskbar entry. Where no session bus or no notification
// service runs, nothing happens and nothing is said.

#include <QHash>
#include <QObject>
#include <QString>

namespace platform {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    // Sends one notification (org.freedesktop.Notifications) with summary and body, and, when
    // folder is not empty, an action "Open folder" that opens it in the file manager. Returns
    // at once: the service answers later, or not at all.
    void Notify(const QString& summary, const QString& body, const QString& folder);

private slots:
    void OnActionInvoked(uint id, const QString& action);
    void OnClosed(uint id, uint reason);

private:
    QHash<uint, QString> folders_; // of the notifications still open, by their id
    bool listening_ = false;
};

// Shows the progress of the batch (0 to 1) on the program's taskbar entry, where the desktop
// reads com.canonical.Unity.LauncherEntry; visible false takes it away.
void SetTaskbarProgress(double progress, bool visible);

} // namespace platform
