// The Windows-1252 table and the two conversions of CodePage.h.
#include "win/CodePage.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page maps to the character of the same number.
constexpr std::array<WCHAR, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte of a character, or '?' when the code page lacks it.
char AnsiOf(WCHAR character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<char>(character);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == character) return static_cast<char>(0x80 + i);
    return '?';
}

bool IsHighSurrogate(WCHAR c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(WCHAR c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

WCHAR WideFromAnsiChar(char ansi)
{
    const auto byte = static_cast<unsigned char>(ansi);
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : static_cast<WCHAR>(byte);
}

std::u16string WideFromAnsi(std::string_view ansi)
{
    std::u16string wide(ansi.size(), u'\0');
    for (std::size_t i = 0; i < ansi.size(); ++i) wide[i] = WideFromAnsiChar(ansi[i]);
    return wide;
}

std::string AnsiFromWide(std::u16string_view wide)
{
    std::string ansi;
    ansi.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (IsHighSurrogate(wide[i]) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) {
            ansi += '?';
            ++i;
            continue;
        }
        ansi += AnsiOf(wide[i]);
    }
    return ansi;
}
