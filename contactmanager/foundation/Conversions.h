// The small conversions every Marnova form uses to move values between database fields (which may
// be Null), edit boxes (text) and SQL text: Null-safe readers of field values, the date and time
// texts (display, sortable, SQL), the validators behind the red-label field checks, string helpers
// with the exact semantics their callers rely on, and the reversible scramble of stored user names.
//
// Dates are shown and read in the program's date format (DateFormatText of Globals.h), which
// SetDateFormat derives from the desktop's short date format at start-up. Reading a date text
// means the run time's date reading in that format, with an optional time after the date and a
// two-digit year in the current century; a text it cannot read raises EConvertError, which reaches
// the caller.
//
// Text is UTF-8. The string helpers count characters, not bytes, so that a cut never splits one;
// their positions start at 1. (The run time's Copy and Pos count bytes: do not mix the two.)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rtl/Clock.h"
#include "rtl/Variant.h"

// Derives DateSeparator, DateMonthFirst, DateYearFirst and DateFormatText from the desktop's short
// date pattern ("dd/MM/yyyy", "M/d/yy", "yyyy-MM-dd") and makes DateFormatText the process's short
// date format, with "hh:mm:ss" as its short time format: from then on every date the program
// formats or reads uses these forms.
void SetDateFormat(const std::string& shortDatePattern);

// ---- Null-safe readers; Null gives the empty text, 0 or false ----
std::string NullToStr(const Variant& v);
int NullToInt(const Variant& v);
// A fixed-point amount with four decimals.
double NullToCurr(const Variant& v);
bool NullToBool(const Variant& v);
// A text that is empty or no number gives 0.
double NullToFloat(const Variant& v);
// Empty for 0, else the decimal text.
std::string NullToIdText(const Variant& v);
std::string NullToDateText(const Variant& v);
std::string NullToTimeText(const Variant& v);
// "#######0.00" without leading blanks; an empty text gives "0.00".
std::string MoneyText(const Variant& v);
// The text up to its first "\r".
std::string FirstLineOf(const Variant& v);

// ---- Date and time texts ----
// The display text in DateFormatText; Null or empty gives empty.
std::string DateToText(const Variant& v);
// "hh:mm"; Null or empty gives empty.
std::string TimeToText(const Variant& v);
// Sortable "yyyymmdd"; Null or empty gives empty.
std::string DateToYmd(const Variant& v);
// A "yyyymmdd" text as display text.
std::string YmdToDateText(const std::string& text);
// A display text in year-first order: year, separator, month, separator, day.
std::string ToYearFirstDate(const std::string& text);
// The month-first text that goes between # signs in SQL ("02/03/2001" for 3 February 2001).
std::string DateToSql(const Variant& v);
// "1st January 2001", or with the weekday "Monday 1st January 2001".
std::string LongDateText(const std::string& text, bool withWeekday);
// "Sunday" .. "Saturday".
std::string DayNameOf(const Variant& v);
// "January" .. "December" for the number in characters 4 and 5 of the text.
std::string MonthNameOf(const std::string& text);
// The days of the month in characters 1 and 2 (month) and the last four characters (year).
int DaysInMonth(const std::string& text);
// "hh:mm" moved by a signed number of minutes, round the clock.
std::string AddMinutesToTime(const std::string& text, int minutes);
// Units: 0 hours, 1 minutes, 2 seconds, 3 milliseconds, 4 days, 5 months, any other years.
TDateTime DateAdd(int unit, int n, TDateTime dateTime);

// ---- Validators ----
// A day, month and year in the order of DateFormatText, the year 1899 to 2199.
bool IsValidDate(const std::string& text);
// Hours 0 to 23, ":" and minutes 0 to 59; a bare hour such as "9" is 9:00.
bool IsValidTime(const std::string& text);
// Every value that is no text; a text when it reads as a number other than 0, or is "0", "00" or
// "0.00" ("0.0" and "abc" are not numbers).
bool IsNumber(const Variant& v);
// Empty after trimming blanks at both ends.
bool IsBlank(std::string_view s);

// ---- String helpers (characters, positions from 1) ----
// The first n characters (all when n is larger; empty when n is 0 or less).
std::string LeftStr(const Variant& v, int n);
// The last n characters (all when n is larger).
std::string RightStr(const Variant& v, int n);
// From start (below 1 counts as 1) for length characters, or to the end when length is -1.
std::string MidStr(const Variant& v, int start, int length);
// The run time declares LeftStr, RightStr and MidStr on string views, counting bytes; these make
// text arguments choose the character-counting versions above.
inline std::string LeftStr(const std::string& s, int n) { return LeftStr(Variant(s), n); }
inline std::string LeftStr(const char* s, int n) { return LeftStr(Variant(s), n); }
inline std::string RightStr(const std::string& s, int n) { return RightStr(Variant(s), n); }
inline std::string RightStr(const char* s, int n) { return RightStr(Variant(s), n); }
inline std::string MidStr(const std::string& s, int start, int length) { return MidStr(Variant(s), start, length); }
inline std::string MidStr(const char* s, int start, int length) { return MidStr(Variant(s), start, length); }
// The first position at or after start where sub stands, case counting; 0 when none or when start
// is beyond the text.
int InStrPos(int start, std::string_view text, std::string_view sub);
std::string RepeatStr(std::string_view s, int n);
// The digits of |n| with leading zeros up to width; a negative number gets "-" and one zero fewer.
std::string ZeroPad(std::int64_t n, int width);
// s followed by spaces up to width.
std::string PadRight(std::string_view s, int width);
std::string DoubleChar(std::string_view s, char32_t c);
// Every apostrophe doubled, for a string literal in SQL.
std::string DoubleQuotes(std::string_view s);
std::string ReplaceChar(std::string_view s, char32_t from, char32_t to);
// Every non-overlapping occurrence of find, left to right.
std::string ReplaceText(std::string_view s, std::string_view find, std::string_view replacement);
// ins inserted before the given position.
std::string InsertText(std::string_view s, std::string_view ins, int position);
// The first character and every one after a blank, apostrophe, "(", ",", ".", "-" or code 11
// upper-cased, the others lower-cased; then the first "Svp " becomes "SVP ".
std::string ProperCase(std::string_view s);
// Without its trailing "\r\n" pairs and then its trailing NUL characters.
std::string TrimTrailingBreaks(std::string_view s);
// The list ("," or ";" between items) without every occurrence of the entry and one separator.
std::string RemoveListEntry(std::string_view list, std::string_view entry);

// The stored form of user names, full names and profile descriptions: every character moved a
// fixed number of places up the Unicode characters (the build's MARNOVA_SCRAMBLE_SHIFT, the same
// for every workstation of a workgroup), wrapping at the top, never onto NUL or a surrogate. The
// length in characters never changes; UnscrambleText undoes it.
std::string ScrambleText(std::string_view s);
std::string UnscrambleText(std::string_view s);

// A version text read as a number, with "." as its decimal separator whatever the locale (rows
// written by workstations with a comma locale are read too).
double VersionValue(const std::string& text);
