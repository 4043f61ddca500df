// Start-up and the single instance with real processes of the built program, headless.

#include "platform/SingleInstance.h"
#include "ui/Main.h"

#include "GuiHooks.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        // A private folder of the test's own holds the channel, so a program the developer
        // runs takes no part.
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    void TearDown() override {
        for (auto& p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    // Starts the program as the desktop would.
    QProcess& Launch(const QStringList& arguments = {}, const QString& folder = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(folder);
        process->start(QStringLiteral(KESTRINE_APP), arguments);
        EXPECT_TRUE(process->waitForStarted(5000));
        processes.push_back(std::move(process));
        return *processes.back();
    }

    // Runs the event loop until the process ends; false when it still runs after timeoutMs.
    static bool WaitForEnd(QProcess& process, int timeoutMs = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        return process.state() == QProcess::NotRunning;
    }

    // True when some instance answers on the channel.
    bool ChannelAnswers() const {
        QLocalSocket socket;
        socket.connectToServer(runtime.filePath(platform::MainWindowClassName()));
        const bool up = socket.waitForConnected(200);
        socket.abort();
        return up;
    }

    bool WaitForChannel(int timeoutMs = 10000) const {
        QElapsedTimer timer;
        timer.start();
        while (!ChannelAnswers() && timer.elapsed() < timeoutMs)
            QTest::qWait(20);
        return ChannelAnswers();
    }

    QTemporaryDir config;
    QTemporaryDir runtime; // made 0700
    std::vector<std::unique_ptr<QProcess>> processes;
};

// This test process plays the running instance, so the effect of the request can be seen.
class RunningHere : public Startup {
protected:
    void SetUp() override {
        Startup::SetUp();
        ASSERT_TRUE(channel.Claim());
        frmMain = std::make_unique<kestrine::TfrmMain>();
        QObject::connect(&channel, &platform::InstanceChannel::ShowRequested, frmMain.get(),
                         &kestrine::TfrmMain::WMShowInstance);
    }
    void TearDown() override {
        frmMain.reset();
        Startup::TearDown();
    }

    void SecondStartEndsWithZero() {
        QProcess& second = Launch();
        ASSERT_TRUE(WaitForEnd(second));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        QTest::qWait(50); // the request is on its way over the channel
    }

    GuiHooks hooks;
    platform::InstanceChannel channel;
    std::unique_ptr<kestrine::TfrmMain> frmMain;
};

} // namespace

TEST_F(RunningHere, SecondStartShowsAHiddenMainWindow) {
    ASSERT_FALSE(frmMain->isVisible());
    SecondStartEndsWithZero();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frmMain->isVisible(); }, 5000));
}

TEST_F(RunningHere, SecondStartRestoresAMinimisedMainWindow) {
    frmMain->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frmMain->isMinimized(); }, 5000));
    SecondStartEndsWithZero();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frmMain->isMinimized(); }, 5000));
    EXPECT_TRUE(frmMain->isVisible());
}

TEST_F(RunningHere, SecondStartBringsTheModalWindowToTheFront) {
    frmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain.get()));
    QDialog dialog(frmMain.get());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    frmMain->activateWindow(); // something else has the focus now
    QTest::qWait(50);
    ASSERT_NE(QApplication::activeWindow(), &dialog);
    SecondStartEndsWithZero();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 5000));
}

TEST_F(Startup, RunsAgainAfterTheFirstInstanceWasKilled) {
    QProcess& first = Launch();
    ASSERT_TRUE(WaitForChannel());
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    ASSERT_TRUE(WaitForEnd(first));

    QProcess& next = Launch();
    ASSERT_TRUE(WaitForChannel());
    EXPECT_EQ(next.state(), QProcess::Running);
    // And it is the instance that a later start finds.
    QProcess& later = Launch();
    ASSERT_TRUE(WaitForEnd(later));
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_EQ(next.state(), QProcess::Running);
}

TEST_F(Startup, StartsAtTheSameMomentLeaveExactlyOneRunning) {
    std::vector<QProcess*> starts;
    for (int i = 0; i < 3; ++i)
        starts.push_back(&Launch());
    ASSERT_TRUE(WaitForChannel());
    // The others end by themselves with 0; one keeps running.
    QElapsedTimer timer;
    timer.start();
    auto running = [&] {
        int n = 0;
        for (QProcess* p : starts)
            n += p->state() != QProcess::NotRunning;
        return n;
    };
    while (running() > 1 && timer.elapsed() < 10000)
        QTest::qWait(20);
    QTest::qWait(300);
    EXPECT_EQ(running(), 1);
    for (QProcess* p : starts) {
        if (p->state() == QProcess::NotRunning) {
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0);
        }
    }
}

// `kestrine FILE` converts with the saved settings; a second start with a file (a relative name)
// while the batch runs ends with 0 and its file joins the batch of the first.
TEST_F(Startup, FilesOfASecondStartJoinTheBatchOfTheFirst) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString in = work.filePath(QStringLiteral("in"));
    const QString out = work.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(in) && QDir().mkpath(out));
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString settings = config.filePath(QStringLiteral("Tallowmere/Kestrine"));
    ASSERT_TRUE(QDir().mkpath(settings));
    write(settings + QStringLiteral("/settings.ini"),
          "[Options]\nOutputDirectory=" + QFile::encodeName(out) +
              "\nOutputFormat=MP3 - MPEG Layer-3 Audio\nSameInput=0\nAnotherFFmpeg=" +
              QByteArray(FAKE_FFMPEG) + "\nNotUseAnotherFFmpeg=0\n");
    write(in + QStringLiteral("/first.avi"), "hang");
    write(in + QStringLiteral("/other.avi"), "progress");

    QProcess& first = Launch({in + QStringLiteral("/first.avi")});
    const QString pidFile = out + QStringLiteral("/first.mp3.pid");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pidFile); }, 10000));
    QProcess& second = Launch({QStringLiteral("other.avi")}, in);
    ASSERT_TRUE(WaitForEnd(second));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    QTest::qWait(300); // the files are on their way over the channel
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/other.mp3")));

    // The first file ends (its FFmpeg killed); the batch goes on to the handed-over file.
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    ::kill(static_cast<pid_t>(pid.readAll().trimmed().toInt()), SIGKILL);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(out + QStringLiteral("/other.mp3")); }, 10000));
    EXPECT_EQ(first.state(), QProcess::Running);
}
