// Inputs whose header, packets or compression are not what they seem, made here from clips of
// the real FFmpeg and converted through kestrine-cli (KESTRINE_CLI): a file whose output holds
// all the input holds counts as converted, with FFmpeg's warnings in its notes (an Ogg whose
// sound holds many empty packets, an AIFF-C whose header promises far more than it holds); a
// file cut short fails by name with its output kept (half an MP4, half a WAV); and a file that
// lacks what a row needs, or that FFmpeg cannot decode, is told so in the same words on every
// row.

#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kMp3 = "MP3 - MPEG Layer-3 Audio";
const std::string kH264 = "H.264 (*.mp4)";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::uint32_t OggCrc(const std::string& page) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (unsigned char c : page)
        crc = (crc << 8) ^ table[((crc >> 24) & 0xff) ^ c];
    return crc;
}

// The Ogg file with pages of empty packets (255 each, 1020 in all) between the Vorbis headers
// and the sound: packets of no bytes, which some encoders write and FFmpeg 5.1 counts as
// decoding errors.
std::string WithEmptyPackets(const std::string& ogg, int emptyPages) {
    std::vector<std::string> pages;
    for (std::size_t at = 0; at + 27 <= ogg.size();) {
        const auto segments = static_cast<unsigned char>(ogg[at + 26]);
        std::size_t size = 27 + segments;
        for (std::size_t i = 0; i < segments; ++i)
            size += static_cast<unsigned char>(ogg[at + 27 + i]);
        pages.push_back(ogg.substr(at, size));
        at += size;
    }
    if (pages.size() < 3)
        return ogg;
    std::string empty = pages[2].substr(0, 27) + std::string(255, '\0');
    empty[5] = 0;                         // no flags
    std::fill_n(empty.begin() + 6, 8, 0); // granule position 0
    empty[26] = static_cast<char>(255);
    pages.insert(pages.begin() + 2, static_cast<std::size_t>(emptyPages), empty);
    std::string out;
    for (std::size_t sequence = 0; sequence < pages.size(); ++sequence) {
        std::string& page = pages[sequence];
        for (int i = 0; i < 4; ++i) {
            page[static_cast<std::size_t>(18 + i)] = static_cast<char>(sequence >> (8 * i));
            page[static_cast<std::size_t>(22 + i)] = 0;
        }
        const std::uint32_t crc = OggCrc(page);
        for (int i = 0; i < 4; ++i)
            page[static_cast<std::size_t>(22 + i)] = static_cast<char>((crc >> (8 * i)) & 0xff);
        out += page;
    }
    return out;
}

std::uint32_t Big32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<unsigned char>(bytes[at + 3]);
}

void PutBig32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// The AIFF-C file with its frame count (COMM) and its sound's size (SSND) times `factor`, and
// its last bytes gone, so that it ends inside a block: a header that promises far more than
// the file holds.
std::string WithLyingHeader(std::string aiff, std::uint32_t factor) {
    for (std::size_t at = 12; at + 8 <= aiff.size();) {
        const std::string id = aiff.substr(at, 4);
        const std::uint32_t size = Big32(aiff, at + 4);
        if (id == "COMM")
            PutBig32(aiff, at + 10, Big32(aiff, at + 10) * factor);
        if (id == "SSND")
            PutBig32(aiff, at + 4, size * factor);
        at += 8 + size + (size & 1);
    }
    aiff.resize(aiff.size() - 5);
    return aiff;
}

// The AIFF-C file with its compression named `tag`.
std::string WithCompression(std::string aiff, const std::string& tag) {
    const std::size_t at = aiff.find("sowt");
    if (at != std::string::npos)
        aiff.replace(at, 4, tag);
    return aiff;
}

double Seconds(const fs::path& file) {
    std::string out;
    e2e::Run({"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
              file.string()},
             &out);
    return std::atof(out.c_str());
}

struct Made {
    ~Made() {
        std::error_code error;
        fs::remove_all(dir, error);
    }
    fs::path dir;
    fs::path emptyPackets; // an Ogg Vorbis of 4 s whose sound holds many empty packets
    fs::path lyingHeader;  // an AIFF-C of 4 s whose header promises 163 times that
    fs::path halfMp4;      // the first half of an MP4 of 4 s whose index is at its start
    fs::path halfWav;      // the first half of a WAV of 4 s of floats, whose header tells it
    fs::path subtitles;    // subtitles alone
    fs::path silent;       // a picture without sound
    fs::path unknown;      // an AIFF-C of a compression FFmpeg does not know
};

const Made& TheFiles() {
    static const Made made = [] {
        Made m;
        m.dir = fs::temp_directory_path() / ("kestrine-e2e-" + std::to_string(getpid()) + "-whole");
        fs::remove_all(m.dir);
        fs::create_directories(m.dir);
        const std::vector<std::string> quiet{"ffmpeg", "-nostdin", "-v", "error", "-y"};
        auto ffmpeg = [&](std::vector<std::string> args, const fs::path& out) {
            std::vector<std::string> argv = quiet;
            argv.insert(argv.end(), args.begin(), args.end());
            argv.push_back(out.string());
            EXPECT_EQ(e2e::Run(argv), 0) << out;
        };
        const std::vector<std::string> tone{"-f", "lavfi", "-i", "sine=frequency=440:duration=4"};
        auto with = [&](std::vector<std::string> args) {
            std::vector<std::string> all = tone;
            all.insert(all.end(), args.begin(), args.end());
            return all;
        };
        ffmpeg(with({"-c:a", "libvorbis"}), m.dir / "whole.ogg");
        m.emptyPackets = m.dir / "empty.ogg";
        WriteAll(m.emptyPackets, WithEmptyPackets(ReadAll(m.dir / "whole.ogg"), 4));

        ffmpeg(with({"-ac", "1", "-c:a", "adpcm_ima_qt", "-f", "aiff"}), m.dir / "whole.aif");
        m.lyingHeader = m.dir / "promise.aif";
        WriteAll(m.lyingHeader, WithLyingHeader(ReadAll(m.dir / "whole.aif"), 163));

        ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=4", "-f", "lavfi", "-i",
                "sine=duration=4", "-c:v", "libx264", "-c:a", "aac", "-movflags", "+faststart"},
               m.dir / "whole.mp4");
        m.halfMp4 = m.dir / "half.mp4";
        const std::string mp4 = ReadAll(m.dir / "whole.mp4");
        WriteAll(m.halfMp4, mp4.substr(0, mp4.size() / 2));

        ffmpeg(with({"-c:a", "pcm_f32le"}), m.dir / "whole.wav");
        m.halfWav = m.dir / "half.wav";
        const std::string wav = ReadAll(m.dir / "whole.wav");
        WriteAll(m.halfWav, wav.substr(0, wav.size() / 2));

        m.subtitles = m.dir / "words.srt";
        WriteAll(m.subtitles, "1\n00:00:00,000 --> 00:00:01,000\nhello\n\n");
        m.silent = m.dir / "silent.mkv";
        ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=1", "-c:v", "mpeg4"},
               m.silent);
        ffmpeg(with({"-ac", "1", "-c:a", "pcm_s16le", "-f", "aiff"}), m.dir / "sowt.aif");
        m.unknown = m.dir / "ace2.aif";
        WriteAll(m.unknown, WithCompression(ReadAll(m.dir / "sowt.aif"), "ACE2"));
        return m;
    }();
    return made;
}

struct Converted {
    int status = -1;
    std::string err;
    fs::path output;
};

Converted Convert(const fs::path& input, const std::string& profile, const std::string& extension,
                  const fs::path& folder) {
    fs::create_directories(folder);
    const e2e::Ran run = e2e::Capture({KESTRINE_CLI, "--profile", profile, "--output-dir",
                                       folder.string(), "--overwrite", "no", input.string()});
    return {run.status, run.err, folder / input.filename().replace_extension(extension)};
}

} // namespace

// The two kinds of whole but warned files convert on every row, with what FFmpeg warned about
// in the notes; the output holds all the input holds.
TEST(WholeOrCut, AWholeOutputCountsAsConvertedWithTheWarningsInItsNotes) {
    const Made& files = TheFiles();
    const fs::path dir = e2e::ScratchDir();
    // FFmpeg 5.1 ends the Ogg with its status for decoding errors; later ones say nothing.
    const bool ffmpegWarns = e2e::Run({"ffmpeg", "-nostdin", "-v", "quiet", "-i",
                                       files.emptyPackets.string(), "-f", "null", "-"}) == 69;
    for (const auto& [profile, extension] : {std::pair(kMp3, ".mp3"), std::pair(kH264, ".mp4")}) {
        SCOPED_TRACE(profile);
        const Converted ogg = Convert(files.emptyPackets, profile, extension, dir / extension);
        EXPECT_EQ(ogg.status, 0) << ogg.err;
        EXPECT_NEAR(Seconds(ogg.output), 4, 0.3);
        if (ffmpegWarns)
            EXPECT_NE(
                ogg.err.find("empty.ogg: FFmpeg could not decode some parts of the input (its exit "
                             "status 69), yet the output holds the input's whole length.\n"
                             "    FFmpeg: "),
                std::string::npos)
                << ogg.err;
        else
            EXPECT_EQ(ogg.err, "");

        const Converted aiff = Convert(files.lyingHeader, profile, extension, dir / extension);
        EXPECT_EQ(aiff.status, 0) << aiff.err;
        EXPECT_NEAR(Seconds(aiff.output), 4, 0.3);
        EXPECT_NE(
            aiff.err.find("promise.aif: The file holds less than its header promises (00:04 of "
                          "10:52); all it holds was converted.\n    FFmpeg: "),
            std::string::npos)
            << aiff.err;
    }
    fs::remove_all(dir);
}

// A file truly cut short fails by name, and what FFmpeg converted of it is kept.
TEST(WholeOrCut, ACutInputFailsWithItsOutputKept) {
    const Made& files = TheFiles();
    const fs::path dir = e2e::ScratchDir();
    for (const fs::path& input : {files.halfMp4, files.halfWav}) {
        SCOPED_TRACE(input.filename());
        const Converted cut = Convert(input, kMp3, ".mp3", dir / input.extension());
        EXPECT_EQ(cut.status, 1);
        EXPECT_NE(cut.err.find(input.filename().string() +
                               ": The input seems cut short or damaged: FFmpeg read about "),
                  std::string::npos)
            << cut.err;
        EXPECT_NEAR(Seconds(cut.output), 2, 0.5);
    }
    fs::remove_all(dir);
}

// What a file lacks, or FFmpeg cannot decode, in the same words on every row that meets it.
TEST(WholeOrCut, WhatAFileLacksIsToldInTheSameWordsOnEveryRow) {
    const Made& files = TheFiles();
    const fs::path dir = e2e::ScratchDir();
    const struct {
        fs::path input;
        std::string profile;
        std::string extension;
        std::string reason;
    } cases[] = {
        {files.silent, "AC3 - Dolby Digital AC-3", ".ac3", "The file has no sound."},
        {files.silent, kMp3, ".mp3", "The file has no sound."},
        {files.subtitles, kH264, ".mp4", "The file has no picture."},
        {files.subtitles, "AVI (*.avi)", ".avi", "The file has no picture."},
        {files.subtitles, "Raw DV for PAL Fullscreen", ".dv", "The file has no picture."},
        {files.unknown, kMp3, ".mp3",
         "FFmpeg cannot decode what the file holds: it does not know its compression.\n"
         "    FFmpeg: [aiff] unknown or unsupported codec tag: ACE2 is not implemented."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.filename().string() + " through " + c.profile);
        const Converted run = Convert(c.input, c.profile, c.extension, dir);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.input.filename().string() + ": " + c.reason), std::string::npos)
            << run.err;
        EXPECT_FALSE(fs::exists(run.output));
    }
    fs::remove_all(dir);
}
