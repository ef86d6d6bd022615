// The string, number and file-name routines of the run-time library, under the names the contact
// manager's code calls (Format is in Format.h, included here). Strings are UTF-8 std::string. Positions and counts given to Copy, Pos, Delete and Insert are
// 1-based, as in the original run time, and out-of-range arguments are clipped the way it clipped
// them rather than raising. The plain routines (UpperCase, CompareText) work on ASCII letters only,
// as the original's did; the Ansi ones know the accented letters too.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "rtl/Format.h"  // Format(format, args...)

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

// Whole numbers. Reading accepts leading blanks, a sign, and hexadecimal after "$" or "0x"
// ("$FFFFFFFF" is -1 for a 32-bit number, as in the original); anything else raises
// EConvertError: "<text>" is not a valid integer value.
std::string IntToStr(std::int64_t value);
int StrToInt(std::string_view s);
std::int64_t StrToInt64(std::string_view s);
int StrToIntDef(std::string_view s, int defaultValue);
std::int64_t StrToInt64Def(std::string_view s, std::int64_t defaultValue);
bool TryStrToInt(std::string_view s, int& value);
bool TryStrToInt64(std::string_view s, std::int64_t& value);
// Upper-case hexadecimal with at least `digits` digits; a negative value shows the bits of its type.
std::string IntToHexBits(std::uint64_t bits, int digits);
template <std::integral T>
std::string IntToHex(T value, int digits)
{
    return IntToHexBits(static_cast<std::make_unsigned_t<T>>(value), digits);
}

// Floating-point numbers, with FormatSettings.DecimalSeparator (and ThousandSeparator where
// asked), never the C locale. Reading accepts blanks around, a sign, the decimal separator and an
// exponent; anything else raises EConvertError: "<text>" is not a valid floating point value.
enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
// As the original: ffGeneral is the shorter of fixed and scientific with `precision` significant
// digits and at least `digits` exponent digits; ffExponent has `precision` digits and an exponent
// of at least `digits` digits with its sign; ffFixed, ffNumber (with thousand separators) and
// ffCurrency have `digits` decimals.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
std::string FloatToStr(double value);  // ffGeneral, 15 digits
double StrToFloat(std::string_view s);
double StrToFloatDef(std::string_view s, double defaultValue);
bool TryStrToFloat(std::string_view s, double& value);
// The format-string rules of the original: 0 and # digit places, "." the decimal point, ","
// thousand separators, E+ E- e+ e- scientific with up to four exponent digits, text in quotes as it
// stands, and up to three sections "positive;negative;zero". An empty format gives FloatToStr.
std::string FormatFloat(std::string_view format, double value);
// Money amounts have four decimals at most, as the original's currency type.
std::string CurrToStr(double value);
std::string FormatCurr(std::string_view format, double value);

// File names as the system builds them, in the Windows form: "\" (or "/") ends a folder, "C:" is
// a drive. These only take the text apart; the file system is the Windows layer's.
std::string ExtractFilePath(std::string_view fileName);  // the folder with its "\": "C:\a\"
std::string ExtractFileDir(std::string_view fileName);   // the folder without it: "C:\a" ("C:\" for a root)
std::string ExtractFileName(std::string_view fileName);  // "b.txt"
std::string ExtractFileExt(std::string_view fileName);   // ".txt", or "" when there is none
std::string ChangeFileExt(std::string_view fileName, std::string_view extension);
std::string IncludeTrailingBackslash(std::string_view path);
std::string ExcludeTrailingBackslash(std::string_view path);
