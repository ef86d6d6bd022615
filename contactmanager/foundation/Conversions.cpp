// Text, date and number conversions; see Conversions.h.
#include "foundation/Conversions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "foundation/Characters.h"
#include "foundation/Globals.h"
#include "rtl/CaseFolding.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

#ifndef MARNOVA_SCRAMBLE_SHIFT
#error "MARNOVA_SCRAMBLE_SHIFT must be set by the build"
#endif

namespace {

// Indexed by month - 1.
constexpr std::array<const char*, 12> MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first, so DayOfWeek is taken as 1 for Sunday.
constexpr std::array<const char*, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

// The 1-based character position of a byte offset.
int CharacterPosition(std::string_view s, std::size_t offset) { return Characters::Count(s.substr(0, offset)) + 1; }

// Characters 1-based, as the algorithms below count them (ASCII date texts).
std::string Chars(const std::string& s, int start, int length) { return MidStr(s, start, length); }
// Position is 1-based over bytes; a position outside the text gives false rather than an
// out-of-range read.
bool CharAt(const std::string& s, int position, char c)
{
    return position >= 1 && static_cast<std::size_t>(position) <= s.size() && s[position - 1] == c;
}

// The first byte of the program's separator, or '/' while none is set.
char Separator() { return DateSeparator.empty() ? '/' : DateSeparator[0]; }

// A year-first text ("2001/02/03", maybe with a time after it) in display order, joined by the
// program's separator so that the date reading takes it; the rest from character 11 follows.
std::string FromYearFirst(const std::string& s)
{
    // The text is cut at fixed characters, so "yyyy/mm/dd hh:nn" with a day-first "." setting
    // becomes "dd.mm.yyyy hh:nn"; from character 11 on, the rest, including the blank before the
    // time, is kept unchanged.
    const std::string sep = DateSeparator.empty() ? "/" : DateSeparator;
    const std::string day = Chars(s, 9, 2), month = Chars(s, 6, 2), year = Chars(s, 1, 4);
    const std::string date = DateMonthFirst ? month + sep + day + sep + year : day + sep + month + sep + year;
    return date + Chars(s, 11, -1);
}

// Only varString counts as text; every other variant type is read through the Variant's own
// conversions.
bool IsText(const Variant& v) { return v.Type() == TVarType::varString; }

// A date-time value, or the text read as a date with an optional time (or as a bare time).
TDateTime ReadDateTime(const Variant& v) { return IsText(v) ? StrToDateTime(v.TextValue()) : v.AsDateTime(); }

// ---- The scramble ----
// Unicode scalar values without NUL, numbered without a gap: 1..D7FF, then E000..10FFFF.
constexpr std::uint32_t SurrogateCount = 0x800;
// That is 0x10F7FF values, so every index lies in 0 to 0x10F7FE.
constexpr std::uint32_t ScalarCount = 0x10FFFF - SurrogateCount;
// U+0001 maps to index 0 and U+D7FF to 0xD7FE; U+E000 maps to 0xD7FF, so the gap left by the
// surrogates closes.
std::uint32_t ScalarIndex(char32_t c) { return c < 0xE000 ? c - 1 : c - 1 - SurrogateCount; }
// The inverse of ScalarIndex: index 0xD7FE gives U+D7FF and 0xD7FF gives U+E000.
char32_t ScalarAt(std::uint32_t index) { return index < 0xD7FF ? index + 1 : index + 1 + SurrogateCount; }

std::string Shifted(std::string_view s, std::uint32_t shift)
{
    std::string out;
    out.reserve(s.size() + 4);
    // Rotating the index modulo ScalarCount always lands on a scalar that is not NUL and not a
    // surrogate, so the output stays valid UTF-8. Its byte length can differ from the input's,
    // which is why the reserve is only an estimate.
    Characters::ForEach(s, [&](char32_t c, std::string_view bytes) {
        // NUL stays NUL, and a byte that is no character stays the byte it was.
        if (c == 0 || (c >= 0xD800 && c <= 0xDFFF))
            out += bytes;
        else
            CaseFolding::AppendUtf8(out, ScalarAt((ScalarIndex(c) + shift) % ScalarCount));
    });
    return out;
}

}  // namespace

// A pattern is year-first when character 5 is '/', '-' or '.', as in "yyyy-mm-dd". The separator
// is the first character that is not D, M or Y. A pattern with no such character gets "/".
void SetDateFormat(const std::string& shortDatePattern)
{
    const std::string& f = shortDatePattern;
    DateYearFirst = CharAt(f, 5, '/') || CharAt(f, 5, '-') || CharAt(f, 5, '.');
    std::string separator;
    for (char c : f) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper != 'D' && upper != 'M' && upper != 'Y') {
            separator = std::string(1, c);
            break;
        }
    }
    // The process keeps its separator as one byte: a blank or a non-ASCII one falls back to "/".
    if (Trim(separator).empty() || static_cast<unsigned char>(separator[0]) >= 0x80) separator = "/";
    DateSeparator = separator;
    // Only a pattern starting with M is month-first. A year-first pattern therefore displays
    // day-first: "yyyy-mm-dd" gives DateFormatText "DD-MM-YYYY".
    DateMonthFirst = !f.empty() && std::toupper(static_cast<unsigned char>(f[0])) == 'M';
    DateFormatText = DateMonthFirst ? "MM" + separator + "DD" + separator + "YYYY"
                                    : "DD" + separator + "MM" + separator + "YYYY";
    // FormatSettings takes the same order and separator, so StrToDateTime reads texts in the form
    // that DateToText writes.
    FormatSettings.ShortDateFormat = DateFormatText;
    FormatSettings.DateSeparator = separator[0];
    FormatSettings.ShortTimeFormat = "hh:mm:ss";
    // Two-digit years are read in the current century.
    FormatSettings.TwoDigitYearCenturyWindow = 0;
}

// ---- Null-safe readers ----

std::string NullToStr(const Variant& v) { return v.AsString(); }

// Null reads as 0; every other value goes through the Variant's integer conversion.
int NullToInt(const Variant& v) { return v.IsNull() ? 0 : static_cast<int>(v.AsInteger()); }

// Rounds to four decimal places: 2.345678 becomes 23456.78, rounds to 23457 and gives 2.3457.
double NullToCurr(const Variant& v) { return v.IsNull() ? 0 : std::round(v.AsFloat() * 10000) / 10000; }

bool NullToBool(const Variant& v) { return v.IsNull() ? false : v.AsBoolean(); }

// A text that does not read as a number gives 0, just as "0" does; this is why IsNumber lists the
// zero spellings separately.
double NullToFloat(const Variant& v)
{
    if (v.IsNull()) return 0;
    if (!IsText(v)) return v.AsFloat();
    double value = 0;
    return TryStrToFloat(v.TextValue(), value) ? value : 0;
}

// An id of 0 counts as no id and gives an empty text.
std::string NullToIdText(const Variant& v)
{
    if (v.IsNull()) return {};
    const std::int64_t id = v.AsInteger();
    return id == 0 ? std::string() : IntToStr(id);
}

std::string NullToDateText(const Variant& v)
{
    if (v.IsNull()) return {};
    std::string text = v.AsString();
    // A text with the separator at character 5 is year-first and is put into display order before
    // it is read.
    if (CharAt(text, 5, Separator())) text = FromYearFirst(text);
    return DateToText(text);
}

std::string NullToTimeText(const Variant& v)
{
    if (v.IsNull()) return {};
    std::string text = v.AsString();
    // A year-first text is recognised here only by a '/' at character 5.
    if (CharAt(text, 5, '/')) text = FromYearFirst(text);
    return TimeToText(text);
}

std::string MoneyText(const Variant& v)
{
    if (v.IsNull()) return {};
    if (IsText(v) && v.TextValue().empty()) return "0.00";
    // Two decimals, with no thousands separator: 1234.5 gives "1234.50".
    return TrimLeft(FormatFloat("#######0.00", v.AsFloat()));
}

std::string FirstLineOf(const Variant& v)
{
    const std::string text = v.AsString();
    // Ends at the first '\r'; a text without one comes back whole, since find gives npos.
    return text.substr(0, text.find('\r'));
}

// ---- Date and time texts ----

std::string DateToText(const Variant& v)
{
    if (v.IsNull()) return {};
    // A date value is formatted directly; a text is read through StrToDateTime under the settings
    // from SetDateFormat and written back in DateFormatText.
    if (!IsText(v)) return FormatDateTime(DateFormatText, v.AsDateTime());
    std::string text = v.TextValue();
    if (text.empty()) return {};
    if (CharAt(text, 5, '/')) text = FromYearFirst(text);
    return FormatDateTime(DateFormatText, StrToDateTime(text));
}

std::string TimeToText(const Variant& v)
{
    if (v.IsNull() || (IsText(v) && v.TextValue().empty())) return {};
    // Only hours and minutes are kept; any seconds are dropped.
    return FormatDateTime("hh:nn", ReadDateTime(v));
}

std::string DateToYmd(const Variant& v)
{
    if (v.IsNull()) return {};
    if (IsText(v)) {
        const std::string& text = v.TextValue();
        if (text.empty()) return {};
        // A year-first text is cut into "yyyymmdd" without being read.
        if (CharAt(text, 5, Separator())) return Chars(text, 1, 4) + Chars(text, 6, 2) + RightStr(text, 2);
    }
    // The eight-digit form sorts as text in date order.
    return FormatDateTime("yyyymmdd", ReadDateTime(v));
}

std::string YmdToDateText(const std::string& text)
{
    // "yyyymmdd" is cut into display order without checking that the parts are a date.
    if (text.empty()) return {};
    const std::string sep = DateSeparator;
    const std::string year = Chars(text, 1, 4), month = Chars(text, 5, 2), day = Chars(text, 7, 2);
    return DateMonthFirst ? month + sep + day + sep + year : day + sep + month + sep + year;
}

// Expects a display-order "dd?mm?yyyy" or "mm?dd?yyyy" text and rebuilds it as "yyyy?mm?dd" with
// the program's separator.
std::string ToYearFirstDate(const std::string& text)
{
    const std::string sep = DateSeparator;
    const std::string month = DateMonthFirst ? Chars(text, 1, 2) : Chars(text, 4, 2);
    const std::string day = DateMonthFirst ? Chars(text, 4, 2) : Chars(text, 1, 2);
    return RightStr(text, 4) + sep + month + sep + day;
}

std::string DateToSql(const Variant& v)
{
    const std::string text = IsText(v) ? v.TextValue() : DateToText(v);
    if (text.empty()) return {};
    // The text is always read, so that what goes between the # signs is a date and nothing else;
    // a "." separator is written as "/", which the # literal takes.
    const TDateTime date = StrToDateTime(text);
    const std::string sep = Separator() == '.' ? "/" : std::string(1, Separator());
    // Always month, day, year: a day-first "03.02.yyyy", read as 3 February, gives "02/03/yyyy".
    return FormatDateTime("mm", date) + sep + FormatDateTime("dd", date) + sep + FormatDateTime("yyyy", date);
}

std::string LongDateText(const std::string& text, bool withWeekday)
{
    const std::string date = DateToText(text);
    // The text is normalised by DateToText first, so the day and month sit at fixed characters for
    // either order.
    const int day = StrToInt(DateMonthFirst ? Chars(date, 4, 2) : Chars(date, 1, 2));
    const int month = StrToInt(DateMonthFirst ? Chars(date, 1, 2) : Chars(date, 4, 2));
    const std::string year = Chars(date, 7, 4);
    const char* suffix = "th";
    // Only 1, 21 and 31 take "st", 2 and 22 "nd", and 3 and 23 "rd"; 11, 12 and 13 fall to "th".
    // Day 22 of March gives "22nd March yyyy", and withWeekday puts the day name in front.
    if (day == 1 || day == 21 || day == 31) suffix = "st";
    else if (day == 2 || day == 22) suffix = "nd";
    else if (day == 3 || day == 23) suffix = "rd";
    std::string result = IntToStr(day) + suffix + " " + MonthNames[month - 1] + " " + year;
    return withWeekday ? DayNameOf(date) + " " + result : result;
}

std::string DayNameOf(const Variant& v) { return DayNames[DayOfWeek(ReadDateTime(v)) - 1]; }

std::string MonthNameOf(const std::string& text)
{
    // The month is read from characters 4 and 5, where it sits in a day-first text; a value that
    // is not a number or lies outside 1 to 12 gives an empty text.
    const int month = StrToIntDef(Chars(text, 4, 2), 0);
    return month >= 1 && month <= 12 ? MonthNames[month - 1] : std::string();
}

int DaysInMonth(const std::string& text)
{
    // The month comes from the first two characters and the year from the last four; a month
    // outside 1 to 12 gives 0.
    const int month = StrToInt(Chars(text, 1, 2));
    const int year = StrToInt(RightStr(text, 4));
    if (month < 1 || month > 12) return 0;
    return DaysInAMonth(year, month);
}

std::string AddMinutesToTime(const std::string& text, int minutes)
{
    const std::string time = LeftStr(text, 5);
    const int total = StrToInt(Chars(time, 1, 2)) * 60 + StrToInt(RightStr(time, 2)) + minutes;
    // The double modulo wraps both ways, because % keeps the sign of a negative total. "23:50"
    // plus 20 gives 1450, which becomes 10 and then "00:10". "00:10" minus 20 gives -10, which
    // becomes 1430 and then "23:50".
    const int moved = ((total % 1440) + 1440) % 1440;
    return ZeroPad(moved / 60, 2) + ":" + ZeroPad(moved % 60, 2);
}

TDateTime DateAdd(int unit, int n, TDateTime dateTime)
{
    // unit 4 adds n whole days and 5 adds n months through IncMonth. Any other value outside 0 to
    // 5, negative ones included, adds n years as 12n months.
    switch (unit) {
    case 0: return dateTime + n / HoursPerDay;
    case 1: return dateTime + n / MinsPerDay;
    case 2: return dateTime + n / SecsPerDay;
    case 3: return dateTime + n / MSecsPerDay;
    case 4: return dateTime + n;
    case 5: return IncMonth(dateTime, n);
    default: return IncMonth(dateTime, n * 12);
    }
}

// ---- Validators ----

bool IsValidDate(const std::string& text)
{
    static constexpr int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (text.size() < 5 || text.size() > 10) return false;
    const std::string sep = DateSeparator.empty() ? "/" : DateSeparator;
    std::size_t cut = text.find(sep);
    if (cut == std::string::npos) return false;
    // A part that is not a number reads as 0 and then fails the day and month check below.
    const int first = StrToIntDef(text.substr(0, cut), 0);
    std::string rest = text.substr(cut + sep.size());
    cut = rest.find(sep);
    if (cut == std::string::npos) return false;
    const int second = StrToIntDef(rest.substr(0, cut), 0);
    const std::string yearText = Trim(rest.substr(cut + sep.size()));
    int year = StrToIntDef(yearText, 0);
    // A year of 0 passes only when it is written "0" or "00".
    if (year == 0 && yearText != "00" && yearText != "0") return false;
    // The field order follows DateFormatText, as SetDateFormat sets it.
    const bool monthFirst = !DateFormatText.empty() && DateFormatText[0] == 'M';
    const int month = monthFirst ? first : second;
    const int day = monthFirst ? second : first;
    if (day < 1 || month < 1 || year < 0) return false;
    // A year of one or two digits is judged as the date reading takes it, in the current century
    // (so 29/02/00 is 29 February 2000); other years below 1851 count from 1900.
    if (yearText.size() <= 2) {
        int thisYear, m, d;
        DecodeDate(Date(), thisYear, m, d);
        year += thisYear / 100 * 100;
    } else if (year < 1851) {
        // A three-digit year such as 150 becomes 2050; years of three or four digits that end up
        // outside 1899 to 2199 are rejected.
        year += 1900;
    }
    if (year < 1899 || year > 2199 || month > 12) return false;
    // February's length comes from the adjusted year, so leap years are judged in the century the
    // date reading will use.
    const int length = month == 2 && IsLeapYear(year) ? 29 : monthLengths[month - 1];
    return day <= length;
}

bool IsValidTime(const std::string& text)
{
    // Any '.', ',' or ';' rejects the text, so fractional hours and other separators never get
    // through.
    if (text.find_first_of(".,;") != std::string::npos) return false;
    std::string time = text;
    // A colon-free text shorter than three characters is taken as whole hours: "9" becomes "9:00".
    // "930" has three characters and no colon, so it is rejected.
    if (time.find(':') == std::string::npos && time.size() < 3) time += ":00";
    const std::size_t colon = time.find(':');
    if (colon == std::string::npos) return false;
    const std::string hours = time.substr(0, colon), minutes = time.substr(colon + 1);
    // An empty part fails IsNumber, so "9:" is rejected.
    if (!IsNumber(hours) || !IsNumber(minutes)) return false;
    const double h = NullToFloat(hours), m = NullToFloat(minutes);
    return h >= 0 && h <= 23 && m >= 0 && m <= 59;
}

bool IsNumber(const Variant& v)
{
    if (!IsText(v)) return true;
    const std::string& text = v.TextValue();
    // A text that reads as zero counts only when spelled "0", "00" or "0.00"; "000" or "0.0" gives
    // false.
    return text == "0" || text == "00" || text == "0.00" || NullToFloat(v) != 0;
}

bool IsBlank(std::string_view s) { return Trim(s).empty(); }

// ---- String helpers ----

std::string LeftStr(const Variant& v, int n)
{
    // Counts characters, not bytes: LeftStr of "Müller" with n = 2 gives "Mü", which is three
    // bytes.
    if (n <= 0) return {};
    const std::string s = v.AsString();
    return s.substr(0, Characters::Skip(s, 0, n));
}

std::string RightStr(const Variant& v, int n)
{
    if (n <= 0) return {};
    const std::string s = v.AsString();
    const int count = Characters::Count(s);
    // An n of at least the character count gives the whole text.
    return n >= count ? s : s.substr(Characters::Skip(s, 0, count - n));
}

std::string MidStr(const Variant& v, int start, int length)
{
    // start is 1-based, and a start below 1 counts as 1. A length of -1 means the rest of the
    // text; 0 or any other negative length gives an empty text, and so does a start beyond the
    // end.
    if (length < -1 || length == 0) return {};
    const std::string s = v.AsString();
    const std::size_t from = Characters::Skip(s, 0, std::max(start, 1) - 1);
    if (length == -1) return s.substr(from);
    return s.substr(from, Characters::Skip(s, from, length) - from);
}

int InStrPos(int start, std::string_view text, std::string_view sub)
{
    // The result is a 1-based character position. An empty sub, a start past the end or no match
    // gives 0.
    if (sub.empty()) return 0;
    start = std::max(start, 1);
    const std::size_t from = Characters::Skip(text, 0, start - 1);
    if (from >= text.size()) return 0;
    const std::size_t found = text.find(sub, from);
    return found == std::string_view::npos ? 0 : CharacterPosition(text, found);
}

std::string RepeatStr(std::string_view s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::string ZeroPad(std::int64_t n, int width)
{
    // The minus sign takes up one place of the width: -5 with width 3 gives "-05". Digits are
    // never cut, so 42 with width 1 gives "42".
    const std::string digits = IntToStr(n < 0 ? -n : n);
    const int padded = n < 0 ? width - 1 : width;
    const std::string zeros(std::max(0, padded - static_cast<int>(digits.size())), '0');
    return (n < 0 ? "-" : "") + zeros + digits;
}

std::string PadRight(std::string_view s, int width)
{
    // Pads by characters and never shortens a longer text.
    std::string out(s);
    out.append(std::max(0, width - Characters::Count(s)), ' ');
    return out;
}

std::string DoubleChar(std::string_view s, char32_t c)
{
    std::string out;
    Characters::ForEach(s, [&](char32_t each, std::string_view bytes) {
        out += bytes;
        if (each == c) out += bytes;
    });
    return out;
}

// Each apostrophe is doubled: "it's" becomes "it''s".
std::string DoubleQuotes(std::string_view s) { return DoubleChar(s, U'\''); }

std::string ReplaceChar(std::string_view s, char32_t from, char32_t to)
{
    std::string out;
    Characters::ForEach(s, [&](char32_t c, std::string_view bytes) {
        if (c == from)
            CaseFolding::AppendUtf8(out, to);
        else
            out += bytes;
    });
    return out;
}

std::string ReplaceText(std::string_view s, std::string_view find, std::string_view replacement)
{
    if (find.empty()) return std::string(s);
    std::string out;
    std::size_t at = 0;
    // Matches do not overlap and the replacement is never searched again: "aaa" with find "aa" has
    // one replacement and keeps the last "a".
    for (std::size_t found; (found = s.find(find, at)) != std::string_view::npos; at = found + find.size()) {
        out += s.substr(at, found - at);
        out += replacement;
    }
    out += s.substr(at);
    return out;
}

std::string InsertText(std::string_view s, std::string_view ins, int position)
{
    // position is a 1-based character position; a position of 1 or below inserts at the start, and
    // one past the end appends.
    const std::size_t at = Characters::Skip(s, 0, std::max(position, 1) - 1);
    std::string out(s.substr(0, at));
    out += ins;
    out += s.substr(at);
    return out;
}

std::string ProperCase(std::string_view s)
{
    std::string out;
    bool capital = true;
    Characters::ForEach(s, [&](char32_t c, std::string_view bytes) {
        if (c >= 0xD800 && c <= 0xDFFF)
            out += bytes;
        else
            CaseFolding::AppendUtf8(out, capital ? CaseFolding::ToUpper(c) : CaseFolding::ToLower(c));
        // The next character is capitalised after a blank, apostrophe, opening parenthesis, comma,
        // period, hyphen or character 11; every other character is lowered. "the end-of-line
        // (a.b)" becomes "The End-Of-Line (A.B)".
        capital = c == U' ' || c == U'\'' || c == U'(' || c == U',' || c == U'.' || c == U'-' || c == 11;
    });
    const std::size_t svp = out.find("Svp ");
    // Only the first "Svp " is raised to "SVP ".
    if (svp != std::string::npos) out.replace(svp, 4, "SVP ");
    return out;
}

std::string TrimTrailingBreaks(std::string_view s)
{
    while (s.ends_with("\r\n")) s.remove_suffix(2);
    while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
    return std::string(s);
}

std::string RemoveListEntry(std::string_view list, std::string_view entry)
{
    std::string result(list);
    const int entryLength = Characters::Count(entry);
    const auto isSeparator = [&](int position) {
        const std::string c = MidStr(result, position, 1);
        return c == "," || c == ";";
    };
    // The loop repeats until the entry text is no longer found. For "a,b,c": removing "a" gives
    // "b,c"; removing "b" drops it with the comma before it, giving "a,c"; removing "c" leaves
    // "a,b".
    for (int p; (p = InStrPos(1, result, entry)) != 0;) {
        const int length = Characters::Count(result);
        if (p == 1) {
            result = length > entryLength ? MidStr(result, entryLength + 2, -1) : std::string();
        } else if (p + entryLength == length) {
            // One character follows the entry: the list ends there, without the entry's separator.
            result = LeftStr(result, isSeparator(p - 1) ? p - 2 : p - 1);
        } else {
            const int from = isSeparator(p - 1) ? p - 1 : p;
            result = LeftStr(result, from - 1) + MidStr(result, p + entryLength, -1);
        }
    }
    return result;
}

// The shift set by the build is reduced modulo ScalarCount, so a multiple of the count changes
// nothing.
std::string ScrambleText(std::string_view s) { return Shifted(s, MARNOVA_SCRAMBLE_SHIFT % ScalarCount); }

std::string UnscrambleText(std::string_view s)
{
    // The complementary shift: (i + k + ScalarCount - k) % ScalarCount is i, so unscrambling a
    // scrambled text gives it back, with NUL and undecodable bytes passed through both ways.
    return Shifted(s, ScalarCount - MARNOVA_SCRAMBLE_SHIFT % ScalarCount);
}

double VersionValue(const std::string& text)
{
    const std::string point = ReplaceChar(Trim(text), U',', U'.');
    double value = 0;
    // The leading number is read as far as it goes after the comma becomes a point: "1,5" gives
    // 1.5 and "2.1.3" gives 2.1. from_chars leaves value untouched when nothing reads, so such a
    // text gives 0.
    std::from_chars(point.data(), point.data() + point.size(), value);
    return value;
}
