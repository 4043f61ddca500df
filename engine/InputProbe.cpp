/*
 * Learns an input file's streams and length by running ffprobe for JSON, or, without one, `ffmpeg
 * -i` and reading its text report on standard error; both parsers fill the same InputInfo of
 * InputStream records. ProbeInput picks the reader through InputReaderFor and chooses the parser
 * by which program ran. InputInfoOf resolves the executable and the file's real path, keys one
 * process-wide OnceCache on executable, path, size and modification time, and probes only when
 * that key has no entry. ForgetInputInfo clears that cache. The InputStream and InputInfo methods
 * then answer questions about a result: alpha, HDR, gamut, shown size and the stream FFmpeg takes
 * by default.
 */
#include "engine/InputProbe.h"

#include "base/OnceCache.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/FFmpegCapabilities.h"
#include "platform/Process.h"
#include "platform/ProgramRun.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace kestrine {

bool InputStream::HasAlpha() const {
    // Prefix tests keep "ya" from matching formats that hold it only further in. The find tests
    // catch rgba and bgra with any suffix, such as rgba64le.
    const std::string_view format = pixelFormat;
    // yuva420p, gbrap10le, ya8, rgba, bgra, argb, abgr, rgba64le, ayuv64le, vuya, pal8...
    return format.starts_with("yuva") || format.starts_with("gbrap") || format.starts_with("ya") ||
           format.starts_with("ayuv") || format.starts_with("vuya") || format == "pal8" ||
           format.find("rgba") != std::string_view::npos ||
           format.find("bgra") != std::string_view::npos || format.starts_with("argb") ||
           format.starts_with("abgr");
}

bool InputStream::IsHdr() const {
    // Only the transfer decides: a BT.2020 stream with a bt709 or empty transfer is not HDR, and
    // IsWideGamut covers that case instead.
    return colorTransfer == "smpte2084" || colorTransfer == "arib-std-b67";
}

bool InputStream::IsWideGamut() const {
    // The prefix test on the matrix takes both bt2020nc and bt2020c, while the primaries must
    // match exactly.
    return colorPrimaries == "bt2020" || colorSpace.starts_with("bt2020");
}

namespace {

bool TurnedSideways(int rotation) {
    // C++ % keeps the sign, so the value is moved into 0..179 first. For -90: -90 % 180 = -90,
    // +180 = 90, % 180 = 90. So -90, 90 and 270 count as sideways, while 0 and 180 do not.
    return ((rotation % 180) + 180) % 180 == 90;
}

} // namespace

int InputStream::ShownWidth() const {
    // A picture turned by 90 or -90 degrees swaps its sides: a 1920x1080 stream with rotation -90
    // is shown 1080 wide.
    return TurnedSideways(rotation) ? height : width;
}

int InputStream::ShownHeight() const {
    return TurnedSideways(rotation) ? width : height;
}

bool InputInfo::HasAudio() const {
    return std::any_of(streams.begin(), streams.end(),
                       [](const InputStream& s) { return s.kind == 'A'; });
}

bool InputInfo::HasVideo() const {
    // Attached pictures are excluded, so an audio file with artwork has no video here.
    return std::any_of(streams.begin(), streams.end(),
                       [](const InputStream& s) { return s.kind == 'V' && !s.attachedPicture; });
}

bool InputInfo::HasAttachedPicture() const {
    return std::any_of(streams.begin(), streams.end(),
                       [](const InputStream& s) { return s.kind == 'V' && s.attachedPicture; });
}

const InputStream* InputInfo::DefaultStream(char kind) const {
    const InputStream* best = nullptr;
    long long bestScore = -1;
    for (const InputStream& s : streams) {
        if (s.kind != kind)
            continue;
        // Video scores 1 plus its pixel count, computed in long long so large frames cannot
        // overflow int. A cover scores 0, so any moving picture beats it. Audio scores its channel
        // count. Example: 1920x1080 scores 2073601 and 1280x720 scores 921601.
        long long score =
            kind == 'V' ? (s.attachedPicture ? 0 : 1 + 1LL * s.width * s.height) : s.channels;
        // The strict comparison keeps the first of equal scores. bestScore starts at -1, so a
        // stream scoring 0 (a cover, or audio with unknown channels) is still chosen when it is
        // the only one.
        if (score > bestScore) {
            best = &s;
            bestScore = score;
        }
    }
    return best;
}

namespace {

// "30000/1001" or "25" as a number; 0 for "0/0" and anything unreadable.
double RateValue(std::string_view text) {
    const std::size_t slash = text.find('/');
    auto number = [](std::string_view s) {
        double value = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
        // The whole text must parse, so "25fps" gives 0 rather than 25.
        return error == std::errc() && end == s.data() + s.size() ? value : 0.0;
    };
    if (slash == std::string_view::npos)
        return number(text);
    const double den = number(text.substr(slash + 1));
    // A zero or unreadable denominator yields 0 instead of dividing: "0/0" gives 0, and
    // "30000/1001" gives about 29.97.
    return den > 0 ? number(text.substr(0, slash)) / den : 0;
}

// A field that ffprobe writes as a number or, in some versions, as a text.
double NumberField(const QJsonObject& object, const char* name) {
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isDouble())
        return value.toDouble();
    // A missing or non-string value becomes an empty string here, which RateValue reads as 0, so
    // an absent field comes out as 0.
    return RateValue(value.toString().toStdString());
}

// Maps ffprobe's codec_type words, and the lowered kind word of FFmpeg's report, to the one-letter
// kinds; any other word gives '?'.
char KindOf(std::string_view type) {
    if (type == "video")
        return 'V';
    if (type == "audio")
        return 'A';
    if (type == "subtitle")
        return 'S';
    if (type == "data")
        return 'D';
    if (type == "attachment")
        return 'T';
    return '?';
}

} // namespace

std::optional<InputInfo> ParseProbeJson(std::string_view text) {
    QJsonParseError error{};
    // The byte array is built from pointer and size because the view need not end in a null.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    // Malformed text and a top-level array both give no result.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    InputInfo info;
    for (const QJsonValue& entry : root.value(QLatin1String("streams")).toArray()) {
        const QJsonObject s = entry.toObject();
        InputStream stream;
        // toInt(-1) keeps the header's -1 when the index is absent.
        stream.index = s.value(QLatin1String("index")).toInt(-1);
        stream.kind = KindOf(s.value(QLatin1String("codec_type")).toString().toStdString());
        stream.codec = s.value(QLatin1String("codec_name")).toString().toStdString();
        // The casts truncate; fields the stream lacks stay 0 because NumberField gives 0 for them.
        stream.channels = static_cast<int>(NumberField(s, "channels"));
        stream.sampleRate = static_cast<int>(NumberField(s, "sample_rate"));
        stream.width = static_cast<int>(NumberField(s, "width"));
        stream.height = static_cast<int>(NumberField(s, "height"));
        // The average rate, else the base rate (a stream with gaps between frames has both).
        stream.frameRate = NumberField(s, "avg_frame_rate");
        // "0/0", which RateValue turns into 0, also sends the reading to r_frame_rate.
        if (stream.frameRate <= 0)
            stream.frameRate = NumberField(s, "r_frame_rate");
        // A missing disposition gives an empty object, and toInt() of a missing value gives 0, so
        // a stream without the flag is not a cover.
        stream.attachedPicture = s.value(QLatin1String("disposition"))
                                     .toObject()
                                     .value(QLatin1String("attached_pic"))
                                     .toInt() != 0;
        // Missing fields and the word "unknown" both become empty, so callers test a single value.
        const auto textOf = [&s](const char* name) {
            const std::string value = s.value(QLatin1String(name)).toString().toStdString();
            return value == "unknown" ? std::string() : value;
        };
        if (stream.kind == 'V') {
            // A turned picture: the display matrix of newer ffprobes, the tag of older ones.
            for (const QJsonValue& data : s.value(QLatin1String("side_data_list")).toArray()) {
                const QJsonValue rotation = data.toObject().value(QLatin1String("rotation"));
                // Each side-data entry holding a rotation overwrites the one before, so the last
                // wins; lround turns -90.00 into -90.
                if (!rotation.isUndefined())
                    stream.rotation =
                        static_cast<int>(std::lround(NumberField(data.toObject(), "rotation")));
            }
            const QJsonObject tags = s.value(QLatin1String("tags")).toObject();
            // The tag is read only when the side data gave no rotation or a rotation of 0.
            if (stream.rotation == 0 && tags.contains(QLatin1String("rotate")))
                stream.rotation = static_cast<int>(std::lround(NumberField(tags, "rotate")));
            stream.pixelFormat = textOf("pix_fmt");
            stream.colorRange = textOf("color_range");
            stream.colorSpace = textOf("color_space");
            stream.colorPrimaries = textOf("color_primaries");
            stream.colorTransfer = textOf("color_transfer");
        }
        info.streams.push_back(std::move(stream));
    }
    // A report that names no stream counts as unreadable, as in ParseFFmpegReport.
    if (info.streams.empty())
        return std::nullopt;
    // The duration is read through NumberField whether written as number or text; a missing format
    // object leaves 0.
    info.durationSec = NumberField(root.value(QLatin1String("format")).toObject(), "duration");
    return info;
}

namespace {

// Trailing carriage returns are stripped too, so report lines ending in CRLF compare like those
// ending in LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The comma-separated parts of a stream line's description, outside parentheses and brackets
// ("yuv420p(tv, progressive)" is one part).
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Depth tracks nesting so that inner commas do not split; a closer without an opener is
        // ignored rather than driving depth below zero.
        if (c == '(' || c == '[')
            ++depth;
        else if ((c == ')' || c == ']') && depth > 0)
            --depth;
        else if (c == ',' && depth == 0) {
            parts.push_back(Trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The last part is always pushed, so an empty text gives one empty part and the result is
    // never empty.
    parts.push_back(Trim(text.substr(start)));
    return parts;
}

int LeadingInt(std::string_view s) {
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A leading number followed by anything is accepted: "44100 Hz" gives 44100, and text without
    // leading digits gives 0.
    return error == std::errc() && end != s.data() ? value : 0;
}

// "mono", "stereo", "5.1(side)", "7.1", "6 channels"...: the count of channels; 0 unknown.
int ChannelsOf(std::string_view layout) {
    // The parenthesised qualifier is dropped before the lookup, so "5.1(side)" is looked up as
    // "5.1" and gives 6.
    layout = layout.substr(0, layout.find('('));
    struct Named {
        std::string_view name;
        int channels;
    };
    static constexpr std::array<Named, 18> kLayouts{{{"mono", 1},
                                                     {"stereo", 2},
                                                     {"2.1", 3},
                                                     {"3.0", 3},
                                                     {"3.0(back)", 3},
                                                     {"4.0", 4},
                                                     {"quad", 4},
                                                     {"3.1", 4},
                                                     {"5.0", 5},
                                                     {"4.1", 5},
                                                     {"5.1", 6},
                                                     {"6.0", 6},
                                                     {"hexagonal", 6},
                                                     {"6.1", 7},
                                                     {"7.0", 7},
                                                     {"7.1", 8},
                                                     {"octagonal", 8},
                                                     {"downmix", 2}}};
    for (const Named& named : kLayouts)
        if (named.name == layout)
            return named.channels;
    // Counted layouts give their leading number ("6 channels" gives 6); any other unknown text
    // gives 0.
    if (layout.ends_with(" channels"))
        return LeadingInt(layout);
    return 0;
}

// A picture format name as FFmpeg writes it: "yuv420p10le", "pal8", "gbrap".
bool IsFormatName(std::string_view name) {
    // A leading digit, a space or a capital rejects the part, so sizes such as "1920x1080" are
    // never taken as a format.
    return !name.empty() && name.front() >= 'a' && name.front() <= 'z' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
           });
}

// "yuv420p10le(tv, bt2020nc/bt2020/smpte2084, progressive)", "yuv420p(tv, bt709)",
// "yuvj422p(pc)": the picture format and what is told of its colours (one name stands for all
// three when the matrix, the primaries and the transfer share their number).
void ReadPictureFormat(std::string_view part, InputStream& stream) {
    const std::size_t open = part.find('(');
    const std::string_view name = part.substr(0, open);
    // The name "none" is not stored, which leaves pixelFormat empty.
    if (!IsFormatName(name) || name == "none")
        return;
    stream.pixelFormat = std::string(name);
    if (open == std::string_view::npos)
        return;
    std::string_view inside = part.substr(open + 1);
    // Only the text up to the first closing parenthesis is read.
    inside = inside.substr(0, inside.find(')'));
    bool first = true;
    for (std::string_view item : Parts(inside)) {
        const bool wasFirst = std::exchange(first, false);
        // A range is taken only from the first item. In "yuv420p(tv, bt709)", tv sets colorRange
        // and bt709 then sets all three colour fields.
        if (wasFirst && (item == "tv" || item == "pc")) {
            stream.colorRange = std::string(item);
            continue;
        }
        const std::size_t slash = item.find('/');
        if (slash != std::string_view::npos) {
            const std::size_t second = item.find('/', slash + 1);
            // An item with a single slash is neither a range nor a triple, and is skipped.
            if (second == std::string_view::npos)
                continue;
            auto known = [](std::string_view value) {
                return value == "unknown" ? std::string() : std::string(value);
            };
            // The order is matrix, primaries, transfer: "bt2020nc/bt2020/smpte2084" sets
            // colorSpace to bt2020nc, colorPrimaries to bt2020 and colorTransfer to smpte2084.
            stream.colorSpace = known(item.substr(0, slash));
            stream.colorPrimaries = known(item.substr(slash + 1, second - slash - 1));
            stream.colorTransfer = known(item.substr(second + 1));
        } else if (item.starts_with("bt") || item.starts_with("smpte")) {
            // Other items, such as "progressive", change nothing.
            stream.colorSpace = stream.colorPrimaries = stream.colorTransfer = std::string(item);
        }
    }
}

} // namespace

std::optional<InputInfo> ParseFFmpegReport(std::string_view text) {
    // "Input #0, avi, from 'a.avi':", "  Duration: 00:00:10.00, start: ...", then
    // "    Stream #0:1[0x2](und): Audio: aac (LC), 44100 Hz, stereo, fltp, 128 kb/s (default)".
    InputInfo info;
    // Set only inside the block of input 0; lines outside it are skipped until a header opens that
    // block.
    bool inFirst = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // Moves past the newline; a last line without one consumes the rest of the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.starts_with("Input #")) {
            // A second Input header after input 0 ends the scan, so streams of later inputs are
            // never mixed in.
            if (inFirst)
                break;
            inFirst = line.starts_with("Input #0,");
            continue;
        }
        if (!inFirst)
            continue;
        if (line.starts_with("Duration: ")) {
            int h = 0, m = 0;
            double sec = 0;
            // Takes the text between "Duration: " (10 characters) and the first comma.
            // "01:02:03.50" gives 3600 + 120 + 3.5 = 3723.5 seconds, while "N/A" fails sscanf and
            // leaves 0.
            const std::string clock(line.substr(10, line.find(',') - 10));
            if (std::sscanf(clock.c_str(), "%d:%d:%lf", &h, &m, &sec) == 3)
                info.durationSec = h * 3600.0 + m * 60.0 + sec;
            continue;
        }
        // "displaymatrix: rotation of -90.00 degrees", in the side data beneath a stream line.
        if (line.starts_with("displaymatrix: rotation of ") && !info.streams.empty()) {
            double degrees = 0;
            // 27 is the length of the "displaymatrix: rotation of " prefix. The value goes to the
            // stream read last, the one the side data sits under.
            const std::string value(line.substr(27));
            if (std::sscanf(value.c_str(), "%lf", &degrees) == 1)
                info.streams.back().rotation = static_cast<int>(std::lround(degrees));
            continue;
        }
        if (!line.starts_with("Stream #0:"))
            continue;
        // The first ": " ends the stream id, as in "#0:1[0x2](und)". What follows is "Audio: aac
        // (LC), ...".
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos)
            continue;
        std::string_view rest = line.substr(colon + 2);
        const std::size_t kindEnd = rest.find(": ");
        InputStream stream;
        // Reads the digits after "Stream #0:", so "#0:1[0x2]" gives index 1.
        stream.index = LeadingInt(line.substr(10));
        // The report capitalises kind words (Audio, Video), hence the lowering before KindOf.
        stream.kind = KindOf(LowerAscii(rest.substr(0, kindEnd)));
        // A known kind with no description is kept with only its index and kind; an unknown kind
        // is dropped.
        if (stream.kind == '?' || kindEnd == std::string_view::npos) {
            if (stream.kind != '?')
                info.streams.push_back(stream);
            continue;
        }
        rest = rest.substr(kindEnd + 2);
        stream.attachedPicture = rest.find("(attached pic)") != std::string_view::npos;
        const std::vector<std::string_view> parts = Parts(rest);
        // Parts always gives at least one part. The codec is that part's first word, "aac" from
        // "aac (LC)".
        stream.codec = std::string(parts[0].substr(0, parts[0].find(' ')));
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const std::string_view part = parts[i];
            // A layout is looked for only after a "Hz" part has set the rate, and only the first
            // layout counts.
            if (stream.kind == 'A') {
                if (part.ends_with(" Hz"))
                    stream.sampleRate = LeadingInt(part);
                else if (stream.sampleRate != 0 && stream.channels == 0)
                    stream.channels = ChannelsOf(part);
            } else if (stream.kind == 'V') {
                // The picture format is the first part after the codec, as in "h264 (High),
                // yuv420p(tv, bt709), 1920x1080".
                if (i == 1)
                    ReadPictureFormat(part, stream);
                const std::size_t x = part.find('x');
                // The width's decimal text must fill exactly the text before 'x'. For "1920x1080
                // [SAR 1:1 DAR 16:9]", x is 4 and "1920" has 4 digits, so the size is 1920 by
                // 1080; only the first such part is taken.
                if (stream.width == 0 && x != std::string_view::npos && x > 0 &&
                    LeadingInt(part) > 0 && LeadingInt(part.substr(x + 1)) > 0 &&
                    std::to_string(LeadingInt(part)).size() == x) {
                    stream.width = LeadingInt(part);
                    stream.height = LeadingInt(part.substr(x + 1));
                } else if (part.ends_with(" fps")) {
                    std::string number(part.substr(0, part.size() - 4));
                    double scale = 1;
                    // A "k" suffix multiplies by 1000, so "1k fps" gives 1000, while "29.97 fps"
                    // gives 29.97.
                    if (!number.empty() && number.back() == 'k') {
                        number.pop_back();
                        scale = 1000;
                    }
                    stream.frameRate = RateValue(number) * scale;
                }
            }
        }
        info.streams.push_back(std::move(stream));
    }
    if (info.streams.empty())
        return std::nullopt;
    return info;
}

std::string InputReaderFor(const std::string& ffmpegExecutable) {
    const std::string folder = ExtractFilePath(ffmpegExecutable);
    if (!folder.empty()) {
        // The folder text is joined directly with "ffprobe", so the probe path sits in that folder
        // only when the folder ends in a separator. A bare name with no folder skips the search.
        const std::string ffprobe = folder + "ffprobe";
        if (platform::IsExecutableFile(ffprobe))
            return ffprobe;
    }
    return ffmpegExecutable;
}

std::optional<InputInfo> ProbeInput(const std::string& ffmpegExecutable, const std::string& file,
                                    std::chrono::milliseconds timeout) {
    const std::string reader = InputReaderFor(ffmpegExecutable);
    if (reader.empty() || file.empty())
        return std::nullopt;
    // "file:": the name is a file's, whatever it begins with.
    if (reader != ffmpegExecutable) {
        // Options every ffprobe since 2012 reads.
        const platform::ProgramRun run =
            platform::RunProgram(reader,
                                 {reader, "-v", "error", "-show_streams", "-show_format", "-of",
                                  "json", "-i", "file:" + file},
                                 timeout);
        // ffprobe's output is used only after a normal exit with status 0; a run that did not exit
        // gives nothing.
        if (!run.Exited() || run.status.exitCode != 0)
            return std::nullopt;
        return ParseProbeJson(run.out);
    }
    // FFmpeg describes its input and then ends, for want of an output.
    const platform::ProgramRun run = platform::RunProgram(
        reader, {reader, "-hide_banner", "-nostdin", "-i", "file:" + file}, timeout);
    // Without an output, `ffmpeg -i` ends with a failing status, so only a normal exit is required
    // and the status is ignored; the report is read from standard error.
    if (!run.Exited())
        return std::nullopt;
    return ParseFFmpegReport(run.err);
}

namespace {

// Entries kept at most; a batch larger than this reads a file again only if it comes back.
constexpr std::size_t kCacheEntries = 4096;

OnceCache<InputInfo>& TheInputCache() {
    // A function-local static is built on first use, and the language makes that construction
    // happen once even across threads.
    static OnceCache<InputInfo> cache(kCacheEntries);
    return cache;
}

} // namespace

std::shared_ptr<const InputInfo> InputInfoOf(const std::string& ffmpegExecutable,
                                             const std::string& file) {
    // The key uses the resolved executable, so different spellings of one FFmpeg share entries.
    const std::string executable = ResolveFFmpegExecutable(ffmpegExecutable);
    char canonical[PATH_MAX];
    struct stat status {};
    // realpath fails for a missing file, and anything other than a regular file, such as a
    // directory or device, is refused.
    if (executable.empty() || !::realpath(file.c_str(), canonical) ||
        ::stat(canonical, &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    // Size and modification time, down to nanoseconds, make a rewritten file a new key, for
    // example "/usr/bin/ffmpeg\n/home/a.mp4\n1048576\n12.5".
    const std::string key = executable + '\n' + canonical + '\n' + std::to_string(status.st_size) +
                            '\n' + std::to_string(status.st_mtim.tv_sec) + '.' +
                            std::to_string(status.st_mtim.tv_nsec);
    return TheInputCache().Get(key, [&]() -> std::shared_ptr<const InputInfo> {
        // The canonical path is probed, the same one the key names.
        if (std::optional<InputInfo> info = ProbeInput(executable, canonical, kInputProbeTimeout))
            return std::make_shared<const InputInfo>(std::move(*info));
        return nullptr;
    });
}

void ForgetInputInfo() {
    TheInputCache().Clear();
}

} // namespace kestrine
