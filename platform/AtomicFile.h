#pragma once

// Replacing a whole file so that nobody ever sees it half-written: the new text goes to a
// temporary file in the same folder, which is flushed to disk (fsync) and renamed over the old
// one, and the folder is then flushed too so that the rename outlasts a crash. A reader, and
// the disk after a power cut, sees either the old file or the new one in full.

#include <string>
#include <string_view>

namespace platform {

// Replaces the file at path by one holding data (a missing file is created, with the mode
// 0666 less the umask). A link is followed: what it points to is replaced, not the link. An
// existing file keeps its permissions and, where allowed, its owner; one without any write
// permission bit counts as read-only and is refused (EACCES), as is a folder (EISDIR) or
// anything else that is not a regular file (EINVAL), since a rename would put a file in its
// place. 0, or the error number; on failure (a full disk, say) the file is untouched and no
// temporary file is left.
int ReplaceFileAtomically(const std::string& path, std::string_view data);

// Flushes the file at path (not followed if a link) to disk: its data and what is needed to read
// it back. 0, or the error number.
int SyncFile(const std::string& path);

// Flushes the folder that holds path (the part before its last "/"; the current folder when
// there is none) to disk, so that a name made, renamed or removed in it outlasts a power cut.
// 0, or the error number.
int SyncFolderOf(const std::string& path);

} // namespace platform
