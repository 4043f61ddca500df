#pragma once

// The desktop's two message buses, when they are there. A bus whose address names only sockets
// that do not exist is not tried: no connection is made, and no thread of Qt's D-Bus starts.

#include <QDBusConnection>

#include <string_view>

namespace platform {

// The system bus ($DBUS_SYSTEM_BUS_ADDRESS, else the usual socket), or a connection that is
// never connected.
QDBusConnection SystemBus();
// The session bus ($DBUS_SESSION_BUS_ADDRESS, else the socket of the user's session in
// $XDG_RUNTIME_DIR), or a connection that is never connected. Without either nothing is tried:
// that could start a bus of its own.
QDBusConnection SessionBus();

// A bus address may lead somewhere: false only when each of its unix:path= entries names no
// socket.
bool BusMayAnswer(std::string_view address);

} // namespace platform
