#pragma once

// One running instance per user and display. The running instance listens on a local channel in
// a folder only its user can enter; a later start on the same display connects to it, asks it to
// show itself and ends. A channel left behind by an instance that died is taken over, and a lock
// serialises starts so that two starts at the same moment give exactly one running instance.
// Both ends check that the other runs as the same user, and the channel carries only small,
// framed, versioned messages. A start with files hands them to the running instance, and the
// launcher's token with which the running instance may bring its window to the front.

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace platform {

// The fixed channel name of this user's instance on this display: a constant text plus the
// display the program shows on (WAYLAND_DISPLAY, else DISPLAY, without an X screen number); at
// most 63 characters.
QString MainWindowClassName();

// The folder that holds the channel and its lock: $XDG_RUNTIME_DIR when it is set and passes
// the check, else "kestrine-<user id>" in the temporary folder, created with mode 0700. The check:
// a folder, not a link, owned by this user, with mode 0700. path is empty when no folder passes;
// error says why a folder was refused (also when the temporary one was taken instead).
struct InstanceFolder {
    QString path;
    QString error;
};
InstanceFolder FindInstanceFolder();

// Why a folder may not hold the channel, or an empty text when it may.
QString CheckPrivateFolder(const QString& path);

// What the desktop gave a start to bring a window to the front with: under Wayland an
// xdg-activation token (XDG_ACTIVATION_TOKEN), under X11 a startup id (DESKTOP_STARTUP_ID). A
// later start hands them to the running instance, whose own window the compositor would
// otherwise not let come to the front.
struct LaunchTokens {
    QByteArray xdgActivation;
    QByteArray startupId;
    bool operator==(const LaunchTokens&) const = default;
};
// The tokens in this process's environment; read before the toolkit starts, which takes them.
LaunchTokens LaunchTokensFromEnvironment();

// The messages on the channel. Each is a frame: the magic "KSTR", the version (1), the type, two
// reserved bytes (0), then the payload's length (4 bytes, little-endian) and the payload.
namespace instance_message {

inline constexpr char kMagic[4] = {'K', 'S', 'T', 'R'};
inline constexpr std::uint8_t kVersion = 1;
inline constexpr int kHeaderSize = 12;
// The largest payload and the most messages and bytes a start may send on one connection.
inline constexpr std::uint32_t kMaxPayload = 1u << 20;
inline constexpr int kMaxMessages = 16;
inline constexpr qint64 kMaxBytesPerConnection = 4 * (qint64{kMaxPayload} + kHeaderSize);

enum class Type : std::uint8_t {
    Show = 1,  // show the running instance; no payload
    Files = 2, // convert these files: a count, then each path's length and bytes (4-byte
               // little-endian numbers); paths absolute, in their file-system bytes
    // A launcher's token for the show request that follows on the same connection: its kind (one
    // byte: 1 an xdg-activation token, 2 an X11 startup id), then its text (printable ASCII, at
    // most kMaxToken bytes). An instance of an earlier version skips it and shows itself as
    // before.
    Token = 3,
};

inline constexpr int kMaxToken = 4096;
enum class TokenKind : std::uint8_t { XdgActivation = 1, StartupId = 2 };

struct Message {
    Type type;
    QByteArray payload;
    QByteArrayList files; // of a files message
    LaunchTokens tokens;  // of a show message: those sent before it on its connection
};

QByteArray Encode(Type type, const QByteArray& payload = {});

// The token messages for the tokens that are set, each within the bounds (one that is not is left
// out).
std::vector<QByteArray> EncodeTokens(const LaunchTokens& tokens);

// The files messages that carry paths, each within the payload bound, in order. A path that
// could not fit one message (none on Linux can) is left out.
std::vector<QByteArray> EncodeFiles(const QByteArrayList& paths);
// The paths of a files payload; nothing when it is not well formed (counts or lengths that do not
// add up, an empty or relative path, a path with a zero byte).
std::optional<QByteArrayList> DecodeFiles(const QByteArray& payload);

// Cuts the bytes of one connection into messages. A frame of another magic or version, or
// longer than the bounds, makes the rest of the connection unreadable: Broken() turns true and
// nothing more is returned. A well-framed message of a type this version does not know is
// skipped.
class Reader {
public:
    // The messages completed by these bytes.
    std::vector<Message> Feed(const QByteArray& bytes);
    bool Broken() const { return broken_; }

private:
    QByteArray pending_;
    LaunchTokens tokens_;
    qint64 received_ = 0;
    int messages_ = 0;
    bool broken_ = false;
};

} // namespace instance_message

// The user id of the process at the other end of a connected local socket, if known.
std::optional<unsigned> PeerUid(int socketDescriptor);

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QString name = MainWindowClassName(), QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Returns true when this process is now the running instance, and listens on the channel
    // unless no private folder could be had (it then says why on standard error). Returns false
    // when another instance of this user runs; it has been sent the launcher's tokens, the show
    // request, and files (absolute paths) to convert when there are any.
    bool Claim(const QByteArrayList& files = {}, const LaunchTokens& tokens = {});

    QString Name() const { return name_; }
    // The full path of the channel, once Claim() found its folder; else empty.
    QString Path() const { return path_; }

signals:
    // A later start asked this instance to show itself, with the tokens its launcher gave it.
    void ShowRequested(const platform::LaunchTokens& tokens);
    // A later start handed over files to convert (absolute paths in their file-system bytes).
    void FilesRequested(const QByteArrayList& files);

private:
    enum class Peer { None, Ours, Stranger };
    Peer SendRequests(const QByteArrayList& files, const LaunchTokens& tokens);
    // Sends frames on a connection of their own; false when no instance of ours took them.
    bool SendFrames(const std::vector<QByteArray>& frames);
    void OnNewConnection();
    void Serve(QLocalSocket* socket);

    QString name_;
    QString path_;
    QLocalServer* server_ = nullptr;
    int connections_ = 0;
};

} // namespace platform
