// "Convert..." from the main window to the progress window and back, headless, with the fake
// ffmpeg (it does what the first word of its input file says: progress, broken, hang...).

#include "GuiHooks.h"

#include "base/Exception.h"
#include "batch/BatchRecord.h"
#include "engine/ConvertProcess.h"
#include "engine/ProcessInfo.h"
#include "platform/FolderDialog.h"
#include "platform/SingleInstance.h"
#include "tests/e2e/FolderTree.h"
#include "ui/ConvertHint.h"
#include "ui/Main.h"
#include "ui/StopOnSignal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using kestrine::TfrmConvert;
using kestrine::TfrmMain;

namespace {

// What the test saw of the progress window while it was up.
struct Sight {
    QStringList captions;     // every caption, in order
    QStringList names;        // the name label at each caption change
    std::vector<int> results; // modal result when it closed
};

// Watches the progress windows of one test: records what they show and lets a test step act
// on them once, when its condition holds.
class ProgressWatcher : public QObject {
public:
    using Step = std::function<bool(TfrmConvert*)>; // true: done

    ProgressWatcher() {
        qApp->installEventFilter(this);
        connect(&timer, &QTimer::timeout, this, [this] {
            if (auto* frm = qobject_cast<TfrmConvert*>(QApplication::activeModalWidget())) {
                if (step && step(frm))
                    step = nullptr;
            }
        });
        timer.start(5);
    }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    // Runs step on the progress window on every turn of the event loop until it returns true.
    void When(Step s) { step = std::move(s); }
    // Runs before every notice of the engines reaches the batch, with the progress window that
    // shows it.
    std::function<void(TfrmConvert*, const kestrine::TProcessInfo&)> onNotice;

    Sight sight;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == kestrine::WM_CONVERTINFO && onNotice) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* shown = qobject_cast<TfrmConvert*>(window);
                if (shown != nullptr && shown->isVisible())
                    onNotice(shown, static_cast<kestrine::TConvertInfoEvent*>(event)->Info());
            }
            return false;
        }
        auto* frm = qobject_cast<TfrmConvert*>(watched);
        if (frm == nullptr)
            return false;
        if (event->type() == QEvent::WindowTitleChange) {
            sight.captions << frm->windowTitle();
        } else if (event->type() == QEvent::Hide) {
            sight.results.push_back(frm->result());
            sight.names << frm->findChild<QLabel*>(QStringLiteral("lConvertName"))->text();
        }
        return false;
    }

private:
    QTimer timer;
    Step step;
};

// The pid the hanging fake wrote for itself, once it has written all of it; 0 before.
pid_t PidIn(const QString& pidFile) {
    QFile file(pidFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    return text.endsWith('\n') ? static_cast<pid_t>(text.trimmed().toInt()) : 0;
}

bool ProcessGone(pid_t pid) {
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Starts argv[0] with its standard output into the file out; its pid, or -1. (posix_spawn: the
// way QProcess starts a child confuses ThreadSanitizer.)
pid_t SpawnTo(const std::vector<std::string>& argv, const std::string& out) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

class ConvertFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && work.isValid());
        QApplication::setApplicationName(QStringLiteral("Kestrine with FFmpeg"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        QDir(work.path()).mkdir(QStringLiteral("in"));
        QDir(work.path()).mkdir(QStringLiteral("out"));
        Open();
    }
    // The main window, its engines made with engineHooks, set to write MP3s with the fake.
    void Open(kestrine::TConvertHooks engineHooks = {}) {
        frm.reset();
        frm = std::make_unique<TfrmMain>(nullptr, std::move(engineHooks));
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        Edit()->setText(Out());
        frm->SetProfileText("MP3 - MPEG Layer-3 Audio");
        frm->SetUseDefaultFFmpeg(false);
        frm->SetAnotherFFmpegPath(FAKE_FFMPEG);
    }
    void TearDown() override { frm.reset(); }

    QString In() const { return work.path() + QStringLiteral("/in"); }
    QString Out() const { return work.path() + QStringLiteral("/out"); }
    QLineEdit* Edit() { return frm->findChild<QLineEdit*>(QStringLiteral("eOutputFolder")); }

    // Input files named name.avi whose first word tells the fake what to do.
    QStringList Inputs(const std::vector<std::pair<const char*, const char*>>& files) {
        QStringList paths;
        for (const auto& [name, mode] : files) {
            const QString path = In() + QLatin1Char('/') + QString::fromUtf8(name);
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(mode);
            paths << path;
        }
        return paths;
    }

    // Drops data on the main window as a file manager would; true when the drop was taken.
    bool Drop(const QMimeData& data) {
        QDragEnterEvent enter(QPoint(20, 80), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(frm.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(20, 80), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frm.get(), &drop);
        return drop.isAccepted();
    }

    // "Convert..." and the batch it starts, if any, to its end.
    void Convert() { EXPECT_TRUE(ConvertAndWait(*frm)); }

    QTemporaryDir home;
    QTemporaryDir work;
    GuiHooks hooks;
    ProgressWatcher watcher;
    std::unique_ptr<TfrmMain> frm;
};

// Three files, the second fails: the batch goes on, the counter runs (1/3) to (3/3), the name
// label shows the output's name, and the main window names the failed input.
TEST_F(ConvertFlowTest, BatchGoesOnPastAFailureAndNamesIt) {
    hooks.pickedFiles =
        Inputs({{"one.avi", "progress"}, {"two.avi", "broken"}, {"three.avi", "progress"}});
    Convert();

    EXPECT_EQ(watcher.sight.captions, QStringList({QStringLiteral("Kestrine with FFmpeg"),
                                                   QStringLiteral("Kestrine with FFmpeg (1/3)"),
                                                   QStringLiteral("Kestrine with FFmpeg (2/3)"),
                                                   QStringLiteral("Kestrine with FFmpeg (3/3)")}));
    EXPECT_EQ(watcher.sight.results, std::vector<int>{TfrmConvert::kResultCancel});
    EXPECT_EQ(watcher.sight.names, QStringList{QStringLiteral("three.mp3")});
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("two.avi, file conversion failed."));
    EXPECT_EQ(hooks.messages[0].icon, platform::MessageIcon::Information);
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/one.mp3")));
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/three.mp3")));

    ASSERT_EQ(hooks.fileRequests.size(), 1u);
    EXPECT_EQ(hooks.fileRequests[0].title, QStringLiteral("Select one or more video files"));
    EXPECT_TRUE(hooks.fileRequests[0].multiple);
    EXPECT_EQ(frm->LastInputDir(), (In() + QLatin1Char('/')).toStdString());
    EXPECT_EQ(frm->SameInputDir(), "");
}

// A file that converted though FFmpeg warned is named with its notes: alone when nothing failed,
// after the failures otherwise.
TEST_F(ConvertFlowTest, FilesThatConvertedWithNotesAreNamedWithThem) {
    const QString note = QStringLiteral(
        "one.avi: FFmpeg could not decode some parts of the input (its exit status 69), yet the "
        "output holds the input's whole length.\n"
        "    FFmpeg: Error while decoding stream #0:0: Invalid argument");
    hooks.pickedFiles = Inputs({{"one.avi", "damaged"}, {"two.avi", "progress"}});
    Convert();
    ASSERT_EQ(hooks.messages.size(), 1u) << hooks.MessageTexts().join('|').toStdString();
    EXPECT_EQ(hooks.messages[0].text,
              QStringLiteral("Converted, with notes in the details: one.avi"));
    EXPECT_EQ(hooks.messages[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(hooks.messages[0].detailedText, note);
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/one.mp3")));

    hooks.messages.clear();
    QFile::remove(Out() + QStringLiteral("/one.mp3"));
    hooks.pickedFiles = Inputs({{"one.avi", "damaged"}, {"three.avi", "broken"}});
    Convert();
    ASSERT_EQ(hooks.messages.size(), 1u) << hooks.MessageTexts().join('|').toStdString();
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("three.avi, file conversion failed."));
    EXPECT_TRUE(hooks.messages[0].detailedText.startsWith(QStringLiteral("three.avi: ")));
    EXPECT_TRUE(hooks.messages[0].detailedText.endsWith(QStringLiteral("\n") + note))
        << hooks.messages[0].detailedText.toStdString();
}

// Two at once: the window shows the batch as a whole (files done of all in the caption, the
// files converting in the name label), and the failed file is named as in a batch of one at a
// time.
TEST_F(ConvertFlowTest, SeveralAtOnceShowTheBatchAsAWhole) {
    frm->SetJobs(2);
    hooks.pickedFiles =
        Inputs({{"one.avi", "progress 300"}, {"two.avi", "broken"}, {"three.avi", "progress"}});
    QString firstNames;
    watcher.onNotice = [&](TfrmConvert* p, const kestrine::TProcessInfo&) {
        if (firstNames.isEmpty())
            firstNames = p->findChild<QLabel*>(QStringLiteral("lConvertName"))->text();
    };
    Convert();
    EXPECT_EQ(firstNames, QStringLiteral("one.mp3, two.mp3"));
    ASSERT_GE(watcher.sight.captions.size(), 2);
    EXPECT_EQ(watcher.sight.captions[1], QStringLiteral("Kestrine with FFmpeg (0/3)"));
    EXPECT_TRUE(watcher.sight.captions.contains(QStringLiteral("Kestrine with FFmpeg (2/3)")));
    EXPECT_EQ(watcher.sight.results, std::vector<int>{TfrmConvert::kResultCancel});
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("two.avi, file conversion failed."));
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/one.mp3")));
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/three.mp3")));
}

// At the start of the next file the bar goes back to 0 while both time labels keep what the
// previous file left in them until the new file's first progress notice.
TEST_F(ConvertFlowTest, NextFileResetsTheBarButKeepsTheTimes) {
    hooks.pickedFiles = Inputs({{"a.avi", "progress"}, {"b.avi", "progress"}});
    struct Seen {
        int bar = -1;
        QString elapsed, estimated;
    } firstOfSecond;
    bool completionSeen = false;
    bool checked = false;
    watcher.onNotice = [&](TfrmConvert* p, const kestrine::TProcessInfo& info) {
        auto* elapsed = p->findChild<QLabel*>(QStringLiteral("lTimeElapsed"));
        auto* estimated = p->findChild<QLabel*>(QStringLiteral("lTimeEstimated"));
        auto* bar = p->findChild<QProgressBar*>(QStringLiteral("suiProgressBar2"));
        if (info.IsCompletion() && !completionSeen) {
            completionSeen = true;
            EXPECT_EQ(bar->value(), 100);
            elapsed->setText(QStringLiteral("77:01"));
            estimated->setText(QStringLiteral("77:02"));
        } else if (completionSeen && !checked && !info.IsCompletion()) {
            checked = true;
            firstOfSecond = {bar->value(), elapsed->text(), estimated->text()};
        }
    };
    Convert();
    ASSERT_TRUE(checked);
    EXPECT_EQ(firstOfSecond.bar, 0);
    EXPECT_EQ(firstOfSecond.elapsed, QStringLiteral("77:01"));
    EXPECT_EQ(firstOfSecond.estimated, QStringLiteral("77:02"));
    EXPECT_TRUE(hooks.messages.empty());
}

// "Stop" and closing from the title bar, during the second of three files: the child is
// killed, the third file is never started, only the first file's failure is reported.
TEST_F(ConvertFlowTest, StopOrCloseDuringSecondFileEndsTheBatch) {
    const struct {
        const char* how;
        int result;
    } ways[] = {{"stop", TfrmConvert::kResultAbort}, {"close", TfrmConvert::kResultCancel}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        hooks.messages.clear();
        watcher.sight = {};
        QDir(Out()).removeRecursively();
        QDir().mkpath(Out());
        hooks.pickedFiles =
            Inputs({{"first.avi", "broken"}, {"second.avi", "hang"}, {"third.avi", "progress"}});
        const QString pidFile = Out() + QStringLiteral("/second.mp3.pid");
        watcher.When([&](TfrmConvert* p) {
            if (!p->windowTitle().endsWith(QStringLiteral("(2/3)")) || PidIn(pidFile) == 0)
                return false;
            if (QString::fromUtf8(way.how) == QStringLiteral("stop"))
                QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("bStop")),
                                  Qt::LeftButton);
            else
                p->close();
            return true;
        });
        Convert();
        EXPECT_EQ(watcher.sight.results, std::vector<int>{way.result});
        const pid_t child = PidIn(pidFile);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessGone(child); })) << child;
        EXPECT_FALSE(QFile::exists(Out() + QStringLiteral("/third.mp3")));
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].text, QStringLiteral("first.avi, file conversion failed."));
    }
}

// A logout that closes the windows through the session manager is the end of the session, not
// the user's Stop, whichever window closes first: FFmpeg ends, and the batch is kept for the next
// start to offer.
TEST_F(ConvertFlowTest, ClosedByALogoutTheBatchIsKeptForTheNextStart) {
    const std::string records = (work.path() + QStringLiteral("/records")).toStdString();
    for (const bool mainWindow : {false, true}) {
        SCOPED_TRACE(mainWindow ? "the main window" : "the progress window");
        Open();
        frm->KeepRecords(records);
        hooks.pickedFiles = Inputs({{"one.avi", "hang"}, {"two.avi", "progress"}});
        const QString pidFile = Out() + QStringLiteral("/one.mp3.pid");
        QFile::remove(pidFile);
        watcher.When([&](TfrmConvert* p) {
            if (PidIn(pidFile) == 0)
                return false;
            kestrine::SetSessionEndingForTest(true);
            if (mainWindow)
                frm->close();
            else
                p->close();
            kestrine::SetSessionEndingForTest(std::nullopt);
            return true;
        });
        Convert();
        const pid_t child = PidIn(pidFile);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessGone(child); })) << child;
        std::vector<kestrine::TOrphanedBatch> kept = kestrine::FindOrphanedBatches(records);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].ToConvert().size(), 2u);
        kept[0].Forget();
    }
}

// The main window freed while its batch runs: the batch ends with it, nothing is shown, and no
// FFmpeg outlives it.
TEST_F(ConvertFlowTest, FreedWhileItsBatchRunsTheWindowEndsIt) {
    const QString pidFile = Out() + QStringLiteral("/one.mp3.pid");
    const QStringList files = Inputs({{"one.avi", "hang"}, {"two.avi", "progress"}});
    frm->ConvertFiles({files[0].toStdString(), files[1].toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return PidIn(pidFile) != 0; }));
    const pid_t child = PidIn(pidFile);
    frm.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessGone(child); })) << child;
    QTest::qWait(50);
    EXPECT_TRUE(hooks.messages.empty()) << hooks.MessageTexts().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(Out() + QStringLiteral("/two.mp3")));
}

// An output in use (here: without any write permission) is asked about, then reported with an
// error box, counted as failed, and the batch goes on.
TEST_F(ConvertFlowTest, OutputInUseIsReportedAndCountsAsFailed) {
    hooks.pickedFiles = Inputs({{"busy.avi", "progress"}, {"free.avi", "progress"}});
    const QString busy = Out() + QStringLiteral("/busy.mp3");
    {
        QFile file(busy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(busy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    hooks.answers = {platform::MessageAnswer::Yes}; // write over it
    Convert();
    const QStringList texts = hooks.MessageTexts();
    ASSERT_EQ(texts.size(), 3) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texts[0], busy + QStringLiteral(" has existed,overite it?"));
    EXPECT_EQ(hooks.messages[0].caption, QStringLiteral("Kestrine with FFmpeg"));
    EXPECT_EQ(hooks.messages[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(hooks.messages[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(texts[1], busy + QStringLiteral(" may be used, convert process failed!"));
    EXPECT_EQ(hooks.messages[1].icon, platform::MessageIcon::Error);
    EXPECT_EQ(texts[2], QStringLiteral("busy.avi, file conversion failed."));
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/free.mp3")));
}

// The failed-files message keeps its text and offers "Retry" when a reason may have passed;
// the new batch converts exactly those files (here the crash, its cause gone meanwhile), not
// the output that would be the input nor the overwrite that was declined.
TEST_F(ConvertFlowTest, RetryConvertsTheFailedFilesWhoseReasonMayHavePassed) {
    Edit()->setText(In());
    hooks.pickedFiles = Inputs({{"loop.mp3", "progress"},
                                {"crash.avi", "crash"},
                                {"declined.avi", "progress"},
                                {"fine.avi", "progress"}});
    {
        QFile existing(In() + QStringLiteral("/declined.mp3"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    hooks.answers = {platform::MessageAnswer::No, platform::MessageAnswer::Retry};
    Convert();
    ASSERT_EQ(hooks.messages.size(), 2u) << hooks.MessageTexts().join('|').toStdString();
    EXPECT_EQ(hooks.messages[0].text,
              In() + QStringLiteral("/declined.mp3 has existed,overite it?"));
    EXPECT_EQ(hooks.messages[1].text,
              QStringLiteral("loop.mp3, crash.avi, declined.avi, file conversion failed."));
    EXPECT_EQ(hooks.messages[1].buttons, platform::MessageButtons::OkRetry);
    EXPECT_EQ(hooks.messages[1].icon, platform::MessageIcon::Information);

    QFile crash(In() + QStringLiteral("/crash.avi"));
    ASSERT_TRUE(crash.open(QIODevice::WriteOnly));
    crash.write("progress");
    crash.close();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(In() + QStringLiteral("/crash.mp3")); }));
    QTest::qWait(200);
    EXPECT_EQ(watcher.sight.captions.last(), QStringLiteral("Kestrine with FFmpeg (1/1)"));
    EXPECT_EQ(watcher.sight.results.size(), 2u);
    // Nothing asked about declined.mp3 again, and nothing failed: no further box.
    EXPECT_EQ(hooks.messages.size(), 2u) << hooks.MessageTexts().join('|').toStdString();
    EXPECT_EQ(QFileInfo(In() + QStringLiteral("/declined.mp3")).size(), 0);

    // Only reasons that stay: the message has its OK alone.
    hooks.messages.clear();
    hooks.pickedFiles = Inputs({{"loop.mp3", "progress"}});
    Convert();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].buttons, platform::MessageButtons::Ok);
}

// When FFmpeg cannot be run at all, the standard error report says why, and the batch ends by
// itself: no later file could start either, and each is named as not converted, with why.
TEST_F(ConvertFlowTest, FailedStartEndsTheBatchAndNamesTheFilesNotConverted) {
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir emptyPath;
    qputenv("PATH", QFile::encodeName(emptyPath.path()));
    frm->SetUseDefaultFFmpeg(true); // plain "ffmpeg", which the search cannot find
    hooks.pickedFiles = Inputs({{"one.avi", "progress"}, {"two.avi", "progress"}});
    Convert();
    qputenv("PATH", path);
    EXPECT_EQ(watcher.sight.results, std::vector<int>{TfrmConvert::kResultCancel});
    ASSERT_EQ(hooks.messages.size(), 2u) << hooks.MessageTexts().join('|').toStdString();
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Error while creating convert process!2."));
    EXPECT_EQ(hooks.messages[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(hooks.messages[0].caption, QStringLiteral("Kestrine with FFmpeg"));
    EXPECT_EQ(hooks.messages[1].text, QStringLiteral("one.avi, two.avi, file conversion failed."));
    EXPECT_EQ(hooks.messages[1].detailedText,
              QStringLiteral("one.avi: Not converted: FFmpeg could not be started.\n"
                             "two.avi: Not converted: FFmpeg could not be started."));
}

// A file refused for a reason of its own (its arguments cannot run on this FFmpeg) fails with
// that reason and the batch goes on: no box in the middle, nothing waits for "Stop". A name
// that looks like markup is shown as it is.
TEST_F(ConvertFlowTest, FileRefusedByItselfFailsWithItsReasonAndTheBatchGoesOn) {
    Open({.AdaptParams = [](const std::vector<std::string>& tokens, const std::string&,
                            const kestrine::TConvertJob& job) -> std::vector<std::string> {
        if (job.InputFile.ends_with("one.avi"))
            throw kestrine::TRefusal(
                {.kind = kestrine::TFailureKind::EncoderMissing, .subject = "nosuchcodec"});
        return tokens;
    }});
    hooks.pickedFiles = Inputs({{"one.avi", "progress"}, {"<b>bold.avi", "broken"}});
    Qt::TextFormat format = Qt::AutoText;
    QString tip;
    watcher.onNotice = [&](TfrmConvert* p, const kestrine::TProcessInfo&) {
        auto* label = p->findChild<QLabel*>(QStringLiteral("lConvertName"));
        if (label->text() == QStringLiteral("<b>bold.mp3")) {
            format = label->textFormat();
            tip = label->toolTip();
        }
    };
    Convert();
    EXPECT_EQ(watcher.sight.results, std::vector<int>{TfrmConvert::kResultCancel});
    ASSERT_EQ(hooks.messages.size(), 1u) << hooks.MessageTexts().join('|').toStdString();
    EXPECT_EQ(hooks.messages[0].text,
              QStringLiteral("one.avi, <b>bold.avi, file conversion failed."));
    EXPECT_EQ(hooks.messages[0].detailedText,
              QStringLiteral("one.avi: This FFmpeg has no \"nosuchcodec\" encoder.\n"
                             "<b>bold.avi: It is not a media file FFmpeg can read, or it is "
                             "damaged.\n    FFmpeg: ") +
                  In() + QStringLiteral("/<b>bold.avi: Invalid data found when processing input"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(tip, QStringLiteral("<span>&lt;b&gt;bold.mp3</span>"));
}

// With same-as-input the outputs go beside the inputs, the folder is neither read nor checked,
// and "Show Files..." then opens the input folder.
TEST_F(ConvertFlowTest, SameAsInputWritesBesideTheInputsAndShowsThatFolder) {
    const std::string before = frm->OutputDir();
    Edit()->setText(work.path() + QStringLiteral("/nowhere"));
    frm->SetSameInput(true);
    hooks.pickedFiles = Inputs({{"clip.avi", "progress"}});
    Convert();
    EXPECT_TRUE(hooks.messages.empty())
        << hooks.MessageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(In() + QStringLiteral("/clip.mp3")));
    EXPECT_EQ(frm->OutputDir(), before);
    EXPECT_EQ(frm->SameInputDir(), (In() + QLatin1Char('/')).toStdString());

    QTest::mouseClick(frm->findChild<QPushButton*>(QStringLiteral("bShowFiles")), Qt::LeftButton);
    ASSERT_EQ(hooks.shellRequests.size(), 1u);
    EXPECT_EQ(hooks.shellRequests[0].target, In() + QLatin1Char('/'));
    EXPECT_EQ(frm->OutputDir(), frm->SameInputDir());
}

// The next dialog starts in the last input folder while it exists, and keeps its previous
// start when that folder is gone; a cancelled dialog changes neither folder.
TEST_F(ConvertFlowTest, FileDialogStartsInTheLastInputFolder) {
    hooks.pickedFiles = Inputs({{"clip.avi", "progress"}});
    Convert();
    ASSERT_EQ(hooks.fileRequests.size(), 1u);
    EXPECT_EQ(hooks.fileRequests[0].startFolder, QString());

    hooks.pickedFiles.clear(); // cancel
    Convert();
    ASSERT_EQ(hooks.fileRequests.size(), 2u);
    EXPECT_EQ(hooks.fileRequests[1].startFolder, In() + QLatin1Char('/'));
    EXPECT_EQ(frm->LastInputDir(), (In() + QLatin1Char('/')).toStdString());

    QDir(In()).removeRecursively();
    Convert();
    ASSERT_EQ(hooks.fileRequests.size(), 3u);
    EXPECT_EQ(hooks.fileRequests[2].startFolder, In() + QLatin1Char('/'));
}

// Dropped files go through the same checks, progress window and end message as picked ones,
// without the file dialog; a dropped folder gives the regular files directly in it, sorted by
// name; addresses of other hosts and schemes are left out. While the batch runs the window
// takes no drops.
TEST_F(ConvertFlowTest, DroppedFilesAndFoldersAreConvertedLikePickedOnes) {
    const QStringList loose = Inputs({{"zeta.avi", "progress"}});
    ASSERT_TRUE(QDir(In()).mkpath(QStringLiteral("folder/sub")));
    const QStringList inFolder = Inputs({{"folder/b.avi", "broken"}, {"folder/a.avi", "progress"}});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(loose[0]), QUrl::fromLocalFile(In() + "/folder"),
                  QUrl(QStringLiteral("https://example.org/clip.avi")),
                  QUrl(QStringLiteral("file://elsewhere/clip.avi"))});
    QStringList started;
    watcher.onNotice = [&](TfrmConvert* p, const kestrine::TProcessInfo&) {
        const QString name = p->findChild<QLabel*>(QStringLiteral("lConvertName"))->text();
        if (started.isEmpty() || started.back() != name)
            started << name;
    };
    bool tookDropDuringBatch = true;
    watcher.When([&](TfrmConvert*) {
        tookDropDuringBatch = Drop(data);
        return true;
    });
    ASSERT_TRUE(Drop(data));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.sight.results.empty(); }, 20000));
    QTest::qWait(50);
    EXPECT_FALSE(tookDropDuringBatch);
    EXPECT_EQ(watcher.sight.results.size(), 1u);
    EXPECT_EQ(started, QStringList({QStringLiteral("zeta.mp3"), QStringLiteral("a.mp3"),
                                    QStringLiteral("b.mp3")}));
    EXPECT_EQ(watcher.sight.captions.last(), QStringLiteral("Kestrine with FFmpeg (3/3)"));
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/zeta.mp3")));
    // A file of a folder keeps its place under the output folder.
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/folder/a.mp3")));
    ASSERT_EQ(hooks.messages.size(), 1u) << hooks.MessageTexts().join('|').toStdString();
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("b.avi, file conversion failed."));
    EXPECT_TRUE(hooks.fileRequests.empty());
    EXPECT_EQ(frm->LastInputDir(), (In() + QLatin1Char('/')).toStdString());

    // The same checks in the same order: a missing output folder is asked about first, and
    // declined it ends the drop with nothing converted.
    hooks.messages.clear();
    watcher.sight = {};
    Edit()->setText(work.path() + QStringLiteral("/missing"));
    frm->SetProfileText("");
    ASSERT_TRUE(Drop(data));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hooks.messages.empty(); }));
    QTest::qWait(50);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_TRUE(watcher.sight.results.empty());

    // Only addresses of local files count, in their file-system bytes.
    QMimeData strange;
    strange.setUrls({QUrl::fromEncoded("file:///tmp/caf%E9.avi"),
                     QUrl::fromEncoded("file://localhost/tmp/x%20y.avi"),
                     QUrl(QStringLiteral("ftp://host/z.avi"))});
    EXPECT_EQ(TfrmMain::DroppedFiles(strange),
              (std::vector<std::string>{"/tmp/caf\xe9.avi", "/tmp/x y.avi"}));
    QMimeData text;
    text.setText(QStringLiteral("/tmp/clip.avi"));
    EXPECT_FALSE(Drop(text));
}

// A dropped library converts into the same tree under the output folder (the output folder
// inside the tree is not taken), the progress window's frame back to its own title once all are
// found, and the end message names the folder that could not be read, with the files left out
// counted in its details. "Convert a folder..." takes a chosen folder the same way.
TEST_F(ConvertFlowTest, ADroppedFolderConvertsIntoTheSameTree) {
    e2e::FolderTree tree;
    e2e::MakeFolderTree(In().toStdString(), tree);
    Edit()->setText(QString::fromStdString(tree.out.string()));
    frm->SetJobs(2);
    QStringList titles;
    watcher.When([&](TfrmConvert* p) {
        const QString title = p->findChild<QGroupBox*>()->title();
        if (titles.isEmpty() || titles.back() != title)
            titles << title;
        return false;
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(tree.root.string()))});
    ASSERT_TRUE(Drop(data));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hooks.messages.empty(); }, 60000));
    EXPECT_EQ(e2e::OutputsUnder(tree.out), tree.expected);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_TRUE(
        hooks.messages[0].text.startsWith(QStringLiteral("The folder ")) &&
        hooks.messages[0].text.contains(QStringLiteral("\u2026")) &&
        hooks.messages[0].text.endsWith(QStringLiteral(" could not be read (File name too long).")))
        << hooks.messages[0].text.toStdString();
    EXPECT_TRUE(
        hooks.messages[0].detailedText.contains(QStringLiteral("%1 file").arg(tree.leftOut)))
        << hooks.messages[0].detailedText.toStdString();
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.back(), QStringLiteral("Converting"));
    watcher.When(nullptr);

    // Chosen in the Advanced menu: a folder of nothing but other files says so.
    hooks.messages.clear();
    ASSERT_TRUE(QDir(In()).mkpath(QStringLiteral("docs")));
    Inputs({{"docs/readme.txt", "text"}});
    const platform::FolderDialogHook before = platform::SetFolderDialogHook(
        [&](const platform::FolderRequest&) { return std::optional<QString>(In() + "/docs"); });
    frm->findChild<QAction*>(QStringLiteral("miConvertFolder"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hooks.messages.empty(); }, 20000));
    platform::SetFolderDialogHook(before);
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("No video or audio file was found."));
    EXPECT_TRUE(hooks.messages[0].detailedText.contains(QStringLiteral("1 file")));
    e2e::RemoveFolderTree(In().toStdString());
}

// While the files of a large tree are still being found, the progress window's frame says how
// many; once all are found it reads "Converting" again.
TEST_F(ConvertFlowTest, WhileFilesAreFoundTheWindowSaysHowMany) {
    for (int i = 0; i < 3000; ++i)
        ASSERT_TRUE(QDir(In()).mkpath(QStringLiteral("tree/%1").arg(i)));
    Inputs({{"tree/0/a.wav", "progress"}, {"tree/2999/b.wav", "progress"}});
    QStringList titles;
    QObject::connect(
        &frm->Batch(), &kestrine::TBatchController::FilesAdded, frm.get(),
        [&] {
            if (auto* p = qobject_cast<TfrmConvert*>(QApplication::activeModalWidget()))
                titles << p->findChild<QGroupBox*>()->title();
        },
        Qt::QueuedConnection);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(In() + "/tree")});
    ASSERT_TRUE(Drop(data));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.sight.results.empty(); }, 20000));
    ASSERT_GE(titles.size(), 2) << titles.join('|').toStdString();
    EXPECT_TRUE(titles.front().startsWith(QStringLiteral("Finding files: ")))
        << titles.join('|').toStdString();
    EXPECT_EQ(titles.back(), QStringLiteral("Converting"));
    EXPECT_TRUE(QFile::exists(Out() + "/tree/2999/b.mp3"));
}

// Files handed over while a batch runs join it at its end, and its counter's total grows; files
// that come while another dialog is open, or while "Convert..." asks for files, wait, and start
// when it has closed.
TEST_F(ConvertFlowTest, HandedOverFilesJoinTheBatchOrWaitForTheWindow) {
    const QStringList files =
        Inputs({{"one.avi", "hang"}, {"two.avi", "progress"}, {"three.avi", "progress"}});
    const QString pidFile = Out() + QStringLiteral("/one.mp3.pid");
    watcher.When([&](TfrmConvert*) {
        if (PidIn(pidFile) == 0)
            return false;
        frm->ConvertFiles({files[1].toStdString(), files[2].toStdString()});
        ::kill(PidIn(pidFile), SIGKILL);
        return true;
    });
    frm->ConvertFiles({files[0].toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.sight.results.empty(); }, 20000));
    EXPECT_EQ(watcher.sight.captions.mid(1),
              QStringList({QStringLiteral("Kestrine with FFmpeg (1/1)"),
                           QStringLiteral("Kestrine with FFmpeg (1/3)"),
                           QStringLiteral("Kestrine with FFmpeg (2/3)"),
                           QStringLiteral("Kestrine with FFmpeg (3/3)")}));
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/three.mp3")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hooks.messages.size() == 1u; }));
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("one.avi, file conversion failed."));

    QDialog other(frm.get());
    other.setModal(true);
    other.show();
    QFile::remove(Out() + QStringLiteral("/two.mp3"));
    frm->ConvertFiles({files[1].toStdString()});
    QTest::qWait(300);
    EXPECT_EQ(watcher.sight.results.size(), 1u);
    other.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.sight.results.size() == 2u; }, 10000));
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/two.mp3")));

    // Handed over while "Convert..." asks for files, which is then cancelled: they start after.
    QFile::remove(Out() + QStringLiteral("/three.mp3"));
    platform::SetOpenFilesHook([&](const platform::OpenFilesRequest&) {
        frm->ConvertFiles({files[2].toStdString()});
        return QStringList();
    });
    Convert();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.sight.results.size() == 3u; }, 10000));
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/three.mp3")));
}

// A second start hands over a file whose output exists while a batch runs with a place free: the
// overwrite question is asked, answered after a while (the user reads it, the event loop runs
// meanwhile and the second start's connection ends), and every file converts. With one, two and
// four files at once, ten times each.
TEST_F(ConvertFlowTest, FilesHandedOverWhileTheQuestionIsOpenAllConvert) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString name =
        QStringLiteral("kestrine-handover-%1").arg(QCoreApplication::applicationPid());
    platform::InstanceChannel channel(name);
    ASSERT_TRUE(channel.Claim());
    bool handingOver = false;
    QObject::connect(&channel, &platform::InstanceChannel::FilesRequested, frm.get(),
                     [&](const QByteArrayList& handed) {
                         std::vector<std::string> paths;
                         for (const QByteArray& path : handed)
                             paths.push_back(path.toStdString());
                         handingOver = true;
                         frm->ConvertFiles(std::move(paths));
                         handingOver = false;
                     });
    // The user takes a moment over the question; the program's loop runs meanwhile.
    int questions = 0;
    platform::SetMessageBoxHook([&](const platform::MessageRequest& request) {
        hooks.messages.push_back(request);
        if (request.buttons != platform::MessageButtons::YesNo)
            return platform::MessageAnswer::Ok;
        ++questions;
        // Never under the channel's signal: the connection may end while the user reads.
        EXPECT_FALSE(handingOver);
        QTest::qWait(60);
        return platform::MessageAnswer::Yes;
    });
    for (const int jobs : {1, 2, 4}) {
        frm->SetJobs(jobs);
        for (int round = 0; round < 10; ++round) {
            SCOPED_TRACE(QStringLiteral("%1 at once, round %2").arg(jobs).arg(round).toStdString());
            QDir(Out()).removeRecursively();
            QDir().mkpath(Out());
            // Files that convert until the test lets them end, one place left free.
            std::vector<std::string> first;
            for (int i = 0; i < std::max(1, jobs - 1); ++i)
                first.push_back(
                    Inputs({{qPrintable(QStringLiteral("first%1.avi").arg(i)), "hold"}})[0]
                        .toStdString());
            const QString handed = Inputs({{"handed.avi", "progress"}})[0];
            {
                QFile old(Out() + QStringLiteral("/handed.mp3"));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old");
            }
            QFile list(work.filePath(QStringLiteral("handed.list")));
            ASSERT_TRUE(list.open(QIODevice::WriteOnly));
            list.write(QFile::encodeName(handed) + '\0');
            list.close();
            const auto outputOf = [this](const std::string& input, const char* suffix) {
                return Out() + QLatin1Char('/') +
                       QFileInfo(QString::fromStdString(input)).completeBaseName() +
                       QStringLiteral(".mp3") + QLatin1String(suffix);
            };
            const std::size_t endsBefore = watcher.sight.results.size();
            questions = 0;
            frm->ConvertFiles(first);
            // The second start comes once every first file converts.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return std::all_of(first.begin(), first.end(), [&](const std::string& input) {
                    return QFile::exists(outputOf(input, ".pid"));
                });
            }));
            const std::string said = work.filePath(QStringLiteral("second.out")).toStdString();
            const pid_t second = SpawnTo(
                {INSTANCE_RUNNER, name.toStdString(), "0", list.fileName().toStdString()}, said);
            ASSERT_GT(second, 0);
            int status = -1;
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return waitpid(second, &status, WNOHANG) == second; }));
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            QFile secondOut(QString::fromStdString(said));
            ASSERT_TRUE(secondOut.open(QIODevice::ReadOnly));
            EXPECT_EQ(secondOut.readAll(), QByteArray("secondary\n"));
            // Once the question had its time, the first files go on to their end.
            QTest::qWait(150);
            for (const std::string& input : first)
                QFile(outputOf(input, ".go")).open(QIODevice::WriteOnly);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return watcher.sight.results.size() > endsBefore && !frm->Batch().Running() &&
                           !QApplication::activeModalWidget();
                },
                20000));
            EXPECT_EQ(questions, 1);
            for (const std::string& input : first)
                EXPECT_TRUE(QFile::exists(outputOf(input, ""))) << input;
            QFile converted(Out() + QStringLiteral("/handed.mp3"));
            ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
            EXPECT_NE(converted.readAll(), QByteArray("old"));
        }
    }
}

} // namespace

// At the start, an interrupted batch is asked about once, before the files named at the start
// are taken: they wait for the answer. No forgets it, with the partial output it names; Yes
// converts, in the progress window, the files it did not convert, and the files named follow.
TEST_F(ConvertFlowTest, AnInterruptedBatchIsAskedAboutBeforeTheFilesNamed) {
    const std::string records = (work.path() + QStringLiteral("/records")).toStdString();
    const QStringList files = Inputs({{"a.avi", "progress"},
                                      {"b.avi", "progress"},
                                      {"c.avi", "progress"},
                                      {"named.avi", "progress"}});
    const QString partial = Out() + QStringLiteral("/.b.mp3.kestrine-Qw3rTy.mp3");
    const auto interrupted = [&] {
        kestrine::TRecordedBatch batch{.Settings = frm->Settings(), .Files = {}};
        for (int i = 0; i < 3; ++i)
            batch.Files.push_back(
                {.Input = files[i].toStdString(),
                 .Output = (Out() + QStringLiteral("/%1.mp3").arg(QChar(u'a' + i))).toStdString()});
        kestrine::TBatchRecord record;
        ASSERT_EQ(record.Open(records, batch), 0);
        record.Converted(0);
        record.Naming(1, partial.toStdString());
        QFile(partial).open(QIODevice::WriteOnly);
    };
    const auto noRecordLeft = [&] { return QDir(QString::fromStdString(records)).isEmpty(); };

    interrupted();
    frm->KeepRecords(records);
    frm->ConvertFiles({files[3].toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Out() + "/named.mp3"); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm->Batch().Running(); }));
    ASSERT_FALSE(hooks.messages.empty());
    const QString question = hooks.messages.front().text;
    EXPECT_TRUE(question.startsWith(QStringLiteral("2 files of a batch that was interrupted on ")))
        << question.toStdString();
    EXPECT_TRUE(question.endsWith(QStringLiteral(" were not converted. Convert them now?")))
        << question.toStdString();
    EXPECT_EQ(hooks.messages.front().buttons, platform::MessageButtons::YesNo);
    EXPECT_TRUE(noRecordLeft());
    EXPECT_FALSE(QFile::exists(partial));
    EXPECT_FALSE(QFile::exists(Out() + "/b.mp3"));

    QFile::remove(Out() + "/named.mp3");
    interrupted();
    hooks.messages.clear();
    watcher.sight = {};
    hooks.answers = {platform::MessageAnswer::Yes};
    Open();
    frm->KeepRecords(records);
    frm->ConvertFiles({files[3].toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Out() + "/named.mp3"); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm->Batch().Running(); }));
    EXPECT_EQ(hooks.messages.size(), 1u);
    // The progress window showed the batch taken up, then the files named.
    EXPECT_EQ(watcher.sight.names,
              (QStringList{QStringLiteral("c.mp3"), QStringLiteral("named.mp3")}));
    EXPECT_FALSE(QFile::exists(Out() + "/a.mp3")) << "converted twice";
    EXPECT_TRUE(QFile::exists(Out() + "/b.mp3"));
    EXPECT_TRUE(QFile::exists(Out() + "/c.mp3"));
    EXPECT_FALSE(QFile::exists(partial));
    EXPECT_TRUE(noRecordLeft());
}
