/*
 * Holds a lock against sleep and idling through logind or the desktop portal, and asks logind to
 * suspend or power off the computer; every D-Bus call here is asynchronous and its answer arrives
 * on the event loop. Acquire releases any lock first and then asks logind, or the portal when
 * sandboxed; a failed logind answer falls through to the portal, and a missing session bus ends
 * the attempt silently. Each Release increments generation_, and each pending answer carries the
 * generation of its request. A logind answer from an older generation is dropped; a portal answer
 * from an older generation has its request closed at once. RequestPowerAction is separate: one
 * call, with its result passed to done.
 */
#include "platform/Power.h"

#include "platform/Bus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QTimer>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

namespace platform {

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kPortalRequest = QStringLiteral("org.freedesktop.portal.Request");
// The portal's flags: suspend (4) and idle (8).
constexpr uint kPortalSuspendAndIdle = 4 | 8;
// A service that is there answers a lock at once; one that hangs costs the batch nothing.
constexpr int kInhibitTimeoutMs = 5000;
// Suspend and power off may wait for the user's password (polkit).
constexpr int kPowerTimeoutMs = 10 * 60 * 1000;

// -1 means not forced. The value is atomic, so a test may set it from one thread while another
// thread reads it.
std::atomic<int> sandboxedForTests{-1};

} // namespace

// Any forced value other than 0 counts as sandboxed.
bool InSandbox() {
    const int forced = sandboxedForTests.load();
    if (forced >= 0)
        return forced != 0;
    return QFile::exists(QStringLiteral("/.flatpak-info"));
}

void SetSandboxedForTests(int sandboxed) {
    sandboxedForTests.store(sandboxed);
}

SleepInhibitor::SleepInhibitor(QObject* parent) : QObject(parent) {}

// The watchers are children of this object, so any answer still pending dies with it and its
// lambda never runs.
SleepInhibitor::~SleepInhibitor() {
    Release();
}

// Release increments generation_, so answers still due from an earlier Acquire are ignored.
void SleepInhibitor::Acquire(const QString& why) {
    Release();
    if (InSandbox())
        AskPortal(why);
    else
        AskLogind(why);
}

void SleepInhibitor::AskLogind(const QString& why) {
    std::optional<QDBusConnection> bus = SystemBus();
    // With no system bus, the portal on the session bus is tried instead.
    if (!bus || !bus->isConnected()) {
        AskPortal(why);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kLogind, kLogindPath, kLogindManager,
                                                       QStringLiteral("Inhibit"));
    // The arguments follow logind's Inhibit order: what, who, why and mode.
    call << QStringLiteral("sleep:idle") << QStringLiteral("Kestrine") << why
         << QStringLiteral("block");
    // Parented to this object, so an inhibitor destroyed before the answer arrives takes the
    // watcher and its connection with it.
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call, kInhibitTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, why, asked = generation_](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                // Released meanwhile: the descriptor of the answer closes with it.
                if (asked != generation_)
                    return;
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *answer;
                if (reply.isError() || !reply.value().isValid()) {
                    AskPortal(why);
                    return;
                }
                // The reply's descriptor closes with the reply, so a duplicate is kept. If fcntl
                // fails, fd_ becomes -1 and Held() stays false.
                fd_ = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
            });
}

void SleepInhibitor::AskPortal(const QString& why) {
    std::optional<QDBusConnection> bus = SessionBus();
    // With no session bus either, nothing is held and nothing is reported.
    if (!bus || !bus->isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kPortalInhibit,
                                                       QStringLiteral("Inhibit"));
    QVariantMap options;
    options.insert(QStringLiteral("reason"), why);
    // An empty window identifier comes first, then the flags, then options carrying the reason.
    call << QString() << kPortalSuspendAndIdle << options;
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call, kInhibitTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, asked = generation_](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *answer;
                if (reply.isError())
                    return;
                // The path names the portal's Request object; closing that object ends the
                // inhibition.
                const QString handle = reply.value().path();
                if (asked == generation_) {
                    portalHandle_ = handle;
                    return;
                }
                // Released before the answer came: the request goes at once.
                std::optional<QDBusConnection> later = SessionBus();
                if (later)
                    later->send(QDBusMessage::createMethodCall(kPortal, handle, kPortalRequest,
                                                               QStringLiteral("Close")));
            });
}

void SleepInhibitor::Release() {
    // The increment comes first, so an answer already on its way sees a different generation even
    // when nothing is held yet.
    ++generation_;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // Close is sent without waiting for a reply, and the handle is cleared even when no bus is
    // left to send it on.
    if (!portalHandle_.isEmpty()) {
        std::optional<QDBusConnection> bus = SessionBus();
        if (bus && bus->isConnected())
            bus->send(QDBusMessage::createMethodCall(kPortal, portalHandle_, kPortalRequest,
                                                     QStringLiteral("Close")));
        portalHandle_.clear();
    }
}

void RequestPowerAction(PowerAction action, QObject* context,
                        std::function<void(const QString& error)> done) {
    // With None, done is never called.
    if (action == PowerAction::None)
        return;
    std::optional<QDBusConnection> bus = SystemBus();
    if (!bus || !bus->isConnected()) {
        // The bus's own error is used when it has one; otherwise a translated generic message.
        const QString error =
            bus && bus->lastError().isValid()
                ? bus->lastError().message()
                : QCoreApplication::translate("platform::Power", "No system bus answers.");
        // Delivered from the event loop in context's thread, and skipped if context is destroyed
        // first.
        QTimer::singleShot(0, context, [done, error] { done(error); });
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLogind, kLogindPath, kLogindManager,
        action == PowerAction::Suspend ? QStringLiteral("Suspend") : QStringLiteral("PowerOff"));
    call << true; // interactive: polkit may ask
    // The watcher is a child of context, so deleting context also drops the pending answer.
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call, kPowerTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [done](QDBusPendingCallWatcher* answer) {
                         answer->deleteLater();
                         const QDBusPendingReply<> reply = *answer;
                         // An empty string tells done that logind accepted the request.
                         done(reply.isError() ? reply.error().message() : QString());
                     });
}

} // namespace platform
