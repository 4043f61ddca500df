/*
 * Talks to the desktop over the session bus. Notify sends a freedesktop notification without
 * waiting and remembers, by the id in the reply, which folder its "Open folder" action opens. The
 * service's ActionInvoked and NotificationClosed signals then open or forget that folder.
 * SetTaskbarProgress emits a Unity launcher-entry signal carrying the progress. Both return
 * silently when no connected session bus is there.
 */
#include "platform/DesktopNotify.h"

#include "base/Strings.h"
#include "platform/Bus.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kOpenFolder = QStringLiteral("open-folder");
const QString kDesktopEntry = QString::fromLatin1(kestrine::strings::kDesktopId);
// The launcher-entry signals name the program by this URI, and its hash forms their object path.
const QString kAppUri = QStringLiteral("application://%1.desktop").arg(kDesktopEntry);
// A desktop that is there answers at once; one that hangs costs the program nothing.
constexpr int kCallTimeoutMs = 5000;

} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

void DesktopNotifier::Notify(const QString& summary, const QString& body, const QString& folder) {
    std::optional<QDBusConnection> bus = SessionBus();
    if (!bus || !bus->isConnected())
        return;
    // The signals are subscribed once, on the first call that finds a connected bus.
    if (!listening_) {
        listening_ = true;
        bus->connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                     SLOT(OnActionInvoked(uint, QString)));
        bus->connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                     SLOT(OnClosed(uint, uint)));
    }
    QStringList actions;
    if (!folder.isEmpty())
        actions << kOpenFolder
                << QCoreApplication::translate("platform::DesktopNotifier", "Open folder");
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), kDesktopEntry);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const std::string_view title = kestrine::strings::kAppTitle;
    // The arguments follow the freedesktop notification order: app name, 0 for a new notification
    // rather than a replacement, icon (the desktop entry id), summary, body, actions as key-label
    // pairs, hints, and -1 to leave the expiry to the server.
    call << QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())) << uint{0}
         << QString(kDesktopEntry) << summary << body << actions << hints << int{-1};
    // No owner of the name, or no answer: the error reply is dropped, nothing is shown.
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, folder](QDBusPendingCallWatcher* done) {
                const QDBusPendingReply<uint> reply = *done;
                // The folder is remembered only for a notification that got an id and carries the
                // action. The watcher is parented to this notifier and is freed here.
                if (reply.isValid() && !folder.isEmpty())
                    folders_.insert(reply.value(), folder);
                done->deleteLater();
            });
}

void DesktopNotifier::OnActionInvoked(uint id, const QString& action) {
    // The signal goes to every program: only our notifications' action counts.
    if (action != kOpenFolder || !folders_.contains(id))
        return;
    OpenFolder(folders_.value(id));
}

void DesktopNotifier::OnClosed(uint id, uint /*reason*/) {
    // Any close reason counts, and an id that was never stored is simply not found.
    folders_.remove(id);
}

void SetTaskbarProgress(double progress, bool visible) {
    std::optional<QDBusConnection> bus = SessionBus();
    if (!bus || !bus->isConnected())
        return;
    QDBusMessage update = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/%1").arg(qHash(kAppUri)),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    QVariantMap properties;
    // Hiding the progress also sends 0 along with progress-visible false.
    properties.insert(QStringLiteral("progress"), visible ? progress : 0.0);
    properties.insert(QStringLiteral("progress-visible"), visible);
    update << kAppUri << properties;
    // This is a signal, not a method call, so nothing answers and nothing waits.
    bus->send(update);
}

} // namespace platform
