// The calendar of TDateTime: encoding and decoding dates and times, the clock's date and time,
// days of the week and months. Days are counted by the proleptic Gregorian calendar from
// 30 December 1899 (day 0). A negative value counts days before it; its fraction is the time of
// that day as an absolute value, so -1.25 is 29 December 1899, 06:00, as in the original.
#include "rtl/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "rtl/DateTimeParts.h"

namespace {

// Days from 1 January 1970 of a civil date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

constexpr std::int64_t Day1899 = 25569;  // 1 January 1970 as a TDateTime day
constexpr std::int64_t DaysFromYearOne = 693594;  // 30 December 1899 counted from 1 January 0001 as day 1
constexpr double LastDay = 2958465;  // 31 December 9999
constexpr int MSecsInDay = 86400000;

}  // namespace

namespace DateTimeParts {

Parts Split(TDateTime value)
{
    Parts parts;
    if (!std::isfinite(value) || std::fabs(value) > LastDay + 1) return parts;
    const double whole = std::trunc(value);
    std::int64_t day = static_cast<std::int64_t>(whole);
    std::int64_t ms = std::llround(std::fabs(value - whole) * MSecsInDay);
    // A time that rounds to midnight belongs to the next day.
    if (ms >= MSecsInDay) {
        ms = 0;
        ++day;
    }
    parts.day = day;
    parts.hour = static_cast<int>(ms / 3600000);
    parts.minute = static_cast<int>(ms / 60000 % 60);
    parts.second = static_cast<int>(ms / 1000 % 60);
    parts.millisecond = static_cast<int>(ms % 1000);
    CivilFromDays(day - Day1899, parts.year, parts.month, parts.dayOfMonth);
    if (parts.year < 1) parts.year = parts.month = parts.dayOfMonth = 0;
    parts.dayOfWeek = static_cast<int>(((day + DaysFromYearOne) % 7 + 7) % 7) + 1;
    return parts;
}

TDateTime Compose(TDateTime date, TDateTime time)
{
    const double day = std::trunc(date);
    const double fraction = std::fabs(time - std::trunc(time));
    return day >= 0 ? day + fraction : day - fraction;
}

int CurrentYear()
{
    return Split(Date()).year;
}

}  // namespace DateTimeParts

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw EConvertError("Invalid month " + std::to_string(month));
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    result = static_cast<double>(DaysFromCivil(year, month, day) + Day1899);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result;
    if (!TryEncodeDate(year, month, day, result)) throw EConvertError("Invalid argument to date encode");
    return result;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return false;
    result = (((hour * 60 + minute) * 60 + second) * 1000.0 + millisecond) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    TDateTime result;
    if (!TryEncodeTime(hour, minute, second, millisecond, result))
        throw EConvertError("Invalid argument to time encode");
    return result;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    const DateTimeParts::Parts parts = DateTimeParts::Split(value);
    year = parts.year;
    month = parts.month;
    day = parts.dayOfMonth;
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond)
{
    const DateTimeParts::Parts parts = DateTimeParts::Split(value);
    hour = parts.hour;
    minute = parts.minute;
    second = parts.second;
    millisecond = parts.millisecond;
}

TDateTime Now() { return Clock::Now(); }
TDateTime Date() { return std::trunc(Clock::Now()); }
TDateTime Time() { return TimeOf(Clock::Now()); }

int DayOfWeek(TDateTime value) { return DateTimeParts::Split(value).dayOfWeek; }

TDateTime IncMonth(TDateTime value, int months)
{
    int year, month, day;
    DecodeDate(value, year, month, day);
    // Months counted from year 0 make the carry into years one division, either way.
    const std::int64_t total = static_cast<std::int64_t>(year) * 12 + (month - 1) + months;
    const std::int64_t newYear = total >= 0 ? total / 12 : (total - 11) / 12;
    year = static_cast<int>(std::clamp<std::int64_t>(newYear, -1, 10000));
    month = static_cast<int>(total - newYear * 12) + 1;
    if (year >= 1 && year <= 9999) day = std::min(day, DaysInAMonth(year, month));
    return DateTimeParts::Compose(EncodeDate(year, month, day), value);
}

TDateTime DateOf(TDateTime value) { return std::trunc(value); }
TDateTime TimeOf(TDateTime value) { return value - std::trunc(value); }
