// Any text as FFmpeg's encoder list and as its full help. No crash, and:
//   - every encoder read is a video, audio or subtitle one with a name (no blank, no line feed)
//     and a codec (no line feed);
//   - every option read has a name without blanks or line feeds, and so has each of its named
//     values; a value belongs only to an option that takes one; a class has a name.

#include "engine/FFmpegHelp.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool IsWord(std::string_view s) {
    return !s.empty() && s.find_first_of(" \t\n") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const auto& [name, info] : kestrine::ParseEncoderList(text)) {
        Check(IsWord(name));
        Check(info.kind == 'V' || info.kind == 'A' || info.kind == 'S');
        Check(!info.codec.empty() && info.codec.find('\n') == std::string::npos);
    }

    std::set<std::string> classes;
    for (const auto& [name, info] : kestrine::ParseOptionHelp(text, &classes)) {
        Check(IsWord(name));
        for (const std::string& constant : info.constants)
            Check(IsWord(constant));
        Check(info.constants.empty() || info.takesValue);
    }
    for (const std::string& name : classes)
        Check(!name.empty() && name.find('\n') == std::string::npos);

    return 0;
}
