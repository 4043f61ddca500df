// A local-socket peer that runs as another user, for the single-instance tests (run as root).
//   peer_as_user listen PATH UID LIFETIME_MS
//       binds PATH as root, becomes UID, listens; prints "listening", then "received N" with the
//       byte count of every connection it accepts, until its time is up.
//   peer_as_user connect PATH UID
//       connects to PATH as UID (reaching the root-only folder with root's file-system rights)
//       and sends a well-formed show request; prints "sent", or "hung up on" when the other end
//       closed the connection first.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "peer_as_user: %s: %s\n", what, std::strerror(errno));
    return 1;
}

sockaddr_un Address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: peer_as_user listen|connect PATH UID [LIFETIME_MS]\n");
        return 2;
    }
    const std::string mode = argv[1];
    const sockaddr_un address = Address(argv[2]);
    const auto uid = static_cast<uid_t>(std::strtoul(argv[3], nullptr, 10));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Fail("socket");
    const auto* where = reinterpret_cast<const sockaddr*>(&address);

    if (mode == "listen") {
        if (argc < 5)
            return 2;
        if (::bind(fd, where, sizeof address) != 0)
            return Fail("bind");
        // The credentials a connecting start sees are those of the call to listen().
        if (::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0)
            return Fail("setresuid");
        if (::listen(fd, 8) != 0)
            return Fail("listen");
        ::alarm(static_cast<unsigned>(std::atoi(argv[4]) / 1000 + 1));
        std::printf("listening\n");
        std::fflush(stdout);
        for (;;) {
            const int peer = ::accept(fd, nullptr, nullptr);
            if (peer < 0)
                continue;
            long total = 0;
            char buffer[4096];
            for (ssize_t n; (n = ::read(peer, buffer, sizeof buffer)) > 0;)
                total += n;
            ::close(peer);
            std::printf("received %ld\n", total);
            std::fflush(stdout);
        }
    }
    if (mode == "connect") {
        // The saved id stays root, so the file-system id may stay root too: the effective id,
        // which the other end sees, is UID.
        if (::setresuid(uid, uid, 0) != 0)
            return Fail("setresuid");
        ::setfsuid(0);
        if (::connect(fd, where, sizeof address) != 0)
            return Fail("connect");
        const char show[] = {'K', 'S', 'T', 'R', 1, 1, 0, 0, 0, 0, 0, 0};
        // The other end may have hung up already: that is an answer too, not a failure.
        if (::send(fd, show, sizeof show, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof show)) {
            if (errno != EPIPE && errno != ECONNRESET)
                return Fail("send");
            std::printf("hung up on\n");
            std::fflush(stdout); // before the exit: a leak check at exit may fail as UID
            return 0;
        }
        ::close(fd);
        std::printf("sent\n");
        std::fflush(stdout); // before the exit: a leak check at exit may fail as UID
        return 0;
    }
    return 2;
}
