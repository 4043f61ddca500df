#include "engine/PartialOutput.h"

#include "base/Paths.h"
#include "platform/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kestrine {

namespace {

constexpr std::size_t kUniqueChars = 6;
constexpr int kAttempts = 64;

std::string UniquePart() {
    static constexpr char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[kUniqueChars] = {};
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            break;
    }
    std::string unique;
    for (unsigned char b : bytes)
        unique += kChars[b % (sizeof kChars - 1)];
    return unique;
}

// rename(2), which replaces a link at the final name instead of writing through it; without
// replace, only where nothing has the name.
int Rename(const std::string& from, const std::string& to, bool replace) {
    if (replace)
        return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that flag: a second link fails when the name is taken.
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return 0;
    }
    return errno;
}

} // namespace

std::string PartialNameFor(std::string_view output, std::string_view unique) {
    const std::string folder = ExtractFilePath(output);
    std::string name = ExtractFileName(output);
    const std::string ext = ExtractFileExt(name);
    // A name too long for the file system is cut: the partial file still says whose it is.
    const std::size_t fixed = 1 + kPartialMark.size() + unique.size() + ext.size();
    if (name.size() + fixed > NAME_MAX)
        name.resize(NAME_MAX > fixed ? NAME_MAX - fixed : 0);
    return folder + "." + name + std::string(kPartialMark) + std::string(unique) + ext;
}

std::string FinalNameOfPartial(std::string_view name) {
    const std::size_t mark = name.rfind(kPartialMark);
    if (name.empty() || name.front() != '.' || mark == std::string_view::npos || mark < 1)
        return {};
    return std::string(name.substr(1, mark - 1));
}

int TPartialOutput::Create(const std::string& output,
                           const std::function<void(const std::string&)>& naming) {
    Discard();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string path = PartialNameFor(output, UniquePart());
        if (naming)
            naming(path);
        const int fd =
            open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        struct stat info {};
        const int error = fstat(fd, &info) == 0 ? 0 : errno;
        close(fd);
        if (error != 0) {
            unlink(path.c_str());
            return error;
        }
        path_ = std::move(path);
        final_ = output;
        device_ = info.st_dev;
        inode_ = info.st_ino;
        return 0;
    }
    return EEXIST;
}

int TPartialOutput::Commit(bool replace) {
    if (path_.empty())
        return ENOENT;
    struct stat info {};
    if (lstat(path_.c_str(), &info) != 0) {
        const int error = errno;
        path_.clear();
        return error;
    }
    // Not the file we made (swapped meanwhile): it is no output of ours, and stays as it is.
    if (!S_ISREG(info.st_mode) || info.st_dev != device_ || info.st_ino != inode_) {
        path_.clear();
        return EEXIST;
    }
    if (const int error = Rename(path_, final_, replace); error != 0) {
        Discard();
        return error;
    }
    path_.clear();
    // The output's new name outlasts a power cut; a folder that cannot be flushed (a file
    // system without it) leaves the name where the system puts it.
    (void)platform::SyncFolderOf(final_);
    return 0;
}

void TPartialOutput::Discard() {
    if (!path_.empty())
        unlink(path_.c_str());
    path_.clear();
}

std::string TPartialOutput::Release() {
    return std::exchange(path_, std::string());
}

} // namespace kestrine
