// The word to the desktop when a batch ends, received by a notification service of the test's
// own on a private session bus, with the fake ffmpeg.

#include "GuiHooks.h"
#include "tests/support/PrivateBus.h"

#include "platform/DesktopNotify.h"
#include "ui/ConvertHint.h"
#include "ui/Main.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

// What a notification service is asked, and the taskbar updates it hears.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Asked {
        QString app, icon, summary, body;
        QStringList actions;
        uint id;
    };
    std::vector<Asked> asked;
    std::vector<QVariantMap> updates;

public slots:
    uint Notify(const QString& app, uint /*replaces*/, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& /*hints*/,
                int /*timeout*/) {
        const uint id = 40 + static_cast<uint>(asked.size());
        asked.push_back({app, icon, summary, body, actions, id});
        return id;
    }
    void Update(const QString& app, const QVariantMap& properties) {
        if (app == QStringLiteral("application://example.kestrine.Kestrine.desktop"))
            updates.push_back(properties);
    }
};

// A session bus of the test's own for the whole program: the code under test finds it through
// DBUS_SESSION_BUS_ADDRESS, which must be set before anything uses the session bus.
class DesktopNotify : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        bus = new testsupport::PrivateBus;
        address = bus->Address();
        ASSERT_FALSE(address.isEmpty()) << "dbus-daemon is needed";
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    }
    static void TearDownTestSuite() {
        delete bus;
        bus = nullptr;
    }

    void SetUp() override {
        ASSERT_FALSE(address.isEmpty());
        service = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            QString::fromUtf8(address), QStringLiteral("test-service")));
        ASSERT_TRUE(service->isConnected());
        ASSERT_TRUE(service->registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                            &notifications, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service->connect(
            QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
            QStringLiteral("Update"), &notifications, SLOT(Update(QString, QVariantMap))));
    }
    void TearDown() override {
        service->unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        service->unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        service.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("test-service"));
    }

    bool Serve() {
        return service->registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    void InvokeAction(uint id, const QString& action) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << action;
        service->send(signal);
    }

    static inline testsupport::PrivateBus* bus = nullptr;
    static inline QByteArray address;
    std::unique_ptr<QDBusConnection> service;
    NotificationService notifications;
    GuiHooks hooks;
};

TEST_F(DesktopNotify, TheActionOfOurNotificationOpensItsFolder) {
    ASSERT_TRUE(Serve());
    platform::DesktopNotifier notifier;
    notifier.Notify(QStringLiteral("Kestrine with FFmpeg"), QStringLiteral("1 file converted"),
                    QStringLiteral("/videos/out"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifications.asked.size() == 1u; }));
    const auto& asked = notifications.asked[0];
    EXPECT_EQ(asked.summary, QStringLiteral("Kestrine with FFmpeg"));
    EXPECT_EQ(asked.body, QStringLiteral("1 file converted"));
    // Named and drawn as the program is everywhere on the desktop.
    EXPECT_EQ(asked.app, QStringLiteral("Kestrine with FFmpeg"));
    EXPECT_EQ(asked.icon, QStringLiteral("example.kestrine.Kestrine"));
    EXPECT_EQ(asked.actions, QStringList({"open-folder", "Open folder"}));
    // The service's answer, with the id, has come back once the notifier no longer waits for it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return notifier.findChildren<QDBusPendingCallWatcher*>().isEmpty(); }));

    // Another program's notification, or another action, opens nothing.
    InvokeAction(asked.id + 7, QStringLiteral("open-folder"));
    InvokeAction(asked.id, QStringLiteral("default"));
    InvokeAction(asked.id, QStringLiteral("open-folder"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hooks.shellRequests.empty(); }));
    QTest::qWait(100);
    ASSERT_EQ(hooks.shellRequests.size(), 1u);
    EXPECT_EQ(hooks.shellRequests[0].target, QStringLiteral("/videos/out"));
}

// Nobody owns the notification name: nothing is shown, nothing is said, nothing waits.
TEST_F(DesktopNotify, WithoutAServiceNothingHappens) {
    platform::DesktopNotifier notifier;
    QElapsedTimer timer;
    timer.start();
    notifier.Notify(QStringLiteral("Kestrine with FFmpeg"), QStringLiteral("x"), QString());
    QTest::qWait(200);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(notifications.asked.empty());
    EXPECT_TRUE(hooks.messages.empty());
}

// A batch that ends while the user is in another window sends one notification with its count,
// and shows its progress on the taskbar entry until its end; one that ends in front of the user
// sends none.
TEST_F(DesktopNotify, ABatchThatEndsInTheBackgroundSendsOneNotification) {
    ASSERT_TRUE(Serve());
    QTemporaryDir home;
    QTemporaryDir work;
    ASSERT_TRUE(home.isValid() && work.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString out = work.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    auto input = [&](const QString& name, const QByteArray& mode) {
        QFile file(work.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mode);
        return work.filePath(name).toStdString();
    };
    kestrine::TfrmMain frm;
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    frm.findChild<QLineEdit*>(QStringLiteral("eOutputFolder"))->setText(out);
    frm.SetProfileText("MP3 - MPEG Layer-3 Audio");
    frm.SetUseDefaultFFmpeg(false);
    frm.SetAnotherFFmpegPath(FAKE_FFMPEG);

    // In front of the user.
    frm.ConvertFiles({input(QStringLiteral("front.avi"), "progress")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out + QStringLiteral("/front.mp3")); }));
    QTest::qWait(200);
    EXPECT_TRUE(notifications.asked.empty());

    // The user goes to another window while the first file hangs; the batch ends there.
    notifications.updates.clear();
    QWidget elsewhere;
    elsewhere.show();
    const QString pidFile = out + QStringLiteral("/one.mp3.pid");
    QTimer step;
    bool moved = false;
    QObject::connect(&step, &QTimer::timeout, [&] {
        QFile pid(pidFile);
        if (moved || !pid.open(QIODevice::ReadOnly) || !pid.readAll().endsWith('\n'))
            return;
        if (QApplication::activeWindow() != &elsewhere) {
            elsewhere.activateWindow();
            return;
        }
        moved = true;
        pid.seek(0);
        ::kill(static_cast<pid_t>(pid.readAll().trimmed().toInt()), SIGKILL);
    });
    step.start(10);
    frm.ConvertFiles({input(QStringLiteral("one.avi"), "hang"),
                      input(QStringLiteral("two.avi"), "progress"),
                      input(QStringLiteral("three.avi"), "progress")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notifications.asked.empty(); }, 20000));
    QTest::qWait(200);
    ASSERT_EQ(notifications.asked.size(), 1u);
    EXPECT_EQ(notifications.asked[0].summary, QStringLiteral("Kestrine with FFmpeg"));
    EXPECT_EQ(notifications.asked[0].body, QStringLiteral("2 files converted, 1 failed"));
    EXPECT_EQ(notifications.asked[0].actions, QStringList({"open-folder", "Open folder"}));

    ASSERT_FALSE(notifications.updates.empty());
    bool shown = false;
    for (const QVariantMap& update : notifications.updates)
        shown = shown || update.value(QStringLiteral("progress-visible")).toBool();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(notifications.updates.back().value(QStringLiteral("progress-visible")).toBool());
    // The end message about the failed file was shown after it, as always.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hooks.messages.size() == 1u; }));
}

} // namespace

#include "DesktopNotifyTest.moc"
