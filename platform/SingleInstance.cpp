/*
 * Decides whether this start becomes the one running instance for this user and display, or hands
 * its request to an instance already running. Claim finds a private folder, holds a file lock
 * while it decides, and tries the channel's local socket: a peer with our effective uid gets the
 * launch tokens, a show request and the files as frames, and this start returns false. Otherwise
 * the stale socket is removed and a QLocalServer listens; each accepted connection from our uid is
 * fed through a Reader, whose whole messages become ShowRequested and FilesRequested. A frame is
 * the magic, a version byte, a type byte, two zero bytes, a little-endian 32-bit payload length at
 * offset 8, then the payload.
 */
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Bounds, in milliseconds, each connect, each wait for written bytes and the wait for
// disconnection.
constexpr int kConnectTimeoutMs = 1000;
// A start says what it has to say at once; a connection that lingers is closed.
constexpr int kConnectionTimeoutMs = 5000;
// Starts served at the same time; more are turned away.
constexpr int kMaxConnections = 8;

// Holds an exclusive lock on a file beside the channel while a start decides its role. The
// kernel drops the lock when the process dies, so a crash never leaves it held.
class StartLock {
public:
    // O_NOFOLLOW refuses a link planted at the lock path; when open fails fd_ stays -1 and no lock
    // is held, so the start goes on without one.
    explicit StartLock(const QString& path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                     0600);
        if (fd_ >= 0) {
            // Only EINTR is retried; any other flock error leaves the file open but unlocked.
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~StartLock() {
        if (fd_ >= 0)
            ::close(fd_); // closing releases the lock
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

private:
    int fd_ = -1;
};

// The display this start shows on, as a file-name-safe text: X's ":1.0" and ":1" are one display.
QString DisplayTag() {
    // A Wayland display wins over X's DISPLAY; for DISPLAY the screen number after a dot that
    // follows the last colon is cut, so ":1.0" becomes ":1", while "host.example:0" keeps its dot
    // because it comes before the colon.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = display.lastIndexOf(QLatin1Char('.'));
        if (colon >= 0 && dot > colon)
            display.truncate(dot);
    }
    if (display.isEmpty())
        return QStringLiteral("none");
    QString tag;
    // Each character that is not an ASCII letter or digit becomes '_': ":1" gives "_1",
    // "wayland-0" gives "wayland_0".
    for (const QChar c : display)
        tag += c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_');
    // A long name (Wayland allows a path) is shortened to a digest of itself.
    if (tag.size() > 24) {
        // The digest is of the display text itself, not of the tag, and keeps 24 hex characters,
        // so no tag is longer than 24.
        tag = QString::fromLatin1(
            QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256)
                .toHex()
                .left(24));
    }
    return tag;
}

void Warn(const QString& text) {
    std::fprintf(stderr, "Kestrine: %s\n", qPrintable(text));
}

// Least significant byte first: 0x01020304 is appended as 04 03 02 01.
void PutLittleEndian32(QByteArray& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint32_t GetLittleEndian32(const char* in) {
    std::uint32_t value = 0;
    // The inverse of PutLittleEndian32; in must have four readable bytes.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[i]);
    return value;
}

// Writes frames on a connected socket and closes it; false when not all of them went out.
bool WriteAndClose(QLocalSocket& socket, const std::vector<QByteArray>& frames) {
    // write only queues the bytes; the loop below pushes them out, and ends with bytes left when
    // waitForBytesWritten times out or fails, so sent is false then.
    for (const QByteArray& frame : frames)
        socket.write(frame);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kConnectTimeoutMs)) {
    }
    const bool sent = socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return sent;
}

} // namespace

// The display tag gives each display its own name, so starts on different displays do not find one
// another.
QString MainWindowClassName() {
    return QStringLiteral("KestrineWithFFmpeg-MainWindow-") + DisplayTag();
}

// Empty when path is a real folder owned by our effective uid with mode exactly 0700, else a
// message saying why not. O_NOFOLLOW makes a link fail to open, with ELOOP or ENOTDIR, and lstat
// then tells that it was a link; fstat on the opened descriptor checks the very folder that was
// opened.
QString CheckPrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP || error == ENOTDIR) {
            struct stat link {};
            if (::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode))
                return QCoreApplication::translate("platform::SingleInstance", "%1 is a link")
                    .arg(path);
        }
        return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!known || !S_ISDIR(info.st_mode))
        return QCoreApplication::translate("platform::SingleInstance", "%1 is not a folder")
            .arg(path);
    if (info.st_uid != ::geteuid())
        return QCoreApplication::translate("platform::SingleInstance",
                                           "%1 belongs to user %2, not to user %3")
            .arg(path)
            .arg(info.st_uid)
            .arg(::geteuid());
    // The setuid, setgid and sticky bits count too: 0750 and 01700 are both refused, and the mode
    // is printed as four octal digits such as "0750".
    if ((info.st_mode & 07777) != 0700)
        return QCoreApplication::translate("platform::SingleInstance", "%1 has mode %2, not 0700")
            .arg(path)
            .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

// XDG_RUNTIME_DIR is tried first; when it is refused its reason is kept in error even if the
// fallback folder is accepted, so Claim can warn about it.
InstanceFolder FindInstanceFolder() {
    QStringList refused;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString why = CheckPrivateFolder(runtime);
        if (why.isEmpty())
            return {runtime, {}};
        refused << QStringLiteral("XDG_RUNTIME_DIR %1").arg(why);
    }
    const QString own =
        QDir(QDir::tempPath()).filePath(QStringLiteral("kestrine-%1").arg(::geteuid()));
    const QByteArray native = QFile::encodeName(own);
    // mkdir fails when the folder already exists; then only CheckPrivateFolder below decides, and
    // fchmod is done only on a folder that is ours.
    if (::mkdir(native.constData(), 0700) == 0) {
        // The umask may have taken bits the owner needs: give them back, to the folder just made.
        const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            struct stat info {};
            if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid())
                ::fchmod(fd, 0700);
            ::close(fd);
        }
    }
    const QString why = CheckPrivateFolder(own);
    if (why.isEmpty())
        return {own, refused.join(QStringLiteral("; "))};
    refused << why;
    return {{}, refused.join(QStringLiteral("; "))};
}

// An unset variable gives an empty token, which EncodeTokens leaves out.
LaunchTokens LaunchTokensFromEnvironment() {
    return {qgetenv("XDG_ACTIVATION_TOKEN"), qgetenv("DESKTOP_STARTUP_ID")};
}

namespace instance_message {

namespace {

// A token is 1 to kMaxToken bytes of printable ASCII without spaces, 0x21 through 0x7e.
bool IsTokenText(const QByteArray& text) {
    if (text.isEmpty() || text.size() > kMaxToken)
        return false;
    for (const char c : text) {
        if (c < 0x21 || c > 0x7e)
            return false;
    }
    return true;
}

} // namespace

// At most two frames, the activation token first; each payload is one kind byte followed by the
// token text, and a token that fails IsTokenText gets no frame.
std::vector<QByteArray> EncodeTokens(const LaunchTokens& tokens) {
    std::vector<QByteArray> frames;
    const std::pair<TokenKind, const QByteArray*> kinds[] = {
        {TokenKind::XdgActivation, &tokens.xdgActivation},
        {TokenKind::StartupId, &tokens.startupId}};
    for (const auto& [kind, text] : kinds) {
        if (IsTokenText(*text))
            frames.push_back(Encode(Type::Token, static_cast<char>(kind) + *text));
    }
    return frames;
}

// The two zero bytes are those the Reader insists on; the payload length is written as 32 bits.
QByteArray Encode(Type type, const QByteArray& payload) {
    QByteArray frame(kMagic, sizeof kMagic);
    frame.append(static_cast<char>(kVersion));
    frame.append(static_cast<char>(type));
    frame.append('\0');
    frame.append('\0');
    PutLittleEndian32(frame, static_cast<std::uint32_t>(payload.size()));
    frame.append(payload);
    return frame;
}

// A Files payload is a 32-bit count, then each path as a 32-bit length and its bytes. Paths are
// packed in order into payloads of at most kMaxPayload bytes; an empty list gives no frames.
std::vector<QByteArray> EncodeFiles(const QByteArrayList& paths) {
    std::vector<QByteArray> frames;
    QByteArray body;
    std::uint32_t count = 0;
    auto flush = [&] {
        if (count == 0)
            return;
        QByteArray payload;
        PutLittleEndian32(payload, count);
        payload.append(body);
        frames.push_back(Encode(Type::Files, payload));
        body.clear();
        count = 0;
    };
    for (const QByteArray& path : paths) {
        const qsizetype entry = 4 + path.size();
        // The count and length fields make 8 bytes of overhead: a path that cannot fit even in a
        // payload of its own is left out.
        if (4 + entry > static_cast<qsizetype>(kMaxPayload))
            continue;
        // When this entry would overflow the payload being built, that payload becomes a frame
        // first and the entry starts the next.
        if (4 + body.size() + entry > static_cast<qsizetype>(kMaxPayload))
            flush();
        PutLittleEndian32(body, static_cast<std::uint32_t>(path.size()));
        body.append(path);
        ++count;
    }
    flush();
    return frames;
}

// Any fault rejects the whole payload and none of its paths are kept: a short count field, a zero
// or overlong length, a path not starting with '/', a NUL byte, or bytes left over after the last
// path.
std::optional<QByteArrayList> DecodeFiles(const QByteArray& payload) {
    if (payload.size() < 4)
        return std::nullopt;
    const std::uint32_t count = GetLittleEndian32(payload.constData());
    // Every path takes at least 5 bytes: no count can claim more than the payload holds.
    if (count > static_cast<std::uint32_t>(payload.size() / 5))
        return std::nullopt;
    QByteArrayList paths;
    qsizetype at = 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (payload.size() - at < 4)
            return std::nullopt;
        const std::uint32_t length = GetLittleEndian32(payload.constData() + at);
        at += 4;
        // The length is checked against the bytes left, so mid never reaches past the payload's
        // end; the four bytes before it were checked just above.
        if (length == 0 || length > static_cast<std::uint32_t>(payload.size() - at))
            return std::nullopt;
        QByteArray path = payload.mid(at, length);
        at += length;
        if (!path.startsWith('/') || path.contains('\0'))
            return std::nullopt;
        paths.push_back(std::move(path));
    }
    if (at != payload.size())
        return std::nullopt;
    return paths;
}

// received_ counts every byte ever fed, bounding a connection's total, and once broken_ is set
// every later call returns nothing. A header is checked as soon as it is whole, before its payload
// arrives, so a bad length is refused without buffering the payload.
std::vector<Message> Reader::Feed(const QByteArray& bytes) {
    std::vector<Message> done;
    if (broken_)
        return done;
    received_ += bytes.size();
    if (received_ > kMaxBytesPerConnection) {
        broken_ = true;
        return done;
    }
    pending_.append(bytes);
    while (pending_.size() >= kHeaderSize) {
        const char* head = pending_.constData();
        const std::uint32_t length = GetLittleEndian32(head + 8);
        if (std::memcmp(head, kMagic, sizeof kMagic) != 0 ||
            static_cast<std::uint8_t>(head[4]) != kVersion || head[6] != '\0' || head[7] != '\0' ||
            length > kMaxPayload || messages_ >= kMaxMessages) {
            // The frame and all after it are dropped; what came whole before it stands.
            broken_ = true;
            pending_.clear();
            return done;
        }
        // A frame counts once, when it is whole, however many pieces it came in.
        if (pending_.size() < kHeaderSize + static_cast<qsizetype>(length))
            break;
        // Every whole frame counts, understood or not; the count is checked against kMaxMessages
        // at the next header.
        ++messages_;
        const auto type = static_cast<Type>(static_cast<std::uint8_t>(head[5]));
        QByteArray payload = pending_.mid(kHeaderSize, length);
        pending_.remove(0, kHeaderSize + length);
        // A show carries the tokens gathered from the token frames before it and clears them, so a
        // later show does not reuse them.
        if (type == Type::Show && payload.isEmpty()) {
            done.push_back({type, std::move(payload), {}, std::exchange(tokens_, {})});
        } else if (type == Type::Files) {
            if (std::optional<QByteArrayList> files = DecodeFiles(payload))
                done.push_back({type, {}, std::move(*files), {}});
        } else if (type == Type::Token && IsTokenText(payload.mid(1))) {
            const auto kind = static_cast<TokenKind>(static_cast<std::uint8_t>(payload[0]));
            if (kind == TokenKind::XdgActivation)
                tokens_.xdgActivation = payload.mid(1);
            else if (kind == TokenKind::StartupId)
                tokens_.startupId = payload.mid(1);
        }
        // Any other type, a show that carries something, files not well formed or a token of
        // no known kind are not understood: skipped.
    }
    return done;
}

} // namespace instance_message

// The uid of the process at the other end of a Unix socket; nullopt for -1, a failed query or a
// short answer.
std::optional<unsigned> PeerUid(int socketDescriptor) {
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (socketDescriptor < 0 ||
        ::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return std::nullopt;
    return static_cast<unsigned>(credentials.uid);
}

InstanceChannel::InstanceChannel(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

InstanceChannel::~InstanceChannel() = default;

// True when this start should go on as the instance, also when no channel could be made; false
// when a running instance of ours took the request. The lock is held until return, over both
// sending and listening, so a start waiting on it finds the server listening.
bool InstanceChannel::Claim(const QByteArrayList& files, const LaunchTokens& tokens) {
    const InstanceFolder folder = FindInstanceFolder();
    if (folder.path.isEmpty()) {
        // Without a private folder there is no channel: a later start gets a window of its own.
        Warn(QCoreApplication::translate("platform::SingleInstance",
                                         "runs without the single-instance check: %1")
                 .arg(folder.error));
        return true;
    }
    if (!folder.error.isEmpty())
        Warn(QCoreApplication::translate("platform::SingleInstance", "%1; the channel is in %2")
                 .arg(folder.error, folder.path));
    path_ = QDir(folder.path).filePath(name_);
    StartLock lock(path_ + QStringLiteral(".lock"));

    switch (SendRequests(files, tokens)) {
    case Peer::Ours:
        return false;
    case Peer::Stranger:
        Warn(QCoreApplication::translate("platform::SingleInstance",
                                         "%1 is held by another user; it is taken over")
                 .arg(path_));
        break;
    case Peer::None:
        break;
    }

    // Nobody of ours answers: whatever is there was left by an instance that died, or does not
    // belong here.
    QLocalServer::removeServer(path_);
    server_ = new QLocalServer(this);
    server_->setMaxPendingConnections(kMaxConnections);
    if (!server_->listen(path_)) {
        // Without a channel the program still runs; it only cannot be found by a later start.
        Warn(QCoreApplication::translate("platform::SingleInstance", "cannot listen on %1: %2")
                 .arg(path_, server_->errorString()));
        return true;
    }
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::OnNewConnection);
    return true;
}

// None when nothing answers in time, Stranger when another uid answers; Ours once one of ours has
// answered, even when sending failed partway.
InstanceChannel::Peer InstanceChannel::SendRequests(const QByteArrayList& files,
                                                    const LaunchTokens& tokens) {
    QLocalSocket socket;
    socket.connectToServer(path_, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return Peer::None;
    const std::optional<unsigned> uid = PeerUid(static_cast<int>(socket.socketDescriptor()));
    if (!uid || *uid != ::geteuid()) {
        socket.abort();
        return Peer::Stranger;
    }
    // The launcher's tokens, then the show request, so that an instance that knows no files still
    // shows itself; the files in as many messages, and connections, as the bounds ask for.
    std::vector<QByteArray> frames = instance_message::EncodeTokens(tokens);
    frames.push_back(instance_message::Encode(instance_message::Type::Show));
    for (QByteArray& frame : instance_message::EncodeFiles(files))
        frames.push_back(std::move(frame));
    // Frames are grouped so that no connection carries more than kMaxMessages frames or
    // kMaxBytesPerConnection bytes, the Reader's own limits; a new group starts when the next
    // frame would pass either. The first group goes over the open socket, each later one over a
    // new connection, stopping at the first failure.
    std::vector<std::vector<QByteArray>> connections(1);
    qint64 bytes = 0;
    for (QByteArray& frame : frames) {
        if (static_cast<int>(connections.back().size()) >= instance_message::kMaxMessages ||
            bytes + frame.size() > instance_message::kMaxBytesPerConnection) {
            connections.emplace_back();
            bytes = 0;
        }
        bytes += frame.size();
        connections.back().push_back(std::move(frame));
    }
    bool sent = WriteAndClose(socket, connections.front());
    for (std::size_t i = 1; i < connections.size() && sent; ++i)
        sent = SendFrames(connections[i]);
    if (!sent && !files.isEmpty())
        Warn(QCoreApplication::translate("platform::SingleInstance",
                                         "the running instance could not be handed all files"));
    return Peer::Ours;
}

// A connection answered by another uid is aborted with nothing sent.
bool InstanceChannel::SendFrames(const std::vector<QByteArray>& frames) {
    QLocalSocket socket;
    socket.connectToServer(path_, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    const std::optional<unsigned> uid = PeerUid(static_cast<int>(socket.socketDescriptor()));
    if (!uid || *uid != ::geteuid()) {
        socket.abort();
        return false;
    }
    return WriteAndClose(socket, frames);
}

// Takes every pending connection; one refused by uid or by the kMaxConnections limit on
// connections being served is aborted and deleted later.
void InstanceChannel::OnNewConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        const std::optional<unsigned> uid = PeerUid(static_cast<int>(socket->socketDescriptor()));
        if (!uid || *uid != ::geteuid() || connections_ >= kMaxConnections) {
            // Another user's start, or more starts than any user makes at once: not answered.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Serve(socket);
    }
}

// The reader is shared by the two lambdas and lives as long as either connection. The timer is a
// child of the socket, so it goes with it, and it aborts a connection still open after
// kConnectionTimeoutMs.
void InstanceChannel::Serve(QLocalSocket* socket) {
    ++connections_;
    auto reader = std::make_shared<instance_message::Reader>();
    auto drain = [this, socket, reader] {
        if (reader->Broken())
            return;
        for (const auto& message : reader->Feed(socket->readAll())) {
            if (message.type == instance_message::Type::Show)
                emit ShowRequested(message.tokens);
            else if (message.type == instance_message::Type::Files)
                emit FilesRequested(message.files);
        }
        // Messages that were whole before the fault have already been emitted; the rest of the
        // connection is cut off.
        if (reader->Broken())
            socket->abort();
    };
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, &QLocalSocket::abort);
    timer->start(kConnectionTimeoutMs);
    connect(socket, &QLocalSocket::readyRead, this, drain);
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, drain] {
        // Reads what arrived together with the close before the slot is given back; connections_
        // is decremented only here.
        drain();
        --connections_;
        socket->deleteLater();
    });
    // Takes bytes that arrived before readyRead was connected.
    drain();
}

} // namespace platform
