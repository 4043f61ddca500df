/*
 * Tests for the layer that learns what a given ffmpeg executable can do: parsing its encoder list
 * and option help, probing it by running it, caching results in memory and on disk, finding bare
 * names on PATH, adapting parameter tokens, and reading the dynamic loader's trace. Most tests
 * drive a FakeFFmpeg shell script that answers from recorded text files and appends a line to a
 * counter file on every run, so line counts show how many probes happened. Capability fields are
 * optionals, where unset means unknown. Cache tests redirect XDG_CACHE_HOME through ScopedEnv and
 * call ForgetCapabilities between simulated program runs.
 */
#include "engine/FFmpegCapabilities.h"

#include "engine/CapabilityCache.h"
#include "engine/CapabilityProbe.h"
#include "engine/FFmpegHelp.h"
#include "engine/LoaderTrace.h"
#include "engine/ParamsAdapter.h"
#include "tests/support/TestFiles.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace kestrine;
using namespace std::chrono_literals;

namespace {

std::string FixturePath(const std::string& name) {
    // FIXTURE_DIR is supplied at build time, so FixturePath("a.txt") gives FIXTURE_DIR followed by
    // "/a.txt".
    return std::string(FIXTURE_DIR) + "/" + name;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fake ffmpeg: a shell script written into a temporary folder.
class FakeFFmpeg {
public:
    // Tests that need the counter path construct with an empty body and call Write again, because
    // counter() needs the object to exist first.
    explicit FakeFFmpeg(const std::string& body) { Write(body); }

    // Truncates and rewrites the whole script, so appending to a body changes the file's size,
    // which the cache tests use to stand for a new build. Owner-only read, write and execute
    // permissions are set after every write so the script can be run.
    void Write(const std::string& body) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << "#!/bin/sh\n" << body;
        out.close();
        QFile::setPermissions(QString::fromStdString(path_),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const std::string& path() const { return path_; }
    // Sits beside the script in the same temporary folder; RecordedAnswers makes each run append
    // one line to it.
    std::string counter() const { return dir_.filePath("runs").toStdString(); }

private:
    // Must stay declared before path_, because members are built in declaration order and path_ is
    // derived from this folder.
    QTemporaryDir dir_;
    std::string path_ = dir_.filePath("ffmpeg").toStdString();
};

// Answers as Debian 12's FFmpeg does, from its recorded lists, and counts its runs.
std::string RecordedAnswers(const std::string& counter) {
    // The script matches all arguments joined as "$*". "-h full" and "-encoders" print the
    // recorded lists, arguments containing "1kb" or "XVID" fail with a message naming that token,
    // and anything else matches no case and exits 0. A full probe therefore runs it five times:
    // two lists plus three test encodes.
    return "echo run >> '" + counter + "'\n" +
           "case \"$*\" in\n"
           "  '-h full') cat '" +
           FixturePath("ffmpeg-5.1-help.txt") + "' ;;\n" + "  -encoders) cat '" +
           FixturePath("ffmpeg-5.1-encoders.txt") + "' ;;\n" +
           "  *1kb*) echo \"[Eval @ 0x1] Invalid chars 'b' at the end of expression '1kb'\" >&2; "
           "exit 1 ;;\n"
           "  *XVID*) echo \"[mp4 @ 0x1] Tag XVID incompatible with output codec id '12'\" >&2; "
           "exit 1 ;;\n"
           "esac\n";
}

int CountLines(const std::string& path) {
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

// Checks that every optional field is unset, meaning nothing was concluded.
void ExpectAllUnknown(const FFmpegCapabilities& caps) {
    EXPECT_FALSE(caps.encoders);
    EXPECT_FALSE(caps.options);
    EXPECT_FALSE(caps.acceptsUnitWithB);
    EXPECT_FALSE(caps.acceptsAviTagInMp4);
    EXPECT_FALSE(caps.acceptsLevelFlag);
}

} // namespace

TEST(FFmpegCapabilities, ReadsTheEncoderList) {
    FFmpegCapabilities caps;
    caps.encoders = ParseEncoderList(ReadFile(FixturePath("ffmpeg-5.1-encoders.txt")));
    ASSERT_TRUE(caps.encoders);
    // Lines of the list's legend must not be taken as encoders.
    EXPECT_EQ(caps.encoders->count("="), 0u); // the legend is no encoder

    struct Expect {
        const char* name;
        char kind;
        const char* codec;
        bool experimental;
    };
    for (const Expect& e :
         {Expect{"aac", 'A', "aac", false}, Expect{"vorbis", 'A', "vorbis", true},
          Expect{"libmp3lame", 'A', "mp3", false}, Expect{"flv", 'V', "flv1", false},
          Expect{"libaom-av1", 'V', "av1", false}, Expect{"ass", 'S', "ass", false}}) {
        const EncoderInfo* info = caps.FindEncoder(e.name);
        ASSERT_NE(info, nullptr) << e.name;
        EXPECT_EQ(info->kind, e.kind) << e.name;
        EXPECT_EQ(info->codec, e.codec) << e.name;
        EXPECT_EQ(info->experimental, e.experimental) << e.name;
    }
    // Found through the codec column, since no encoder in the list is named "mp3".
    EXPECT_TRUE(caps.HasEncoder("mp3")); // a codec name, as FFmpeg takes it
    EXPECT_TRUE(caps.KnownToLackEncoder("libfaac"));
    // With no list loaded nothing is known to be missing: unknown is not the same as lacking.
    EXPECT_FALSE(FFmpegCapabilities{}.KnownToLackEncoder("libfaac"));
    // Text that holds no list parses to an empty map.
    EXPECT_TRUE(ParseEncoderList("ffmpeg: unrecognized option '-encoders'\n").empty());
}

TEST(FFmpegCapabilities, ReadsTheOptionHelpOfANewAndAnOldBuild) {
    FFmpegCapabilities now;
    // The second argument collects the names of the option classes seen in the help.
    now.options = ParseOptionHelp(ReadFile(FixturePath("ffmpeg-5.1-help.txt")), &now.optionClasses);
    EXPECT_FALSE(now.OptionTakesValue("vn"));
    EXPECT_TRUE(now.OptionTakesValue("aspect"));  // a program option with an argument
    EXPECT_TRUE(now.OptionTakesValue("trellis")); // a typed option
    EXPECT_TRUE(now.HasConstant("flags", "mv4"));
    EXPECT_TRUE(now.KnownToLackConstant("flags", "4mv"));
    EXPECT_TRUE(now.HasConstant("mpv_flags", "mv0")); // from an encoder's class
    EXPECT_TRUE(now.HasConstant("cmp", "chroma"));    // named values of a number
    EXPECT_FALSE(now.HasConstant("cmp", "mv4"));
    EXPECT_TRUE(now.KnownToLackOption("croptop"));
    EXPECT_TRUE(now.HasOption("deblock"));
    EXPECT_TRUE(now.HasOptionClass("crop"));
    EXPECT_TRUE(now.HasOptionClass("libx264"));
    // The heading line itself is not stored as a class name.
    EXPECT_FALSE(now.HasOptionClass("AVCodecContext AVOptions:"));

    FFmpegCapabilities old;
    old.options = ParseOptionHelp(ReadFile(FixturePath("ffmpeg-2010-help.txt")));
    EXPECT_FALSE(old.OptionTakesValue("trellis")); // a switch then
    EXPECT_TRUE(old.OptionTakesValue("croptop"));
    EXPECT_TRUE(old.HasConstant("flags", "4mv"));
    EXPECT_TRUE(old.HasOption("aic"));
}

// A named value belongs to the option line directly above it. An indented line under a program
// option is not a value, and a blank line ends the group, so "stray" is attached to nothing.
TEST(FFmpegCapabilities, NamedValuesBelongOnlyToTheOptionAboveThem) {
    auto options = ParseOptionHelp("Video options:\n"
                                   "-vn                 disable video\n"
                                   "    not a value of vn\n"
                                   "\n"
                                   "x AVOptions:\n"
                                   "  -mode              <int>        E..V.......\n"
                                   "     fast            0            E..V.......\n"
                                   "\n"
                                   "     stray           1            E..V.......\n");
    EXPECT_TRUE(options["vn"].constants.empty());
    EXPECT_EQ(options["mode"].constants, std::set<std::string>{"fast"});
}

TEST(FFmpegCapabilities, ProbesLearnEachPartFromTheProgram) {
    FakeFFmpeg fake("");
    fake.Write(RecordedAnswers(fake.counter()));
    // The fake refuses "1kb" and "XVID" by naming them, so those probes conclude false, while the
    // level flag is never refused and concludes true.
    FFmpegCapabilities caps = ProbeFFmpegCapabilities(fake.path(), kProbeTimeout);
    ASSERT_TRUE(caps.encoders);
    ASSERT_TRUE(caps.options);
    EXPECT_TRUE(caps.HasEncoder("libx264"));
    EXPECT_TRUE(caps.HasConstant("flags", "aic"));
    EXPECT_TRUE(caps.HasOptionClass("crop"));
    EXPECT_EQ(caps.acceptsUnitWithB, false);   // failed naming "1kb"
    EXPECT_EQ(caps.acceptsAviTagInMp4, false); // failed naming "XVID"
    EXPECT_EQ(caps.acceptsLevelFlag, true);
    EXPECT_EQ(CountLines(fake.counter()), 5);

    // A build that runs both test encodes takes both forms; lists it cannot read stay unknown.
    FakeFFmpeg taking("exit 0\n");
    // Empty output parses to no list, and the probe leaves such lists unknown instead of marking
    // them as known and empty.
    caps = ProbeFFmpegCapabilities(taking.path(), kProbeTimeout);
    EXPECT_FALSE(caps.encoders);
    EXPECT_FALSE(caps.options);
    EXPECT_EQ(caps.acceptsUnitWithB, true);
    EXPECT_EQ(caps.acceptsAviTagInMp4, true);
    EXPECT_EQ(caps.acceptsLevelFlag, true);

    // A build of 2016 refuses the level flag by naming it.
    FakeFFmpeg old("case \"$*\" in *level+error*) echo 'Invalid loglevel \"level+error\". "
                   "Possible levels are numbers or:' >&2; exit 1 ;; esac\n");
    EXPECT_EQ(ProbeFFmpegCapabilities(old.path(), kProbeTimeout).acceptsLevelFlag, false);
}

TEST(FFmpegCapabilities, AFailingOrHangingProgramLeavesEverythingUnknown) {
    // Fails for another reason than the one probed: nothing is concluded.
    FakeFFmpeg failing("echo \"Unknown input format: 'lavfi'\" >&2\nexit 1\n");
    // A failure whose message does not name the probed token concludes nothing.
    ExpectAllUnknown(ProbeFFmpegCapabilities(failing.path(), kProbeTimeout));

    // The script kills itself with a signal, so no exit status is available.
    FakeFFmpeg crashing("kill -SEGV $$\n");
    ExpectAllUnknown(ProbeFFmpegCapabilities(crashing.path(), kProbeTimeout));

    // Never ends: the probes are killed at the time limit.
    FakeFFmpeg hanging("exec sleep 60\n");
    ExpectAllUnknown(ProbeFFmpegCapabilities(hanging.path(), 300ms));

    ExpectAllUnknown(ProbeFFmpegCapabilities("/nonexistent/ffmpeg", kProbeTimeout));
    // CapabilitiesOf still returns an object for a missing file, with every field unknown.
    ExpectAllUnknown(*CapabilitiesOf("/nonexistent/ffmpeg"));
}

TEST(FFmpegCapabilities, ProbesOncePerFileFromManyThreads) {
    FakeFFmpeg fake("");
    fake.Write(RecordedAnswers(fake.counter()));

    // Four threads ask for the same file at once, and each writes only its own element.
    std::vector<std::shared_ptr<const FFmpegCapabilities>> seen(4);
    std::vector<std::thread> threads;
    for (auto& result : seen)
        threads.emplace_back([&] { result = CapabilitiesOf(fake.path()); });
    for (auto& t : threads)
        t.join();
    for (const auto& result : seen)
        EXPECT_EQ(result, seen[0]);
    EXPECT_TRUE(seen[0]->encoders);
    // Five lines means exactly one full probe ran in spite of the four callers.
    EXPECT_EQ(CountLines(fake.counter()), 5); // one run of each probe

    // Another file at the same path (its size changes) is probed afresh.
    fake.Write(RecordedAnswers(fake.counter()) + "# another build\n");
    auto again = CapabilitiesOf(fake.path());
    EXPECT_NE(again, seen[0]);
    EXPECT_EQ(CountLines(fake.counter()), 10);
}

TEST(FFmpegCapabilities, ABareNameIsFoundOnPath) {
    // A bare name is searched on PATH and comes back as an absolute path.
    std::string found = ResolveFFmpegExecutable("sh");
    EXPECT_FALSE(found.empty());
    EXPECT_EQ(found.front(), '/');
    // A name containing a slash is returned unchanged without searching.
    EXPECT_EQ(ResolveFFmpegExecutable("./relative/ffmpeg"), "./relative/ffmpeg");
    // An empty string means the name was not found.
    EXPECT_EQ(ResolveFFmpegExecutable("no-such-program-here"), "");
}

TEST(FFmpegCapabilities, AdaptingAsksTheProgramItIsGivenAndTheOutputAtHand) {
    FakeFFmpeg fake("");
    fake.Write(RecordedAnswers(fake.counter()));
    std::vector<std::string> tokens{"-vcodec", "libxvid", "-vtag", "XVID",
                                    "-acodec", "libfaac", "-ab",   "128kb"};
    // For MP4 the fake refuses the XVID tag, so "-vtag XVID" is dropped. libfaac is absent from
    // the encoder list and becomes aac, and "128kb" loses its b because units with b are refused.
    EXPECT_EQ(AdaptParamsFor(tokens, fake.path(), "/out/a.mp4"),
              (std::vector<std::string>{"-vcodec", "libxvid", "-acodec", "aac", "-ab", "128k"}));
    // AVI keeps the tag.
    EXPECT_EQ(AdaptParamsFor(tokens, fake.path(), "/out/a.avi"),
              (std::vector<std::string>{"-vcodec", "libxvid", "-vtag", "XVID", "-acodec", "aac",
                                        "-ab", "128k"}));
    // An executable that answers nothing gets the tokens as they are.
    FakeFFmpeg silent("exit 1\n");
    // With every capability unknown, no token is changed.
    EXPECT_EQ(AdaptParamsFor(tokens, silent.path(), "/out/a.mp4"), tokens);
}

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Saves any previous value so the destructor can restore it. name_ keeps only the pointer, so
    // the name must outlive the object; string literals are used.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // Copying is disabled so the environment is restored exactly once.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Builds a fully known set from the recordings without running anything, with the three probe
// results set by hand.
FFmpegCapabilities RecordedCapabilities() {
    FFmpegCapabilities caps;
    caps.encoders = ParseEncoderList(ReadFile(FixturePath("ffmpeg-5.1-encoders.txt")));
    caps.options =
        ParseOptionHelp(ReadFile(FixturePath("ffmpeg-5.1-help.txt")), &caps.optionClasses);
    caps.acceptsUnitWithB = false;
    caps.acceptsAviTagInMp4 = true;
    caps.acceptsLevelFlag = true;
    return caps;
}

// Asserts that both lists are known, then compares entry by entry, because encoder entries are
// looked up by name rather than compared whole.
void ExpectSame(const FFmpegCapabilities& a, const FFmpegCapabilities& b) {
    ASSERT_TRUE(a.encoders && b.encoders && a.options && b.options);
    ASSERT_EQ(a.encoders->size(), b.encoders->size());
    for (const auto& [name, info] : *a.encoders) {
        const EncoderInfo* other = b.FindEncoder(name);
        ASSERT_NE(other, nullptr) << name;
        EXPECT_EQ(info.kind, other->kind) << name;
        EXPECT_EQ(info.codec, other->codec) << name;
        EXPECT_EQ(info.experimental, other->experimental) << name;
    }
    ASSERT_EQ(a.options->size(), b.options->size());
    for (const auto& [name, info] : *a.options) {
        ASSERT_TRUE(b.HasOption(name)) << name;
        EXPECT_EQ(info.takesValue, b.options->at(name).takesValue) << name;
        EXPECT_EQ(info.constants, b.options->at(name).constants) << name;
    }
    EXPECT_EQ(a.optionClasses, b.optionClasses);
    EXPECT_EQ(a.acceptsUnitWithB, b.acceptsUnitWithB);
    EXPECT_EQ(a.acceptsAviTagInMp4, b.acceptsAviTagInMp4);
    EXPECT_EQ(a.acceptsLevelFlag, b.acceptsLevelFlag);
}

} // namespace

TEST(CapabilityCache, TextGivesBackWhatWasLearntWhileItsFilesAreUnchanged) {
    QTemporaryDir dir;
    const std::string exe = dir.filePath("ffmpeg").toStdString();
    const std::string lib = dir.filePath("libavcodec.so.59").toStdString();
    std::ofstream(exe) << "build 1";
    std::ofstream(lib) << "library 1";
    const FFmpegCapabilities caps = RecordedCapabilities();
    // The text records the state of each listed file: the executable and a library it loads.
    const std::string text = CapabilityCacheText(caps, {exe, lib});
    ASSERT_FALSE(text.empty());
    const auto back = ReadCapabilityCacheText(text, exe);
    ASSERT_TRUE(back);
    ExpectSame(caps, *back);

    // Whatever no longer matches gives nothing: the caller probes afresh.
    EXPECT_FALSE(ReadCapabilityCacheText(text, dir.filePath("other").toStdString()));
    // Truncated text is rejected, whether by a few characters or by half.
    EXPECT_FALSE(ReadCapabilityCacheText(text.substr(0, text.size() - 4), exe)); // cut
    EXPECT_FALSE(ReadCapabilityCacheText(text.substr(0, text.size() / 2), exe));
    // A first line other than the one written is rejected.
    EXPECT_FALSE(ReadCapabilityCacheText(
        "Kestrine FFmpeg capabilities 1" + text.substr(text.find('\n')), exe));
    // Trailing text after the end is rejected as well.
    EXPECT_FALSE(ReadCapabilityCacheText(text + "extra\n", exe));
    EXPECT_FALSE(ReadCapabilityCacheText("", exe));
    {
        // A changed LD_LIBRARY_PATH may make the loader pick other libraries, so the stored result
        // no longer applies.
        ScopedEnv other("LD_LIBRARY_PATH", "/opt/ffmpeg/lib");
        EXPECT_FALSE(ReadCapabilityCacheText(text, exe));
    }
    // The library's contents change, so it no longer matches what was recorded.
    std::ofstream(lib) << "library 2, upgraded";
    EXPECT_FALSE(ReadCapabilityCacheText(text, exe));

    // A set with a part unknown is not written.
    FFmpegCapabilities partial = caps;
    // With one probe result unknown, CapabilityCacheText writes nothing, so an incomplete set is
    // never stored.
    partial.acceptsUnitWithB.reset();
    EXPECT_EQ(CapabilityCacheText(partial, {exe}), "");
}

TEST(CapabilityCache, ALaterRunReadsWhatAnEarlierOneProbed) {
    QTemporaryDir dir;
    ScopedEnv cache("XDG_CACHE_HOME", dir.filePath("cache").toStdString());
    const std::string runs = dir.filePath("runs").toStdString();
    // Runs of the probe program are counted as lines in this file.
    ScopedEnv counter("KESTRINE_FAKE_RUNS", runs);
    // A copy of its own, whose modification time the test may change.
    const std::string exe = dir.filePath("ffmpeg").toStdString();
    // A private copy, so changing its modification time leaves the shared PROBE_FFMPEG untouched.
    ASSERT_TRUE(QFile::copy(PROBE_FFMPEG, QString::fromStdString(exe)));

    const auto first = CapabilitiesOf(exe);
    ASSERT_TRUE(first->encoders);
    EXPECT_EQ(CountLines(runs), 5);
    // The folder lies under XDG_CACHE_HOME.
    EXPECT_EQ(CapabilityCacheFolder(),
              dir.filePath("cache").toStdString() + "/Tallowmere/Kestrine/");

    // One file, replaced whole: no temporary file is left beside it.
    EXPECT_EQ(testsupport::Names(CapabilityCacheFolder()).size(), 1u);

    // Clears the in-memory results so the next call has to use the disk cache or probe again.
    ForgetCapabilities(); // as a new run of the program
    const auto second = CapabilitiesOf(exe);
    EXPECT_EQ(CountLines(runs), 5); // not probed again
    ExpectSame(*first, *second);

    // Another build at the same path is probed afresh.
    QFile file(QString::fromStdString(exe));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A new modification time makes the cached entry stale, so five more runs follow.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    file.close();
    ForgetCapabilities();
    CapabilitiesOf(exe);
    EXPECT_EQ(CountLines(runs), 10);
    // Clears this temporary executable's entry so later tests start empty.
    ForgetCapabilities();
}

// A cache folder that cannot be made (a file stands in its place) costs only the probes: each
// run learns everything afresh.
TEST(CapabilityCache, AFolderThatCannotBeMadeCostsOnlyTheProbes) {
    QTemporaryDir dir;
    const std::string blocker = dir.filePath("cache").toStdString();
    // A plain file at the cache path means the folder cannot be created.
    std::ofstream(blocker) << "a file where the folder should be";
    ScopedEnv cache("XDG_CACHE_HOME", blocker);
    const std::string runs = dir.filePath("runs").toStdString();
    ScopedEnv counter("KESTRINE_FAKE_RUNS", runs);
    const std::string exe = dir.filePath("ffmpeg").toStdString();
    ASSERT_TRUE(QFile::copy(PROBE_FFMPEG, QString::fromStdString(exe)));

    EXPECT_TRUE(CapabilitiesOf(exe)->AllKnown());
    ForgetCapabilities();
    EXPECT_TRUE(CapabilitiesOf(exe)->AllKnown());
    // Two full probes ran, because nothing could be stored between them.
    EXPECT_EQ(CountLines(runs), 10);
    ForgetCapabilities();
}

TEST(LoaderTrace, NamesTheLibrariesAnExecutableRunsWith) {
    // Lines with "=>" give the resolved path, and a bare path with an address is kept as it is.
    // linux-vdso, which has no path, is skipped, and a trailing carriage return is removed.
    const auto libraries = ParseLoaderTrace(
        "\tlinux-vdso.so.1 (0x00007ffd)\n"
        "\tlibavcodec.so.59 => /lib/x86_64-linux-gnu/libavcodec.so.59 (0x00007f01)\n"
        "\t/lib64/ld-linux-x86-64.so.2 (0x00007f02)\r\n");
    EXPECT_EQ(libraries, (std::vector<std::string>{"/lib/x86_64-linux-gnu/libavcodec.so.59",
                                                   "/lib64/ld-linux-x86-64.so.2"}));
    // A library the loader cannot find, or a trace naming none: not told.
    EXPECT_FALSE(ParseLoaderTrace("\tlibavcodec.so.59 => not found\n\t/lib64/ld.so (0x1)\n"));
    EXPECT_FALSE(ParseLoaderTrace("\tstatically linked\n"));

    // The probe fake is a dynamic ELF program that runs with the C library.
    EXPECT_EQ(ElfHasInterpreter(PROBE_FFMPEG), true);
    // Runs the loader trace under the probe time limit; the result is an optional list.
    const auto real = LoadedLibraries(PROBE_FFMPEG, kProbeTimeout);
    ASSERT_TRUE(real);
    EXPECT_TRUE(std::any_of(real->begin(), real->end(), [](const std::string& path) {
        return path.find("libc.so") != std::string::npos;
    }));
    // A script is no ELF file: its real program is not what the loader would show.
    FakeFFmpeg script("exit 0\n");
    // A shell script has no ELF interpreter, and the loader would show the libraries of /bin/sh
    // rather than the script's, so no list is returned.
    EXPECT_FALSE(ElfHasInterpreter(script.path()));
    EXPECT_FALSE(LoadedLibraries(script.path(), kProbeTimeout));
}
