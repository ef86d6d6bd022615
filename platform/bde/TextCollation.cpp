// The text order of TextCollation.h.
#include "bde/TextCollation.h"

#include "rtl/CaseFolding.h"

namespace bde {

namespace {

// The plain letter of U+00C0..U+00FF and U+0100..U+017F ('.' where a character has none).
constexpr std::string_view latin1 = "aaaaaaaceeeeiiiidnooooo.ouuuuy.saaaaaaaceeeeiiiidnooooo.ouuuuy.y";
constexpr std::string_view extendedA =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkklllllllllln"
    "nnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

// Code points in the two ranges map by their offset from each range's start. An entry of '.' in
// the first table falls through to plain lowercasing, as does everything outside both ranges.
char32_t Primary(char32_t c)
{
    if (c >= 0xC0 && c <= 0xFF && latin1[c - 0xC0] != '.') return static_cast<char32_t>(latin1[c - 0xC0]);
    if (c >= 0x100 && c <= 0x17F) return static_cast<char32_t>(extendedA[c - 0x100]);
    return CaseFolding::ToLower(c);
}

// NextCodePoint advances i and j a whole code point at a time. The first differing primary letter
// decides, and if one string runs out first, the longer one is greater.
int ComparePrimary(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = Primary(CaseFolding::NextCodePoint(a, i));
        const char32_t y = Primary(CaseFolding::NextCodePoint(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

int CollateText(std::string_view a, std::string_view b)
{
    // Most text is ASCII: lowered bytes order as lowered code points do.
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    std::size_t i = 0;
    for (; i < common; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        // A byte with the high bit ends the fast path. Every earlier byte was ASCII, so i lies on
        // a code point boundary in both strings.
        if ((x | y) & 0x80) break;
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y) return x < y ? -1 : 1;
    }
    // Here all common bytes matched ignoring case, so length decides: "ab" against "ABC" gives -1.
    if (i == common) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    a.remove_prefix(i);
    b.remove_prefix(i);
    // The case-insensitive comparison of the remainders decides only when the primary letters tie,
    // so the result is 0 only when it too finds them equal.
    if (const int primary = ComparePrimary(a, b)) return primary;
    return CaseFolding::CompareIgnoringCase(a, b);
}

}  // namespace bde
