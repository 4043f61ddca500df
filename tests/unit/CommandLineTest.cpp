/*
 * Checks how an FFmpeg command is put together from its pieces. The profile's parameter string is
 * split into tokens under the Windows quoting rules. The argument vector keeps the program, input
 * and output paths whole, adding "file:" where FFmpeg would misread them. An optional adapter may
 * rewrite the tokens once the program is known. The program itself is looked for first in a folder
 * of its own, then along PATH.
 */
#include "engine/CommandLine.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using kestrine::TCommandPieces;
using Args = std::vector<std::string>;

namespace {

// Fills the fields in the order of the parameters, so each table row reads as one call. When
// useDefault is true, the given path is ignored and "ffmpeg" is named instead.
TCommandPieces Pieces(bool useDefault, std::string ffmpeg, bool overwrite, std::string input,
                      std::string params, std::string output) {
    TCommandPieces p;
    p.UseDefaultFFmpeg = useDefault;
    p.FFmpegPath = std::move(ffmpeg);
    p.Overwrite = overwrite;
    p.InputFile = std::move(input);
    p.Params = std::move(params);
    p.OutputFile = std::move(output);
    return p;
}

} // namespace

TEST(SplitParams, FollowsTheWindowsRules) {
    // Blanks and tabs separate tokens, and quotes group text and vanish: a"b c"d becomes ab cd. ""
    // inside quotes is a literal quote, and single quotes mean nothing. Backslashes are literal
    // unless a quote follows them. In that case, 2n backslashes become n and the quote acts as a
    // quote, while 2n+1 become n plus a literal quote: a\\\"b becomes a\"b. An unclosed quote runs
    // to the end.
    const struct {
        const char* params;
        Args tokens;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"-vn -acodec libmp3lame -ab 128kb -ac 2 ",
         {"-vn", "-acodec", "libmp3lame", "-ab", "128kb", "-ac", "2"}},
        {"  -a\t-b  ", {"-a", "-b"}},
        {R"(-metadata "title=My Song" -vn)", {"-metadata", "title=My Song", "-vn"}},
        {R"(-x a"b c"d)", {"-x", "ab cd"}},
        {R"("")", {""}},
        {R"(-x "" -y)", {"-x", "", "-y"}},
        {R"("a""b")", {"a\"b"}},
        {R"(a\"b)", {"a\"b"}},
        {R"(a\\"b c")", {"a\\b c"}},
        {R"(a\\\"b)", {"a\\\"b"}},
        {R"(C:\dir\ file)", {"C:\\dir\\", "file"}},
        {R"("unterminated quote)", {"unterminated quote"}},
        {"-vf drawtext=text='a b'", {"-vf", "drawtext=text='a", "b'"}},
    };
    // Printing the params names the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(kestrine::SplitParams(c.params), c.tokens) << c.params;
}

TEST(BuildArgv, PathsStayWholeWhateverTheyHold) {
    // The order is program, "-y" when overwriting, "-i", input, tokens, output. A leading "-" (or
    // a lone "-") and a protocol-like start get "file:". "dir/a:b.mp3" stays as it is, because a
    // slash comes before its colon.
    const struct {
        TCommandPieces pieces;
        Args argv;
    } cases[] = {
        {Pieces(true, "/ignored", false, "/in/a.avi", "-vn -ab 128k ", "/out/a.mp3"),
         {"ffmpeg", "-i", "/in/a.avi", "-vn", "-ab", "128k", "/out/a.mp3"}},
        {Pieces(false, "/opt/my ffmpeg/ffmpeg", true, "/in/a.avi", "-vn ", "/out/a.mp3"),
         {"/opt/my ffmpeg/ffmpeg", "-y", "-i", "/in/a.avi", "-vn", "/out/a.mp3"}},
        // Blanks, quotes and non-ASCII bytes are just bytes of one argument.
        {Pieces(true, "", false, "/in/my \"best\" clip.avi", "-vn ", "/out/caf\xc3\xa9 \xff.mp3"),
         {"ffmpeg", "-i", "/in/my \"best\" clip.avi", "-vn", "/out/caf\xc3\xa9 \xff.mp3"}},
        // A leading "-" or a protocol-like start would be read as an option or a protocol.
        {Pieces(true, "", false, "-clip.avi", "", "rtmp:a.mp3"),
         {"ffmpeg", "-i", "file:-clip.avi", "file:rtmp:a.mp3"}},
        {Pieces(true, "", false, "-", "", "dir/a:b.mp3"),
         {"ffmpeg", "-i", "file:-", "dir/a:b.mp3"}},
    };
    for (const auto& c : cases) {
        // The tokens come from SplitParams on the row's own string, so empty Params put nothing
        // between input and output.
        EXPECT_EQ(kestrine::BuildArgv(c.pieces, kestrine::SplitParams(c.pieces.Params)), c.argv);
    }
}

TEST(ParamsAdapter, EmptyKeepsTokensAndAGivenOneSeesTheProgram) {
    const Args tokens = {"-ab", "128kb"};
    // An empty adapter leaves the tokens as they are.
    EXPECT_EQ(kestrine::ApplyParamsAdapter({}, tokens, "/usr/bin/ffmpeg"), tokens);
    std::string seen;
    // The adapter records the program it was shown and turns the last token, "128kb", into "128k".
    // Its result replaces the tokens.
    const kestrine::ParamsAdapter adapter = [&seen](const Args& in, const std::string& exe) {
        seen = exe;
        Args out = in;
        out.back() = "128k";
        return out;
    };
    EXPECT_EQ(kestrine::ApplyParamsAdapter(adapter, tokens, "/usr/bin/ffmpeg"),
              (Args{"-ab", "128k"}));
    EXPECT_EQ(seen, "/usr/bin/ffmpeg");
}

class FindProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder per process and test keeps runs apart. "own" stands for the program's own
        // folder, and the other three for PATH entries.
        root = fs::temp_directory_path() /
               ("kestrine-find-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        for (const char* dir : {"own", "p1", "p2", "empty"})
            fs::create_directories(root / dir);
    }
    void TearDown() override { fs::remove_all(root); }

    // Writes a stub named ffmpeg with mode 0755 or 0644, so that only the executable one should be
    // found.
    std::string Make(const char* dir, bool executable) {
        const fs::path path = root / dir / "ffmpeg";
        std::ofstream(path) << "#!/bin/sh\n";
        ::chmod(path.c_str(), executable ? 0755 : 0644);
        return path.string();
    }
    std::string Dir(const char* dir) const { return (root / dir).string(); }

    fs::path root;
};

// "own" is empty at first, "empty" holds nothing, and p1's stub cannot be run, so p2's is found.
// Once "own" holds one, it wins even with a trailing slash.
TEST_F(FindProgramTest, OwnFolderFirstThenPathInOrder) {
    const std::string p2 = Make("p2", true);
    Make("p1", false); // not executable: skipped
    const std::string path = Dir("empty") + ":" + Dir("p1") + ":" + Dir("p2");
    EXPECT_EQ(platform::FindProgram("ffmpeg", Dir("own"), path), p2);

    const std::string own = Make("own", true);
    EXPECT_EQ(platform::FindProgram("ffmpeg", Dir("own") + "/", path), own);
    EXPECT_EQ(platform::FindProgram("ffmpeg", "", path), p2);
    EXPECT_EQ(platform::FindProgram("ffmpeg", Dir("empty"), Dir("empty")), "");
    // An empty PATH means the current folder, so this expects that folder to hold no executable
    // ffmpeg.
    EXPECT_EQ(platform::FindProgram("ffmpeg", "", ""), ""); // "" is the current folder
}

TEST(ResolveFFmpeg, ChosenPathIsTakenAsItIs) {
    // With useDefault false, the chosen path is returned unchecked, even when nothing exists
    // there.
    EXPECT_EQ(kestrine::ResolveFFmpeg(false, "/no/such/ffmpeg"), "/no/such/ffmpeg");
}
