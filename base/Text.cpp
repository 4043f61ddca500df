/*
 * Byte-string helpers with positions counted from 1: finding, cutting, ASCII lowering, trimming,
 * reading integers and formatting minutes and seconds. TryStrToInt is the one integer reader;
 * StrToIntDef, IniStrToIntDef and IniStrToBool only add fallbacks over it, so every settings value
 * follows its prefix and range rules.
 */
#include "base/Text.h"

#include <limits>

namespace kestrine {

int Pos(std::string_view needle, std::string_view text) {
    if (needle.empty())
        return 0;
    const auto at = text.find(needle);
    // Turns the 0-based find into a 1-based position, so 0 can mean not found: "cd" in "abcd"
    // gives 3.
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Copy(std::string_view text, std::int64_t start, std::int64_t count) {
    if (start < 1)
        start = 1;
    const auto length = static_cast<std::int64_t>(text.size());
    if (count <= 0 || start > length)
        return {};
    // Clips the count to what remains from start: Copy("abcdef", 3, 10) keeps 4 bytes, "cdef".
    if (count > length - start + 1)
        count = length - start + 1;
    return std::string(
        text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

std::string_view TrimLeftOf(std::string_view text, std::string_view chars) {
    while (!text.empty() && chars.find(text.front()) != std::string_view::npos)
        text.remove_prefix(1);
    return text;
}

std::string_view TrimRightOf(std::string_view text, std::string_view chars) {
    while (!text.empty() && chars.find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    return text;
}

std::string_view TrimOf(std::string_view text, std::string_view chars) {
    return TrimRightOf(TrimLeftOf(text, chars), chars);
}

std::string TrimControl(std::string_view text) {
    // Compares as unsigned, so UTF-8 bytes of 128 and above are never trimmed.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks a byte that is no hexadecimal digit, which makes TryStrToInt give no value.
    return -1;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A text with nothing after the sign or prefix, such as "-" or "0x", has no value.
    if (i >= text.size())
        return std::nullopt;

    // Accumulate the magnitude in 64 bits; anything beyond 2^31 cannot fit either way.
    const std::int64_t limit =
        static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = base == 16 ? HexValue(text[i])
                                     : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // The magnitude may reach 2^31 because only the negative side can hold it: "-2147483648"
        // passes here and fits at the end.
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // A positive 2^31, such as "2147483648" or "$80000000", is turned away here.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
    return TryStrToInt(text).value_or(fallback);
}

std::int32_t IniStrToIntDef(std::string_view text, std::int32_t fallback) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return StrToIntDef("$" + std::string(text.substr(2)), fallback);
    return StrToIntDef(text, fallback);
}

bool IniStrToBool(std::string_view text, bool fallback) {
    // The fallback goes in as 1 or 0, so a text that is no integer returns it unchanged.
    return IniStrToIntDef(text, fallback ? 1 : 0) != 0;
}

std::string IniBoolToStr(bool value) {
    return value ? "1" : "0";
}

std::string TwoDigits(std::int32_t n) {
    // 7 gives "07" and 12 gives "12"; a negative value also gets the "0", so -5 gives "0-5".
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

std::string MinutesSeconds(std::int64_t seconds) {
    // 3725 seconds give "62:05": the minutes are not capped at 59.
    return TwoDigits(static_cast<std::int32_t>(seconds / 60)) + ":" +
           TwoDigits(static_cast<std::int32_t>(seconds % 60));
}

} // namespace kestrine
