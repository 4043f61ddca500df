/*
 * Tests three pieces of the batch's input side: NaturalLess, which orders names; TMediaNames,
 * which picks media by extension; and TFolderWalk, which collects media files from the inputs it
 * is given and assigns each an output place. The fixture builds files, folders and symbolic links
 * in a temporary directory. All drains a walk by calling Step with a time budget until Done, and
 * strips the root from each path. The walk tests compare the files found, and their places, with a
 * fixed list in order. They also check the counters and the folders reported unreadable, with
 * their errno.
 */
#include "batch/FolderWalk.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kestrine {
namespace {

TEST(NaturalOrder, NumbersByValueLettersWithoutCase) {
    // The last pair has twenty and twenty-one digits, more than an unsigned 64-bit integer holds,
    // yet they must still compare by value.
    const std::vector<std::pair<std::string, std::string>> ordered = {
        {"2.mp3", "10.mp3"},
        {"track 9", "Track 10"},
        {"a", "B"},
        {"01.mp3", "1.mp3"}, // equal by value: the bytes decide, the same on every run
        {"disc1/5", "disc1/12"},
        {"abc", "abcd"},
        {"z", "\xc3\xa9"}, // é after every ASCII letter
        {"x99999999999999999999", "x100000000000000000000"},
    };
    // Both directions are checked, so a comparator that answers true both ways fails here and not
    // only one that answers false.
    for (const auto& [first, second] : ordered) {
        EXPECT_TRUE(NaturalLess(first, second)) << first << " < " << second;
        EXPECT_FALSE(NaturalLess(second, first)) << second << " > " << first;
    }
    // Irreflexive: equal names are not less than each other, as std::sort needs.
    EXPECT_FALSE(NaturalLess("same", "same"));
}

// Case of the extension does not matter ("b.FLAC", "d.MTS"). Only the last extension counts, so
// "a.mp3.part" is not media, and a bare "x." or no dot is not either.
TEST(MediaNames, ByTheTypesOfTheirExtension) {
    TMediaNames media;
    for (const char* name : {"a.mp3", "b.FLAC", "c.mkv", "d.MTS", "e.opus", "f.wav", "g.avi"})
        EXPECT_TRUE(media.IsMedia(name)) << name;
    for (const char* name :
         {"cover.jpg", "notes.txt", "list.m3u", "list.pls", "README", "x.", "a.mp3.part"})
        EXPECT_FALSE(media.IsMedia(name)) << name;
}

class FolderWalkTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // A tree deeper than a path may be long is removed by rm, which works from inside it.
    void TearDown() override {
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir_.path()});
    }

    std::string Root() const { return dir_.path().toStdString(); }
    // ASSERT inside a helper only returns from the helper; the test goes on, and the failure is
    // still recorded.
    void File(const std::string& relative) {
        const std::string path = Root() + "/" + relative;
        ASSERT_EQ(platform::MakeFolders(path.substr(0, path.rfind('/'))), 0) << path;
        // The temporary stream is closed at the end of the statement, leaving a one-byte file.
        std::ofstream(path) << "x";
    }
    void Folder(const std::string& relative) {
        ASSERT_EQ(platform::MakeFolders(Root() + "/" + relative), 0);
    }
    void Link(const std::string& target, const std::string& relative) {
        // The target need not exist, which is how the broken link below is made.
        ASSERT_EQ(symlink(target.c_str(), (Root() + "/" + relative).c_str()), 0);
    }

    // Every file found, in order, as (path under the root, place).
    static std::vector<std::pair<std::string, std::string>>
    All(TFolderWalk& walk, const std::string& root, std::chrono::microseconds budget) {
        std::vector<std::pair<std::string, std::string>> all;
        // With a zero budget each Step may return fewer files, so the loop keeps stepping until
        // Done; the result must be the same as with a large budget.
        while (!walk.Done())
            for (const TFoundFile& file : walk.Step(budget))
                all.emplace_back(file.Path.rfind(root, 0) == 0 ? file.Path.substr(root.size())
                                                               : file.Path,
                                 file.Place);
        return all;
    }

    QTemporaryDir dir_;
};

// Expected order inside a folder: its subfolders first, in natural order ("A" before "b", "Album
// 2" before "Album 10"), then its files ("-dash", "2 first", "10 last"). The loop link is not
// followed again, and the link to an MP3 is taken by its own name. Hidden entries appear nowhere.
TEST_F(FolderWalkTest, TakesTheMediaOfTheTreeInOrderOnceEach) {
    // Music/ with two artists, loose files, the outputs of the batch inside, hidden entries, a
    // loop of links, a link to a file and files that are not media.
    File("Music/10 last.mp3");
    File("Music/2 first.mp3");
    File("Music/cover.jpg");
    File("Music/-dash.flac");
    File("Music/b/Album/01.flac");
    File("Music/b/Album/notes.txt");
    File("Music/A/Album 2/01.flac");
    File("Music/A/Album 10/01.flac");
    File("Music/A/Album 10/line\nbreak.ogg");
    File("Music/.hidden.mp3");
    File("Music/.Trash/x.mp3");
    File("Music/.01.mp3.kestrine-Ab12Cd.mp3");
    File("Music/out/Music/2 first.mp3");
    Link(Root() + "/Music", "Music/A/loop");
    Link(Root() + "/Music/cover.jpg", "Music/b/link.jpg");
    Link(Root() + "/Music/2 first.mp3", "Music/b/linked.mp3");
    Link(Root() + "/nothing", "Music/b/broken.mp3");
    File("loose.wav");

    // The third argument is a folder whose files are never taken, as "Music/out/Music/2 first.mp3"
    // shows. The second is the same-as-input flag tried in the next test.
    TFolderWalk walk(".mp3", false, Root() + "/Music/out");
    // A folder with a trailing slash, a file and a path that does not exist. Inputs named directly
    // get an empty place, and the missing one is still listed.
    walk.Add({Root() + "/Music/", Root() + "/loose.wav", Root() + "/missing.avi"});
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/Music/A/Album 2/01.flac", "Music/A/Album 2/01.mp3"},
        {"/Music/A/Album 10/01.flac", "Music/A/Album 10/01.mp3"},
        {"/Music/A/Album 10/line\nbreak.ogg", "Music/A/Album 10/line\nbreak.mp3"},
        {"/Music/b/Album/01.flac", "Music/b/Album/01.mp3"},
        {"/Music/b/linked.mp3", "Music/b/linked.mp3"},
        {"/Music/-dash.flac", "Music/-dash.mp3"},
        {"/Music/2 first.mp3", "Music/2 first.mp3"},
        {"/Music/10 last.mp3", "Music/10 last.mp3"},
        {"/loose.wav", ""},
        {"/missing.avi", ""},
    };
    EXPECT_EQ(All(walk, Root(), std::chrono::hours(1)), expected);
    // cover.jpg, notes.txt, link.jpg and the broken link.
    EXPECT_EQ(walk.LeftOut(), 4);
    EXPECT_TRUE(walk.Unreadable().empty());
    // Found counts the ten listed, missing.avi included. Hidden files are counted neither here nor
    // in LeftOut.
    EXPECT_EQ(walk.Found(), 10);

    // Found a folder at a time, the same files in the same order.
    TFolderWalk sliced(".mp3", false, Root() + "/Music/out");
    sliced.Add({Root() + "/Music/", Root() + "/loose.wav", Root() + "/missing.avi"});
    EXPECT_EQ(All(sliced, Root(), std::chrono::microseconds(0)), expected);
}

// Outputs collide only within one folder. a.avi and a.mkv would both become clips/a.mp3, so both
// keep their extension. sub/a.avi is alone in its folder and becomes sub/a.mp3, as b.wav becomes
// b.mp3.
TEST_F(FolderWalkTest, InputsThatWouldShareAnOutputKeepTheirExtension) {
    File("clips/a.avi");
    File("clips/a.mkv");
    File("clips/b.wav");
    File("clips/c.mp3");
    File("clips/c.flac");
    File("clips/sub/a.avi");
    struct Case {
        bool sameAsInput;
        std::vector<std::string> places;
    };
    // Beside the inputs, the existing c.mp3 is an input too: c.flac does not take its name.
    const std::vector<Case> cases = {
        {false,
         {"clips/sub/a.mp3", "clips/a.avi.mp3", "clips/a.mkv.mp3", "clips/b.mp3",
          "clips/c.flac.mp3", "clips/c.mp3.mp3"}},
        {true,
         {"clips/sub/a.mp3", "clips/a.avi.mp3", "clips/a.mkv.mp3", "clips/b.mp3",
          "clips/c.flac.mp3", "clips/c.mp3"}},
    };
    for (const Case& each : cases) {
        // Output folder that is never created, so no file is excluded by it.
        TFolderWalk walk(".mp3", each.sameAsInput, Root() + "/out");
        walk.Add({Root() + "/clips"});
        std::vector<std::string> places;
        for (const auto& [path, place] : All(walk, Root(), std::chrono::hours(1)))
            places.push_back(place);
        EXPECT_EQ(places, each.places) << "same as input: " << each.sameAsInput;
    }
}

TEST_F(FolderWalkTest, NamesTheFoldersItCannotRead) {
    File("top/ok.mp3");
    // A path longer than the system takes stops root as well as anyone: made a folder at a time
    // from inside its parent.
    const std::string longName(200, 'd');
    Folder("top/deep");
    // mkdirat and openat work relative to an open folder, so each call passes one 200-byte name.
    // Twenty-two levels give over 4400 bytes, past the 4096 that Linux accepts for a whole path.
    const int top = open((Root() + "/top/deep").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(top, 0);
    int at = top;
    for (int level = 0; level < 22; ++level) {
        ASSERT_EQ(mkdirat(at, longName.c_str(), 0755), 0);
        const int next = openat(at, longName.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(next, 0);
        // The first folder stays open until after the loop, so only the deeper ones are closed
        // here.
        if (at != top)
            close(at);
        at = next;
    }
    close(at);
    close(top);
    // Root ignores permission bits, so the unreadable folder is made only for other users.
    const bool root = geteuid() == 0;
    if (!root) {
        Folder("top/closed");
        File("top/closed/x.mp3");
        ASSERT_EQ(chmod((Root() + "/top/closed").c_str(), 0), 0);
    }

    TFolderWalk walk(".mp3", false, "");
    walk.Add({Root() + "/top"});
    const auto all = All(walk, Root(), std::chrono::hours(1));
    // x.mp3 lies in the closed folder, and the deep chain holds no file, so only ok.mp3 is found.
    ASSERT_EQ(all.size(), 1U);
    EXPECT_EQ(all[0].second, "top/ok.mp3");
    // "closed" sorts before "deep", so for other users the closed folder comes first and the deep
    // chain last.
    ASSERT_EQ(walk.Unreadable().size(), root ? 1U : 2U);
    const TUnreadableFolder& deep = walk.Unreadable().back();
    EXPECT_EQ(deep.Error, ENAMETOOLONG);
    // The error is reported at whatever depth the path grew too long, so only its start is
    // checked.
    EXPECT_EQ(deep.Path.rfind(Root() + "/top/deep/" + longName, 0), 0U);
    if (root) {
        std::cout << "[ NOTE     ] running as root: a folder without read permission is not "
                     "tried here (root reads it)\n";
    } else {
        EXPECT_EQ(walk.Unreadable().front().Path, Root() + "/top/closed");
        EXPECT_EQ(walk.Unreadable().front().Error, EACCES);
        // Restored so that rm in TearDown can list and remove the folder.
        chmod((Root() + "/top/closed").c_str(), 0755);
    }
}

} // namespace
} // namespace kestrine
