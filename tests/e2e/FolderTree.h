#pragma once

// A library tree to convert whole: four levels of folders with blanks, non-ASCII, a leading dash
// and a newline in their names, files that are not media, hidden files and folders, two inputs
// that would give one output name, a loop of links, a folder that cannot be read and the output
// folder inside the tree. Inputs hold "progress" for the fake FFmpeg.

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace e2e {

struct FolderTree {
    std::filesystem::path root;     // the folder to convert, "lib"
    std::filesystem::path out;      // the output folder, inside it
    std::set<std::string> expected; // every output, relative to out
    std::int64_t leftOut = 0;       // files that are not media
    bool closedFolder = false;      // a folder without permissions (not as root)
};

inline void MakeFolderTree(const std::filesystem::path& where, FolderTree& tree) {
    namespace fs = std::filesystem;
    tree.root = where / "lib";
    tree.out = tree.root / "out";
    fs::create_directories(tree.out);
    auto file = [](const fs::path& path, const char* content) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << content << '\n';
    };
    for (const char* artist : {"Artist 1", "\xc3\x84rtist 2", "-dash", "new\nline"}) {
        for (const char* album : {"Album 2", "Album 10", "Album 1"}) {
            for (const char* disc : {"CD1", "CD2"}) {
                const fs::path folder = tree.root / artist / album / disc;
                for (int n = 1; n <= 12; ++n) {
                    file(folder / (std::to_string(n) + ".wav"), "progress");
                    tree.expected.insert(std::string("lib/") + artist + "/" + album + "/" + disc +
                                         "/" + std::to_string(n) + ".mp3");
                }
                file(folder / "cover.jpg", "jpeg");
                file(folder / "notes.txt", "text");
                file(folder / ".hidden.wav", "progress");
                tree.leftOut += 2;
            }
        }
    }
    file(tree.root / "a.avi", "progress");
    file(tree.root / "a.mkv", "progress");
    tree.expected.insert("lib/a.avi.mp3");
    tree.expected.insert("lib/a.mkv.mp3");
    file(tree.root / ".hidden" / "x.wav", "progress");
    file(tree.out / "old.wav", "progress"); // an output of before: not an input
    fs::create_directory_symlink(tree.root, tree.root / "Artist 1" / "loop");
    // A folder deeper than a path may be long cannot be read, by root either.
    const fs::path deep = tree.root / "deep";
    fs::create_directories(deep);
    file(deep / "shallow.wav", "progress");
    tree.expected.insert("lib/deep/shallow.mp3");
    const std::string longName(200, 'd');
    int at = open(deep.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(at, 0);
    for (int level = 0; level < 22; ++level) {
        ASSERT_EQ(mkdirat(at, longName.c_str(), 0755), 0);
        const int next = openat(at, longName.c_str(), O_RDONLY | O_DIRECTORY);
        close(at);
        ASSERT_GE(next, 0);
        at = next;
    }
    close(at);
    if (geteuid() != 0) {
        file(tree.root / "closed" / "x.wav", "progress");
        ASSERT_EQ(chmod((tree.root / "closed").c_str(), 0), 0);
        tree.closedFolder = true;
    }
}

// Every regular file under out, relative to it, but the one left there before.
inline std::set<std::string> OutputsUnder(const std::filesystem::path& out) {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out))
        if (entry.is_regular_file() && entry.path().filename() != "old.wav")
            found.insert(entry.path().lexically_relative(out).string());
    return found;
}

// Removes the tree, its folder without permissions and its too deep part included.
inline void RemoveFolderTree(const std::filesystem::path& where) {
    chmod((where / "lib" / "closed").c_str(), 0755);
    const std::string command = "rm -rf '" + where.string() + "'";
    (void)std::system(command.c_str());
}

} // namespace e2e
