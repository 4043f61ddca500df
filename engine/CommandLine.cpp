/*
 * Builds the argument list FFmpeg is launched with. SplitParams cuts the profile's text into
 * tokens, and ApplyParamsAdapter lets a caller rewrite them. BuildArgv then places the program
 * name, "-y", "-i" and the input, the tokens and the output, passing both paths through
 * FileArgument. ResolveFFmpeg chooses which program actually runs.
 */
#include "engine/CommandLine.h"

#include "base/Paths.h"
#include "platform/Process.h"

namespace kestrine {

std::vector<std::string> SplitParams(std::string_view params) {
    std::vector<std::string> tokens;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t i = 0;
    const std::size_t n = params.size();
    while (true) {
        while (i < n && isBlank(params[i]))
            ++i;
        if (i >= n)
            break;

        std::string token;
        bool quoted = false;
        while (i < n) {
            // What the backslashes mean depends on what follows: before a quote they are halved,
            // e.g. three backslashes and a quote give one backslash and a literal quote.
            std::size_t backslashes = 0;
            while (i < n && params[i] == '\\') {
                ++backslashes;
                ++i;
            }
            if (i < n && params[i] == '"') {
                token.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    token += '"';
                    ++i;
                } else if (quoted && i + 1 < n && params[i + 1] == '"') {
                    token += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
                continue;
            }
            token.append(backslashes, '\\');
            // A blank ends the token only outside quotes; an unclosed quote runs to the end of the
            // text.
            if (i >= n || (!quoted && isBlank(params[i])))
                break;
            token += params[i++];
        }
        // A token may be empty: the text "" gives one empty argument.
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::string FileArgument(std::string_view path) {
    // FFmpeg reads "scheme:" at the start of a name as a protocol (scheme characters are
    // letters, digits, "+", "-" and ".").
    std::size_t scheme = 0;
    while (scheme < path.size()) {
        const char c = path[scheme];
        const bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!schemeChar)
            break;
        ++scheme;
    }
    // "c:x" gives "file:c:x" and "-out.mp4" gives "file:-out.mp4"; in "./a:b" the "/" stops the
    // scheme, so the path stays as it is.
    const bool protocolLike = scheme < path.size() && path[scheme] == ':';
    if ((!path.empty() && path.front() == '-') || protocolLike)
        return "file:" + std::string(path);
    return std::string(path);
}

std::vector<std::string> BuildArgv(const TCommandPieces& pieces,
                                   const std::vector<std::string>& paramTokens) {
    std::vector<std::string> argv;
    // Five fixed slots: program, "-y", "-i", input and output.
    argv.reserve(paramTokens.size() + 5);
    // The name as the job gives it, not the path ResolveFFmpeg finds; it becomes the child's first
    // argument.
    argv.push_back(pieces.UseDefaultFFmpeg ? std::string("ffmpeg") : pieces.FFmpegPath);
    if (pieces.Overwrite)
        argv.emplace_back("-y");
    argv.emplace_back("-i");
    argv.push_back(FileArgument(pieces.InputFile));
    argv.insert(argv.end(), paramTokens.begin(), paramTokens.end());
    argv.push_back(FileArgument(pieces.OutputFile));
    return argv;
}

std::vector<std::string> ApplyParamsAdapter(const ParamsAdapter& adapter,
                                            const std::vector<std::string>& paramTokens,
                                            const std::string& ffmpegExecutable) {
    if (!adapter)
        return paramTokens;
    return adapter(paramTokens, ffmpegExecutable);
}

std::string ResolveFFmpeg(bool useDefault, const std::string& ffmpegPath) {
    if (!useDefault)
        return ffmpegPath;
    // The program's own folder is searched before PATH, so an ffmpeg placed beside it wins.
    return platform::FindProgram("ffmpeg", platform::OwnExecutableFolder(),
                                 platform::ProgramSearchPath());
}

} // namespace kestrine
