// Upper and lower case of UTF-8 text, for the "Ansi" routines of SysUtils and the case-insensitive
// lookups of string lists. Covers the letters a contact manager meets in names and addresses:
// ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic. Other code points, and bytes that are not
// valid UTF-8, are left as they are. Nothing here reads the C locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace CaseFolding {

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);

// Reads the code point at `position` and moves past it. A byte that does not start a valid
// sequence counts as one character, U+DC80..U+DCFF (0xDC00 + the byte).
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendUtf8(std::string& out, char32_t c);

std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

// Compares code point by code point after lowering both sides: < 0, 0 or > 0.
int CompareIgnoringCase(std::string_view a, std::string_view b);
// When `pattern` matches `text` at `position` ignoring case, the number of bytes of `text` it
// covers (which may differ from the pattern's own length); otherwise npos.
std::size_t MatchIgnoringCase(std::string_view text, std::size_t position, std::string_view pattern);

}  // namespace CaseFolding
