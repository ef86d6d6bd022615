// Text between the designer's single-byte Windows-1252 ("the ANSI code page") and UTF-16, through
// one fixed table, never the C locale, so that every layer converts alike: the COM layer where BSTRs
// cross interfaces, the designer's window layer where text meets Qt.
//
// The table is the code page's own: bytes 0x00-0x7F and 0xA0-0xFF stand for the characters of the
// same number, 0x80-0x9F for the typographic characters of the code page (0x80 the euro sign). The
// five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control
// characters of the same number, as Windows converts them, so that every byte survives a round trip.
// A character the code page lacks becomes '?'; a surrogate pair, or a lone surrogate, is one
// character.
#pragma once

#include <string>
#include <string_view>

#include "win/WinTypes.h"

WCHAR WideFromAnsiChar(char ansi);
std::u16string WideFromAnsi(std::string_view ansi);
std::string AnsiFromWide(std::u16string_view wide);
