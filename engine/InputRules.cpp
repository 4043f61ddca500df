#include "engine/InputRules.h"

#include "base/Paths.h"
#include "base/Text.h"
#include "engine/FFmpegCapabilities.h"
#include "engine/Failure.h"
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
    // 4:2:0 encoders that refuse an odd width or height.
    {"libx264", 0, {}, false, {}, false, true, {}},
    {"libxvid", 0, {}, false, {}, false, true, {}},
    {"wmv2", 0, {}, false, {}, false, true, {}},
    {"wmv1", 0, {}, false, {}, false, true, {}},
    {"h263", 0, {}, false, {}, false, false, kH263Sizes},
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
    const InputInfo* input = context.Input();
    const InputStream* video = input ? input->DefaultStream('V') : nullptr;
    if (!video || video->attachedPicture || video->width <= 0 || video->height <= 0)
        return;
    const int w = video->width;
    const int h = video->height;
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
    if (w % 2 != 0 || h % 2 != 0)
        Append(tokens, {"-s", std::to_string(std::max(2, w - w % 2)) + "x" +
                                  std::to_string(std::max(2, h - h % 2))});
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
    {"picture size", "no -s (nor -vf), and the file's size is one the encoder refuses",
     "-s with even sides (libx264, libxvid, wmv2); h263: scaled into its nearest size and padded",
     "4:2:0 encoders refuse odd sides; H.263 takes five sizes only",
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
                                   InputSource source)
    : caps(capabilities), muxer(std::move(muxerName)), source_(std::move(source)) {}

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
    Tokens tokens = paramTokens;
    const InputRuleContext context(caps, MuxerOf(tokens, outputFile), std::move(source));
    for (const InputRule& rule : kInputRules)
        rule.apply(tokens, context);
    return tokens;
}

} // namespace kestrine
