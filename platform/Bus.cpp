/*
 * Decides from a bus address alone whether connecting could succeed, and only then asks Qt for the
 * system or session bus. BusMayAnswer parses the address, and BusAt guards Qt's getters with it.
 * SessionBus falls back to a bus entry in the runtime folder when no address is set.
 */
#include "platform/Bus.h"

#include <QByteArray>
#include <QFile>

#include <sys/stat.h>

namespace platform {

namespace {

// Even a connection that is never connected starts Qt's D-Bus thread: none is made.
std::optional<QDBusConnection> BusAt(const QByteArray& address, QDBusConnection (*bus)()) {
    if (!BusMayAnswer(std::string_view(address.constData(), address.size())))
        return std::nullopt;
    return bus();
}

} // namespace

bool BusMayAnswer(std::string_view address) {
    // Entries are tried in order, separated by ";"; each is "transport:key=value,...".
    while (!address.empty()) {
        const std::size_t end = address.find(';');
        const std::string_view entry = address.substr(0, end);
        address = end == std::string_view::npos ? std::string_view() : address.substr(end + 1);
        if (entry.empty())
            continue;
        // rfind at position 0 is a prefix test.
        if (entry.rfind("unix:", 0) != 0)
            return true; // another transport: only trying tells
        std::string_view keys = entry.substr(5);
        bool pathOnly = false;
        bool there = false;
        while (!keys.empty()) {
            const std::size_t comma = keys.find(',');
            const std::string_view pair = keys.substr(0, comma);
            keys = comma == std::string_view::npos ? std::string_view() : keys.substr(comma + 1);
            if (pair.rfind("path=", 0) == 0) {
                pathOnly = true;
                // Values are %-escaped.
                const QByteArray path = QByteArray::fromPercentEncoding(
                    QByteArray(pair.data() + 5, static_cast<qsizetype>(pair.size() - 5)));
                struct stat info {};
                // Something at that path that is not a socket counts as missing.
                there = ::stat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
            }
        }
        // For "unix:path=/run/gone;tcp:host=h", the first entry names a missing socket and the
        // loop goes on, then the tcp entry returns true. An empty address, or one made only of
        // missing sockets, falls through to false.
        if (!pathOnly || there)
            return true; // abstract sockets, runtime folders...: only trying tells
    }
    return false;
}

std::optional<QDBusConnection> SystemBus() {
    QByteArray address = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (address.isEmpty())
        address = "unix:path=/run/dbus/system_bus_socket";
    return BusAt(address, &QDBusConnection::systemBus);
}

std::optional<QDBusConnection> SessionBus() {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return BusAt(address, &QDBusConnection::sessionBus);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Only that the entry exists is checked; sessionBus() is then left to find the bus itself.
    if (runtime.isEmpty() || !QFile::exists(runtime + QStringLiteral("/bus")))
        return std::nullopt;
    return QDBusConnection::sessionBus();
}

} // namespace platform
