// Character conversions of the record reader, over the platform's code-page table.
#include "docengine/CharacterCodes.h"

#include "win/CodePages.h"

void SplitCharCode(std::uint16_t code, std::uint8_t* high, std::uint8_t* low)
{
    if (high) *high = static_cast<std::uint8_t>(code >> 8);
    if (low) *low = static_cast<std::uint8_t>(code & 0xFF);
}

std::uint16_t WideToAnsiCode(std::uint16_t wideChar)
{
    if (wideChar < 256) return wideChar;
    const WCHAR wide = wideChar;
    char bytes[2] = {};
    const char defaultChar = '\x80';
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(CP_ACP, WC_COMPOSITECHECK | WC_DEFAULTCHAR, &wide, 1, bytes, 2, &defaultChar,
                                      &usedDefault);
    if (n <= 0 || usedDefault) return 128;
    const auto first = static_cast<std::uint8_t>(bytes[0]);
    if (n > 1 && IsDBCSLeadByte(first)) return static_cast<std::uint16_t>(first << 8 | static_cast<std::uint8_t>(bytes[1]));
    return first;
}

bool IsDbcsEnabled()
{
    return false;
}

std::string WideToAnsiString(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (char16_t unit : text) {
        const std::uint16_t code = WideToAnsiCode(unit);
        if (code > 0xFF) bytes.push_back(static_cast<char>(code >> 8));
        bytes.push_back(static_cast<char>(code & 0xFF));
    }
    return bytes;
}
