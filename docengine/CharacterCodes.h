// The conversions of characters between UTF-16 and the system code page that the record reader
// uses. The system code page is Windows-1252, which has no double-byte characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The high and low bytes of a 16-bit character code; a null output is not written.
void SplitCharCode(std::uint16_t code, std::uint8_t* high, std::uint8_t* low);

// A code below 256 as it is; otherwise the code-page character, 128 when the code page lacks it.
// A double-byte result would be (lead byte << 8) | trail byte.
std::uint16_t WideToAnsiCode(std::uint16_t wideChar);

bool IsDbcsEnabled();

// A UTF-16 text converted character by character as WideToAnsiCode does, double-byte
// characters kept whole.
std::string WideToAnsiString(std::u16string_view text);
