/*
 * Keeps probed FFmpeg capabilities in one text file per executable and hands them back only while
 * they still hold. WriteCapabilityCache asks LoadedLibraries for the shared libraries, puts the
 * executable first and builds the text with CapabilityCacheText. It then makes the folder and
 * replaces the file whole. ReadCapabilityCache reads a bounded amount and passes it to
 * ReadCapabilityCacheText. That function checks the header, the loader variables in order and each
 * file's current identity, then fills the capabilities until the "end" line. Writer and reader
 * share the file name made by CacheFileOf and the tab-separated line format whose first field is
 * the line's kind; any mismatch gives nothing.
 */
#include "engine/CapabilityCache.h"

#include "engine/CapabilityProbe.h"
#include "engine/LoaderTrace.h"
#include "platform/AppDirs.h"
#include "platform/AtomicFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <sys/stat.h>

namespace kestrine {

namespace {

// The cache file's first line; another one (an older format) is not read.
constexpr std::string_view kCacheHeader = "Kestrine FFmpeg capabilities 2";
// A cache file above this many bytes (8 << 20) is not used; ReadCapabilityCache stops reading once
// its text passes it.
constexpr std::size_t kCacheFileLimit = 8u << 20;
// What the dynamic loader reads to find the libraries: another value, other libraries.
constexpr const char* kLoaderVariables[] = {"LD_LIBRARY_PATH", "LD_PRELOAD"};

// "device inode size mtime ctime" of a file, the times in nanoseconds; "" when it cannot be
// told.
std::string FileIdentity(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    // Seconds and nanoseconds become one count, e.g. tv_sec 2 and tv_nsec 5 give 2000000005, so a
    // change within the same second still alters the identity.
    auto ns = [](const timespec& t) {
        return std::to_string(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    };
    return std::to_string(info.st_dev) + ' ' + std::to_string(info.st_ino) + ' ' +
           std::to_string(info.st_size) + ' ' + ns(info.st_mtim) + ' ' + ns(info.st_ctim);
}

// A name fits a line of the cache file: not empty, no tab, no line break.
bool Writable(std::string_view name) {
    // A tab would split the name into two fields and a line break would end its line early, so the
    // name would not read back as written.
    return !name.empty() && name.find_first_of("\t\r\n") == std::string_view::npos;
}

// Empty fields are kept: "a\t\tb" gives "a", "", "b", and an empty line gives one empty field, so
// f[0] always exists for the reader.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

// Two executables whose paths hash alike share one file; the reader's check that the first "file"
// line names this executable keeps the other's data out.
std::string CacheFileOf(const std::string& executable) {
    const std::string folder = CapabilityCacheFolder();
    if (folder.empty())
        return {};
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a of the path
    for (unsigned char c : executable)
        hash = (hash ^ c) * 1099511628211ull;
    // "ffmpeg-" (7), 16 hex digits and ".cache" (6) plus the terminator need 30 bytes.
    char name[40];
    std::snprintf(name, sizeof name, "ffmpeg-%016llx.cache", static_cast<unsigned long long>(hash));
    return folder + name;
}

} // namespace

std::string CapabilityCacheFolder() {
    const std::string home = platform::CacheHomeDir();
    // An empty cache home gives "" rather than a relative folder, and callers then neither read
    // nor write.
    return home.empty() ? std::string() : home + "Tallowmere/Kestrine/";
}

std::string CapabilityCacheText(const FFmpegCapabilities& caps,
                                const std::vector<std::string>& files) {
    // The optionals dereferenced below are read only after this AllKnown check.
    if (!caps.AllKnown() || files.empty())
        return {};
    std::string text(kCacheHeader);
    text += '\n';
    // Each variable is written even when unset, as an empty value, and in kLoaderVariables order,
    // which the reader requires.
    for (const char* variable : kLoaderVariables) {
        const char* value = std::getenv(variable);
        // A set value that Writable refuses, including an empty one, makes the whole text "", so
        // nothing is cached.
        if (value != nullptr && !Writable(value))
            return {};
        text += std::string("env\t") + variable + '\t' + (value != nullptr ? value : "") + '\n';
    }
    for (const std::string& file : files) {
        const std::string identity = FileIdentity(file);
        if (!Writable(file) || identity.empty())
            return {};
        text += "file\t" + file + '\t' + identity + '\n';
    }
    text += std::string("unit\t") + (*caps.acceptsUnitWithB ? "1" : "0") + '\n';
    text += std::string("tag\t") + (*caps.acceptsAviTagInMp4 ? "1" : "0") + '\n';
    text += std::string("level\t") + (*caps.acceptsLevelFlag ? "1" : "0") + '\n';
    for (const auto& [name, info] : *caps.encoders) {
        if (!Writable(name) || !Writable(info.codec))
            return {};
        text += "encoder\t" + name + '\t' + info.kind + '\t' + info.codec + '\t' +
                (info.experimental ? "1" : "0") + '\n';
    }
    for (const auto& [name, info] : *caps.options) {
        if (!Writable(name))
            return {};
        // An option line has the name, its takes-value flag and then one field per constant, so it
        // always has three or more fields.
        text += "option\t" + name + '\t' + (info.takesValue ? "1" : "0");
        for (const std::string& constant : info.constants) {
            if (!Writable(constant))
                return {};
            text += '\t' + constant;
        }
        text += '\n';
    }
    for (const std::string& name : caps.optionClasses) {
        if (!Writable(name))
            return {};
        text += "class\t" + name + '\n';
    }
    // The reader takes a text without this line as cut short.
    text += "end\n";
    return text;
}

std::optional<FFmpegCapabilities> ReadCapabilityCacheText(std::string_view text,
                                                          const std::string& executable) {
    FFmpegCapabilities caps;
    caps.encoders.emplace();
    caps.options.emplace();
    // first stays true until a "file" line is seen; a text without one is refused at the end.
    bool header = false, ended = false, valid = true, first = true;
    std::size_t variables = 0;
    // Lines as written: fields may end in blanks or be empty.
    while (valid && !text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        // Written text always ends in "end\n", so a last line without a break means the file was
        // cut.
        if (lineEnd == std::string_view::npos) {
            valid = false; // cut short
            break;
        }
        const std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(lineEnd + 1);
        // Any line after "end" makes the file invalid.
        if (ended) {
            valid = false;
            break;
        }
        if (!header) {
            // A different first line sets valid to false, which ends the loop.
            header = valid = line == kCacheHeader;
            continue;
        }
        const std::vector<std::string_view> f = SplitTabs(line);
        const std::string_view kind = f[0];
        // The env lines must come in kLoaderVariables order with today's values; a changed
        // LD_PRELOAD, or the two lines swapped, rejects the file.
        if (kind == "env" && f.size() == 3 && variables < std::size(kLoaderVariables) &&
            f[1] == kLoaderVariables[variables]) {
            const char* value = std::getenv(kLoaderVariables[variables++]);
            valid = f[2] == (value != nullptr ? value : "");
        } else if (kind == "file" && f.size() == 3) {
            // The executable first; every file as it was.
            valid = (!first || f[1] == executable) && FileIdentity(std::string(f[1])) == f[2];
            first = false;
        } else if ((kind == "unit" || kind == "tag" || kind == "level") && f.size() == 2 &&
                   (f[1] == "0" || f[1] == "1")) {
            (kind == "unit"  ? caps.acceptsUnitWithB
             : kind == "tag" ? caps.acceptsAviTagInMp4
                             : caps.acceptsLevelFlag) = f[1] == "1";
        } else if (kind == "encoder" && f.size() == 5 && f[2].size() == 1) {
            EncoderInfo& info = (*caps.encoders)[std::string(f[1])];
            info.kind = f[2][0];
            info.codec = std::string(f[3]);
            info.experimental = f[4] == "1";
        } else if (kind == "option" && f.size() >= 3) {
            OptionInfo& info = (*caps.options)[std::string(f[1])];
            info.takesValue = f[2] == "1";
            for (std::size_t i = 3; i < f.size(); ++i)
                info.constants.emplace(f[i]);
        } else if (kind == "class" && f.size() == 2) {
            caps.optionClasses.emplace(f[1]);
        } else if (kind == "end" && f.size() == 1) {
            ended = true;
        } else {
            // An unknown kind or a wrong field count rejects the whole file, not just the line.
            valid = false;
        }
    }
    // Option classes may be empty, but a usable file needs both loader variables, at least one
    // encoder and one option, and all three flags.
    if (!valid || !ended || first || variables != std::size(kLoaderVariables) ||
        caps.encoders->empty() || caps.options->empty() || !caps.acceptsUnitWithB ||
        !caps.acceptsAviTagInMp4 || !caps.acceptsLevelFlag)
        return std::nullopt;
    return caps;
}

std::optional<FFmpegCapabilities> ReadCapabilityCache(const std::string& executable) {
    const std::string file = CacheFileOf(executable);
    if (file.empty())
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    // Read in pieces: a room of the whole limit would be zero-filled on every start, which
    // costs more than reading the file.
    std::string text;
    char piece[64 * 1024];
    // At most the limit plus one 64 KiB piece is held before the size check refuses the file.
    while (text.size() <= kCacheFileLimit && in.read(piece, sizeof piece).gcount() > 0)
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    // A missing or unreadable file reads as empty text and gives nothing.
    if (text.empty() || text.size() > kCacheFileLimit)
        return std::nullopt;
    return ReadCapabilityCacheText(text, executable);
}

// Replaced whole (see ReplaceFileAtomically): a reader sees the old file or the new, never a
// part. A folder that cannot be made or written, or a full disk, leaves no file and costs only
// the probes of a later run.
void WriteCapabilityCache(const std::string& executable, const FFmpegCapabilities& caps) {
    if (!caps.AllKnown())
        return;
    const std::string file = CacheFileOf(executable);
    if (file.empty())
        return;
    std::optional<std::vector<std::string>> files = LoadedLibraries(executable, kProbeTimeout);
    // Without the list of libraries no identities can be checked later, so nothing is written.
    if (!files)
        return;
    // The executable goes first, as the reader expects of the first "file" line.
    files->insert(files->begin(), executable);
    const std::string text = CapabilityCacheText(caps, *files);
    if (text.empty())
        return;
    std::error_code error;
    // This overload reports failure through error instead of throwing; a folder that cannot be
    // made leaves no file.
    std::filesystem::create_directories(CapabilityCacheFolder(), error);
    if (!error)
        (void)platform::ReplaceFileAtomically(file, text);
}

} // namespace kestrine
