#pragma once

// The desktop's two message buses, when they are there. A bus whose address names only sockets
// that do not exist is not tried: no connection is made, and no thread of Qt's D-Bus starts.

#include <QDBusConnection>

#include <optional>
#include <string_view>

namespace platform {

// The system bus ($DBUS_SYSTEM_BUS_ADDRESS, else the usual socket), connected or not; nothing
// when it cannot be there (then not even Qt's D-Bus is touched).
std::optional<QDBusConnection> SystemBus();
// The session bus ($DBUS_SESSION_BUS_ADDRESS, else the socket of the user's session in
// $XDG_RUNTIME_DIR), connected or not; nothing when it cannot be there. Without either address
// nothing is tried: that could start a bus of its own.
std::optional<QDBusConnection> SessionBus();

// A bus address may lead somewhere: false only when each of its unix:path= entries names no
// socket.
bool BusMayAnswer(std::string_view address);

} // namespace platform
