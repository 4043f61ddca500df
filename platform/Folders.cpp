#include "platform/Folders.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

EntryKind KindOf(mode_t mode) {
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

} // namespace

FolderListing ReadFolder(const std::string& path) {
    FolderListing listing;
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        listing.error = errno;
        return listing;
    }
    struct stat self {};
    if (fstat(fd, &self) != 0) {
        listing.error = errno;
        close(fd);
        return listing;
    }
    listing.device = self.st_dev;
    listing.inode = self.st_ino;
    DIR* dir = fdopendir(fd);
    if (dir == nullptr) {
        listing.error = errno;
        close(fd);
        return listing;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir);
        if (entry == nullptr) {
            // A folder whose reading broke off part-way (an I/O error, a gone network share) is
            // not passed off as a smaller one.
            if (errno != 0) {
                listing.error = errno;
                listing.entries.clear();
            }
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        FolderEntry item{std::string(name), EntryKind::Other};
        switch (entry->d_type) {
        case DT_REG:
            item.kind = EntryKind::File;
            break;
        case DT_DIR:
            item.kind = EntryKind::Folder;
            break;
        case DT_LNK:
        case DT_UNKNOWN: {
            // A link is what it points to; a file system that does not tell the kind is asked.
            struct stat info {};
            item.kind = fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 ? KindOf(info.st_mode)
                                                                          : EntryKind::Broken;
            break;
        }
        default:
            break;
        }
        listing.entries.push_back(std::move(item));
    }
    closedir(dir);
    return listing;
}

int MakeFolders(const std::string& path) {
    if (path.empty())
        return ENOENT;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    // Each missing folder from the top down; one that another program makes meanwhile is as
    // good as ours.
    std::size_t at = path.find_first_not_of('/');
    while (at != std::string::npos) {
        const std::size_t end = path.find('/', at);
        const std::string part = path.substr(0, end);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            // A folder that is there already, in a place we may not write to, will do.
            const int error = errno;
            if (stat(part.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                return error;
        }
        if (end == std::string::npos)
            break;
        at = path.find_first_not_of('/', end);
    }
    if (stat(path.c_str(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

} // namespace platform
