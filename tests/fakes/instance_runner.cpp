// Claims the single-instance channel named on its command line ("-": the program's own name for
// the display in its environment), like the program does at start. Prints "primary" or
// "secondary" on a line; as the primary it prints "show" for every show request and runs until
// it is killed or its time (second argument, ms) is up. A third argument names a file of paths,
// each followed by a NUL byte: the files a start hands over. For the files it is handed the
// primary prints "files COUNT SHA1" with the count and digest of all files so far (each path
// followed by a NUL byte). A start hands over the launcher's tokens of its environment
// (XDG_ACTIVATION_TOKEN, DESKTOP_STARTUP_ID); the primary prints those it was handed with a show
// request after "show": "show xdg=TOKEN startup=ID" (each part only when there is one).

#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: instance_runner NAME LIFETIME_MS [FILE_LIST]\n");
        return 2;
    }
    QByteArrayList files;
    if (argc > 3) {
        QFile list(QString::fromLocal8Bit(argv[3]));
        if (!list.open(QIODevice::ReadOnly))
            return 2;
        files = list.readAll().split('\0');
        files.removeLast(); // after the last NUL
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    platform::InstanceChannel channel(name == QStringLiteral("-") ? platform::MainWindowClassName()
                                                                  : name);
    if (!channel.Claim(files, platform::LaunchTokensFromEnvironment())) {
        std::printf("secondary\n");
        return 0;
    }
    std::printf("primary\n");
    std::fflush(stdout);
    QObject::connect(&channel, &platform::InstanceChannel::ShowRequested,
                     [](const platform::LaunchTokens& tokens) {
                         QByteArray line = "show";
                         if (!tokens.xdgActivation.isEmpty())
                             line += " xdg=" + tokens.xdgActivation;
                         if (!tokens.startupId.isEmpty())
                             line += " startup=" + tokens.startupId;
                         std::printf("%s\n", line.constData());
                         std::fflush(stdout);
                     });
    QCryptographicHash digest(QCryptographicHash::Sha1);
    qsizetype count = 0;
    QObject::connect(&channel, &platform::InstanceChannel::FilesRequested,
                     [&](const QByteArrayList& handed) {
                         for (const QByteArray& path : handed)
                             digest.addData(path + '\0');
                         count += handed.size();
                         std::printf("files %lld %s\n", static_cast<long long>(count),
                                     digest.result().toHex().constData());
                         std::fflush(stdout);
                     });
    QTimer::singleShot(std::atoi(argv[2]), &app, &QCoreApplication::quit);
    return app.exec();
}
