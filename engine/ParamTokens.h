#pragma once

// Reading FFmpeg argument tokens: options and their values, as the adapting rules see them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

// "12", "-1", "0.71", "+3": a number, which an option may take as its value even though it
// begins with a sign.
inline bool IsNumberToken(std::string_view s) {
    if (!s.empty() && (s[0] == '-' || s[0] == '+'))
        s.remove_prefix(1);
    if (s.empty())
        return false;
    bool digit = false;
    bool dot = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            return false;
        }
    }
    return digit;
}

inline bool IsOptionToken(std::string_view s) {
    return s.size() > 1 && s[0] == '-' && !IsNumberToken(s);
}

// The option's name without "-" and without a stream specifier ("-b:v" -> "b").
inline std::string_view OptionBaseName(std::string_view token) {
    if (!IsOptionToken(token))
        return {};
    token.remove_prefix(1);
    return token.substr(0, token.find(':'));
}

// The stream specifier of an option ("-b:v" -> "v", "-c" -> "").
inline std::string_view OptionSpecifier(std::string_view token) {
    if (!IsOptionToken(token))
        return {};
    const std::size_t colon = token.find(':');
    return colon == std::string_view::npos ? std::string_view() : token.substr(colon + 1);
}

inline bool HasValueAt(const std::vector<std::string>& tokens, std::size_t i) {
    return i < tokens.size() && !IsOptionToken(tokens[i]);
}

// The token is exactly "-" + name, with no stream specifier.
inline bool IsExactly(std::string_view token, std::string_view name) {
    return token.size() == name.size() + 1 && token[0] == '-' && token.substr(1) == name;
}

// Index of the last token that is exactly "-" + name and has a value after it.
inline std::optional<std::size_t> LastOption(const std::vector<std::string>& tokens,
                                             std::string_view name) {
    for (std::size_t i = tokens.size(); i-- > 0;) {
        if (IsExactly(tokens[i], name) && i + 1 < tokens.size())
            return i;
    }
    return std::nullopt;
}

} // namespace kestrine
