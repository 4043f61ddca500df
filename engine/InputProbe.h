#pragma once

// What an input file holds, read before its command is built: its streams and its length. The
// reader is the ffprobe beside the FFmpeg that will convert the file (same folder), or, where
// there is none, that FFmpeg's own report of the input ("ffmpeg -i FILE"). A file that cannot be
// read, a reader that is missing, fails or runs out of time: the input is unknown, and nothing
// is adapted on its strength.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

struct InputStream {
    int index = -1;       // in the file, as FFmpeg counts its streams; -1 when not told
    char kind = '?';      // 'V' video, 'A' audio, 'S' subtitle, 'D' data, 'T' attachment
    std::string codec;    // "h264", "aac", "subrip"...; "" when not told
    int channels = 0;     // audio; 0 when not told
    int sampleRate = 0;   // audio, Hz; 0 when not told
    double frameRate = 0; // video, frames a second; 0 when not told
    int width = 0;        // video; 0 when not told
    int height = 0;
    bool attachedPicture = false; // a cover picture, not a moving picture
    int rotation = 0;             // video: degrees the picture is turned when shown (90, -90...)
    // Video: the picture format and colours as FFmpeg names them ("yuv420p10le", "tv",
    // "bt2020nc", "bt2020", "smpte2084"); "" when not told.
    std::string pixelFormat;
    std::string colorRange;
    std::string colorSpace;
    std::string colorPrimaries;
    std::string colorTransfer;

    // The picture has an alpha channel (or a palette, which may hold a transparent colour).
    bool HasAlpha() const;
    // A high dynamic range picture: the PQ (SMPTE 2084) or HLG (ARIB STD-B67) transfer.
    bool IsHdr() const;
    // Colours of BT.2020 (primaries or matrix), wider than BT.709.
    bool IsWideGamut() const;
    // The picture as FFmpeg hands it to the filters, which turn it upright first.
    int ShownWidth() const;
    int ShownHeight() const;
};

struct InputInfo {
    std::vector<InputStream> streams;
    double durationSec = 0; // 0 when not told

    // A sound stream.
    bool HasAudio() const;
    // A moving picture (an attached picture is no video).
    bool HasVideo() const;
    bool HasAttachedPicture() const;
    // The stream FFmpeg takes by default for an output of kind ('V' or 'A'): the video with the
    // most pixels (an attached picture only when there is nothing else), the audio with the most
    // channels; the first of equals. nullptr when there is none.
    const InputStream* DefaultStream(char kind) const;
};

// Reads what "ffprobe -show_streams -show_format -of json" prints; nothing when the text is not
// such a report or names no stream.
std::optional<InputInfo> ParseProbeJson(std::string_view text);

// Reads FFmpeg's report of its first input ("Input #0, ..." with its "Duration:" and "Stream
// #0:N" lines) from what "ffmpeg -i FILE" writes on its standard error; nothing when no stream
// of input 0 is found.
std::optional<InputInfo> ParseFFmpegReport(std::string_view text);

// The reader of inputs for ffmpegExecutable (a resolved path): the ffprobe in its folder when
// there is one that can run, else ffmpegExecutable itself.
std::string InputReaderFor(const std::string& ffmpegExecutable);

// Reads file with the reader that goes with ffmpegExecutable, within timeout. Not kept.
std::optional<InputInfo> ProbeInput(const std::string& ffmpegExecutable, const std::string& file,
                                    std::chrono::milliseconds timeout);

// A reading's time limit: a local file is read in tens of milliseconds; one on a slow share may
// take longer, and a reader that hangs costs the user this, once per file.
inline constexpr std::chrono::milliseconds kInputProbeTimeout{8000};

// What file holds, read once per file (its path, size and modification time) and reader, and
// kept for the run of the program, so that printing a command and running it read the file
// once. Safe from any thread; a second caller for the same file waits for the first one's
// reading. nullptr when the file is unknown (not kept: a later call tries again).
std::shared_ptr<const InputInfo> InputInfoOf(const std::string& ffmpegExecutable,
                                             const std::string& file);

// Forgets what InputInfoOf keeps.
void ForgetInputInfo();

} // namespace kestrine
