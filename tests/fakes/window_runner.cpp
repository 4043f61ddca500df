// The desktop program's main window, driven for the tests that end the program from outside: it
// converts the given files with the given FFmpeg ("" for the one on PATH) into the given folder
// as if they had been picked after "Convert...", with the program's own handling of SIGTERM,
// SIGINT and SIGHUP. It keeps the records of its batches as the program does, and takes up an
// interrupted batch at its start (the question is answered Yes); with no FILE it converts only
// that. Every message box it would show goes to standard output, one a line, and then "quit".
//
//   window_runner FFMPEG OUTPUT_FOLDER [FILE...]

#include "batch/BatchRecord.h"
#include "platform/Application.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/StopSignals.h"
#include "ui/Main.h"
#include "ui/StopOnSignal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_runner FFMPEG OUTPUT_FOLDER [FILE...]\n");
        return 2;
    }
    platform::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrine with FFmpeg"));
    QStringList files;
    for (int i = 3; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    platform::SetOpenFilesHook([files](const platform::OpenFilesRequest&) { return files; });
    platform::SetMessageBoxHook([](const platform::MessageRequest& request) {
        std::printf("box: %s\n", request.text.toLocal8Bit().constData());
        std::fflush(stdout);
        return request.buttons == platform::MessageButtons::YesNo &&
                       request.text.contains(QStringLiteral("interrupted"))
                   ? platform::MessageAnswer::Yes
                   : platform::MessageAnswer::No;
    });

    kestrine::TfrmMain frmMain;
    const auto stopSignals = kestrine::StopOnSignals(frmMain);
    frmMain.show();
    frmMain.findChild<QLineEdit*>(QStringLiteral("eOutputFolder"))
        ->setText(QString::fromLocal8Bit(argv[2]));
    frmMain.SetProfileText("MP3 - MPEG Layer-3 Audio");
    if (argv[1][0] != '\0') {
        frmMain.SetUseDefaultFFmpeg(false);
        frmMain.SetAnotherFFmpegPath(argv[1]);
    }
    // It ends with its batch; with nothing to convert, at once.
    QObject::connect(&frmMain.Batch(), &kestrine::TBatchController::AfterBatchDone, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    frmMain.KeepRecords(kestrine::RecordFolder(kestrine::TRecordOwner::Desktop));
    if (argc == 3)
        QTimer::singleShot(200, &frmMain, [&frmMain] {
            if (!frmMain.Batch().Running())
                QCoreApplication::quit();
        });
    else
        QTimer::singleShot(0, &frmMain, [&frmMain] {
            frmMain.findChild<QPushButton*>(QStringLiteral("bConvert"))->click();
        });
    app.exec();
    std::printf("quit\n");
    return 0;
}
