// The string routines of SysUtils.h: case, blanks, comparison, 1-based pieces, replacing and
// quoting. Index arguments are clipped as the original run time clipped them.
#include <algorithm>

#include "rtl/CaseFolding.h"
#include "rtl/SysUtils.h"

namespace {

// Sizes above MaxInt are capped so that 1-based int positions cannot overflow.
int Length(std::string_view s) { return static_cast<int>(std::min<std::size_t>(s.size(), MaxInt)); }

// Only ASCII letters change case. Bytes from 0x80 up, as in UTF-8 letters, pass through unchanged.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Turns any comparison result into -1, 0 or 1.
int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

std::string UpperCase(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), AsciiUpper);
    return out;
}

std::string LowerCase(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
    return out;
}

std::string AnsiUpperCase(std::string_view s) { return CaseFolding::Upper(s); }
std::string AnsiLowerCase(std::string_view s) { return CaseFolding::Lower(s); }

std::string TrimLeft(std::string_view s)
{
    std::size_t first = 0;
    while (first < s.size() && IsBlank(s[first])) ++first;
    return std::string(s.substr(first));
}

std::string TrimRight(std::string_view s)
{
    std::size_t end = s.size();
    while (end > 0 && IsBlank(s[end - 1])) --end;
    return std::string(s.substr(0, end));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

// std::string_view::compare orders the characters as unsigned bytes.
int CompareStr(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }

int CompareText(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(AsciiUpper(a[i]));
        const auto y = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When one string is a prefix of the other, the shorter sorts first: "ab" against "abc" gives
    // 0 - 1 = -1.
    return (a.size() > n) - (b.size() > n);
}

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

int AnsiCompareText(std::string_view a, std::string_view b) { return CaseFolding::CompareIgnoringCase(a, b); }
bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

int AnsiCompareStr(std::string_view a, std::string_view b)
{
    // For "a" against "A" the letters are equal. CompareStr gives +1 because 'a' > 'A', and
    // negating it puts "a" first.
    if (const int byLetters = AnsiCompareText(a, b)) return byLetters;
    // Same letters: the first difference in case decides, lower case first.
    return -CompareStr(a, b);
}

std::string Copy(std::string_view s, int index, int count)
{
    // The start is raised to 1 without shortening the count, and substr clamps the count.
    // Copy("abc", 0, 2) gives "ab", and Copy("abc", 2, 10) gives "bc".
    if (index < 1) index = 1;
    if (count <= 0 || index > Length(s)) return {};
    return std::string(s.substr(index - 1, count));
}

int Pos(std::string_view sub, std::string_view s) { return PosEx(sub, s, 1); }

int PosEx(std::string_view sub, std::string_view s, int offset)
{
    // An empty pattern, or an offset outside 1..Length, finds nothing. Pos("c", "abc") is 3.
    if (sub.empty() || offset < 1 || offset > Length(s)) return 0;
    const std::size_t found = s.find(sub, offset - 1);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

void Delete(std::string& s, int index, int count)
{
    if (index < 1 || index > Length(s) || count <= 0) return;
    // erase clamps a count that runs past the end.
    s.erase(index - 1, count);
}

void Insert(std::string_view sub, std::string& s, int index)
{
    // An index below 1 inserts at the front; one past the end appends.
    index = std::clamp(index, 1, Length(s) + 1);
    s.insert(index - 1, sub);
}

std::string LeftStr(std::string_view s, int count) { return Copy(s, 1, count); }

std::string RightStr(std::string_view s, int count)
{
    if (count <= 0) return {};
    // A count longer than the string gives the whole string.
    return std::string(s.substr(s.size() - std::min<std::size_t>(count, s.size())));
}

std::string MidStr(std::string_view s, int start, int count) { return Copy(s, start, count); }

std::string StringOfChar(char c, int count) { return count > 0 ? std::string(count, c) : std::string(); }

// Lowering both sides keeps the comparison byte-wise, whatever the case pairs' lengths.
bool StartsText(std::string_view sub, std::string_view s)
{
    return CaseFolding::Lower(s).starts_with(CaseFolding::Lower(sub));
}

bool EndsText(std::string_view sub, std::string_view s)
{
    return CaseFolding::Lower(s).ends_with(CaseFolding::Lower(sub));
}

bool ContainsText(std::string_view s, std::string_view sub)
{
    return CaseFolding::Lower(s).find(CaseFolding::Lower(sub)) != std::string::npos;
}

std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          TReplaceFlags flags)
{
    // An empty pattern would match everywhere, so the text comes back unchanged.
    if (oldPattern.empty()) return std::string(s);
    const bool ignoreCase = flags & rfIgnoreCase;
    std::string out;
    std::size_t position = 0;
    while (position < s.size()) {
        std::size_t matched = std::string_view::npos;
        std::size_t at = position;
        if (ignoreCase) {
            for (; at < s.size(); ++at) {
                // MatchIgnoringCase returns the length it matched in s, which the code uses in
                // place of the pattern's size.
                matched = CaseFolding::MatchIgnoringCase(s, at, oldPattern);
                if (matched != std::string_view::npos) break;
            }
        } else {
            at = s.find(oldPattern, position);
            if (at != std::string_view::npos) matched = oldPattern.size();
        }
        if (matched == std::string_view::npos) break;
        out.append(s.substr(position, at - position));
        out.append(newPattern);
        // Scanning resumes after the match, so replaced text is never searched again. Without
        // rfReplaceAll, "aXbX" with X to Y gives "aYbX".
        position = at + matched;
        if (!(flags & rfReplaceAll)) break;
    }
    out.append(s.substr(std::min(position, s.size())));
    return out;
}

std::string QuotedStr(std::string_view s) { return AnsiQuotedStr(s, '\''); }

std::string AnsiQuotedStr(std::string_view s, char quote)
{
    std::string out(1, quote);
    for (char c : s) {
        out += c;
        // AnsiQuotedStr("it's", '\'') gives 'it''s'.
        if (c == quote) out += quote;
    }
    out += quote;
    return out;
}

std::string AnsiExtractQuotedStr(std::string_view text, std::size_t& position, char quote)
{
    if (position >= text.size() || text[position] != quote) return {};
    std::string out;
    std::size_t i = position + 1;
    while (i < text.size()) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                out += quote;
                i += 2;
                continue;
            }
            ++i;  // the closing quote
            break;
        }
        out += text[i++];
    }
    // Trace of "a""b"c from 0: a, then the doubled quote gives one ", then b. The quote at 5
    // closes, so the result is a"b and position becomes 6.
    position = i;
    return out;
}

std::string AnsiDequotedStr(std::string_view s, char quote)
{
    // "ab" in quotes gives ab, and "" gives an empty string. A lone opening quote, as in "ab, has
    // no closing quote and no matching end, so it comes back whole.
    const bool enclosed = s.size() >= 2 && s.front() == quote && s.back() == quote;
    std::size_t position = 0;
    std::string inside = AnsiExtractQuotedStr(s, position, quote);
    // Unquoted text, and an opening quote that is never closed, leave the text as it is.
    if ((inside.empty() || position >= s.size()) && !enclosed) return std::string(s);
    return inside;
}
