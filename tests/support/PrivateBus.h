#pragma once

// A message bus of the test's own (dbus-daemon with the session configuration), so that no
// test ever reaches the machine's buses. Name it in DBUS_SESSION_BUS_ADDRESS and
// DBUS_SYSTEM_BUS_ADDRESS before anything in the program uses that bus.

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class PrivateBus {
public:
    // Starts the daemon; Address() is empty when it could not start.
    PrivateBus() {
        // The bus's socket goes into a folder of the test's, which goes with it.
        if (!folder_.isValid())
            return;
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--print-address"),
                       QStringLiteral("--nofork"),
                       QStringLiteral("--address=unix:dir=") + folder_.path()});
        if (!daemon_.waitForStarted(5000))
            return;
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
        }
        address_ = daemon_.readLine().trimmed();
    }
    ~PrivateBus() {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const QByteArray& Address() const { return address_; }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QByteArray address_;
};

} // namespace testsupport
