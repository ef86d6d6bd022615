// Characters of UTF-8 text, for the foundation's string helpers, which count characters where the
// run time counts bytes. A byte that starts no valid character counts as one character.
#pragma once

#include <cstddef>
#include <string_view>

#include "rtl/CaseFolding.h"

namespace Characters {

// The number of characters of the text.
inline int Count(std::string_view s)
{
    int count = 0;
    for (std::size_t at = 0; at < s.size(); ++count) CaseFolding::NextCodePoint(s, at);
    return count;
}

// The byte offset `count` characters after the offset `from` (the end when the text is shorter).
inline std::size_t Skip(std::string_view s, std::size_t from, int count)
{
    std::size_t at = from;
    for (int i = 0; i < count && at < s.size(); ++i) CaseFolding::NextCodePoint(s, at);
    return at;
}

// Calls f(c, bytes) for each character, with the bytes it is written in.
template <typename F>
void ForEach(std::string_view s, F f)
{
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t start = at;
        const char32_t c = CaseFolding::NextCodePoint(s, at);
        f(c, s.substr(start, at - start));
    }
}

}  // namespace Characters
