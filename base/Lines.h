#pragma once

// The lines of a text, one at a time, as tools print them.

#include "base/Text.h"

#include <string_view>

namespace kestrine {

// Calls fn with each line of text, without its "\n" and without the carriage returns, blanks
// and tabs it ends with; a last line without "\n" counts, an empty text has no line.
template <typename Fn>
void ForEachLine(std::string_view text, Fn fn) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        fn(TrimRightOf(text.substr(0, end), "\r \t"));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

} // namespace kestrine
