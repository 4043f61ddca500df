/*
 * Rewrites a profile's FFmpeg arguments, written for older builds, into what the installed build
 * takes. Each rule in kRules asks the build's capabilities about options, constants, encoders and
 * filters, and edits the token vector in place. The rules run in table order, so each sees what
 * the earlier ones left: switches get values or become flags before flags are renamed, and missing
 * encoders are replaced before experimental ones are avoided. AdaptParams copies the tokens, works
 * out the muxer once for the context, runs the rules, and hands the result with the profile's own
 * tokens to the input rules. A rule may throw TRefusal to refuse the conversion.
 */
#include "engine/ParamsAdapter.h"

#include "base/Paths.h"
#include "base/Text.h"
#include "engine/FFmpegCapabilities.h"
#include "engine/Failure.h"
#include "engine/ParamTokens.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace kestrine {

namespace {

using Tokens = std::vector<std::string>;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Used for fourccs, so that "xvid" matches "XVID".
    return a.size() == b.size() && LowerAscii(a) == LowerAscii(b);
}

// --- Options that used to be switches and now take a value -----------------------------------

struct ValuedSwitch {
    std::string_view option;
    std::string_view value; // what the switch meant
};
constexpr std::array<ValuedSwitch, 1> kValuedSwitches{{{"trellis", "1"}}};

// Acts only when the build says the option now takes a value. A "-trellis" that is followed by an
// option, or that ends the list, gets "1" inserted after it, so that FFmpeg does not eat the next
// option as its value. The inserted "1" is a value, so the next step passes over it without a
// match.
void GiveSwitchesTheirValue(Tokens& tokens, const AdaptContext& context) {
    for (const ValuedSwitch& entry : kValuedSwitches) {
        if (!context.caps.OptionTakesValue(entry.option))
            continue;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (IsExactly(tokens[i], entry.option) && !HasValueAt(tokens, i + 1))
                tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i + 1),
                              std::string(entry.value));
        }
    }
}

// --- Switches that became flags of a flags option --------------------------------------------

struct SwitchAsFlag {
    std::string_view option;      // the old switch
    std::string_view flagsOption; // the option whose flag it became
    std::string_view flag;
};
// Tried in order; the first whose flag the build has wins for its switch.
constexpr auto kSwitchesAsFlags = std::to_array<SwitchAsFlag>({
    {"aic", "flags", "aic"},
    {"mv0", "mpv_flags", "mv0"},
    {"mv0", "flags", "mv0"},
    {"4mv", "flags", "mv4"},
    {"qpel", "flags", "qpel"},
});

// Adds +flag to the last flagsOption of the arguments (FFmpeg keeps only the last one), or puts
// "-flagsOption +flag" at position when there is none. Returns the count of tokens inserted.
std::size_t AddFlag(Tokens& tokens, std::string_view flagsOption, std::string_view flag,
                    std::size_t position) {
    // Appending keeps the flags already set in that value: "-flags +qpel" with mv4 added becomes
    // "-flags +qpel+mv4".
    if (std::optional<std::size_t> at = LastOption(tokens, flagsOption)) {
        tokens[*at + 1] += "+" + std::string(flag);
        return 0;
    }
    // The value goes in first and the option is inserted before it, which gives "-flags +mv4" at
    // position.
    auto where = tokens.begin() + static_cast<std::ptrdiff_t>(position);
    where = tokens.insert(where, "+" + std::string(flag));
    tokens.insert(where, "-" + std::string(flagsOption));
    return 2;
}

void TurnSwitchesIntoFlags(Tokens& tokens, const AdaptContext& context) {
    // done holds the switch last converted, so the second "mv0" entry is skipped once the first
    // one applied. A switch is converted only when the build is known to lack it and its flags
    // option has the constant.
    std::string_view done;
    for (const SwitchAsFlag& entry : kSwitchesAsFlags) {
        if (entry.option == done || !context.caps.KnownToLackOption(entry.option) ||
            !context.caps.HasConstant(entry.flagsOption, entry.flag))
            continue;
        done = entry.option;
        for (std::size_t i = 0; i < tokens.size();) {
            if (IsExactly(tokens[i], entry.option)) {
                // After the erase, i points at the token that followed the switch. AddFlag either
                // edits an existing value (returns 0) or inserts two tokens at i, which the loop
                // then steps over.
                tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
                i += AddFlag(tokens, entry.flagsOption, entry.flag, i);
            } else {
                ++i;
            }
        }
    }
}

// --- Flags that were renamed -----------------------------------------------------------------

struct RenamedFlag {
    std::string_view flagsOption;
    std::string_view oldName;
    std::string_view newName;
};
constexpr std::array<RenamedFlag, 1> kRenamedFlags{{{"flags", "4mv", "mv4"}}};

// Rewrites a flags value such as "+4mv+aic" with oldName renamed, keeping everything else.
std::string RenameFlag(std::string_view value, std::string_view oldName, std::string_view newName) {
    std::string result;
    std::size_t i = 0;
    // Each piece is an optional sign and a name up to the next sign, and only a name exactly equal
    // to oldName is replaced: "+4mv+aic" becomes "+mv4+aic", "+4mvx" stays, and an unsigned "4mv"
    // becomes "mv4".
    while (i < value.size()) {
        std::size_t start = i;
        if (value[i] == '+' || value[i] == '-')
            ++i;
        std::size_t end = value.find_first_of("+-", i);
        if (end == std::string_view::npos)
            end = value.size();
        result += value.substr(start, i - start);
        std::string_view name = value.substr(i, end - i);
        result += name == oldName ? newName : name;
        i = end;
    }
    return result;
}

void RenameFlags(Tokens& tokens, const AdaptContext& context) {
    for (const RenamedFlag& entry : kRenamedFlags) {
        if (!context.caps.KnownToLackConstant(entry.flagsOption, entry.oldName) ||
            !context.caps.HasConstant(entry.flagsOption, entry.newName))
            continue;
        // Every option with this base name counts, with or without a stream specifier, so
        // "-flags:v +4mv" is renamed too.
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
            if (OptionBaseName(tokens[i]) == entry.flagsOption)
                tokens[i + 1] = RenameFlag(tokens[i + 1], entry.oldName, entry.newName);
    }
}

// --- The crop options, now the crop filter ---------------------------------------------------

constexpr std::array<std::string_view, 4> kCropOptions{"croptop", "cropbottom", "cropleft",
                                                       "cropright"};

void CropWithFilter(Tokens& tokens, const AdaptContext& context) {
    if (!context.caps.HasOptionClass("crop"))
        return;
    std::array<std::string, 4> amount; // top, bottom, left, right
    std::optional<std::size_t> first;
    // Only the exact forms, without a specifier, and only options the build lacks are taken. Each
    // pair is removed, and a repeated option keeps its last value. first remembers where the first
    // removed pair stood.
    for (std::size_t i = 0; i + 1 < tokens.size();) {
        auto which = std::find(kCropOptions.begin(), kCropOptions.end(), OptionBaseName(tokens[i]));
        if (which == kCropOptions.end() || !IsExactly(tokens[i], *which) ||
            !context.caps.KnownToLackOption(*which)) {
            ++i;
            continue;
        }
        // The index follows kCropOptions: top, bottom, left, right.
        amount[static_cast<std::size_t>(which - kCropOptions.begin())] = tokens[i + 1];
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                     tokens.begin() + static_cast<std::ptrdiff_t>(i + 2));
        if (!first)
            first = i;
    }
    if (!first)
        return;
    // The amounts were written for the catalogue's frames of 640x480 or more: a smaller frame
    // loses the same share of its side (a 160x120 clip a quarter of its 120 lines where a
    // 640x480 one loses 120 lines), so that the crop never takes the whole picture.
    auto given = [](const std::string& cut) { return !cut.empty() && cut != "0"; };
    // Only unsigned decimal amounts can be scaled; an expression or a signed value passes through
    // unscaled.
    auto plain = [&](const std::string& cut) {
        return !given(cut) || (IsNumberToken(cut) && cut[0] != '-' && cut[0] != '+');
    };
    // The size left of one side (whole: "iw" or "ih"), cut by a before and b after, and the
    // offset of what is left.
    auto side = [&](const std::string& whole, const char* reference, const std::string& a,
                    const std::string& b, std::string& offset) {
        offset = given(a) ? a : "0";
        if (!given(a) && !given(b))
            return whole;
        // With an amount that cannot be scaled, both amounts are subtracted as written and the
        // offset is a as written.
        if (!plain(a) || !plain(b))
            return whole + (given(a) ? "-" + a : "") + (given(b) ? "-" + b : "");
        // The backslash escapes the comma inside min, so that the filter graph does not split
        // there. The share is 1 for sides at least as large as the reference and smaller below it.
        const std::string share = "min(1\\," + whole + "/" + reference + ")";
        if (given(a))
            offset = a + "*" + share;
        const std::string cut = given(a) && given(b) ? "(" + a + "+" + b + ")" : given(a) ? a : b;
        return whole + "-" + cut + "*" + share;
    };
    std::string x;
    std::string y;
    const std::string width = side("iw", "640", amount[2], amount[3], x);
    const std::string height = side("ih", "480", amount[0], amount[1], y);
    // With only "-croptop 20" this becomes "crop=iw:ih-20*min(1\,ih/480):0:20*min(1\,ih/480)".
    std::string crop = "crop=" + width + ":" + height + ":" + x + ":" + y;
    // The old options cropped the picture before any other filter and before the scaling.
    if (std::optional<std::size_t> vf = LastOption(tokens, "vf")) {
        // The crop is put at the front of the last -vf only; an earlier -vf is left as it is.
        tokens[*vf + 1] = crop + "," + tokens[*vf + 1];
        return;
    }
    // With no -vf, the filter takes the place of the first crop option.
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(*first), {"-vf", crop});
}

// --- The deblocking pair of libx264 ----------------------------------------------------------

void JoinDeblockPair(Tokens& tokens, const AdaptContext& context) {
    if (!context.caps.HasOption("deblock"))
        return;
    // A side of the pair that is not given stays "0", so "-deblockbeta -1" alone becomes "-deblock
    // 0:-1".
    std::string alpha = "0";
    std::string beta = "0";
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i + 1 < tokens.size();) {
        bool isAlpha = tokens[i] == "-deblockalpha";
        bool isBeta = tokens[i] == "-deblockbeta";
        // Only the exact names count, and only when the build lacks them. The value is taken
        // whatever it looks like, since a negative number such as "-1" is a value.
        if ((!isAlpha && !isBeta) || !context.caps.KnownToLackOption(OptionBaseName(tokens[i]))) {
            ++i;
            continue;
        }
        (isAlpha ? alpha : beta) = tokens[i + 1];
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                     tokens.begin() + static_cast<std::ptrdiff_t>(i + 2));
        if (!first)
            first = i;
    }
    if (first)
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(*first),
                      {"-deblock", alpha + ":" + beta});
}

// --- Bit rates written "128kb" ---------------------------------------------------------------

constexpr std::array<std::string_view, 6> kBitRateOptions{"b",       "ab",      "maxrate",
                                                          "minrate", "bufsize", "bt"};

// "128kb" -> "128k"; nullopt for anything else.
std::optional<std::string> WithoutUnitB(std::string_view value) {
    // Needs a number, a prefix and the "b", and the number must be unsigned decimal: "1.5Mb"
    // becomes "1.5M", while "kb" and "-1kb" stay as they are.
    if (value.size() < 3 || value.back() != 'b')
        return std::nullopt;
    char prefix = value[value.size() - 2];
    if (std::string_view("kKMG").find(prefix) == std::string_view::npos)
        return std::nullopt;
    std::string_view number = value.substr(0, value.size() - 2);
    if (!IsNumberToken(number) || number[0] == '-' || number[0] == '+')
        return std::nullopt;
    return std::string(value.substr(0, value.size() - 1));
}

void DropUnitB(Tokens& tokens, const AdaptContext& context) {
    // Acts only when acceptsUnitWithB equals false; any other value leaves bit rates as written.
    if (context.caps.acceptsUnitWithB != false)
        return;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        // Any stream specifier counts, so "-b:v 800kb" and "-b:a 128kb" are both rewritten.
        std::string_view name = OptionBaseName(tokens[i]);
        if (std::find(kBitRateOptions.begin(), kBitRateOptions.end(), name) ==
            kBitRateOptions.end())
            continue;
        if (std::optional<std::string> plain = WithoutUnitB(tokens[i + 1]))
            tokens[i + 1] = *plain;
    }
}

// --- AVI fourccs inside MP4 ------------------------------------------------------------------

constexpr std::array<std::string_view, 4> kAviMpeg4Tags{"XVID", "DIVX", "DX50", "FMP4"};
constexpr std::array<std::string_view, 7> kMp4Family{"mp4", "ipod", "psp", "3gp",
                                                     "3g2", "ismv", "f4v"};

void DropAviTagInMp4(Tokens& tokens, const AdaptContext& context) {
    // Acts only when acceptsAviTagInMp4 equals false and the container is one of the MP4 family.
    // The loop removes "-vtag" and "-tag:v" pairs whose value is one of the AVI tags in any letter
    // case; other tags stay.
    if (context.caps.acceptsAviTagInMp4 != false ||
        std::find(kMp4Family.begin(), kMp4Family.end(), context.container) == kMp4Family.end())
        return;
    for (std::size_t i = 0; i + 1 < tokens.size();) {
        bool isTag = tokens[i] == "-vtag" || tokens[i] == "-tag:v";
        bool aviTag = isTag && std::any_of(kAviMpeg4Tags.begin(), kAviMpeg4Tags.end(),
                                           [&](std::string_view tag) {
                                               return EqualsIgnoringCase(tag, tokens[i + 1]);
                                           });
        if (aviTag)
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                         tokens.begin() + static_cast<std::ptrdiff_t>(i + 2));
        else
            ++i;
    }
}

// --- Encoders --------------------------------------------------------------------------------

// The format that an encoder of the past wrote, for names a build may lack.
struct EncoderFormat {
    std::string_view encoder;
    std::string_view codec;
};
// Lets a build that no longer has an encoder still name its format, since the capabilities
// describe only the encoders present.
constexpr auto kEncoderFormats = std::to_array<EncoderFormat>({
    {"libfaac", "aac"},
    {"libvo_aacenc", "aac"},
    {"libaacplus", "aac"},
    {"libfdk_aac", "aac"},
    {"aac", "aac"},
    {"libmp3lame", "mp3"},
    {"libshine", "mp3"},
    {"libxvid", "mpeg4"},
    {"mpeg4", "mpeg4"},
    {"libx264", "h264"},
    {"libopenh264", "h264"},
    {"libvorbis", "vorbis"},
    {"vorbis", "vorbis"},
    {"libtheora", "theora"},
    {"libtwolame", "mp2"},
    {"mp2", "mp2"},
    {"ac3", "ac3"},
    {"ac3_fixed", "ac3"},
    {"libopencore_amrnb", "amr_nb"},
});

// The encoders that can stand in for each other, best first. Only encoders that run on any
// machine: the hardware ones of a format need a device.
struct FormatEncoders {
    std::string_view codec;
    std::array<std::string_view, 3> encoders;
};
// The empty strings only pad each array to three, and PickStandIn skips them.
constexpr auto kFormatEncoders = std::to_array<FormatEncoders>({
    {"aac", {"libfdk_aac", "aac", ""}},
    {"mp3", {"libmp3lame", "libshine", ""}},
    {"mpeg4", {"libxvid", "mpeg4", ""}},
    {"h264", {"libx264", "libopenh264", ""}},
    {"vorbis", {"libvorbis", "vorbis", ""}},
    {"theora", {"libtheora", "", ""}},
    {"mp2", {"mp2", "libtwolame", "mp2fixed"}},
    {"ac3", {"ac3", "ac3_fixed", ""}},
    {"amr_nb", {"libopencore_amrnb", "", ""}},
});

std::string_view FormatOf(std::string_view encoder, const FFmpegCapabilities& caps) {
    // The build's own answer comes first, and the table covers names the build lacks; "" when
    // neither knows the name.
    if (const EncoderInfo* info = caps.FindEncoder(encoder))
        return info->codec;
    for (const EncoderFormat& entry : kEncoderFormats)
        if (entry.encoder == encoder)
            return entry.codec;
    return {};
}

const FormatEncoders* StandInsFor(std::string_view codec) {
    for (const FormatEncoders& entry : kFormatEncoders)
        if (entry.codec == codec)
            return &entry;
    return nullptr;
}

bool IsEncoderOption(std::string_view token) {
    std::string_view name = OptionBaseName(token);
    // Any specifier is allowed: "-c:a", "-codec:v" and "-acodec" all count.
    return name == "vcodec" || name == "acodec" || name == "scodec" || name == "c" ||
           name == "codec";
}

// The arguments already let experimental encoders run ("-strict experimental", "-strict -2").
bool ExperimentalEnabled(const Tokens& tokens) {
    bool enabled = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (OptionBaseName(tokens[i]) != "strict")
            continue;
        const std::string& value = tokens[i + 1];
        double level = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
        // enabled is overwritten at each -strict, so only the last one counts: "-strict -2 -strict
        // 0" gives false. The value must be "experimental" or parse whole as a number of at most
        // -2, so "-1" does not enable.
        enabled = value == "experimental" ||
                  (error == std::errc() && end == value.data() + value.size() && level <= -2);
    }
    return enabled;
}

// The best stand-in for encoder in the build: a stable one if there is one, else an
// experimental one; "" when there is none.
std::string_view PickStandIn(std::string_view encoder, const FFmpegCapabilities& caps,
                             bool stableOnly) {
    const FormatEncoders* standIns = StandInsFor(FormatOf(encoder, caps));
    if (!standIns)
        return {};
    for (bool wantStable : {true, false}) {
        if (!wantStable && stableOnly)
            break;
        for (std::string_view candidate : standIns->encoders) {
            const EncoderInfo* info = candidate.empty() ? nullptr : caps.FindEncoder(candidate);
            if (candidate != encoder && info && (!wantStable || !info->experimental))
                return candidate;
        }
    }
    return {};
}

void ReplaceMissingEncoders(Tokens& tokens, const AdaptContext& context) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!IsEncoderOption(tokens[i]) || tokens[i + 1] == "copy" ||
            IsOptionToken(tokens[i + 1]) || !context.caps.KnownToLackEncoder(tokens[i + 1]))
            continue;
        std::string_view standIn = PickStandIn(tokens[i + 1], context.caps, false);
        if (standIn.empty())
            throw TRefusal({.kind = TFailureKind::EncoderMissing,
                            .subject = tokens[i + 1],
                            .format = std::string(FormatOf(tokens[i + 1], context.caps))});
        tokens[i + 1] = std::string(standIn);
    }
}

void AvoidExperimentalEncoders(Tokens& tokens, const AdaptContext& context) {
    if (ExperimentalEnabled(tokens))
        return;
    bool needExperimental = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!IsEncoderOption(tokens[i]))
            continue;
        // Only encoders the build reports as experimental are touched; names it does not know pass
        // through.
        const EncoderInfo* info = context.caps.FindEncoder(tokens[i + 1]);
        if (!info || !info->experimental)
            continue;
        std::string_view standIn = PickStandIn(tokens[i + 1], context.caps, true);
        if (standIn.empty())
            needExperimental = true;
        else
            tokens[i + 1] = std::string(standIn);
    }
    if (needExperimental)
        tokens.insert(tokens.end(), {"-strict", "experimental"});
}

// clang-format off
constexpr auto kRules = std::to_array<CompatRule>({
    {"-trellis (a switch)", "-trellis 1",
     "-trellis takes a value",
     "-trellis was a switch in early builds; now it eats the next option (\"-trellis -aic\")",
     GiveSwitchesTheirValue},
    {"-aic, -mv0, -4mv, -qpel (switches)", "-flags +aic, -mpv_flags +mv0, -flags +mv4, -flags +qpel",
     "no such option, and the flags option has the flag",
     "the switches became flags; added to the last -flags or -mpv_flags, which FFmpeg keeps",
     TurnSwitchesIntoFlags},
    {"-flags +4mv", "-flags +mv4",
     "-flags has no 4mv but has mv4",
     "the flag was renamed",
     RenameFlags},
    {"-croptop T -cropbottom B (-cropleft, -cropright)", "-vf crop=iw-L-R:ih-T-B:L:T",
     "no such options, and the crop filter exists",
     "the crop options were removed in favour of the crop filter, which also runs before the scaling",
     CropWithFilter},
    {"-deblockalpha A -deblockbeta B", "-deblock A:B",
     "no such options, and -deblock exists",
     "the generic pair was removed; libx264 takes both in its own -deblock",
     JoinDeblockPair},
    {"128kb (bit rates)", "128k",
     "the build refuses \"1kb\" as a bit rate",
     "early builds ignored what followed the unit; the whole value must parse now",
     DropUnitB},
    {"-vtag XVID (DIVX, DX50, FMP4) with MP4 output", "(dropped)",
     "the MP4 muxer refuses an AVI fourcc for MPEG-4 video",
     "MP4 always writes its own tag (mp4v); the request was ignored before and is refused now",
     DropAviTagInMp4},
    {"-acodec libfaac (any missing encoder)", "-acodec aac (the best encoder of the same format)",
     "no encoder of that name",
     "libfaac and other encoders left FFmpeg; without a stand-in the file fails naming the encoder",
     ReplaceMissingEncoders},
    {"-acodec vorbis (an experimental encoder)", "-acodec libvorbis, else -strict experimental added",
     "the encoder is experimental and the arguments do not allow that",
     "the native Vorbis encoder is experimental and refused unless allowed",
     AvoidExperimentalEncoders},
});
// clang-format on

} // namespace

std::span<const CompatRule> CompatRules() {
    return kRules;
}

std::vector<std::string> AdaptParams(const std::vector<std::string>& paramTokens,
                                     const FFmpegCapabilities& caps, const std::string& outputFile,
                                     const InputSource& input) {
    Tokens tokens = paramTokens;
    // The muxer is worked out once, from the tokens before any rule has changed them.
    AdaptContext context{caps, MuxerOf(tokens, outputFile)};
    for (const CompatRule& rule : kRules)
        rule.apply(tokens, context);
    // The unchanged paramTokens go along, so that the input rules see what the profile set itself
    // rather than what the rules above added.
    return ApplyInputRules(tokens, caps, outputFile, input, paramTokens);
}

std::vector<std::string> AdaptParamsFor(const std::vector<std::string>& paramTokens,
                                        const std::string& ffmpegExecutable,
                                        const std::string& outputFile,
                                        const std::string& inputFile) {
    InputSource input;
    // With no input file the source stays empty. The lambda captures by reference, so it may only
    // be called during AdaptParams, while ffmpegExecutable and inputFile are alive.
    if (!inputFile.empty())
        input = [&] { return InputInfoOf(ffmpegExecutable, inputFile); };
    return AdaptParams(paramTokens, *CapabilitiesOf(ffmpegExecutable), outputFile, input);
}

} // namespace kestrine
