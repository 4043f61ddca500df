#pragma once

// An output is only ever a finished conversion: FFmpeg writes to a partial file beside the
// final one, and the partial file takes the final name only once the conversion succeeded.
//
// The partial file is hidden, has the final name in it and the same extension (so FFmpeg picks
// the same format by it), and an unpredictable part: ".NAME.kestrine-XXXXXX.EXT" for NAME.EXT.
// We create it ourselves, exclusively and without following a link, so that in a folder others
// can write to no file or link planted there is ever written through; the rename to the final
// name replaces whatever is there (an older output, a link) rather than writing into it, and an
// older output stays whole until then. A partial file left by a program killed outright keeps
// its hidden name: it never passes for a result.

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kestrine {

// The marker between the final name and the unpredictable part.
inline constexpr std::string_view kPartialMark = ".kestrine-";

// The partial file's name for output, with the given unpredictable part.
std::string PartialNameFor(std::string_view output, std::string_view unique);

// The final file name (without folder) that a partial file's name was made for; "" when name
// is no partial file of ours.
std::string FinalNameOfPartial(std::string_view name);

class TPartialOutput {
public:
    TPartialOutput() = default;
    TPartialOutput(const TPartialOutput&) = delete;
    TPartialOutput& operator=(const TPartialOutput&) = delete;

    // Creates an empty partial file for output (mode 0666 less the umask); 0 or an errno value.
    // naming, when given, is told each name just before a file of that name is made.
    int Create(const std::string& output,
               const std::function<void(const std::string& path)>& naming = {});
    const std::string& Path() const { return path_; }
    // The file made (its inode), while Active.
    ino_t Inode() const { return inode_; }
    bool Active() const { return !path_.empty(); }

    // Gives the partial file the final name, and has the new name reach the disk (the folder
    // is flushed; the file's data must already be there); 0 or an errno value (the partial file
    // is removed then). The file must still be the one created: one swapped in meanwhile is
    // refused.
    // replace: whatever has the final name goes (the user agreed to write over it); otherwise
    // a file that took the name meanwhile stays, and the result is EEXIST.
    int Commit(bool replace);
    // Removes the partial file.
    void Discard();
    // Forgets the partial file without touching it (someone else removes it).
    std::string Release();

private:
    std::string path_;
    std::string final_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace kestrine
