// Reading dates and times typed by a user, as the original read them: numbers in the order of the
// short date format (day first, month first or year first, by whichever of d, m and y it names
// first), joined by the date separator and by no other; a missing year is this year, a year of
// one or two digits falls in the window of TwoDigitYearCenturyWindow years before this year and
// the rest of the century after it; times are hours with optional minutes, seconds and
// milliseconds, with an am/pm marker before or after; blanks may surround every part.
#include "rtl/CaseFolding.h"
#include "rtl/DateTime.h"
#include "rtl/DateTimeParts.h"

namespace {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

DateOrder OrderOf(const std::string& format)
{
    for (char c : format) {
        switch (c & 0xDF) {
        case 'Y':
            return DateOrder::YearMonthDay;
        case 'M':
            return DateOrder::MonthDayYear;
        case 'D':
            return DateOrder::DayMonthYear;
        }
    }
    return DateOrder::MonthDayYear;
}

class Scanner {
public:
    Scanner(std::string_view text, const TFormatSettings& settings) : text_(text), settings_(settings) {}

    bool AtEnd() const { return position_ >= text_.size(); }

    void SkipBlanks()
    {
        while (position_ < text_.size() && text_[position_] == ' ') ++position_;
    }

    bool Char(char c)
    {
        SkipBlanks();
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }

    // Up to four digits, as the original read them (it stopped once the number reached 1000).
    bool Number(int& value, int& digits)
    {
        SkipBlanks();
        const std::size_t start = position_;
        int n = 0;
        while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9' && n < 1000)
            n = n * 10 + (text_[position_++] - '0');
        digits = static_cast<int>(position_ - start);
        value = n;
        return digits > 0;
    }

    bool Word(std::string_view word)
    {
        SkipBlanks();
        if (word.empty()) return false;
        const std::size_t matched = CaseFolding::MatchIgnoringCase(text_, position_, word);
        if (matched == std::string_view::npos) return false;
        position_ += matched;
        return true;
    }

    bool Date(TDateTime& result)
    {
        const DateOrder order = OrderOf(settings_.ShortDateFormat);
        const char separator = settings_.DateSeparator;
        int n1, n2, n3, l1, l2, l3;
        if (!(Number(n1, l1) && Char(separator) && Number(n2, l2))) return false;
        int year, month, day;
        if (Char(separator)) {
            if (!Number(n3, l3)) return false;
            int yearDigits;
            switch (order) {
            case DateOrder::MonthDayYear:
                year = n3, yearDigits = l3, month = n1, day = n2;
                break;
            case DateOrder::DayMonthYear:
                year = n3, yearDigits = l3, month = n2, day = n1;
                break;
            default:
                year = n1, yearDigits = l1, month = n2, day = n3;
            }
            if (yearDigits <= 2) {
                const int window = settings_.TwoDigitYearCenturyWindow;
                const int centuryBase = DateTimeParts::CurrentYear() - window;
                year += centuryBase / 100 * 100;
                if (window > 0 && year < centuryBase) year += 100;
            }
        } else {
            year = DateTimeParts::CurrentYear();
            if (order == DateOrder::DayMonthYear)
                day = n1, month = n2;
            else
                month = n1, day = n2;
        }
        Char(separator);  // a separator after the last number is allowed
        SkipBlanks();
        return TryEncodeDate(year, month, day, result);
    }

    bool Time(TDateTime& result)
    {
        int baseHour = -1;
        if (Word(settings_.TimeAMString) || Word("AM"))
            baseHour = 0;
        else if (Word(settings_.TimePMString) || Word("PM"))
            baseHour = 12;
        int hour, minute = 0, second = 0, millisecond = 0, digits;
        if (!Number(hour, digits)) return false;
        if (Char(settings_.TimeSeparator)) {
            if (!Number(minute, digits)) return false;
            if (Char(settings_.TimeSeparator)) {
                if (!Number(second, digits)) return false;
                if (Char(settings_.DecimalSeparator)) {
                    if (!Number(millisecond, digits)) return false;
                    // Digits after the point are a fraction of a second: ".5" is 500 ms.
                    static constexpr int scale[] = {0, 100, 10, 1};
                    millisecond = digits <= 3 ? millisecond * scale[digits] : millisecond / 10;
                }
            }
        }
        if (baseHour < 0) {
            if (Word(settings_.TimeAMString) || Word("AM"))
                baseHour = 0;
            else if (Word(settings_.TimePMString) || Word("PM"))
                baseHour = 12;
        }
        if (baseHour >= 0) {
            if (hour == 0 || hour > 12) return false;
            if (hour == 12) hour = 0;
            hour += baseHour;
        }
        SkipBlanks();
        return TryEncodeTime(hour, minute, second, millisecond, result);
    }

private:
    std::string_view text_;
    const TFormatSettings& settings_;
    std::size_t position_ = 0;
};

[[noreturn]] void Invalid(const std::string& text, const char* what)
{
    throw EConvertError("\"" + text + "\" is not a valid " + what);
}

}  // namespace

bool TryStrToDate(const std::string& text, TDateTime& result)
{
    Scanner scanner(text, FormatSettings);
    TDateTime date;
    if (!scanner.Date(date) || !scanner.AtEnd()) return false;
    result = date;
    return true;
}

bool TryStrToTime(const std::string& text, TDateTime& result)
{
    Scanner scanner(text, FormatSettings);
    TDateTime time;
    if (!scanner.Time(time) || !scanner.AtEnd()) return false;
    result = time;
    return true;
}

bool TryStrToDateTime(const std::string& text, TDateTime& result)
{
    Scanner scanner(text, FormatSettings);
    TDateTime date, time = 0;
    // Text that is no date with an optional time may be a time alone, on day 0.
    if (!scanner.Date(date) || (!scanner.AtEnd() && !(scanner.Time(time) && scanner.AtEnd())))
        return TryStrToTime(text, result);
    result = DateTimeParts::Compose(date, time);
    return true;
}

TDateTime StrToDate(const std::string& text)
{
    TDateTime result;
    if (!TryStrToDate(text, result)) Invalid(text, "date");
    return result;
}

TDateTime StrToTime(const std::string& text)
{
    TDateTime result;
    if (!TryStrToTime(text, result)) Invalid(text, "time");
    return result;
}

TDateTime StrToDateTime(const std::string& text)
{
    TDateTime result;
    if (!TryStrToDateTime(text, result)) Invalid(text, "date and time");
    return result;
}
