#include "engine/FFmpegHelp.h"

#include "base/Lines.h"

namespace kestrine {

namespace {

// Blanks between words.
constexpr std::string_view kBlanks = " \t";

// The first blank-separated word of s, and s after it.
std::string_view FirstWord(std::string_view s, std::string_view* rest = nullptr) {
    s = TrimLeftOf(s, kBlanks);
    std::size_t end = s.find_first_of(" \t");
    if (end == std::string_view::npos)
        end = s.size();
    if (rest)
        *rest = s.substr(end);
    return s.substr(0, end);
}

} // namespace

std::map<std::string, EncoderInfo> ParseEncoderList(std::string_view text) {
    // " V.S..D name                 Description (codec other)": six flag letters, the name, the
    // description; "(codec x)" ends it when the encoder's name is not the codec's.
    std::map<std::string, EncoderInfo> result;
    ForEachLine(text, [&](std::string_view line) {
        if (line.size() < 9 || line[0] != ' ' || line[7] != ' ')
            return;
        std::string_view flags = line.substr(1, 6);
        if (flags.find_first_not_of("VASFXBD.") != std::string_view::npos ||
            std::string_view("VAS").find(flags[0]) == std::string_view::npos)
            return;
        std::string_view description;
        std::string_view name = FirstWord(line.substr(8), &description);
        if (name.empty() || name == "=")
            return;
        EncoderInfo info;
        info.kind = flags[0];
        info.experimental = flags[3] == 'X';
        info.codec = std::string(name);
        description = TrimLeftOf(description, kBlanks);
        constexpr std::string_view kCodecMark = "(codec ";
        std::size_t mark = description.rfind(kCodecMark);
        if (!description.empty() && description.back() == ')' && mark != std::string_view::npos &&
            mark + kCodecMark.size() + 1 < description.size()) {
            std::size_t from = mark + kCodecMark.size();
            info.codec = std::string(description.substr(from, description.size() - 1 - from));
        }
        result[std::string(name)] = std::move(info);
    });
    return result;
}

std::map<std::string, OptionInfo> ParseOptionHelp(std::string_view text,
                                                  std::set<std::string>* classes) {
    // The program's own options stand at the start of a line: "-name arg" padded, two blanks,
    // the help; an argument word means the option takes a value. Class options are indented:
    // "-name <type> flags help", followed by their named values, indented further.
    std::map<std::string, OptionInfo> result;
    OptionInfo* current = nullptr;
    constexpr std::string_view kClassMark = " AVOptions:";
    ForEachLine(text, [&](std::string_view line) {
        if (line.empty()) {
            current = nullptr;
            return;
        }
        if (line.ends_with(kClassMark) && line[0] != ' ') {
            if (classes)
                classes->insert(std::string(line.substr(0, line.size() - kClassMark.size())));
            current = nullptr;
            return;
        }
        std::string_view body = TrimLeftOf(line, kBlanks);
        bool indented = body.size() != line.size();
        if (body.size() > 1 && body[0] == '-') {
            std::string_view rest;
            std::string_view word = FirstWord(body.substr(1), &rest);
            if (word.empty())
                return;
            OptionInfo& option = result[std::string(word)];
            std::string_view type = FirstWord(rest);
            if (!type.empty() && type[0] == '<') {
                option.takesValue = true;
                current = &option;
            } else if (!indented) {
                std::size_t gap = body.find("  ");
                std::string_view head = body.substr(0, gap);
                if (head.find(' ') != std::string_view::npos)
                    option.takesValue = true;
                current = nullptr;
            } else {
                current = nullptr;
            }
            return;
        }
        if (!indented) {
            current = nullptr;
            return;
        }
        if (current) {
            std::string_view constant = FirstWord(body);
            if (!constant.empty())
                current->constants.insert(std::string(constant));
        }
    });
    return result;
}

} // namespace kestrine
