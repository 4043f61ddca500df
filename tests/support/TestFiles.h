#pragma once

// Small helpers the tests share: the names in a folder, and argument strings as tokens.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The names of what a folder holds, sorted.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An argument string cut at blanks (the catalogue's strings hold no quotes).
inline std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> tokens;
    std::istringstream in{std::string(text)};
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

// The tokens joined by one blank.
inline std::string Join(const std::vector<std::string>& tokens) {
    std::string text;
    for (const std::string& token : tokens)
        text += (text.empty() ? "" : " ") + token;
    return text;
}

} // namespace testsupport
