// Character conversions of the record reader, over the platform's code-page table.
#include "docengine/CharacterCodes.h"

#include "win/CodePage.h"

void SplitCharCode(std::uint16_t code, std::uint8_t* high, std::uint8_t* low)
{
    if (high) *high = static_cast<std::uint8_t>(code >> 8);
    if (low) *low = static_cast<std::uint8_t>(code & 0xFF);
}

std::uint16_t WideToAnsiCode(std::uint16_t wideChar)
{
    if (wideChar < 256) return wideChar;
    // The platform's table gives '?' for a character the code page lacks; the engine wants 128.
    // Windows-1252 has no lead bytes, so every result is a single byte.
    const std::string ansi = AnsiFromWide(std::u16string_view(reinterpret_cast<const char16_t*>(&wideChar), 1));
    if (ansi.size() != 1 || ansi[0] == '?') return 128;
    return static_cast<std::uint8_t>(ansi[0]);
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
