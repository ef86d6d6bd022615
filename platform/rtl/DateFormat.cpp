// FormatDateTime and the date and time texts built on it, with the original's pattern letters
// (in either case): c, d to dddddd, m to mmmm, yy and yyyy, h, hh, n, nn, s, ss, z, zzz, t, tt,
// am/pm, a/p, ampm, aaa, aaaa; m and mm right after an h mean minutes; "/" and ":" give the
// separators of the format settings; text in single or double quotes is copied as it stands,
// any other character too. Patterns that name other patterns (c, ddddd, t) nest two deep at most.
#include <algorithm>
#include <cstring>

#include "rtl/DateTime.h"
#include "rtl/DateTimeParts.h"
#include "rtl/NumberWriting.h"

namespace {

// Formats one date-time value; the value is split into its parts once, in the constructor.
class DateTimeWriter {
public:
    DateTimeWriter(TDateTime value, const TFormatSettings& settings)
        : parts_(DateTimeParts::Split(value)), settings_(settings)
    {
    }

    // An empty format falls back to "C", the short date plus the long time when the time is
    // nonzero. The result is moved out, so each writer should be used only once.
    std::string Write(const std::string& format)
    {
        Append(format.empty() ? std::string_view("C") : std::string_view(format), 0);
        return std::move(out_);
    }

private:
    static char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

    // Compares ignoring case on the text side only, so the pattern must be given in upper case.
    static bool StartsWithText(std::string_view text, std::size_t at, const char* pattern)
    {
        const std::size_t length = std::strlen(pattern);
        if (at + length > text.size()) return false;
        for (std::size_t i = 0; i < length; ++i)
            if (Upper(text[at + i]) != pattern[i]) return false;
        return true;
    }

    void Number(int value, int digits)
    {
        out_ += NumberWriting::ZeroPadded(std::to_string(value), digits);
    }

    // Names are indexed from 1 (month) or by DayOfWeek; a value that is no date has no name.
    template <std::size_t N>
    void Name(const std::array<std::string, N>& names, int number)
    {
        // Out-of-range numbers, such as a month of 0, write nothing at all.
        if (number >= 1 && number <= static_cast<int>(N)) out_ += names[number - 1];
    }

    // Whether the hour written at `from` is on the 12-hour clock: an am/pm marker follows before
    // the next hour, outside quotes.
    static bool TwelveHourMarkerFollows(std::string_view format, std::size_t from)
    {
        // Scans forward until the next h: for "hh:nn am/pm" it finds the marker, while for "hh
        // 'am/pm'" the quotes hide it.
        bool quoted = false;
        for (std::size_t p = from; p < format.size(); ++p) {
            const char c = format[p];
            if ((c == 'A' || c == 'a') && !quoted)
                return StartsWithText(format, p, "AM/PM") || StartsWithText(format, p, "A/P") ||
                       StartsWithText(format, p, "AMPM");
            if (c == 'H' || c == 'h') return false;
            if (c == '\'' || c == '"') quoted = !quoted;
        }
        return false;
    }

    void Append(std::string_view format, int level)
    {
        // Caps the nesting: a format reached through c, ddddd, dddddd or t may not expand another
        // such format inside itself.
        if (level >= 2) return;
        // Only letters update lastToken, so in "hh:mm" the colon does not break the link and mm
        // means minutes. In "d/mm", the last letter is D, so mm means the month.
        char lastToken = ' ';
        bool twelveHour = false;
        std::size_t i = 0;
        while (i < format.size()) {
            const char starter = format[i++];
            char token = Upper(starter);
            if (token >= 'A' && token <= 'Z') {
                if (token == 'M' && lastToken == 'H') token = 'N';
                lastToken = token;
            }
            // Consumes the run of the exact same character, so the run is case sensitive: "Mm"
            // counts as two single m's.
            const auto count = [&] {
                int n = 1;
                while (i < format.size() && format[i] == starter) ++i, ++n;
                return n;
            };
            switch (token) {
            case 'Y': {
                const int n = count();
                // "y" and "yy" give two digits, and three or more y's give four: 2025 becomes "25"
                // or "2025".
                if (n <= 2)
                    Number(parts_.year % 100, 2);
                else
                    Number(parts_.year, 4);
                break;
            }
            case 'M': {
                const int n = count();
                if (n <= 2)
                    Number(parts_.month, n);
                else if (n == 3)
                    Name(settings_.ShortMonthNames, parts_.month);
                else
                    Name(settings_.LongMonthNames, parts_.month);
                break;
            }
            case 'D': {
                const int n = count();
                if (n <= 2)
                    Number(parts_.dayOfMonth, n);
                else if (n == 3)
                    Name(settings_.ShortDayNames, parts_.dayOfWeek);
                else if (n == 4)
                    Name(settings_.LongDayNames, parts_.dayOfWeek);
                else if (n == 5)
                    Append(settings_.ShortDateFormat, level + 1);
                else
                    Append(settings_.LongDateFormat, level + 1);
                break;
            }
            case 'H': {
                const int n = count();
                // Once set, the 12-hour clock holds for every later hour at this nesting level.
                if (TwelveHourMarkerFollows(format, i)) twelveHour = true;
                int hour = parts_.hour;
                // Maps 0 to 12, 13 to 1 and 12 to 12.
                if (twelveHour) hour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
                Number(hour, std::min(n, 2));
                break;
            }
            case 'N':
                Number(parts_.minute, std::min(count(), 2));
                break;
            case 'S':
                Number(parts_.second, std::min(count(), 2));
                break;
            case 'Z':
                Number(parts_.millisecond, std::min(count(), 3));
                break;
            case 'T':
                Append(count() == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, level + 1);
                break;
            case 'A': {
                // at points back at the 'a' that was just consumed.
                const std::size_t at = i - 1;
                const bool pm = parts_.hour >= 12;
                if (StartsWithText(format, at, "AM/PM")) {
                    // Takes the half from the format itself, so its case is kept: at 15:00,
                    // "am/pm" writes "pm" and "AM/PM" writes "PM".
                    out_ += format.substr(at + (pm ? 3 : 0), 2);  // in the case the format has
                    i = at + 5;
                    twelveHour = true;
                } else if (StartsWithText(format, at, "A/P")) {
                    out_ += format.substr(at + (pm ? 2 : 0), 1);
                    i = at + 3;
                    twelveHour = true;
                } else if (StartsWithText(format, at, "AMPM")) {
                    out_ += pm ? settings_.TimePMString : settings_.TimeAMString;
                    i = at + 4;
                    twelveHour = true;
                } else if (StartsWithText(format, at, "AAAA")) {
                    Name(settings_.LongDayNames, parts_.dayOfWeek);
                    i = at + 4;
                } else if (StartsWithText(format, at, "AAA")) {
                    Name(settings_.ShortDayNames, parts_.dayOfWeek);
                    i = at + 3;
                } else {
                    out_ += starter;
                }
                break;
            }
            case 'C':
                // Extra c's in a row are consumed but change nothing.
                count();
                Append(settings_.ShortDateFormat, level + 1);
                // Milliseconds alone do not count as a time here.
                if (parts_.hour != 0 || parts_.minute != 0 || parts_.second != 0) {
                    out_ += ' ';
                    Append(settings_.LongTimeFormat, level + 1);
                }
                break;
            case '/':
                // A separator of '\0' writes nothing.
                if (settings_.DateSeparator != '\0') out_ += settings_.DateSeparator;
                break;
            case ':':
                if (settings_.TimeSeparator != '\0') out_ += settings_.TimeSeparator;
                break;
            case '\'':
            case '"': {
                // An unclosed quote copies the rest of the format as literal text.
                const std::size_t close = format.find(starter, i);
                const std::size_t end = close == std::string_view::npos ? format.size() : close;
                out_ += format.substr(i, end - i);
                i = close == std::string_view::npos ? end : close + 1;
                break;
            }
            default:
                out_ += starter;
            }
        }
    }

    DateTimeParts::Parts parts_;
    const TFormatSettings& settings_;
    std::string out_;
};

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value)
{
    return DateTimeWriter(value, FormatSettings).Write(format);
}

std::string DateToStr(TDateTime value) { return FormatDateTime(FormatSettings.ShortDateFormat, value); }
std::string TimeToStr(TDateTime value) { return FormatDateTime(FormatSettings.LongTimeFormat, value); }
std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }
