// kestrine-cli (KESTRINE_CLI) converting a folder: the whole tree into a mirror under the output
// folder, with the fake FFmpeg (FAKE_FFMPEG) for a tree of hundreds of files and the system
// FFmpeg for a small one.

#include "FolderTree.h"
#include "E2eSupport.h"

#include <QProcess>
#include <QStringList>

namespace fs = std::filesystem;

namespace {

// exitCode keeps -1 unless the process finished in time with a normal exit, so a timeout or a
// crash fails any check that expects 0 or 1.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Closes the child's input so a read from it ends at once instead of blocking, waits up to 300000
// ms (five minutes), then takes whatever stdout and stderr hold, decoded as UTF-8, whether or not
// the wait succeeded.
CliResult RunCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(KESTRINE_CLI), args);
    process.closeWriteChannel();
    CliResult result;
    if (process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Turns a path into a QString through its narrow string, which Qt's fromStdString reads as UTF-8.
QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

TEST(CliFolders, ATreeConvertsIntoItsMirror) {
    const fs::path dir = e2e::ScratchDir();
    e2e::FolderTree tree;
    e2e::MakeFolderTree(dir, tree);
    // Guards the premise of the test: the tree must expect at least 290 outputs, so the run really
    // covers hundreds of files.
    ASSERT_GE(tree.expected.size(), 290u);

    const CliResult r =
        RunCli({"--profile", "MP3 - MPEG Layer-3 Audio", "--ffmpeg", QStringLiteral(FAKE_FFMPEG),
                "--output-dir", Q(tree.out), "--overwrite", "no", "--jobs", "2", Q(tree.root)});
    // A folder that could not be read counts as a failure.
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    // The set of outputs found under out must equal exactly the mirror the tree expects, with
    // nothing extra or missing.
    EXPECT_EQ(e2e::OutputsUnder(tree.out), tree.expected);
    // Files that are neither video nor audio are counted on stderr, with the count the tree
    // recorded in leftOut.
    EXPECT_TRUE(r.err.contains(QStringLiteral("%1 file").arg(tree.leftOut)) &&
                r.err.contains(QStringLiteral("left out")))
        << r.err.toStdString();
    // A path nested too deep under deep/ is reported by name, with the system's reason in
    // brackets.
    EXPECT_TRUE(r.err.contains(Q(tree.root / "deep") + "/ddd") &&
                r.err.contains("could not be read (File name too long)"))
        << r.err.toStdString();
    // closedFolder is false when running as root, because root can read a folder without read
    // permission, so the check is skipped with a note.
    if (tree.closedFolder)
        EXPECT_TRUE(r.err.contains(Q(tree.root / "closed") + " could not be read (Permission"))
            << r.err.toStdString();
    else
        std::cout << "[ NOTE     ] running as root: a folder without read permission is not "
                     "tried here (root reads it)\n";
    // Unreadable folders are reported only on stderr; no file is reported as failed on stdout.
    EXPECT_FALSE(r.out.contains("failed")) << r.out.toStdString();

    // Beside the inputs: each output next to its input, the same names.
    const CliResult beside =
        RunCli({"--profile", "MP3 - MPEG Layer-3 Audio", "--ffmpeg", QStringLiteral(FAKE_FFMPEG),
                "--same-as-input", Q(tree.root / "Artist 1" / "Album 10")});
    EXPECT_EQ(beside.exitCode, 0) << beside.err.toStdString();
    // With --same-as-input the output lands in the input's own folder, here CD2 under Album 10.
    EXPECT_TRUE(fs::is_regular_file(tree.root / "Artist 1" / "Album 10" / "CD2" / "12.mp3"));
    e2e::RemoveFolderTree(dir);
}

TEST(CliFolders, TheSystemFFmpegConvertsASmallTree) {
    const fs::path dir = e2e::ScratchDir();
    fs::create_directories(dir / "card" / "DCIM" / "100");
    fs::create_directories(dir / "out");
    e2e::MakeClip(dir / "card" / "DCIM" / "100" / "clip 2.avi", "0.5");
    e2e::MakeClip(dir / "card" / "DCIM" / "clip 10.avi", "0.5");
    // No --ffmpeg is given, so kestrine-cli uses the FFmpeg it finds itself; the mirror starts at
    // the input folder's name, out/card/...
    const CliResult r = RunCli(
        {"--profile", "MP3 - MPEG Layer-3 Audio", "--output-dir", Q(dir / "out"), Q(dir / "card")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(e2e::ProbeFile(dir / "out" / "card" / "DCIM" / "100" / "clip 2.mp3").streams,
              "mp3,audio");
    EXPECT_EQ(e2e::ProbeFile(dir / "out" / "card" / "DCIM" / "clip 10.mp3").streams, "mp3,audio");
    fs::remove_all(dir);
}
