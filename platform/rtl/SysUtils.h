// The string routines of the run-time library, under the names the contact manager's code calls.
// Strings are UTF-8 std::string. Positions and counts given to Copy, Pos, Delete and Insert are
// 1-based, as in the original run time, and out-of-range arguments are clipped the way it clipped
// them rather than raising. The plain routines (UpperCase, CompareText) work on ASCII letters only,
// as the original's did; the Ansi ones know the accented letters too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr int MaxInt = 2147483647;

// Case and blanks.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
// Remove the characters up to and including the space (control characters too) at the ends.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Comparisons: < 0, 0 or > 0.
int CompareStr(std::string_view a, std::string_view b);   // by bytes
int CompareText(std::string_view a, std::string_view b);  // ASCII letters without case
bool SameText(std::string_view a, std::string_view b);
int AnsiCompareText(std::string_view a, std::string_view b);  // all letters without case
bool AnsiSameText(std::string_view a, std::string_view b);
// With case: equal letters of different case sort lower case first.
int AnsiCompareStr(std::string_view a, std::string_view b);

// Pieces of a string, 1-based.
std::string Copy(std::string_view s, int index, int count);
int Pos(std::string_view sub, std::string_view s);  // 0 when not found
int PosEx(std::string_view sub, std::string_view s, int offset = 1);
void Delete(std::string& s, int index, int count);
void Insert(std::string_view sub, std::string& s, int index);
std::string LeftStr(std::string_view s, int count);
std::string RightStr(std::string_view s, int count);
std::string MidStr(std::string_view s, int start, int count);
std::string StringOfChar(char c, int count);
bool StartsText(std::string_view sub, std::string_view s);
bool EndsText(std::string_view sub, std::string_view s);
bool ContainsText(std::string_view s, std::string_view sub);

enum TReplaceFlags : unsigned { rfNone = 0, rfReplaceAll = 1, rfIgnoreCase = 2 };
constexpr TReplaceFlags operator|(TReplaceFlags a, TReplaceFlags b)
{
    return static_cast<TReplaceFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          TReplaceFlags flags = rfNone);

// Quoting: the quote character doubled inside, one at each end.
std::string QuotedStr(std::string_view s);
std::string AnsiQuotedStr(std::string_view s, char quote);
// Reads a quoted string that starts at `position` (at the opening quote) and moves past its
// closing quote; doubled quotes inside give one. Without a closing quote it takes the rest.
// Returns an empty string, and leaves `position`, when the text there does not start with `quote`.
std::string AnsiExtractQuotedStr(std::string_view text, std::size_t& position, char quote);
// The text inside the quotes when `s` is quoted; otherwise `s` itself.
std::string AnsiDequotedStr(std::string_view s, char quote);
