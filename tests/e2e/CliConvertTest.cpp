// kestrine-cli (KESTRINE_CLI) converting files: with the system FFmpeg, and with the fake one
// (FAKE_FFMPEG) where a child must be made to hang.

#include "E2eSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <csignal>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const QString kCli = QStringLiteral(KESTRINE_CLI);
// The fake FFmpeg's behaviour follows the text the tests write into its input file ("hang",
// "progress", "broken", "fail 400"), and the tests read a started child's process id from the file
// named after its output plus ".pid".
const QString kFake = QStringLiteral(FAKE_FFMPEG);
// A manual profile in the "ffmpeg -i %1 OPTIONS %1.EXT" form, run by the real FFmpeg; each input's
// output keeps its base name and takes ".mp3".
const QString kManualMp3 = QStringLiteral("ffmpeg -i %1 -vn -acodec libmp3lame -ab 128k %1.mp3");

// Paths go to Qt through std::string, which QString::fromStdString reads as UTF-8.
QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// exitCode stays -1 when the program did not finish in time or did not exit normally, so no real
// exit code can be mistaken for such a run.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Whatever the test gives as input goes to the program's standard input, and closing the channel
// then gives it end-of-file, so an empty input is a terminal that answers nothing at all.
CliResult RunCli(const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    process.start(kCli, args);
    process.write(input);
    process.closeWriteChannel();
    CliResult result;
    // Output and error are read even after a timeout or a crash, so a failing check can still show
    // what the program printed.
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// One line of text; for the fake FFmpeg this is the instruction it follows, for the real one a
// file that is not media.
void WriteText(const fs::path& path, const char* text) {
    std::ofstream(path) << text << '\n';
}

} // namespace

TEST(CliConvert, BatchWithABrokenFileInTheMiddleReportsExactlyThatFile) {
    const auto dir = e2e::ScratchDir();
    e2e::MakeClip(dir / "a.avi", "1.5");
    WriteText(dir / "broken.avi", "this is no video");
    fs::copy_file(dir / "a.avi", dir / "c d.avi");
    fs::create_directories(dir / "out");

    // With --notices the program prints notice lines on standard output, which the pattern below
    // checks line by line.
    const CliResult r =
        RunCli({"--profile", kManualMp3, "--output-dir", Q(dir / "out"), "--notices",
                Q(dir / "a.avi"), Q(dir / "broken.avi"), Q(dir / "c d.avi")});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // The last line names the failed files; it is taken off so that only notices remain to match.
    EXPECT_EQ(lines.takeLast(), "broken.avi, file conversion failed.");
    // A notice is "progress P ELAPSED TOTAL", with P from 1 to 100 and times of at least two
    // minute digits, such as "progress 57 00:01 00:03", or "done 0|2 some|none".
    const QRegularExpression notice(
        "^(progress (100|[1-9][0-9]?) [0-9]{2,}:[0-9]{2} [0-9]{2,}:[0-9]{2}|done [02] (some|none))$");
    QStringList done;
    int full = 0; // progress notices of 100 %: the real FFmpeg's progress is read
    for (const QString& line : lines) {
        EXPECT_TRUE(notice.match(line).hasMatch()) << line.toStdString();
        if (line.startsWith("done"))
            done << line;
        full += line.startsWith("progress 100 ") ? 1 : 0;
    }
    // One "done" per input, in the order given; the broken file's is the one ending in "none".
    EXPECT_EQ(done, (QStringList{"done 0 some", "done 0 none", "done 0 some"}));
    // Each of the two good files reaches 100 %, so fewer than two means the real FFmpeg's progress
    // was not followed to its end.
    EXPECT_GE(full, 2) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("broken.avi: It is not a media file FFmpeg can read"))
        << r.err.toStdString();
    EXPECT_EQ(e2e::ProbeFile(dir / "out" / "a.mp3").streams, "mp3,audio");
    EXPECT_EQ(e2e::ProbeFile(dir / "out" / "c d.mp3").streams, "mp3,audio");
    fs::remove_all(dir);
}

// The fake child for "first.avi" reports 50 % and then hangs; SIGINT goes to kestrine-cli alone,
// so ending the child is left to kestrine-cli.
TEST(CliConvert, CtrlCStopsTheBatchAndLeavesNoFFmpegBehind) {
    const auto dir = e2e::ScratchDir();
    WriteText(dir / "first.avi", "hang");
    WriteText(dir / "second.avi", "progress");

    QProcess cli;
    cli.start(kCli, {"--profile", "MP3 - MPEG Layer-3 Audio", "--same-as-input", "--ffmpeg", kFake,
                     "--notices", Q(dir / "first.avi"), Q(dir / "second.avi")});
    ASSERT_TRUE(cli.waitForStarted());
    QByteArray out;
    // Reads until a progress notice arrives or no output comes for 60 s; by then the hanging child
    // has written its pid file.
    while (!out.contains("progress") && cli.waitForReadyRead(60000))
        out += cli.readAllStandardOutput();
    ASSERT_TRUE(out.contains("progress 50")) << out.toStdString();
    pid_t child = 0;
    std::ifstream(dir / "first.mp3.pid") >> child;
    ASSERT_GT(child, 0);

    kill(static_cast<pid_t>(cli.processId()), SIGINT);
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    // 130 is 128 plus SIGINT's number 2, the usual status of a program ended by Ctrl+C.
    EXPECT_EQ(cli.exitCode(), 130);
    out += cli.readAllStandardOutput();
    // The interrupted file gets no "done" notice.
    EXPECT_FALSE(out.contains("done")) << out.toStdString();
    // kestrine-cli reaped its child before it ended: the process is gone, not a zombie.
    EXPECT_NE(kill(child, 0), 0);
    // ESRCH means no such process: a zombie would still let kill(child, 0) succeed, so this also
    // shows the child was waited for.
    EXPECT_EQ(errno, ESRCH);
    // The batch stopped before the second file was started.
    EXPECT_FALSE(fs::exists(dir / "second.mp3"));
    fs::remove_all(dir);
}

// "--overwrite yes" or "no" decide without reading the terminal, even when an answer is given;
// with no option or "ask", the answer read from standard input decides, and a refusal ends with
// status 1.
TEST(CliConvert, ExistingOutputIsAskedOnTheTerminalOrAnswered) {
    const auto dir = e2e::ScratchDir();
    WriteText(dir / "in.avi", "progress");
    const struct {
        QStringList extra;
        QByteArray input;
        int exitCode;
    } cases[] = {
        {{"--overwrite", "yes"}, {}, 0},
        {{"--overwrite", "no"}, "y\n", 1},
        {{}, "y\n", 0},
        {{"--overwrite", "ask"}, "n\n", 1},
        {{}, {}, 1}, // no answer at all keeps the file
    };
    for (const auto& c : cases) {
        // Rewritten on each pass so every case starts with an output that already exists.
        WriteText(dir / "in.mp3", "old");
        const CliResult r = RunCli(QStringList{"--profile", "MP3 - MPEG Layer-3 Audio",
                                               "--same-as-input", "--ffmpeg", kFake} +
                                       c.extra + QStringList{Q(dir / "in.avi")},
                                   c.input);
        SCOPED_TRACE(c.extra.join(' ').toStdString() + " / " + c.input.toStdString());
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        std::string head;
        std::ifstream(dir / "in.mp3") >> head;
        // The old text survives exactly when the program exits with an error.
        EXPECT_EQ(head == "old", c.exitCode != 0);
        // value(1) is an empty string for a case without options, so only the asking cases reach
        // the prompt check.
        if (c.extra.value(1) != "yes" && c.extra.value(1) != "no") {
            // The prompt must match the program's own text character for character.
            EXPECT_TRUE(r.err.contains("in.mp3 has existed,overite it? [y/N]"))
                << r.err.toStdString();
        }
    }
    fs::remove_all(dir);
}

// Two at once: each notice line ends with the input it concerns, the failed files are named in
// the order given although the first ends last, and Ctrl+C ends both children.
TEST(CliConvert, SeveralAtOnceNameTheirFilesAndCtrlCEndsThemAll) {
    const auto dir = e2e::ScratchDir();
    // a.avi fails, b.avi converts and c.avi is broken; with two jobs a.avi ends after the others.
    WriteText(dir / "a.avi", "fail 400");
    WriteText(dir / "b.avi", "progress");
    WriteText(dir / "c.avi", "broken");
    const QStringList inputs{Q(dir / "a.avi"), Q(dir / "b.avi"), Q(dir / "c.avi")};
    const CliResult r =
        RunCli(QStringList{"--profile", "MP3 - MPEG Layer-3 Audio", "--same-as-input", "--ffmpeg",
                           kFake, "--notices", "--jobs", "2"} +
               inputs);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // Failed files are listed in the order given, not in the order they ended.
    EXPECT_EQ(lines.takeLast(), "a.avi, c.avi, file conversion failed.");
    QStringList done;
    for (const QString& line : lines) {
        // Each notice ends with the whole input path, so notices of two jobs running together can
        // be told apart.
        EXPECT_TRUE(line.endsWith(' ' + inputs[0]) || line.endsWith(' ' + inputs[1]) ||
                    line.endsWith(' ' + inputs[2]))
            << line.toStdString();
        if (line.startsWith("done "))
            done << line;
    }
    EXPECT_EQ(done.size(), 3);
    // a.avi's "done" comes last, as it ends last, though the summary above names it first.
    EXPECT_EQ(done.last(), "done 0 none " + inputs[0]) << r.out.toStdString();
    EXPECT_TRUE(fs::exists(dir / "b.mp3"));

    // Both first inputs now hang, so with two jobs two children run at the same time; "--overwrite
    // yes" avoids a question about the b.mp3 made above.
    WriteText(dir / "a.avi", "hang");
    WriteText(dir / "b.avi", "hang");
    QProcess cli;
    cli.start(kCli, QStringList{"--profile", "MP3 - MPEG Layer-3 Audio", "--same-as-input",
                                "--overwrite", "yes", "--ffmpeg", kFake, "--jobs", "2"} +
                        inputs);
    ASSERT_TRUE(cli.waitForStarted());
    pid_t children[2] = {0, 0};
    // Up to 6000 rounds of a 10 ms wait, about 60 s in all, until both pid files hold a number.
    for (int i = 0; i < 6000 && (children[0] == 0 || children[1] == 0); ++i) {
        cli.waitForReadyRead(10);
        std::ifstream(dir / "a.mp3.pid") >> children[0];
        std::ifstream(dir / "b.mp3.pid") >> children[1];
    }
    ASSERT_GT(children[0], 0);
    ASSERT_GT(children[1], 0);
    kill(static_cast<pid_t>(cli.processId()), SIGINT);
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 130);
    // Both children must be gone after one SIGINT to kestrine-cli.
    for (const pid_t child : children) {
        EXPECT_NE(kill(child, 0), 0);
        EXPECT_EQ(errno, ESRCH);
    }
    fs::remove_all(dir);
}

// Each mistake ends with status 2, its message on standard error and nothing on standard output;
// no conversion is started, so no in.mp3 appears.
TEST(CliConvert, SetUpMistakesExitTwoWithAClearMessage) {
    const auto dir = e2e::ScratchDir();
    WriteText(dir / "in.avi", "progress");
    const QString in = Q(dir / "in.avi");
    const QString mp3 = "MP3 - MPEG Layer-3 Audio";
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--profile", "No Such Profile", "--same-as-input", in},
         "unknown profile \"No Such Profile\""},
        {{"--profile", mp3, "--output-dir", Q(dir / "missing"), in},
         "the output directory does not exist."},
        {{"--profile", mp3, "--same-as-input", "--ffmpeg", Q(dir / "no-ffmpeg"), in},
         "no FFmpeg program there"},
        {{"--profile", mp3, "--same-as-input", "--output-dir", Q(dir), in},
         "either --output-dir DIR or --same-as-input"},
        {{"--profile", mp3, in}, "either --output-dir DIR or --same-as-input"},
        {{"--profile", mp3, "--same-as-input"}, "no files to convert"},
        {{"--profile", mp3, "--same-as-input", "--overwrite", "maybe", in},
         "--overwrite takes ask, yes or no"},
        {{"--profile", mp3, "--same-as-input", "--when-done", "sleep", in},
         "--when-done takes nothing, suspend or poweroff"},
        {{"--profile", mp3, "--same-as-input", "--when-done-delay", "-5", in},
         "--when-done-delay takes whole seconds from 0 to 3600"},
        {{"--same-as-input", in}, "--profile is missing"},
        {{"--profile", mp3, "--same-as-input", "--frobnicate", in}, "unknown option --frobnicate"},
        {{"--profile"}, "--profile needs a value"},
        {{"--profile", mp3, "--same-as-input", "--jobs", "0", in},
         "--jobs takes a number of 1 or more, or auto, not \"0\""},
        {{"--profile", mp3, "--same-as-input", "--jobs=two", in},
         "--jobs takes a number of 1 or more, or auto"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args);
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_FALSE(fs::exists(dir / "in.mp3"));
    fs::remove_all(dir);
}

namespace {

// The words a POSIX shell makes of a command line.
std::vector<std::string> ShellWords(const std::string& line) {
    // The line is handed to the shell unquoted so that its quoting is what gets undone; printf
    // ends each word with a NUL, so words holding spaces or newlines come back whole.
    const e2e::Ran ran = e2e::Capture({"/bin/sh", "-c", "printf '%s\\0' " + line});
    EXPECT_EQ(ran.status, 0) << ran.err;
    std::vector<std::string> words;
    std::size_t start = 0;
    // Every word ends with a NUL, so the loop stops at the last one with nothing left over.
    for (std::size_t end; (end = ran.out.find('\0', start)) != std::string::npos; start = end + 1)
        words.push_back(ran.out.substr(start, end - start));
    return words;
}

// The argument list the fake FFmpeg was started with, as it wrote it into its output file.
std::vector<std::string> RecordedArguments(const fs::path& file) {
    // The fake writes its arguments separated by NULs; binary mode keeps bytes such as "\xff" and
    // "\n" as they are.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> args;
    for (std::string arg; std::getline(in, arg, '\0');)
        args.push_back(arg);
    return args;
}

} // namespace

TEST(CliPrintCommand, EachLineGivesTheShellTheArgumentsTheEngineLaunches) {
    const auto dir = e2e::ScratchDir();
    // The program sits in a folder whose name needs quoting as well.
    fs::create_directories(dir / "my 'ff' dir");
    const fs::path fake = dir / "my 'ff' dir" / "ffmpeg";
    // The symlink puts the fake under a name with a space and quotes, so the program path in the
    // printed line needs quoting too.
    fs::create_symlink(FAKE_FFMPEG, fake);
    // Relative names, given from their folder, so that a leading "-" reaches the command.
    const std::vector<std::string> names{
        "a b.avi",           "it's \"q\".avi",        "-lead.avi",    "x:y.avi",
        "\xff\xfe \xe9.avi", "$HOME `id` \\ * ?.avi", "~tilde.avi",   "=eq.avi",
        "a;b&c|d<e>f.avi",   "tab\there.avi",         "new\nline.avi"};
    for (const std::string& name : names)
        WriteText(dir / name, "progress");
    const std::vector<std::string> options{
        KESTRINE_CLI,      "--profile", "MP3 - MPEG Layer-3 Audio",
        "--same-as-input", "--ffmpeg",  fake.string()};
    const auto withFiles = [&](std::vector<std::string> args,
                               const std::vector<std::string>& files) {
        // "--" ends the options, so "-lead.avi" is taken as a file.
        args.push_back("--");
        args.insert(args.end(), files.begin(), files.end());
        return args;
    };
    std::vector<std::string> printOptions = options;
    // "--print-command" goes right after the program path, before the other options.
    printOptions.insert(printOptions.begin() + 1, "--print-command");

    std::string allLines;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The output drops everything from the last dot, so "x:y.avi" gives "x:y.mp3".
        const fs::path output = dir / (name.substr(0, name.rfind('.')) + ".mp3");
        const e2e::Ran printed = e2e::Capture(withFiles(printOptions, {name}), dir.string());
        ASSERT_EQ(printed.status, 0) << printed.err;
        EXPECT_EQ(printed.err, "");
        ASSERT_FALSE(printed.out.empty());
        EXPECT_EQ(printed.out.back(), '\n');
        const std::string line = printed.out.substr(0, printed.out.size() - 1);
        // A name with a newline makes a line of two; it is left out of the single-line check and
        // of the several-files run below.
        if (name.find('\n') == std::string::npos) {
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
            allLines += printed.out;
        }
        EXPECT_FALSE(fs::exists(output)) << "printing the command ran it";

        // The same file converted: the fake FFmpeg records the arguments it was started with.
        const e2e::Ran converted = e2e::Capture(withFiles(options, {name}), dir.string());
        ASSERT_EQ(converted.status, 0) << converted.err;
        // It wrote a partial file of ours ("-y": we made it) that then took the output's name;
        // the printed line names the output itself, as a user would run it.
        std::vector<std::string> launched = RecordedArguments(output);
        // The launched list holds the program, "-y" and at least the input and output around the
        // profile's arguments.
        ASSERT_GT(launched.size(), 4u);
        EXPECT_EQ(launched[0], fake.string());
        EXPECT_EQ(launched[1], "-y");
        // "-y" is removed because the printed line does not carry it; after that both lists must
        // match word for word.
        launched.erase(launched.begin() + 1);
        const std::vector<std::string> printedWords = ShellWords(line);
        ASSERT_EQ(printedWords.size(), launched.size()) << line;
        // ".NAME.kestrine-XXXXXX.EXT" beside NAME
        const auto nameOf = [](const std::string& arg) {
            std::string fileName = fs::path(arg).filename().string();
            return fileName.rfind("file:", 0) == 0 ? fileName.substr(5) : fileName;
        };
        const std::string partial = nameOf(launched.back());
        const std::string printedName = nameOf(printedWords.back());
        // The fake wrote into a partial file named after the real output, such as ".a
        // b.mp3.kestrine-XXXXXX.mp3" for "a b.mp3".
        EXPECT_EQ(partial.rfind("." + printedName + ".kestrine-", 0), 0u) << partial;
        // With the partial name replaced by the printed output, every other argument must be
        // equal.
        launched.back() = printedWords.back();
        EXPECT_EQ(printedWords, launched) << line;
    }

    // Several files: one line each, in the order given.
    std::vector<std::string> oneLineNames = names;
    std::erase_if(oneLineNames, [](const std::string& n) { return n.find('\n') != n.npos; });
    // One run over all one-line names must print exactly the lines printed one file at a time, in
    // the same order.
    const e2e::Ran all = e2e::Capture(withFiles(printOptions, oneLineNames), dir.string());
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, allLines);
    fs::remove_all(dir);
}

// What the rules make of some profiles with the FFmpeg of today (libfaac gone, "kb" refused,
// -trellis taking a value, the crop options gone): the line shows the adapted arguments.
TEST(CliPrintCommand, ProfilesGetTheLineAdaptedToTheInstalledFFmpeg) {
    const auto dir = e2e::ScratchDir();
    // The printed line begins with the FFmpeg found on PATH, so its path is taken the way the
    // shell finds it, without the trailing newline.
    const std::string ffmpeg = e2e::Trimmed(e2e::Capture({"sh", "-c", "command -v ffmpeg"}).out);
    ASSERT_FALSE(ffmpeg.empty()) << "no ffmpeg on PATH";
    const fs::path input = dir / "in.avi";
    // Printing the command does not read the input, so a file that is not media still gets its
    // line.
    WriteText(input, "not even a video: nothing reads it");
    fs::create_directories(dir / "out");
    // An existing output is not asked about, and the line has no "-y".
    WriteText(dir / "out" / "in.m4a", "old");
    const struct {
        const char* profile;
        const char* ext;
        const char* params;
    } cases[] = {
        {"M4A - MPEG4 Audio", ".m4a", "-vn -acodec aac -ab 112k -ac 2 -ar 48000"},
        {"ffmpeg -i %1 -vn -acodec libfaac -ab 128kb %1.m4a", ".m4a", "-vn -acodec aac -ab 128k"},
        {"NTSC DVD Fullscreen", ".mpg",
         "-f dvd -vcodec mpeg2video -r 29.97 -s 352x480 -aspect 4:3 -b 4000k -mbd rd -trellis 1 "
         "-mpv_flags +mv0 -cmp 2 -subcmp 2 -acodec mp2 -ab 192k -ar 48000 -ac 2"},
        {"AVI - XviD Widescreen Anamorphic (30 fps, 640x272, 1.5MBit; MP3)", ".avi",
         "-f avi -r 29.97 -vf 'crop=iw:ih-(58+62)*min(1\\,ih/480):0:58*min(1\\,ih/480)' "
         "-vcodec libxvid -vtag XVID -s 640x272 "
         "-aspect 2.35 -maxrate 1800k -b 1500k -qmin 3 -qmax 5 -bufsize 4096 -mbd 2 -bf 2 "
         "-flags +mv4+aic -trellis 1 -cmp 2 -subcmp 2 -g 300 -acodec libmp3lame -ar 48000 "
         "-ab 128k -ac 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        const e2e::Ran r = e2e::Capture({KESTRINE_CLI, "--print-command", "--profile", c.profile,
                                         "--output-dir", (dir / "out").string(), input.string()});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        // The line is the FFmpeg path, "-loglevel level+info -i", the input, the adapted arguments
        // and the output in the output folder.
        EXPECT_EQ(r.out, ffmpeg + " -loglevel level+info -i " + input.string() + " " + c.params +
                             " " + (dir / "out" / "in").string() + c.ext + "\n");
    }
    std::string kept;
    std::ifstream(dir / "out" / "in.m4a") >> kept;
    EXPECT_EQ(kept, "old");
    // Printing leaves no partial or other file beside the existing output.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator()), 1);

    // A file whose output would be itself gets no line, and the others still do.
    WriteText(dir / "song.m4a", "audio");
    const e2e::Ran r =
        e2e::Capture({KESTRINE_CLI, "--print-command", "--profile", "M4A - MPEG4 Audio",
                      "--same-as-input", (dir / "song.m4a").string(), input.string()});
    // Status 1 because one file was refused, although in.avi's line is still printed.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("song.m4a: The output would be the input file itself"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, ffmpeg + " -loglevel level+info -i " + input.string() +
                         " -vn -acodec aac -ab 112k -ac 2 -ar 48000 " + (dir / "in.m4a").string() +
                         "\n");

    // Arguments the adaptation refuses: no line, and the reason.
    const e2e::Ran refused = e2e::Capture({KESTRINE_CLI, "--print-command", "--profile",
                                           "ffmpeg -i %1 -acodec libnosuch %1.mp3", "--output-dir",
                                           (dir / "out").string(), input.string()});
    // A refused adaptation gives status 1, no line on standard output and its reason on standard
    // error.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("in.avi: This FFmpeg has no \"libnosuch\" encoder"),
              std::string::npos)
        << refused.err;
    fs::remove_all(dir);
}
