#include "engine/InputRules.h"

#include "base/Paths.h"
#include "base/Text.h"
#include "engine/FFmpegCapabilities.h"
#include "engine/ParamTokens.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace kestrine {

namespace {

using Tokens = std::vector<std::string>;

// --- What the encoders take ------------------------------------------------------------------

constexpr std::array<int, 7> kWmaRates{8000, 11025, 16000, 22050, 32000, 44100, 48000};
constexpr std::array<int, 6> kMp2Rates{16000, 22050, 24000, 32000, 44100, 48000};
constexpr std::array<int, 9> kMp3Rates{8000,  11025, 12000, 16000, 22050,
                                       24000, 32000, 44100, 48000};
constexpr std::array<int, 3> kAc3Rates{32000, 44100, 48000};
constexpr std::array<int, 1> kAmrRates{8000};
// The frame rates of the MPEG-1 standard.
constexpr std::array<double, 8> kMpegRates{24000.0 / 1001, 24, 25, 30000.0 / 1001, 30, 50,
                                           60000.0 / 1001, 60};
constexpr std::array<std::pair<int, int>, 5> kH263Sizes{
    {{128, 96}, {176, 144}, {352, 288}, {704, 576}, {1408, 1152}}};

// The H.264 levels: the macroblocks a second and the macroblocks of a frame each allows.
struct H264Level {
    int idc; // 31 for level 3.1
    long maxMacroblockRate;
    long maxFrameMacroblocks;
};
constexpr auto kH264Levels = std::to_array<H264Level>({
    {10, 1485, 99},        {11, 3000, 396},       {12, 6000, 396},        {13, 11880, 396},
    {20, 11880, 396},      {21, 19800, 792},      {22, 20250, 1620},      {30, 40500, 1620},
    {31, 108000, 3600},    {32, 216000, 5120},    {40, 245760, 8192},     {41, 245760, 8192},
    {42, 522240, 8704},    {50, 589824, 22080},   {51, 983040, 36864},    {52, 2073600, 36864},
    {60, 4177920, 139264}, {61, 8355840, 139264}, {62, 16711680, 139264},
});

// clang-format off
const auto kEncoderLimits = std::to_array<EncoderLimits>({
    // wmav2 and wmav1 list nothing, and refuse more than two channels or more than 48 kHz
    // (any rate up to that is taken).
    {"wmav2", 2, kWmaRates, true, {}, false, false, {}},
    {"wmav1", 2, kWmaRates, true, {}, false, false, {}},
    // These list what they take, and FFmpeg picks from the list; builds that do not are helped.
    {"mp2", 2, kMp2Rates, false, {}, false, false, {}},
    {"libtwolame", 2, kMp2Rates, false, {}, false, false, {}},
    {"libmp3lame", 2, kMp3Rates, false, {}, false, false, {}},
    {"libshine", 2, kMp3Rates, false, {}, false, false, {}},
    {"ac3", 6, kAc3Rates, false, {}, false, false, {}},
    {"libopencore_amrnb", 1, kAmrRates, false, {}, false, false, {}},
    // mpeg1video lists unofficial rates too, which it then refuses unless told "-strict -1".
    {"mpeg1video", 0, {}, false, kMpegRates, true, false, {}},
    // 4:2:0 encoders that refuse an odd width or height. libx264 keeps the input's picture
    // format (4:4:4, 4:2:2, 10 bits: profiles beyond High that players refuse).
    {"libx264", 0, {}, false, {}, false, true, {}, "yuv420p", true},
    {"libxvid", 0, {}, false, {}, false, true, {}},
    {"wmv2", 0, {}, false, {}, false, true, {}},
    {"wmv1", 0, {}, false, {}, false, true, {}},
    {"h263", 0, {}, false, {}, false, false, kH263Sizes},
    // mpeg2video keeps 4:2:2 (its 4:2:2 profile, which DVD players refuse).
    {"mpeg2video", 0, {}, false, {}, false, false, {}, "yuv420p"},
});
// clang-format on

// The encoders a muxer takes when the arguments name none (only those with limits matter).
struct MuxerDefaults {
    std::string_view muxer;
    std::string_view audio;
    std::string_view video;
};
constexpr auto kMuxerDefaults = std::to_array<MuxerDefaults>({
    {"asf", "wmav2", "msmpeg4"},
    {"mpeg", "mp2", "mpeg1video"},
    {"vcd", "mp2", "mpeg1video"},
    {"svcd", "mp2", "mpeg2video"},
    {"dvd", "ac3", "mpeg2video"},
    {"dv", "pcm_s16le", "dvvideo"},
    {"3gp", "libopencore_amrnb", "h263"},
    {"3g2", "libopencore_amrnb", "h263"},
    {"mp4", "aac", "libx264"},
    {"ipod", "aac", "libx264"},
    {"psp", "aac", "libx264"},
    {"mov", "aac", "libx264"},
    {"matroska", "libvorbis", "libx264"},
    {"avi", "libmp3lame", "mpeg4"},
    {"flv", "libmp3lame", "flv"},
    {"swf", "libmp3lame", "flv"},
    {"mp3", "libmp3lame", "png"},
    {"ac3", "ac3", ""},
});

// Muxers that hold no picture but a cover: their output is sound.
constexpr std::array<std::string_view, 7> kAudioMuxers{"mp3", "wav", "ac3", "flac",
                                                       "mp2", "oga", "adts"};
// Muxers that keep an attached picture as the cover, and the video codec they need for it
// ("": FFmpeg's own choice does).
struct CoverMuxer {
    std::string_view muxer;
    std::string_view codec;
};
constexpr auto kCoverMuxers = std::to_array<CoverMuxer>({
    {"mp3", ""},
    {"flac", ""},
    {"ipod", "copy"},
});
// Muxers that hold subtitles of some kind.
constexpr auto kSubtitleMuxers = std::to_array<std::string_view>(
    {"matroska", "webm", "mp4", "mov", "ipod", "3gp", "3g2", "psp", "ismv", "dvd", "vob", "ogg"});

template <typename List, typename T>
bool Contains(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// --- Reading the arguments -------------------------------------------------------------------

// Some option of the arguments has one of names as its base name (any stream specifier).
bool Sets(const Tokens& tokens, std::initializer_list<std::string_view> names) {
    return std::any_of(tokens.begin(), tokens.end(), [&](const std::string& token) {
        return Contains(names, OptionBaseName(token));
    });
}

std::string_view TargetOf(const Tokens& tokens) {
    std::optional<std::size_t> at = LastOption(tokens, "target");
    return at ? std::string_view(tokens[*at + 1]) : std::string_view();
}

// The muxer "-target" implies.
std::string_view TargetMuxer(std::string_view target) {
    if (target.ends_with("-dv") || target.ends_with("-dv50"))
        return "dv";
    if (target.ends_with("-svcd"))
        return "svcd";
    if (target.ends_with("-vcd"))
        return "vcd";
    if (target.ends_with("-dvd"))
        return "dvd";
    return {};
}

// The encoder of the output's stream of kind ('a' or 'v'): the last one the arguments name,
// else the one a "-target" picks, else the muxer's own; "" when unknown.
std::string EncoderOf(const Tokens& tokens, char kind, std::string_view muxer) {
    std::string named;
    const std::string_view longName = kind == 'a' ? "acodec" : "vcodec";
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string_view base = OptionBaseName(tokens[i]);
        const std::string_view specifier = OptionSpecifier(tokens[i]);
        const bool forKind =
            base == longName || ((base == "c" || base == "codec") &&
                                 (specifier.empty() || specifier == std::string_view(&kind, 1)));
        if (forKind && !IsOptionToken(tokens[i + 1]))
            named = tokens[i + 1];
    }
    if (!named.empty())
        return named;
    for (const MuxerDefaults& entry : kMuxerDefaults)
        if (entry.muxer == muxer)
            return std::string(kind == 'a' ? entry.audio : entry.video);
    return {};
}

bool SoundOnly(const Tokens& tokens, std::string_view muxer) {
    return Sets(tokens, {"vn"}) || Contains(kAudioMuxers, muxer);
}

bool TakesVideo(const Tokens& tokens, std::string_view muxer) {
    return !Sets(tokens, {"vn"}) && !Contains(kAudioMuxers, muxer);
}

// "25", "30000/1001": a rate as FFmpeg reads it exactly.
std::string RateText(double rate) {
    const double whole = std::round(rate);
    if (std::fabs(rate - whole) < 1e-6)
        return std::to_string(static_cast<long long>(whole));
    return std::to_string(static_cast<long long>(std::round(rate * 1001))) + "/1001";
}

template <typename List, typename T>
T Nearest(const List& list, T value) {
    T best = list.front();
    for (T candidate : list)
        if (std::fabs(static_cast<double>(candidate) - static_cast<double>(value)) <=
            std::fabs(static_cast<double>(best) - static_cast<double>(value)))
            best = candidate;
    return best;
}

void Append(Tokens& tokens, std::initializer_list<std::string> added) {
    tokens.insert(tokens.end(), added.begin(), added.end());
}

bool UnofficialAllowed(const Tokens& tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (OptionBaseName(tokens[i]) != "strict")
            continue;
        const std::string& value = tokens[i + 1];
        int level = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
        if (value == "unofficial" || value == "experimental" ||
            (error == std::errc() && end == value.data() + value.size() && level <= -1))
            return true;
    }
    return false;
}

// "25", "29.97", "30000/1001" as frames a second; 0 for anything else.
double RateOf(std::string_view text) {
    auto number = [](std::string_view part) {
        double value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && value > 0 ? value : 0.0;
    };
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return number(text);
    const double den = number(text.substr(slash + 1));
    return den > 0 ? number(text.substr(0, slash)) / den : 0;
}

// "640x480" as its two sides; nothing for a name ("vga") or anything else.
std::optional<std::pair<int, int>> SizeOf(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    int w = 0;
    int h = 0;
    const std::string_view ws = text.substr(0, x);
    const std::string_view hs = text.substr(x + 1);
    auto [wEnd, wError] = std::from_chars(ws.data(), ws.data() + ws.size(), w);
    auto [hEnd, hError] = std::from_chars(hs.data(), hs.data() + hs.size(), h);
    if (wError != std::errc() || hError != std::errc() || wEnd != ws.data() + ws.size() ||
        hEnd != hs.data() + hs.size() || w <= 0 || h <= 0)
        return std::nullopt;
    return std::pair<int, int>(w, h);
}

// "31", "3.1", "3": the level as H.264 numbers it (31).
std::optional<int> LevelIdc(std::string_view text) {
    const std::size_t dot = text.find('.');
    int major = 0;
    int minor = 0;
    const std::string_view head = text.substr(0, dot);
    auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), major);
    if (error != std::errc() || end != head.data() + head.size() || major <= 0)
        return std::nullopt;
    if (dot != std::string_view::npos) {
        const std::string_view tail = text.substr(dot + 1);
        auto [tailEnd, tailError] = std::from_chars(tail.data(), tail.data() + tail.size(), minor);
        if (tailError != std::errc() || tailEnd != tail.data() + tail.size() || minor > 9)
            return std::nullopt;
        return major * 10 + minor;
    }
    return major < 10 ? major * 10 : major;
}

// The picture FFmpeg takes by default for a video output: a moving one, not a cover.
const InputStream* DefaultPicture(const InputInfo* input) {
    const InputStream* video = input ? input->DefaultStream('V') : nullptr;
    return video && !video->attachedPicture ? video : nullptr;
}

// The option that holds the simple video filters of the arguments, if any.
std::optional<std::size_t> VideoFilterOption(const Tokens& tokens) {
    for (std::size_t i = tokens.size(); i-- > 0;) {
        const std::string_view base = OptionBaseName(tokens[i]);
        const std::string_view specifier = OptionSpecifier(tokens[i]);
        if (i + 1 < tokens.size() &&
            (base == "vf" || (base == "filter" && (specifier == "v" || specifier.empty()))))
            return i;
    }
    return std::nullopt;
}

// Puts filters before those of the arguments' video filter option, or adds "-vf filters".
void AddVideoFilters(Tokens& tokens, const std::string& filters) {
    if (std::optional<std::size_t> at = VideoFilterOption(tokens)) {
        tokens[*at + 1] = filters + "," + tokens[*at + 1];
        return;
    }
    Append(tokens, {"-vf", filters});
}

std::string JoinFilters(const std::vector<std::string>& filters) {
    std::string joined;
    for (const std::string& filter : filters)
        joined += (joined.empty() ? "" : ",") + filter;
    return joined;
}

// --- Colours -----------------------------------------------------------------------------------

// The HDR side data that frames may carry, by their numbers in FFmpeg (stable since they were
// given; a number a build does not know removes nothing): mastering display (11), content light
// level (14), HDR10+ (17), Dolby Vision (23, 24), HDR Vivid (25), ambient viewing (26).
constexpr std::array<int, 7> kHdrSideData{11, 14, 17, 23, 24, 25, 26};

// The picture's colours as zscale takes them; what the file does not tell is taken to be the
// common case of its kind.
std::string ZscaleInput(const InputStream& video) {
    auto pick = [](const std::string& value, std::initializer_list<std::string_view> known,
                   std::string_view otherwise) {
        return Contains(known, std::string_view(value)) ? value : std::string(otherwise);
    };
    const bool wide = video.IsWideGamut() || video.IsHdr();
    const std::string matrix =
        pick(video.colorSpace, {"bt709", "bt2020nc", "bt2020c", "bt470bg", "smpte170m"},
             wide ? "bt2020nc" : "bt709");
    const std::string primaries =
        pick(video.colorPrimaries, {"bt709", "bt2020", "bt470bg", "smpte170m"},
             wide ? "bt2020" : "bt709");
    const std::string transfer = pick(
        video.colorTransfer,
        {"smpte2084", "arib-std-b67", "bt709", "bt2020-10", "bt2020-12", "smpte170m"}, "bt709");
    const std::string range = video.colorRange == "pc" ? "pc" : "tv";
    return "tin=" + transfer + ":min=" + matrix + ":pin=" + primaries + ":rin=" + range;
}

// The PQ curve turned into SDR for an RGB channel of the lut filters: the PQ signal to light
// (1 = 100 cd/m2), Hable's curve with its white at 1000 cd/m2, the BT.709 curve; for builds
// without zscale. The commas are escaped for a filter graph.
constexpr std::string_view kPqToSdrCurve =
    "maxval*min(max(st(1\\,st(0\\,pow(max(pow(val/maxval\\,0.01268331352)-0.8359375\\,0)/"
    "(18.8515625-18.6875*pow(val/maxval\\,0.01268331352))\\,6.277394636)*100)*0+"
    "(((ld(0))*(0.15*(ld(0))+0.05)+0.004)/((ld(0))*(0.15*(ld(0))+0.5)+0.06)-0.0666667)/"
    "0.70621466)*0+if(lt(ld(1)\\,0.018)\\,4.5*ld(1)\\,1.099*pow(ld(1)\\,0.45)-0.099)"
    "\\,0)\\,1)";
// HLG shown as an SDR picture of BT.2020, which it is made to pass for.
constexpr std::string_view kHlgAsSdr = "colorspace=iall=bt2020:itrc=bt2020-10:all=bt709";

// The filters that turn the picture into SDR BT.709 in the picture format format (resized to
// size first when given, which spares the work on pixels that go anyway); "" when this FFmpeg
// has none that can. approximate: only the nearest of what this build can do.
std::string ToSdrBt709(const InputStream& video, const FFmpegCapabilities& caps,
                       std::optional<std::pair<int, int>> size, const std::string& format,
                       bool& approximate) {
    approximate = false;
    const bool hdr = video.IsHdr();
    if (caps.HasOptionClass("zscale") && (!hdr || caps.HasOptionClass("tonemap"))) {
        std::string chain = "zscale=";
        if (size)
            chain +=
                "w=" + std::to_string(size->first) + ":h=" + std::to_string(size->second) + ":";
        chain += ZscaleInput(video);
        if (hdr)
            chain += ":t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,"
                     "tonemap=tonemap=hable:desat=0,zscale=t=bt709:m=bt709:r=tv";
        else
            chain += ":t=bt709:m=bt709:p=bt709:r=tv";
        return chain + ",format=" + format;
    }
    // Builds without zscale: FFmpeg's own colour filters, with a curve of our own for PQ.
    if (!caps.HasOptionClass("colorspace"))
        return {};
    const std::string range = video.colorRange == "pc" ? "pc" : "tv";
    if (video.colorTransfer == "smpte2084") {
        if (!caps.HasOptionClass("lut/lutyuv/lutrgb"))
            return {};
        approximate = true;
        const std::string curve(kPqToSdrCurve);
        return "scale=in_color_matrix=bt2020:in_range=" + range +
               ",format=gbrp16le,lutrgb=r=" + curve + ":g=" + curve + ":b=" + curve +
               ",scale=out_color_matrix=bt2020:out_range=tv,format=yuv444p12le,"
               "colorspace=iall=bt2020:all=bt709,format=" +
               format;
    }
    if (hdr) {
        approximate = true;
        return std::string(kHlgAsSdr) + ",format=" + format;
    }
    return "colorspace=iall=bt2020:all=bt709,format=" + format;
}

// --- The rules -------------------------------------------------------------------------------

void RefuseWithoutSound(Tokens& tokens, const InputRuleContext& context) {
    if (!SoundOnly(tokens, context.muxer) || Sets(tokens, {"an", "map", "filter_complex"}))
        return;
    const InputInfo* input = context.InputIfRead();
    if (input && !input->HasAudio())
        throw TRefusal({.kind = TFailureKind::NoSound});
}

void RefuseWithoutPicture(Tokens& tokens, const InputRuleContext& context) {
    if (context.muxer != "dv" || Sets(tokens, {"map", "filter_complex"}))
        return;
    const InputInfo* input = context.Input();
    if (input && !input->HasVideo())
        throw TRefusal({.kind = TFailureKind::NoPicture});
}

// The encoder's limits for the output's stream of kind, when the stream is made and the profile
// leaves property open ("-target" sets them all).
const EncoderLimits* OpenLimits(const Tokens& tokens, const InputRuleContext& context, char kind,
                                std::initializer_list<std::string_view> property) {
    if (Sets(tokens, property) || Sets(tokens, {"target", "map", "filter_complex"}))
        return nullptr;
    if (kind == 'a' ? Sets(tokens, {"an"}) : !TakesVideo(tokens, context.muxer))
        return nullptr;
    return LimitsOf(EncoderOf(tokens, kind, context.muxer));
}

void DownmixChannels(Tokens& tokens, const InputRuleContext& context) {
    const EncoderLimits* limits = OpenLimits(tokens, context, 'a', {"ac", "channel_layout"});
    if (!limits || limits->maxChannels == 0)
        return;
    const InputInfo* input = context.Input();
    const InputStream* audio = input ? input->DefaultStream('A') : nullptr;
    if (audio && audio->channels > limits->maxChannels)
        Append(tokens, {"-ac", std::to_string(limits->maxChannels)});
}

void NearestSampleRate(Tokens& tokens, const InputRuleContext& context) {
    const EncoderLimits* limits = OpenLimits(tokens, context, 'a', {"ar"});
    if (!limits || limits->sampleRates.empty())
        return;
    const InputInfo* input = context.Input();
    const InputStream* audio = input ? input->DefaultStream('A') : nullptr;
    if (!audio || audio->sampleRate <= 0 || Contains(limits->sampleRates, audio->sampleRate) ||
        (limits->anyRateUpToLast && audio->sampleRate <= limits->sampleRates.back()))
        return;
    Append(tokens, {"-ar", std::to_string(Nearest(limits->sampleRates, audio->sampleRate))});
}

void NearestFrameRate(Tokens& tokens, const InputRuleContext& context) {
    const EncoderLimits* limits = OpenLimits(tokens, context, 'v', {"r"});
    if (!limits || limits->frameRates.empty() ||
        (limits->frameRatesUnlessUnofficial && UnofficialAllowed(tokens)))
        return;
    const InputInfo* input = context.Input();
    const InputStream* video = input ? input->DefaultStream('V') : nullptr;
    if (!video || video->attachedPicture || video->frameRate <= 0)
        return;
    const double nearest = Nearest(limits->frameRates, video->frameRate);
    if (std::fabs(nearest - video->frameRate) > 0.01)
        Append(tokens, {"-r", RateText(nearest)});
}

void FitPictureSize(Tokens& tokens, const InputRuleContext& context) {
    const EncoderLimits* limits = OpenLimits(tokens, context, 'v', {"s", "vf", "filter"});
    if (!limits || (!limits->evenSize && limits->sizes.empty()))
        return;
    const InputStream* video = DefaultPicture(context.Input());
    if (!video || video->width <= 0 || video->height <= 0)
        return;
    // The picture as the filters get it: a turned one stands upright.
    const int w = video->ShownWidth();
    const int h = video->ShownHeight();
    if (!limits->sizes.empty()) {
        if (Contains(limits->sizes, std::pair<int, int>(w, h)))
            return;
        // The largest size the picture fills, else the smallest; scaled into it whole and
        // padded with black, so that the picture keeps its shape.
        std::pair<int, int> size = limits->sizes.front();
        for (const auto& candidate : limits->sizes)
            if (candidate.first <= w && candidate.second <= h)
                size = candidate;
        const std::string box = std::to_string(size.first) + ":" + std::to_string(size.second);
        Append(tokens, {"-vf", "scale=" + box + ":force_original_aspect_ratio=decrease,pad=" + box +
                                   ":(ow-iw)/2:(oh-ih)/2"});
        return;
    }
    std::pair<int, int> size(w, h);
    // Within the frame size and the macroblock rate of the level the profile sets.
    if (const std::optional<std::size_t> level = LastOption(tokens, "level");
        level && limits->h264Levels) {
        const std::optional<std::size_t> rate = LastOption(tokens, "r");
        const double fps = rate ? RateOf(tokens[*rate + 1]) : video->frameRate;
        size = FitH264Level(w, h, fps, tokens[*level + 1]);
    }
    size.first = std::max(2, size.first - size.first % 2);
    size.second = std::max(2, size.second - size.second % 2);
    if (size != std::pair<int, int>(w, h))
        Append(tokens, {"-s", std::to_string(size.first) + "x" + std::to_string(size.second)});
}

// A video output of a file with neither a picture nor sound (subtitles alone, data): FFmpeg
// would fail with words of its own, or write a file that holds no picture.
void RefuseWithoutPictureOrSound(Tokens& tokens, const InputRuleContext& context) {
    if (!TakesVideo(tokens, context.muxer) || Sets(tokens, {"map", "filter_complex"}))
        return;
    const InputInfo* input = context.Input();
    if (input && !input->HasVideo() && !input->HasAudio())
        throw TRefusal({.kind = TFailureKind::NoPicture});
}

// The picture format the encoder's players take, where the encoder would keep the input's.
void WritePlayablePictureFormat(Tokens& tokens, const InputRuleContext& context) {
    const EncoderLimits* limits = OpenLimits(tokens, context, 'v', {"pix_fmt"});
    if (!limits || limits->pictureFormat.empty())
        return;
    const InputStream* video = DefaultPicture(context.Input());
    if (video && !video->pixelFormat.empty() && video->pixelFormat != limits->pictureFormat)
        Append(tokens, {"-pix_fmt", std::string(limits->pictureFormat)});
}

// What players of every video output show: colours of BT.709 in SDR, and no transparency. A
// picture with alpha is laid on black (its hidden pixels would show otherwise); an HDR one (PQ,
// HLG) is tone-mapped into SDR BT.709, one of BT.2020 brought into BT.709, and the output is
// tagged as such, without the input's HDR side data. That side data also travels with the
// stream itself, copied from the input's stream by the FFmpeg of Debian 12 whenever one input
// stream feeds the picture; a filter graph fed twice by it (once into nothing) keeps it from
// being copied.
void ShowColoursAsPlayersDo(Tokens& tokens, const InputRuleContext& context) {
    if (!TakesVideo(tokens, context.muxer) ||
        Sets(context.profile, {"vf", "filter", "filter_complex", "lavfi", "map", "color_primaries",
                               "color_trc", "colorspace"}) ||
        Sets(tokens, {"filter_complex", "map"}))
        return;
    const InputInfo* input = context.Input();
    const InputStream* video = DefaultPicture(input);
    if (!video)
        return;
    std::vector<std::string> filters;
    if (video->HasAlpha() && context.caps.HasOptionClass("(un)premultiply"))
        filters.emplace_back("premultiply=inplace=1");
    const bool recolour = video->IsHdr() || video->IsWideGamut();
    if (recolour) {
        // Resized first to the output's size, when the arguments give it and nothing else
        // filters the picture.
        std::optional<std::pair<int, int>> size;
        const std::optional<std::size_t> at = LastOption(tokens, "s");
        if (at && !VideoFilterOption(tokens))
            size = SizeOf(tokens[*at + 1]);
        // The picture format the profile sets, else the one every player takes.
        const std::optional<std::size_t> format = LastOption(tokens, "pix_fmt");
        bool approximate = false;
        std::string chain = ToSdrBt709(*video, context.caps, size,
                                       format ? tokens[*format + 1] : "yuv420p", approximate);
        if (chain.empty())
            return; // nothing here can: the picture goes as it is
        filters.push_back(std::move(chain));
        if (context.caps.HasOptionClass("sidedata"))
            for (int type : kHdrSideData)
                filters.push_back("sidedata=mode=delete:type=" + std::to_string(type));
    }
    if (filters.empty())
        return;
    if (!recolour) {
        AddVideoFilters(tokens, JoinFilters(filters));
        return;
    }
    // The filters of the arguments (a crop) follow in the same graph.
    if (const std::optional<std::size_t> at = VideoFilterOption(tokens)) {
        filters.push_back(tokens[*at + 1]);
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(*at),
                     tokens.begin() + static_cast<std::ptrdiff_t>(*at + 2));
    }
    const long index = video->index >= 0 ? video->index : video - input->streams.data();
    const std::string source = "[0:" + std::to_string(index) + "]";
    Append(tokens, {"-filter_complex", source + JoinFilters(filters) + ";" + source + "nullsink",
                    "-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace", "bt709"});
}

void KeepSoundInStepForDv(Tokens& tokens, const InputRuleContext& context) {
    if (context.muxer != "dv" ||
        Sets(tokens, {"an", "af", "filter", "async", "map", "filter_complex"}))
        return;
    const InputInfo* input = context.Input();
    if (input && input->HasAudio())
        Append(tokens, {"-af", "aresample=async=1:first_pts=0"});
}

void LeaveOutAttachedPictures(Tokens& tokens, const InputRuleContext& context) {
    if (Sets(tokens, {"vn", "map", "filter_complex"}))
        return;
    const CoverMuxer* cover = nullptr;
    for (const CoverMuxer& entry : kCoverMuxers)
        if (entry.muxer == context.muxer)
            cover = &entry;
    if (!cover && !TakesVideo(tokens, context.muxer))
        return;
    const InputInfo* input = context.Input();
    if (!input || input->HasVideo() || !input->HasAttachedPicture())
        return;
    // Kept as the cover where the muxer holds one and the profile names no video encoder.
    if (cover && EncoderOf(tokens, 'v', "").empty()) {
        if (!cover->codec.empty())
            Append(tokens, {"-c:v", std::string(cover->codec)});
        return;
    }
    Append(tokens, {"-vn"});
}

void LeaveOutSubtitlesAndData(Tokens& tokens, const InputRuleContext& context) {
    if (Sets(tokens, {"map", "filter_complex"}))
        return;
    // Only a file read for another rule: FFmpeg picks no stream of these kinds for a muxer
    // that cannot hold them, so this only makes the command say so.
    const InputInfo* input = context.InputIfRead();
    if (!input)
        return;
    auto has = [&](char kind) {
        return std::any_of(input->streams.begin(), input->streams.end(),
                           [&](const InputStream& s) { return s.kind == kind; });
    };
    if (has('S') && !Sets(tokens, {"sn", "scodec"}) && !Contains(kSubtitleMuxers, context.muxer))
        Append(tokens, {"-sn"});
    if (has('D') && !Sets(tokens, {"dn", "dcodec"}) && context.caps.HasOption("dn"))
        Append(tokens, {"-dn"});
}

// clang-format off
constexpr auto kInputRules = std::to_array<InputRule>({
    {"picture (DV)", "a DV output, and the file has no moving picture",
     "(refused: \"The file has no picture.\")",
     "DV is a video format; a file without a picture would give nothing",
     RefuseWithoutPicture},
    {"picture", "a video output, and the file has neither a picture nor sound (subtitles alone)",
     "(refused: \"The file has no picture.\")",
     "FFmpeg would fail in words of its own, or write a file without a picture",
     RefuseWithoutPictureOrSound},
    {"channels", "no -ac, and the file has more channels than the encoder takes",
     "-ac N (wmav2, wmav1: 2)",
     "wmav2 refuses more than two channels (\"Error while opening encoder\")",
     DownmixChannels},
    {"sample rate", "no -ar, and the file's rate is not one the encoder takes",
     "-ar R, the nearest it takes (wmav2: 48000 for 96 kHz)",
     "wmav2 refuses rates above 48 kHz",
     NearestSampleRate},
    {"frame rate", "no -r (nor -strict -1), and the file's rate is not a standard MPEG one",
     "-r R, the nearest standard rate (mpeg1video: 24000/1001, 24, 25, 30000/1001, 30, 50...)",
     "mpeg1video refuses 8, 10, 15 fps and other rates outside the standard",
     NearestFrameRate},
    {"picture size", "no -s (nor -vf), and the file's size is one the encoder refuses, or larger "
     "than the H.264 level the profile sets allows",
     "-s with even sides (libx264, libxvid, wmv2), within the level; h263: scaled into its "
     "nearest size and padded",
     "4:2:0 encoders refuse odd sides; H.263 takes five sizes only; a player of a level refuses "
     "a larger picture",
     FitPictureSize},
    {"timing (DV)", "a DV output with sound, no -af",
     "-af aresample=async=1:first_pts=0",
     "the DV muxer wants sound matching each frame from the first; other timings fail after a few frames",
     KeepSoundInStepForDv},
    {"attached picture", "the file's only picture is a cover, and the output takes video",
     "-vn; -c:v copy for M4A (kept as the cover); nothing for MP3 and FLAC, which keep it",
     "a cover is one still picture, not a video; MP4, MOV and others refuse it as one",
     LeaveOutAttachedPictures},
    {"subtitles, data", "the file has them and the muxer holds none (known files only)",
     "-sn, -dn",
     "FFmpeg picks none of them for such a muxer; the command says so",
     LeaveOutSubtitlesAndData},
    {"picture format", "no -pix_fmt (nor -target), and a picture the encoder would keep as it is "
     "(4:4:4, 4:2:2, 10 bits, alpha)",
     "-pix_fmt yuv420p (libx264, mpeg2video)",
     "libx264 would write High 4:4:4, High 4:2:2 or High 10, mpeg2video its 4:2:2 profile: "
     "players of H.264 and DVD take 8-bit 4:2:0",
     WritePlayablePictureFormat},
    {"colours", "a video output, no filters or colour tags of the profile's own, and a picture "
     "with alpha, in HDR (PQ, HLG) or of BT.2020",
     "-vf premultiply (laid on black); HDR: -filter_complex with zscale and tonemap (without "
     "zscale, FFmpeg's colour filters and a curve of ours, said in the details), the HDR side "
     "data deleted, -color_primaries bt709 -color_trc bt709 -colorspace bt709",
     "players show alpha's hidden pixels, and HDR colours washed out or wrong; they take "
     "SDR BT.709",
     ShowColoursAsPlayersDo},
    {"sound", "a sound-only output (-vn, or an audio format), and a file read that has none",
     "(refused: \"The file has no sound.\")",
     "nothing could be written",
     RefuseWithoutSound},
});
// clang-format on

} // namespace

std::span<const EncoderLimits> EncoderLimitsTable() {
    return kEncoderLimits;
}

const EncoderLimits* LimitsOf(std::string_view encoder) {
    for (const EncoderLimits& entry : kEncoderLimits)
        if (entry.encoder == encoder)
            return &entry;
    return nullptr;
}

std::string MuxerOf(const std::vector<std::string>& tokens, const std::string& outputFile) {
    if (std::optional<std::size_t> f = LastOption(tokens, "f"))
        return tokens[*f + 1];
    if (std::string_view muxer = TargetMuxer(TargetOf(tokens)); !muxer.empty())
        return std::string(muxer);
    struct ByExtension {
        std::string_view ext;
        std::string_view muxer;
    };
    constexpr auto kByExtension = std::to_array<ByExtension>({
        {".mp4", "mp4"}, {".m4v", "ipod"},  {".m4a", "ipod"},     {".m4b", "ipod"},
        {".3gp", "3gp"}, {".3g2", "3g2"},   {".psp", "psp"},      {".ismv", "ismv"},
        {".f4v", "f4v"}, {".mov", "mov"},   {".wma", "asf"},      {".wmv", "asf"},
        {".asf", "asf"}, {".mpg", "mpeg"},  {".mpeg", "mpeg"},    {".dv", "dv"},
        {".mp3", "mp3"}, {".flac", "flac"}, {".mkv", "matroska"}, {".webm", "webm"},
        {".avi", "avi"}, {".flv", "flv"},   {".swf", "swf"},      {".ogg", "ogg"},
        {".wav", "wav"}, {".ac3", "ac3"},   {".mp2", "mp2"},
    });
    const std::string ext = LowerAscii(ExtractFileExt(outputFile));
    for (const ByExtension& entry : kByExtension)
        if (entry.ext == ext)
            return std::string(entry.muxer);
    return {};
}

InputRuleContext::InputRuleContext(const FFmpegCapabilities& capabilities, std::string muxerName,
                                   InputSource source, std::vector<std::string> profileTokens)
    : caps(capabilities), muxer(std::move(muxerName)), profile(std::move(profileTokens)),
      source_(std::move(source)) {}

bool SoundOnlyOutput(const std::vector<std::string>& tokens, const std::string& outputFile) {
    return SoundOnly(tokens, MuxerOf(tokens, outputFile));
}

std::pair<int, int> FitH264Level(int width, int height, double frameRate, std::string_view level) {
    const std::optional<int> idc = LevelIdc(level);
    const H264Level* limits = nullptr;
    for (const H264Level& entry : kH264Levels)
        if (idc && entry.idc == *idc)
            limits = &entry;
    if (!limits || width <= 0 || height <= 0)
        return {width, height};
    long most = limits->maxFrameMacroblocks;
    if (frameRate > 0)
        most = std::min(most, static_cast<long>(limits->maxMacroblockRate / frameRate));
    // A side may be at most sqrt(8 x the frame's macroblocks) macroblocks long.
    const long longestSide = static_cast<long>(std::sqrt(8.0 * limits->maxFrameMacroblocks)) * 16;
    auto fits = [&](int w, int h) {
        return static_cast<long>((w + 15) / 16) * ((h + 15) / 16) <= most && w <= longestSide &&
               h <= longestSide;
    };
    if (fits(width, height))
        return {width, height};
    double scale =
        std::sqrt(static_cast<double>(most) * 256 / (static_cast<double>(width) * height));
    while (true) {
        const int w = std::max(2, static_cast<int>(width * scale) / 2 * 2);
        const int h = std::max(2, static_cast<int>(height * scale) / 2 * 2);
        if (fits(w, h) || (w == 2 && h == 2))
            return {w, h};
        scale *= 0.99;
    }
}

std::optional<TNote> ArgumentsNote(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments)
        if (argument.find(kPqToSdrCurve) != std::string::npos ||
            argument.find(kHlgAsSdr) != std::string::npos)
            return TNote{.kind = TNoteKind::ApproximateSdr};
    return std::nullopt;
}

const InputInfo* InputRuleContext::Input() const {
    if (!read_) {
        read_ = true;
        if (source_)
            info_ = source_();
    }
    return info_.get();
}

const InputInfo* InputRuleContext::InputIfRead() const {
    return read_ ? info_.get() : nullptr;
}

std::span<const InputRule> InputRules() {
    return kInputRules;
}

std::vector<std::string> ApplyInputRules(const std::vector<std::string>& paramTokens,
                                         const FFmpegCapabilities& caps,
                                         const std::string& outputFile, InputSource source) {
    return ApplyInputRules(paramTokens, caps, outputFile, std::move(source), paramTokens);
}

std::vector<std::string> ApplyInputRules(const std::vector<std::string>& paramTokens,
                                         const FFmpegCapabilities& caps,
                                         const std::string& outputFile, InputSource source,
                                         const std::vector<std::string>& profileTokens) {
    Tokens tokens = paramTokens;
    const InputRuleContext context(caps, MuxerOf(tokens, outputFile), std::move(source),
                                   profileTokens);
    for (const InputRule& rule : kInputRules)
        rule.apply(tokens, context);
    return tokens;
}

} // namespace kestrine
