#pragma once

// The files under the folders given to a batch, found a slice at a time so that whoever drives it
// (the event loop of either program) stays free between slices.
//
// Each folder is taken with everything under it, as a file manager shows it: in each folder its
// subfolders first, then its files, both in natural order ("2.mp3" before "10.mp3"). Only video
// and audio files are taken, judged by their names (the types the desktop knows for their
// extensions); other files are left out and counted. Hidden files and folders (a name that
// begins with "."; our partial outputs are among them) and the output folder of the batch are
// never entered or taken. Links are followed, each folder once (by device and inode), so a loop
// of links ends. A folder that cannot be read is kept with its error number.
//
// Each file found carries its place under the output folder: the folder's own name, the
// subfolders down to it, and the output's name (`Music/Artist/Album/01.mp3`). Two files of one
// folder that would give one output name (`a.avi` and `a.mkv` to MP3), or an output that would
// take the name of another input of the folder beside it, keep their own extension in the name
// instead (`a.avi.mp3`, `a.mkv.mp3`): nothing of the batch overwrites anything of the batch, and
// nobody is asked. A path given that is not a folder is passed on as it is, with no place.

#include <QMimeDatabase>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kestrine {

struct TFoundFile {
    std::string Path;
    // Where its output goes under the output folder, with the output's extension; "" for a path
    // given as a file (its output goes directly in the output folder).
    std::string Place;
};

struct TUnreadableFolder {
    std::string Path;
    int Error = 0; // errno
};

// "2.mp3" before "10.mp3": runs of digits compare by their value, ASCII letters without regard
// to case, every other byte by its value (UTF-8 thus by code point); names equal by these rules
// by their bytes. The same in every locale.
bool NaturalLess(std::string_view a, std::string_view b);

// Whether a file of this name is video or audio, by its name alone.
class TMediaNames {
public:
    bool IsMedia(std::string_view name);

private:
    QMimeDatabase mimes_;
    std::unordered_map<std::string, bool> bySuffix_; // lower-case extension without its dot
};

class TFolderWalk {
public:
    // ext: the output extension with its dot. sameAsInput: outputs go beside their inputs (the
    // names of the inputs then count for the naming rule). outputFolder: never entered ("" for
    // none).
    TFolderWalk(std::string ext, bool sameAsInput, const std::string& outputFolder);

    // Paths to take after those given before, in order: a folder is walked, anything else is
    // passed on as it is.
    void Add(const std::vector<std::string>& paths);
    // Finds files for about budget (at least one folder is read), in order.
    std::vector<TFoundFile> Step(std::chrono::microseconds budget);
    // Nothing is left to find.
    bool Done() const { return work_.empty() && given_.empty(); }

    // Files found, and those left out for not being video or audio.
    std::int64_t Found() const { return found_; }
    std::int64_t LeftOut() const { return leftOut_; }
    const std::vector<TUnreadableFolder>& Unreadable() const { return unreadable_; }

private:
    struct Work {
        std::string path;  // a folder to read; "" for files ready to be passed on
        std::string place; // the folder's place under the output folder, "" at the top
        std::vector<TFoundFile> files;
    };
    void Read(Work folder);

    const std::string ext_;
    const bool sameAsInput_;
    std::set<std::pair<std::uint64_t, std::uint64_t>> seen_;     // device, inode
    std::set<std::pair<std::uint64_t, std::uint64_t>> excluded_; // the output folder
    std::deque<std::string> given_;
    std::vector<Work> work_; // a stack: the last is next
    TMediaNames media_;
    std::int64_t found_ = 0;
    std::int64_t leftOut_ = 0;
    std::vector<TUnreadableFolder> unreadable_;
};

} // namespace kestrine
