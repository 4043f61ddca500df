#pragma once

// Reading a folder and making one: what is in a folder and what each entry is (links followed),
// and a folder made with any parent it lacks.

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

enum class EntryKind : std::uint8_t {
    File,   // a regular file, or a link to one
    Folder, // a folder, or a link to one
    Other,  // a pipe, a socket, a device
    Broken, // a link to nothing, or an entry that could not be looked at
};

struct FolderEntry {
    std::string name;
    EntryKind kind = EntryKind::Other;
};

struct FolderListing {
    int error = 0; // the error number when the folder could not be opened or read through
    // The folder itself, whichever path or link reached it.
    dev_t device = 0;
    ino_t inode = 0;
    // Without "." and "..", in the order the system gives.
    std::vector<FolderEntry> entries;
};

// Reads the folder at path (a link to one is followed). A folder that cannot be opened, or whose
// reading fails part-way, gives its error number and no entries.
FolderListing ReadFolder(const std::string& path);

// Makes the folder at path with every parent it lacks (mode 0777 less the umask). 0 when it is
// there afterwards, else the error number (ENOTDIR when a file has the name of one of them).
int MakeFolders(const std::string& path);

} // namespace platform
