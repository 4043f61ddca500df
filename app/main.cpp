#include "ui/Main.h"
#include "base/Strings.h"
#include "batch/BatchRecord.h"
#include "batch/BatchTexts.h"
#include "platform/Application.h"
#include "platform/SingleInstance.h"
#include "platform/StopSignals.h"
#include "platform/Translations.h"
#include "ui/Accessible.h"
#include "ui/StopOnSignal.h"

#include <QByteArrayList>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

//: The option names and "Convert..." are as the program has them; the lines stay within 80 columns.
constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "kestrine::Main",
    "Usage: kestrine [FILE...]\n"
    "Converts video and audio files with FFmpeg. The files named are converted with the saved\n"
    "profile into the saved output folder, as if they had been picked after \"Convert...\"; a\n"
    "folder gives the video and audio files under it, each output in the same place under the\n"
    "output folder. Where Kestrine runs already on this display, it is handed them and comes\n"
    "to the front.\n"
    "\n"
    "  --help      show this help and end\n"
    "  --version   show the version and end\n"
    "  --          the words after it are files, also those that begin with \"-\"\n"
    "\n"
    "Qt's options for the window system (-platform NAME, -display DISPLAY...) are taken too.\n");

// --help and --version, when they come before "--": answered before a display is looked for,
// so that they work without one. Returns the exit status, or -1 to go on.
int AnswerWithoutDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return -1;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            // An application object without a window, only for the user's language.
            QCoreApplication words(argc, argv);
            platform::InstallTranslations();
            std::fputs(
                QCoreApplication::translate("kestrine::Main", kUsage).toLocal8Bit().constData(),
                stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kestrine %s\n", KESTRINE_VERSION);
            return 0;
        }
    }
    return -1;
}

// The files named on the command line (what Qt's own options left), absolute against the current
// folder, in their file-system bytes. "--" ends the options; any other word that begins with "-"
// before it is an option the program does not have, and is passed over with a word about it.
QByteArrayList CommandLineFiles(int argc, char** argv) {
    std::error_code error;
    const std::string here = std::filesystem::current_path(error).string();
    QByteArrayList files;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (options && std::strcmp(word, "--") == 0) {
            options = false;
            continue;
        }
        if (options && word[0] == '-') {
            std::fprintf(
                stderr, "Kestrine: %s\n",
                QCoreApplication::translate("kestrine::Main", "unknown option %1 is ignored")
                    .arg(QString::fromLocal8Bit(word))
                    .toLocal8Bit()
                    .constData());
            continue;
        }
        if (word[0] == '\0')
            continue;
        QByteArray path(word);
        if (!path.startsWith('/')) {
            if (here.empty()) {
                std::fprintf(stderr, "Kestrine: %s\n",
                             QCoreApplication::translate(
                                 "kestrine::Main", "%1 is left out: the current folder is unknown")
                                 .arg(QString::fromLocal8Bit(word))
                                 .toLocal8Bit()
                                 .constData());
                continue;
            }
            path = QByteArray::fromStdString(here) + '/' + path;
        }
        files.push_back(path);
    }
    return files;
}

std::vector<std::string> ToPaths(const QByteArrayList& files) {
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(files.size()));
    for (const QByteArray& file : files)
        paths.push_back(file.toStdString());
    return paths;
}

} // namespace

// `kestrine FILE...` converts the files with the saved profile into the saved folder, as if they
// had been picked after "Convert...".
int main(int argc, char* argv[]) {
    if (const int status = AnswerWithoutDisplay(argc, argv); status >= 0)
        return status;
    // The toolkit takes the launcher's tokens from the environment as it starts.
    const platform::LaunchTokens tokens = platform::LaunchTokensFromEnvironment();
    // One id on the desktop: the Wayland app id, which ties the windows to the desktop entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kestrine::strings::kDesktopId));
    platform::Application app(argc, argv);
    // After the toolkit's own presentations (which it installs as it starts) and before any
    // widget: a screen reader may be asking from the first one on.
    kestrine::InstallAccessibleFactory();
    // The title is the application's name, so boxes take it as their caption; windows keep their
    // own captions ("Kestrine with FFmpeg (2/5)") without the name appended to them.
    QApplication::setApplicationName(QString::fromUtf8(kestrine::strings::kAppTitle));
    // The user's language, before any text is made; the name above stays English (the settings'
    // folder is named after it), the boxes' caption is the title in that language.
    platform::InstallTranslations();
    platform::SetErrorBoxCaption(
        QString::fromStdString(kestrine::TableText(kestrine::strings::kAppTitle)));
    const QByteArrayList files = CommandLineFiles(argc, argv);

    // One instance per user and display: a later start hands the running one its launcher's
    // tokens, asks it to show itself, hands it its files, and ends.
    platform::InstanceChannel channel;
    if (!channel.Claim(files, tokens))
        return 0;

    kestrine::TfrmMain frmMain;
    QObject::connect(&channel, &platform::InstanceChannel::ShowRequested, &frmMain,
                     &kestrine::TfrmMain::WMShowInstance);
    QObject::connect(
        &channel, &platform::InstanceChannel::FilesRequested, &frmMain,
        [&frmMain](const QByteArrayList& handed) { frmMain.ConvertFiles(ToPaths(handed)); });
    // SIGTERM at the end of a session, or a kill: FFmpeg stops, the settings are saved, and the
    // batch's record stays for the next start.
    const auto stopSignals = kestrine::StopOnSignals(frmMain);
    frmMain.show();
    // Asked before the files named are taken: they wait for the answer.
    frmMain.KeepRecords(kestrine::RecordFolder(kestrine::TRecordOwner::Desktop));
    if (!files.isEmpty())
        frmMain.ConvertFiles(ToPaths(files));
    app.exec();
    return 0;
}
