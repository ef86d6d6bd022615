// Reading date texts and coercing assigned values to a field's kind; see ColumnValues.h.
#include "bde/ColumnValues.h"

#include <cctype>
#include <cmath>
#include <string>

#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

TFieldType FieldTypeOfDeclared(std::string_view declaredType)
{
    // The part from the first "(" on is cut off before upper-casing and trimming, so " varchar
    // (50)" becomes "VARCHAR" and gives ftString. A name missing from the table below gives
    // ftUnknown.
    std::string type = UpperCase(declaredType.substr(0, declaredType.find('(')));
    type = Trim(type);
    struct Entry {
        const char* name;
        TFieldType type;
    };
    static constexpr Entry entries[] = {
        {"TEXT", ftString},       {"VARCHAR", ftString},  {"CHAR", ftString},     {"MEMO", ftString},
        {"LONGTEXT", ftString},   {"STRING", ftString},   {"INTEGER", ftInteger}, {"INT", ftInteger},
        {"LONG", ftInteger},      {"SHORT", ftInteger},   {"BYTE", ftInteger},    {"COUNTER", ftInteger},
        {"AUTOINCREMENT", ftInteger}, {"DOUBLE", ftFloat}, {"REAL", ftFloat},     {"FLOAT", ftFloat},
        {"SINGLE", ftFloat},      {"CURRENCY", ftFloat},  {"DECIMAL", ftFloat},   {"NUMERIC", ftFloat},
        {"YESNO", ftBoolean},     {"BIT", ftBoolean},     {"BOOLEAN", ftBoolean}, {"LOGICAL", ftBoolean},
        {"DATE", ftDate},         {"TIME", ftTime},       {"DATETIME", ftDateTime}, {"TIMESTAMP", ftDateTime},
        {"BLOB", ftBlob},         {"LONGBINARY", ftBlob},
    };
    for (const Entry& entry : entries)
        if (type == entry.name) return entry.type;
    return ftUnknown;
}

namespace bde {

namespace {

// A small scanner of the numbers and separators of a date or time text.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : text_(text) {}

    void SkipBlanks()
    {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return at_ >= text_.size();
    }
    // At most nine digits are read, so the value stays below the int limit. A tenth digit is left
    // for the next read. With no digit the result is false, and the position stays just after the
    // blanks.
    bool Number(int& value, int& digits)
    {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) && digits < 9) {
            value = value * 10 + (text_[at_++] - '0');
            ++digits;
        }
        return digits > 0;
    }
    // One of the characters of `set`; which one in `found`.
    bool OneOf(std::string_view set, char& found)
    {
        SkipBlanks();
        if (at_ < text_.size() && set.find(text_[at_]) != std::string_view::npos) {
            found = text_[at_++];
            return true;
        }
        return false;
    }
    bool Word(std::string_view word)
    {
        SkipBlanks();
        // The comparison ignores case through SameText, so "am", "Am" and "AM" all match.
        if (text_.size() - at_ >= word.size() && SameText(text_.substr(at_, word.size()), word)) {
            at_ += word.size();
            return true;
        }
        return false;
    }
    std::size_t Position() const { return at_; }
    void Reset(std::size_t position) { at_ = position; }

    // hh[:nn[:ss]] with an optional AM or PM after it.
    bool Time(TDateTime& value)
    {
        int hour, minute = 0, second = 0, digits;
        char separator;
        // The hour must come first. A colon after it must be followed by minutes, and a second
        // colon by seconds.
        if (!Number(hour, digits)) return false;
        const bool hasMinutes = OneOf(":", separator);
        if (hasMinutes) {
            if (!Number(minute, digits)) return false;
            if (OneOf(":", separator) && !Number(second, digits)) return false;
        }
        // With AM or PM the hour must be 1 to 12: 12 AM becomes 0, 3 PM becomes 15. Without
        // either, the text needs at least hh:nn. TryEncodeTime still rejects values such as 25:00.
        if (Word("AM") || Word(FormatSettings.TimeAMString)) {
            if (hour < 1 || hour > 12) return false;
            if (hour == 12) hour = 0;
        } else if (Word("PM") || Word(FormatSettings.TimePMString)) {
            if (hour < 1 || hour > 12) return false;
            if (hour != 12) hour += 12;
        } else if (!hasMinutes) {
            return false;  // a bare number is no time
        }
        return TryEncodeTime(hour, minute, second, 0, value);
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };

Order DisplayOrder()
{
    // The first Y, M or D in the short date format decides the order; "& 0xDF" folds a lower-case
    // letter to upper case. For example "dd/mm/yyyy" gives DayMonthYear, and a format with none of
    // these letters falls back to DayMonthYear.
    for (char c : FormatSettings.ShortDateFormat) {
        switch (c & 0xDF) {
        case 'Y':
            return Order::YearMonthDay;
        case 'M':
            return Order::MonthDayYear;
        case 'D':
            return Order::DayMonthYear;
        }
    }
    return Order::DayMonthYear;
}

// A year of one or two digits falls in the window of TwoDigitYearCenturyWindow years before this
// year and the rest of the century after it, as the run time reads them.
int FullYear(int year, int digits)
{
    // A year of three or more digits is taken as written.
    if (digits > 2) return year;
    int thisYear, month, day;
    DecodeDate(Date(), thisYear, month, day);
    const int window = FormatSettings.TwoDigitYearCenturyWindow;
    const int base = thisYear - window;
    // The two-digit year takes the century of the base. With a base of 1975, 80 becomes 1980, and
    // 30 becomes 1930, which is below the base and so moves to 2030. With a window of 0 no year is
    // moved up.
    year += base / 100 * 100;
    if (window > 0 && year < base) year += 100;
    return year;
}

// Three numbers joined by one kind of date separator; four digits first always mean year first.
bool ScanDate(DateScanner& scanner, Order order, std::string_view separators, TDateTime& value)
{
    int n[3], digits[3];
    char first, second;
    // Both separators must be the same character, so "1/2-24" is no date.
    if (!scanner.Number(n[0], digits[0]) || !scanner.OneOf(separators, first) || !scanner.Number(n[1], digits[1]) ||
        !scanner.OneOf(separators, second) || second != first || !scanner.Number(n[2], digits[2]))
        return false;
    // A first number of exactly four digits makes the order year, month, day, whatever the display
    // order is.
    if (digits[0] == 4) order = Order::YearMonthDay;
    int year, month, day;
    switch (order) {
    case Order::MonthDayYear:
        month = n[0], day = n[1], year = FullYear(n[2], digits[2]);
        break;
    case Order::DayMonthYear:
        day = n[0], month = n[1], year = FullYear(n[2], digits[2]);
        break;
    default:
        year = FullYear(n[0], digits[0]), month = n[1], day = n[2];
    }
    // TryEncodeDate turns down impossible parts, such as month 13 or 31 February, so the scan
    // fails.
    return TryEncodeDate(year, month, day, value);
}

// A date with an optional time after it, or a time alone.
bool ScanDateTime(std::string_view text, Order order, std::string_view separators, TDateTime& value)
{
    DateScanner scanner(text);
    TDateTime date = 0, time = 0;
    // The text is read as a date first. Only when that fails does the scan go back to the start
    // and try a time alone, so "10:30" gives day 0 plus that time.
    if (ScanDate(scanner, order, separators, date)) {
        if (!scanner.AtEnd() && !scanner.Time(time)) return false;
    } else {
        scanner.Reset(0);
        if (!scanner.Time(time)) return false;
    }
    // Anything left after the date or the time makes the whole text unreadable.
    if (!scanner.AtEnd()) return false;
    // Before day 0 the time of day counts back, as TDateTime keeps it.
    value = date < 0 ? date - time : date + time;
    return true;
}

}  // namespace

bool ParseDisplayDate(std::string_view text, TDateTime& value, bool& isNull)
{
    // Blank text sets isNull and returns false, so a caller can tell an empty entry from an
    // unreadable one.
    isNull = Trim(text).empty();
    if (isNull) return false;
    std::string separators = "/-.";
    // The process's own date separator is added to "/", "-" and ".", so any of them is accepted.
    if (separators.find(FormatSettings.DateSeparator) == std::string::npos) separators += FormatSettings.DateSeparator;
    return ScanDateTime(text, DisplayOrder(), separators, value);
}

bool ParseDateLiteral(std::string_view text, TDateTime& value)
{
    // A #...# literal is always read month first and with "/" or "-" only, whatever the display
    // order.
    return !Trim(text).empty() && ScanDateTime(text, Order::MonthDayYear, "/-", value);
}

Variant ToFieldValue(TFieldType type, const Variant& value)
{
    if (value.IsNull()) return value;
    const bool isText = value.Type() == TVarType::varString;
    // Blank text assigned to a number, yes/no or date field becomes Null instead of failing
    // conversion. Text, blob and unknown fields keep the blank text.
    if (isText && type != ftString && type != ftUnknown && type != ftBlob && Trim(value.TextValue()).empty())
        return Variant::Null();
    switch (type) {
    case ftString:
        return Variant(value.AsString());
    case ftInteger:
        return Variant(value.AsInteger());
    case ftFloat:
        return Variant(value.AsFloat());
    case ftBoolean:
        if (isText) {
            const std::string text = UpperCase(Trim(value.TextValue()));
            // T, Y and YES or F, N and NO are read without regard to case. Any other text goes to
            // AsBoolean.
            if (text == "T" || text == "Y" || text == "YES") return Variant(true);
            if (text == "F" || text == "N" || text == "NO") return Variant(false);
        }
        return Variant(value.AsBoolean());
    case ftDate:
    case ftTime:
    case ftDateTime:
        if (isText) {
            TDateTime date;
            bool isNull;
            // Text for a date or time kind is read in the display order, and text that cannot be
            // read raises EConvertError with the text quoted.
            if (!ParseDisplayDate(value.TextValue(), date, isNull))
                throw EConvertError("'" + value.TextValue() + "' is not a valid date");
            return Variant::FromDateTime(date);
        }
        return Variant::FromDateTime(value.AsDateTime());
    case ftUnknown:
    // Unknown and blob kinds get the assigned value back unchanged.
    case ftBlob:
        break;
    }
    return value;
}

}  // namespace bde
