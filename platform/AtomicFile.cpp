/*
 * Replaces a file all-or-nothing: the new contents go into a uniquely named temporary file beside
 * the target, which is flushed, renamed over the target, and then the folder is flushed.
 * ReplaceFileAtomically drives these steps with WriteAll and CreateTempFile as helpers, and
 * SyncOpened serves both it and SyncFile and SyncFolderOf. The public functions report 0 or an
 * errno value.
 */
#include "platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// This loops because write may take only part of the data. An interrupted call is retried, and any
// other error's number is returned.
int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

// Creates a new temporary file beside target; returns its descriptor (or -1 with errno set).
int CreateTempFile(const std::string& target, mode_t mode, std::string& tempName) {
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = target.rfind('/');
    const std::string dir =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // For target "/a/b.ini" in process 4242 with counter 7, the name is "/a/.b.ini.tmp-4242-7-"
    // followed by the tick count modulo 1000000. O_EXCL refuses a name that is already taken, so
    // only EEXIST leads to another try, up to 100 tries.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto ticks = static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        tempName = dir + "." + name + ".tmp-" + std::to_string(::getpid()) + "-" +
                   std::to_string(counter++) + "-" + std::to_string(ticks % 1000000);
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int SyncOpened(const char* path, int flags) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

} // namespace

int SyncFile(const std::string& path) {
    return SyncOpened(path.c_str(), O_NOFOLLOW | O_NONBLOCK);
}

int SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "a/b" gives "a/" and "b" gives "."; O_DIRECTORY makes the open fail unless a folder is
    // there.
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    return SyncOpened(dir.c_str(), O_DIRECTORY);
}

int ReplaceFileAtomically(const std::string& path, std::string_view data) {
    std::string target = path;
    struct stat st {};
    bool exists = ::lstat(path.c_str(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        // Replace what the link points to, not the link.
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
        exists = ::stat(target.c_str(), &st) == 0;
    }
    // errno comes from the last lstat or stat; only ENOENT means the file is to be created.
    if (!exists && errno != ENOENT)
        return errno;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return EISDIR;
        // Renaming over a pipe or a device (a link to /dev/null) would replace it.
        if (!S_ISREG(st.st_mode))
            return EINVAL;
        if ((st.st_mode & 0222) == 0)
            return EACCES; // read-only, whoever we are
        if (::access(target.c_str(), W_OK) != 0)
            return errno;
    }

    std::string tempName;
    // A copy of an existing file starts at 0600, so others cannot read it before fchmod gives it
    // the old mode.
    const int fd = CreateTempFile(target, exists ? 0600 : 0666, tempName);
    if (fd < 0)
        return errno;
    int error = 0;
    if (exists) {
        // Keep the old file's permissions and, where allowed, its owner.
        if (::fchmod(fd, st.st_mode & 07777) != 0)
            error = errno;
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
            (void)!::fchown(fd, st.st_uid, st.st_gid);
    }
    // Each step runs only while none before it has failed, except close, which always runs; the
    // first error is the one returned.
    if (error == 0)
        error = WriteAll(fd, data);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(tempName.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(tempName.c_str());
        return error;
    }
    (void)SyncFolderOf(target);
    return 0;
}

} // namespace platform
