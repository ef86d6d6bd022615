// Case mapping by a few ranges rather than a Unicode table: the alphabets below are regular
// enough that each is an offset or an even/odd pairing, with a handful of exceptions.
#include "rtl/CaseFolding.h"

namespace CaseFolding {

namespace {

// Latin Extended-A pairs an upper case letter with the lower case one after it; the pairing
// starts on an even code point in 0100-0137 and 014A-0177, on an odd one in 0139-0148 and 0179-017E.
bool InPairedRange(char32_t c, bool& upperIsEven)
{
    if ((c >= 0x0100 && c <= 0x0137 && c != 0x0130 && c != 0x0131) || (c >= 0x014A && c <= 0x0177)) {
        upperIsEven = true;
        return true;
    }
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) {
        upperIsEven = false;
        return true;
    }
    return false;
}

}  // namespace

char32_t ToUpper(char32_t c)
{
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    bool upperIsEven;
    if (InPairedRange(c, upperIsEven)) {
        const bool isUpper = ((c % 2 == 0) == upperIsEven);
        return isUpper ? c : c - 1;
    }
    if (c == 0x131) return 'I';                           // dotless i
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek, final sigma has no capital of its own
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 32;          // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t ToLower(char32_t c)
{
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    bool upperIsEven;
    if (InPairedRange(c, upperIsEven)) {
        const bool isUpper = ((c % 2 == 0) == upperIsEven);
        return isUpper ? c + 1 : c;
    }
    if (c == 0x130) return 'i';  // capital I with dot
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

namespace {

// A byte that is not part of a character stands for itself as a lone surrogate, which no case
// mapping touches and no real character equals.
char32_t StrayByte(unsigned char byte, std::size_t& position)
{
    ++position;
    return 0xDC00 + byte;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& position)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(position);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    }
    if (length == 0 || position + length > text.size()) return StrayByte(lead, position);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(position + i);
        if ((next & 0xC0) != 0x80) return StrayByte(lead, position);
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are not characters: treat the lead byte as a stray byte.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
        return StrayByte(lead, position);
    position += length;
    return c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

template <typename Map>
std::string MapText(std::string_view text, Map map)
{
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        const char32_t c = NextCodePoint(text, position);
        const char32_t mapped = map(c);
        // A stray byte stays the byte it was; only real characters are re-encoded.
        if (mapped == c)
            out.append(text.substr(start, position - start));
        else
            AppendUtf8(out, mapped);
    }
    return out;
}

}  // namespace

std::string Upper(std::string_view text) { return MapText(text, ToUpper); }
std::string Lower(std::string_view text) { return MapText(text, ToLower); }

int CompareIgnoringCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = ToLower(NextCodePoint(a, i));
        const char32_t y = ToLower(NextCodePoint(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

std::size_t MatchIgnoringCase(std::string_view text, std::size_t position, std::string_view pattern)
{
    std::size_t i = position, j = 0;
    while (j < pattern.size()) {
        if (i >= text.size()) return std::string_view::npos;
        if (ToLower(NextCodePoint(text, i)) != ToLower(NextCodePoint(pattern, j))) return std::string_view::npos;
    }
    return i - position;
}

}  // namespace CaseFolding
