#pragma once

// Adapting a profile's arguments to the file it converts. A profile leaves some properties of
// the output open (no "-ac", no "-r"...), and FFmpeg then carries them over from the input; some
// encoders and muxers cannot take them as the input brings them (wmav2 takes two channels at
// most, mpeg1video only the standard frame rates, the DV muxer wants its sound in step with its
// frames). Each rule below adds, for such a property, what the encoder or the muxer can take.
// A rule only ever adds options: what the profile sets is never changed, and a property the
// profile sets is left alone. The file is read only when a rule needs it, and an unknown file
// changes nothing (FFmpeg then fails with its own reason).

#include "engine/Failure.h"
#include "engine/InputProbe.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

struct FFmpegCapabilities;

// The input of one conversion, read when a rule first asks for it (nullptr: unknown).
using InputSource = std::function<std::shared_ptr<const InputInfo>()>;

// What an encoder takes, where FFmpeg does not choose it by itself. Zero or empty: anything.
struct EncoderLimits {
    std::string_view encoder;
    int maxChannels = 0;
    std::span<const int> sampleRates; // Hz, ascending
    // Any rate up to the last of sampleRates is taken; the list is where a higher one goes.
    bool anyRateUpToLast = false;
    std::span<const double> frameRates;         // frames a second, ascending
    bool frameRatesUnlessUnofficial = false;    // "-strict -1" (or lower) lets any rate through
    bool evenSize = false;                      // width and height must be even
    std::span<const std::pair<int, int>> sizes; // the only picture sizes it takes, ascending
    // The picture format the players of its output take, where the encoder would otherwise
    // keep the input's (4:4:4, 4:2:2, 10 bits): "yuv420p"; "" when it writes nothing else.
    std::string_view pictureFormat = {};
    // Its "-level" is an H.264 level, whose largest frame and macroblock rate the picture must
    // keep to.
    bool h264Levels = false;
};

// The table of encoders with limits, in lookup order.
std::span<const EncoderLimits> EncoderLimitsTable();
const EncoderLimits* LimitsOf(std::string_view encoder);

// The muxer the output gets: the last "-f", else the one a "-target" implies, else the one
// FFmpeg picks for the output file's extension; "" when unknown.
std::string MuxerOf(const std::vector<std::string>& tokens, const std::string& outputFile);

// The output is sound only: "-vn", or a muxer that holds no picture (AC-3, MP3, WAV...).
bool SoundOnlyOutput(const std::vector<std::string>& tokens, const std::string& outputFile);

// The largest picture an H.264 level allows at a frame rate (0: not known), keeping the shape
// of width x height, each side even; the size itself when it fits, or the level is unknown.
std::pair<int, int> FitH264Level(int width, int height, double frameRate, std::string_view level);

// What a user should know of a conversion that runs with these arguments, whatever comes of
// it (none when nothing): the approximate turning of an HDR picture into SDR where this FFmpeg
// lacks the filters for the real one.
std::optional<TNote> ArgumentsNote(const std::vector<std::string>& arguments);

// What an input rule sees besides the tokens.
class InputRuleContext {
public:
    InputRuleContext(const FFmpegCapabilities& caps, std::string muxer, InputSource source,
                     std::vector<std::string> profile = {});

    const FFmpegCapabilities& caps;
    const std::string muxer;
    // The arguments as the profile wrote them, before any rule: what the profile sets itself.
    const std::vector<std::string> profile;

    // The input, read on the first call (nullptr when unknown).
    const InputInfo* Input() const;
    // The input when it has been read already; never reads it.
    const InputInfo* InputIfRead() const;

private:
    InputSource source_;
    mutable bool read_ = false;
    mutable std::shared_ptr<const InputInfo> info_;
};

struct InputRule {
    std::string_view property;
    std::string_view when; // what the profile leaves open and the input brings
    std::string_view adds;
    std::string_view why;
    // Adds to tokens; may throw TRefusal to refuse the file.
    void (*apply)(std::vector<std::string>& tokens, const InputRuleContext& context);
};

// The rules in the order they are applied.
std::span<const InputRule> InputRules();

// The tokens with every input rule applied. profileTokens: the profile's own arguments, of
// which tokens are the adapted form (the rules for older FFmpeg arguments applied); by default
// tokens themselves.
std::vector<std::string> ApplyInputRules(const std::vector<std::string>& tokens,
                                         const FFmpegCapabilities& caps,
                                         const std::string& outputFile, InputSource source);
std::vector<std::string> ApplyInputRules(const std::vector<std::string>& tokens,
                                         const FFmpegCapabilities& caps,
                                         const std::string& outputFile, InputSource source,
                                         const std::vector<std::string>& profileTokens);

} // namespace kestrine
