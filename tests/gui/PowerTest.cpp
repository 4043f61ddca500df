// The computer kept awake while a batch runs, and suspended or powered off after one: a logind
// of the test's own on a private bus (a dbus-daemon of the test's, which both bus addresses
// name), with the main window, kestrine-cli (KESTRINE_CLI) and the fake ffmpeg.

#include "GuiHooks.h"
#include "tests/support/PrivateBus.h"

#include "platform/Bus.h"
#include "platform/Power.h"
#include "ui/ConvertHint.h"
#include "ui/Main.h"
#include "ui/WhenDone.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

const QString kCli = QStringLiteral(KESTRINE_CLI);

// What logind is asked. Each lock is a pipe whose write end goes to the caller, as logind does:
// its read end sees the end of the pipe once every copy of the write end is closed.
class FakeLogind : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    struct Lock {
        QString what, who, why, mode;
        int readEnd = -1;
    };
    ~FakeLogind() override { Clear(); }
    void Clear() {
        for (Lock& lock : locks)
            ::close(lock.readEnd);
        locks.clear();
        calls.clear();
    }
    // Every copy of the lock's descriptor has been closed.
    bool Released(std::size_t i) const {
        pollfd end{locks.at(i).readEnd, POLLIN, 0};
        return ::poll(&end, 1, 0) == 1 && (end.revents & POLLHUP) != 0;
    }

    std::vector<Lock> locks;
    QStringList calls; // "Suspend true", "PowerOff true"
    QString refusal;   // when set, Suspend and PowerOff are refused with it

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return {};
        locks.push_back({what, who, why, mode, ends[0]});
        QDBusUnixFileDescriptor handed(ends[1]); // a copy of its own
        ::close(ends[1]);
        return handed;
    }
    void Suspend(bool interactive) { Power(QStringLiteral("Suspend"), interactive); }
    void PowerOff(bool interactive) { Power(QStringLiteral("PowerOff"), interactive); }

private:
    void Power(const QString& what, bool interactive) {
        calls << what + (interactive ? QStringLiteral(" true") : QStringLiteral(" false"));
        if (!refusal.isEmpty())
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), refusal);
    }
};

// The desktop portal's Inhibit, for a program in a sandbox.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    QStringList reasons;

public slots:
    QDBusObjectPath Inhibit(const QString& /*window*/, uint flags, const QVariantMap& options) {
        reasons << QString::number(flags) + QLatin1Char(' ') +
                       options.value(QStringLiteral("reason")).toString();
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/k"));
    }
};

class FakeRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    int closed = 0;

public slots:
    void Close() { ++closed; }
};

class Power : public ::testing::Test {
protected:
    // One bus for the whole program, named by both addresses before anything uses either.
    static void SetUpTestSuite() {
        bus = new testsupport::PrivateBus;
        address = bus->Address();
        ASSERT_FALSE(address.isEmpty()) << "dbus-daemon is needed";
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        service = new QDBusConnection(QDBusConnection::connectToBus(QString::fromUtf8(address),
                                                                    QStringLiteral("test-logind")));
        ASSERT_TRUE(service->isConnected());
        ASSERT_TRUE(service->registerObject(QStringLiteral("/org/freedesktop/login1"), &logind(),
                                            QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service->registerService(QStringLiteral("org.freedesktop.login1")));
    }
    static void TearDownTestSuite() {
        if (service != nullptr) {
            service->unregisterObject(QStringLiteral("/org/freedesktop/login1"));
            delete service;
            service = nullptr;
            QDBusConnection::disconnectFromBus(QStringLiteral("test-logind"));
        }
        delete bus;
        bus = nullptr;
    }
    static FakeLogind& logind() {
        static FakeLogind fake;
        return fake;
    }

    void SetUp() override {
        ASSERT_TRUE(home.isValid() && work.isValid());
        logind().Clear();
        logind().refusal.clear();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        QDir(work.path()).mkdir(QStringLiteral("out"));
    }

    QString Out() const { return work.filePath(QStringLiteral("out")); }
    QString Input(const QString& name, const QByteArray& mode) {
        QFile file(work.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mode);
        return work.filePath(name);
    }
    // The pid the hanging fake wrote for itself once it has written all of it; 0 before.
    pid_t PidIn(const QString& output) {
        QFile file(output + QStringLiteral(".pid"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray text = file.readAll();
        return text.endsWith('\n') ? static_cast<pid_t>(text.trimmed().toInt()) : 0;
    }

    std::unique_ptr<kestrine::TfrmMain> MainWindow() {
        auto frm = std::make_unique<kestrine::TfrmMain>();
        frm->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        frm->findChild<QLineEdit*>(QStringLiteral("eOutputFolder"))->setText(Out());
        frm->SetProfileText("MP3 - MPEG Layer-3 Audio");
        frm->SetUseDefaultFFmpeg(false);
        frm->SetAnotherFFmpegPath(FAKE_FFMPEG);
        return frm;
    }
    void Choose(kestrine::TfrmMain& frm, const char* item) {
        QAction* action = frm.findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // Once the progress window is up and the fake hangs in h.avi: runs before, then "Stop".
    // From the progress window's own loop, which the batch runs in.
    void StopWhenHanging(std::function<void()> before) {
        const QString hanging = Out() + QStringLiteral("/h.mp3");
        OnModal<kestrine::TfrmConvert>([this, hanging, before](kestrine::TfrmConvert* progress) {
            if (!QTest::qWaitFor([&] { return PidIn(hanging) != 0; }, 10000))
                ADD_FAILURE() << "the fake did not hang";
            QTest::qWait(100);
            before();
            QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("bStop")),
                              Qt::LeftButton);
        });
    }

    QStringList CliArgs(const QStringList& more, const QStringList& files) {
        return QStringList{
                   QStringLiteral("--profile"),    QStringLiteral("MP3 - MPEG Layer-3 Audio"),
                   QStringLiteral("--output-dir"), Out(),
                   QStringLiteral("--ffmpeg"),     QStringLiteral(FAKE_FFMPEG)} +
               more + files;
    }

    static inline testsupport::PrivateBus* bus = nullptr;
    static inline QByteArray address;
    static inline QDBusConnection* service = nullptr;
    QTemporaryDir home;
    QTemporaryDir work;
    GuiHooks hooks;
};

// The main window's batch asks for the lock with its count of files and gives it back when it
// ends by itself, and when "Stop" ends it.
TEST_F(Power, ABatchOfTheMainWindowHoldsTheLockUntilItEnds) {
    auto frm = MainWindow();
    frm->ConvertFiles({Input(QStringLiteral("a.avi"), "progress").toStdString(),
                       Input(QStringLiteral("b.avi"), "progress").toStdString(),
                       Input(QStringLiteral("c.avi"), "progress").toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Out() + QStringLiteral("/c.mp3")); }));
    ASSERT_EQ(logind().locks.size(), 1u);
    const FakeLogind::Lock& lock = logind().locks[0];
    EXPECT_EQ(lock.what, QStringLiteral("sleep:idle"));
    EXPECT_EQ(lock.who, QStringLiteral("Kestrine"));
    EXPECT_EQ(lock.why, QStringLiteral("Converting 3 files"));
    EXPECT_EQ(lock.mode, QStringLiteral("block"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logind().Released(0); }));

    // "Stop" while FFmpeg hangs: held until then, released at once.
    bool heldWhileHanging = false;
    StopWhenHanging([&] {
        // The request for the lock is answered by the fake logind in this test's own loop.
        heldWhileHanging =
            QTest::qWaitFor([&] { return logind().locks.size() == 2; }) && !logind().Released(1);
    });
    frm->ConvertFiles({Input(QStringLiteral("h.avi"), "hang").toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return logind().locks.size() == 2; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logind().Released(1); }));
    EXPECT_TRUE(heldWhileHanging);
    EXPECT_EQ(logind().locks[1].why, QStringLiteral("Converting 1 file"));
    // No countdown after either: "When the batch ends" is "Do nothing" at start.
    QTest::qWait(100);
    EXPECT_TRUE(logind().calls.isEmpty());
    EXPECT_EQ(frm->WhenDone(), platform::PowerAction::None);
}

// kestrine-cli holds the lock while it converts, and it goes when the program is killed; with
// --no-inhibit it asks for none.
TEST_F(Power, TheCliHoldsTheLockUntilItIsKilledOrIsToldNotTo) {
    QProcess cli;
    const QString hanging = Out() + QStringLiteral("/h.mp3");
    cli.start(kCli, CliArgs({}, {Input(QStringLiteral("h.avi"), "hang"),
                                 Input(QStringLiteral("n.avi"), "progress")}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return PidIn(hanging) != 0 && !logind().locks.empty(); }, 20000));
    EXPECT_EQ(logind().locks[0].why, QStringLiteral("Converting 2 files"));
    EXPECT_EQ(logind().locks[0].what, QStringLiteral("sleep:idle"));
    QTest::qWait(200);
    EXPECT_FALSE(logind().Released(0)); // FFmpeg took no copy of it either
    ::kill(static_cast<pid_t>(cli.processId()), SIGKILL);
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logind().Released(0); }, 10000));

    QProcess plain;
    plain.start(kCli, CliArgs({QStringLiteral("--no-inhibit")},
                              {Input(QStringLiteral("p.avi"), "progress")}));
    ASSERT_TRUE(plain.waitForFinished(20000));
    EXPECT_EQ(plain.exitCode(), 0) << plain.readAllStandardError().toStdString();
    EXPECT_EQ(logind().locks.size(), 1u);
}

// --when-done: one request after the countdown, interactive; Ctrl+C in the countdown sends
// none; a refusal is told; a batch stopped by Ctrl+C asks nothing.
TEST_F(Power, TheCliCountsDownThenAsksOnce) {
    const QString input = Input(QStringLiteral("p.avi"), "progress");
    QProcess off;
    off.start(kCli, CliArgs({QStringLiteral("--when-done"), QStringLiteral("poweroff"),
                             QStringLiteral("--when-done-delay"), QStringLiteral("1"),
                             QStringLiteral("--overwrite"), QStringLiteral("yes")},
                            {input}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return off.state() == QProcess::NotRunning; }, 20000));
    const QString offErr = QString::fromUtf8(off.readAllStandardError());
    EXPECT_EQ(off.exitCode(), 0) << offErr.toStdString();
    EXPECT_TRUE(offErr.contains(QStringLiteral("powering off in 1 s (Ctrl+C cancels)")))
        << offErr.toStdString();
    EXPECT_EQ(logind().calls, QStringList{QStringLiteral("PowerOff true")});
    ASSERT_EQ(logind().locks.size(), 1u);

    logind().Clear();
    QProcess cancelled;
    cancelled.start(kCli, CliArgs({QStringLiteral("--when-done"), QStringLiteral("suspend"),
                                   QStringLiteral("--overwrite"), QStringLiteral("yes")},
                                  {input}));
    QByteArray err;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            err += cancelled.readAllStandardError();
            return err.contains("suspending in 60 s");
        },
        20000));
    // The lock went with the batch, before the countdown: the fake logind sees its end of it
    // close once every copy is gone (its own reply's included).
    ASSERT_EQ(logind().locks.size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return logind().Released(0); }));
    ::kill(static_cast<pid_t>(cancelled.processId()), SIGINT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancelled.state() == QProcess::NotRunning; }));
    err += cancelled.readAllStandardError();
    EXPECT_EQ(cancelled.exitCode(), 0);
    EXPECT_TRUE(err.contains("kestrine-cli: suspend cancelled")) << err.toStdString();
    QTest::qWait(200);
    EXPECT_TRUE(logind().calls.isEmpty());

    logind().refusal = QStringLiteral("Interactive authentication required.");
    QProcess refused;
    refused.start(kCli, CliArgs({QStringLiteral("--when-done"), QStringLiteral("suspend"),
                                 QStringLiteral("--when-done-delay"), QStringLiteral("0"),
                                 QStringLiteral("--overwrite"), QStringLiteral("yes")},
                                {input}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.state() == QProcess::NotRunning; }, 20000));
    EXPECT_TRUE(QString::fromUtf8(refused.readAllStandardError())
                    .contains(QStringLiteral("kestrine-cli: the computer could not be suspended: "
                                             "Interactive authentication required.")));
    EXPECT_EQ(logind().calls, QStringList{QStringLiteral("Suspend true")});

    logind().Clear();
    QProcess stopped;
    const QString hanging = Out() + QStringLiteral("/h.mp3");
    stopped.start(kCli, CliArgs({QStringLiteral("--when-done"), QStringLiteral("poweroff"),
                                 QStringLiteral("--when-done-delay"), QStringLiteral("0")},
                                {Input(QStringLiteral("h.avi"), "hang")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PidIn(hanging) != 0; }, 20000));
    ::kill(static_cast<pid_t>(stopped.processId()), SIGINT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.state() == QProcess::NotRunning; }));
    EXPECT_EQ(stopped.exitCode(), 130);
    QTest::qWait(200);
    EXPECT_TRUE(logind().calls.isEmpty());
    ASSERT_EQ(logind().locks.size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return logind().Released(0); }));
}

// "When the batch ends": the countdown starts as the batch ends, while the end message waits;
// "Cancel" sends nothing; Power off sends exactly one request after it; "Stop" starts none; a
// refusal is shown.
TEST_F(Power, TheMainWindowCountsDownThenAsksOnce) {
    auto frm = MainWindow();
    EXPECT_TRUE(frm->findChild<QAction*>(QStringLiteral("miDoNothing"))->isChecked());

    // Suspend; the end message of a failed file is up when the countdown appears.
    Choose(*frm, "miSuspend");
    EXPECT_EQ(frm->WhenDone(), platform::PowerAction::Suspend);
    frm->SetWhenDoneDelay(30);
    bool countdownWhileMessage = false;
    platform::SetMessageBoxHook([&](const platform::MessageRequest& request) {
        hooks.messages.push_back(request);
        countdownWhileMessage = QTest::qWaitFor([&] { return frm->WhenDoneCountdown(); });
        return platform::MessageAnswer::Ok;
    });
    frm->ConvertFiles({Input(QStringLiteral("bad.avi"), "broken").toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return hooks.messages.size() == 1u; }));
    EXPECT_TRUE(countdownWhileMessage);
    QPointer<kestrine::TfrmWhenDone> countdown = frm->WhenDoneCountdown();
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->findChild<QLabel*>(QStringLiteral("lCountdown"))->text(),
              QStringLiteral("The computer will be suspended in 30 seconds."));
    QTest::mouseClick(countdown->findChild<QPushButton*>(QStringLiteral("bCancel")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return countdown.isNull(); }));
    QTest::qWait(300);
    EXPECT_TRUE(logind().calls.isEmpty());

    // Power off, a short countdown: exactly one request, interactive.
    hooks.messages.clear();
    platform::SetMessageBoxHook([&](const platform::MessageRequest& request) {
        hooks.messages.push_back(request);
        return platform::MessageAnswer::Ok;
    });
    Choose(*frm, "miPowerOff");
    frm->SetWhenDoneDelay(1);
    frm->ConvertFiles({Input(QStringLiteral("a.avi"), "progress").toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm->WhenDoneCountdown(); }));
    EXPECT_TRUE(logind().calls.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !logind().calls.isEmpty(); }, 5000));
    QTest::qWait(1500);
    EXPECT_EQ(logind().calls, QStringList{QStringLiteral("PowerOff true")});
    EXPECT_TRUE(hooks.messages.empty());

    // A batch ended by "Stop" starts no countdown.
    logind().Clear();
    bool stopped = false;
    StopWhenHanging([&] { stopped = true; });
    frm->ConvertFiles({Input(QStringLiteral("h.avi"), "hang").toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped; }));
    QTest::qWait(1500);
    EXPECT_EQ(frm->WhenDoneCountdown(), nullptr);
    EXPECT_TRUE(logind().calls.isEmpty());
    // Nor one stopped while its files convert side by side, every one of them started.
    frm->SetJobs(2);
    QFile::remove(Out() + QStringLiteral("/h.mp3.pid"));
    stopped = false;
    StopWhenHanging([&] { stopped = true; });
    frm->ConvertFiles({Input(QStringLiteral("g.avi"), "hang").toStdString(),
                       Input(QStringLiteral("h.avi"), "hang").toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped; }));
    QTest::qWait(1500);
    EXPECT_EQ(frm->WhenDoneCountdown(), nullptr);
    EXPECT_TRUE(logind().calls.isEmpty());
    frm->SetJobs(1);

    // Refused: the reason in an error box.
    logind().refusal = QStringLiteral("Access denied");
    Choose(*frm, "miSuspend");
    frm->SetWhenDoneDelay(0);
    frm->ConvertFiles({Input(QStringLiteral("b.avi"), "progress").toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hooks.messages.empty(); }, 5000));
    EXPECT_EQ(hooks.messages[0].text,
              QStringLiteral("The computer could not be suspended.\nAccess denied"));
    EXPECT_EQ(hooks.messages[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(logind().calls, QStringList{QStringLiteral("Suspend true")});
    // Never saved: a new window starts with "Do nothing".
    frm.reset();
    EXPECT_EQ(MainWindow()->WhenDone(), platform::PowerAction::None);
}

// In a sandbox the lock comes from the desktop portal (suspend and idle), and goes back by
// closing its request.
TEST_F(Power, InASandboxThePortalHoldsTheLock) {
    FakePortal portal;
    FakeRequest request;
    const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/k");
    ASSERT_TRUE(service->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                        QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service->registerObject(handle, &request, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service->registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    platform::SetSandboxedForTests(1);
    {
        platform::SleepInhibitor awake;
        awake.Acquire(QStringLiteral("Converting 2 files"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return awake.Held(); }));
        EXPECT_EQ(portal.reasons, QStringList{QStringLiteral("12 Converting 2 files")});
        EXPECT_TRUE(logind().locks.empty());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return request.closed == 1; }));
    platform::SetSandboxedForTests(-1);
    service->unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    service->unregisterObject(handle);
    service->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
}

// Only an address that may lead to a bus is tried: a missing socket, or a file that is no
// socket, is not.
TEST(BusAddress, OnlySocketsThatMayBeThereAreTried) {
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    const std::string file = "unix:path=" + plain.fileName().toStdString();
    testsupport::PrivateBus bus;
    ASSERT_FALSE(bus.Address().isEmpty());
    const struct {
        std::string address;
        bool tried;
    } cases[] = {
        {"", false},
        {"unix:path=/nonexistent/kestrine-bus", false},
        {"unix:path=%2Fnonexistent%2Fkestrine-bus,guid=0123", false},
        {file, false},
        {"unix:path=/nonexistent/x;unix:abstract=/tmp/dbus-1", true},
        {"tcp:host=localhost,port=1", true},
        {"unix:runtime=yes", true},
        {bus.Address().toStdString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(platform::BusMayAnswer(c.address), c.tried);
    }
}

} // namespace

#include "PowerTest.moc"
