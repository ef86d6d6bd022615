// The rule forms of RecurrencePattern.h and their walk.
//
// Five of the forms have exactly one candidate per step: every n days (a step of n days), a day or
// a weekday of every n months and of every year (a step of n or 12 months from the month that
// holds the first day, or from the rule's month in the first day's year). Only the step that holds
// the first day can have a candidate before it. That makes the n-th occurrence a matter of
// arithmetic, and lets the walk start at the first step the range can hold. The weekly rule is
// stepped week by week and the every-weekday rule day by day, but only over the range itself.
#include "foundation/RecurrencePattern.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>

#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

constexpr unsigned EveryDay = 0x7f;
constexpr unsigned MondayToFriday = 0x1f;
constexpr unsigned SaturdayAndSunday = 0x60;

constexpr std::array<const char*, 7> WeekdayNames = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                                     "Saturday", "Sunday"};
constexpr std::array<const char*, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};

// 1 Monday .. 7 Sunday; day 2 was Monday 1 January 1900.
int Weekday(long long day) { return static_cast<int>(((day + 5) % 7 + 7) % 7) + 1; }

bool IsChosen(unsigned weekdays, int weekday) { return (weekdays >> (weekday - 1)) & 1u; }

long long CeilDiv(long long a, long long b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

int Clamped(long long day) { return day > INT_MAX ? RecurrencePattern::NoDay : static_cast<int>(day); }

long long MonthIndexOf(long long day)
{
    int year, month, dayOfMonth;
    DecodeDate(static_cast<double>(day), year, month, dayOfMonth);
    return year * 12LL + month - 1;
}

int YearOf(long long day) { return static_cast<int>(MonthIndexOf(day) / 12); }

// 1 .. 4 for "First" .. "Fourth"; 5, the last, for any other text.
int PeriodNumber(const std::string& period)
{
    static constexpr std::array<const char*, 4> periods = {"First", "Second", "Third", "Fourth"};
    for (int i = 0; i < 4; ++i)
        if (period == periods[i]) return i + 1;
    return 5;
}

// The weekdays a Frequency matches; none for a text the rule editor never stores.
unsigned FrequencyWeekdays(const std::string& frequency)
{
    if (frequency == "Day") return EveryDay;
    if (frequency == "Weekday") return MondayToFriday;
    if (frequency == "Weekend Day") return SaturdayAndSunday;
    for (int i = 0; i < 7; ++i)
        if (frequency == WeekdayNames[i]) return 1u << i;
    return 0;
}

int MonthNumber(const std::string& monthName)
{
    for (int i = 0; i < 12; ++i)
        if (monthName == MonthNames[i]) return i + 1;
    return 0;
}

int AtLeastOne(int interval) { return std::max(1, interval); }

}  // namespace

// ---- The rule forms ----

RecurrencePattern RecurrencePattern::Daily(const std::string& dayRule)
{
    RecurrencePattern pattern;
    if (dayRule == "W") {
        pattern.form_ = Form::EveryWeekday;
    } else {
        pattern.form_ = Form::EveryNDays;
        pattern.interval_ = AtLeastOne(StrToInt(dayRule));
    }
    return pattern;
}

RecurrencePattern RecurrencePattern::Weekly(int weeks, const std::string& weekdayDigits)
{
    RecurrencePattern pattern;
    for (const char c : weekdayDigits)
        if (c >= '1' && c <= '7') pattern.weekdays_ |= 1u << (c - '1');
    if (pattern.weekdays_ == 0) return pattern;
    pattern.form_ = Form::Weekly;
    pattern.interval_ = AtLeastOne(weeks);
    return pattern;
}

RecurrencePattern RecurrencePattern::Monthly(int day, int months)
{
    RecurrencePattern pattern;
    pattern.form_ = Form::MonthDay;
    pattern.day_ = std::clamp(day, 1, 31);
    pattern.interval_ = AtLeastOne(months);
    return pattern;
}

RecurrencePattern RecurrencePattern::MonthlyDay(const std::string& period, const std::string& frequency, int months)
{
    RecurrencePattern pattern;
    pattern.weekdays_ = FrequencyWeekdays(frequency);
    if (pattern.weekdays_ == 0) return pattern;
    pattern.form_ = Form::MonthWeekday;
    pattern.day_ = PeriodNumber(period);
    pattern.interval_ = AtLeastOne(months);
    return pattern;
}

RecurrencePattern RecurrencePattern::Yearly(const std::string& monthName, int day)
{
    RecurrencePattern pattern;
    pattern.month_ = MonthNumber(monthName);
    if (pattern.month_ == 0) return pattern;
    pattern.form_ = Form::YearDate;
    pattern.day_ = std::clamp(day, 1, 31);
    pattern.interval_ = 12;
    return pattern;
}

RecurrencePattern RecurrencePattern::YearlyDay(const std::string& period, const std::string& frequency,
                                               const std::string& monthName)
{
    RecurrencePattern pattern;
    pattern.month_ = MonthNumber(monthName);
    pattern.weekdays_ = FrequencyWeekdays(frequency);
    if (pattern.month_ == 0 || pattern.weekdays_ == 0) return pattern;
    pattern.form_ = Form::YearWeekday;
    pattern.day_ = PeriodNumber(period);
    pattern.interval_ = 12;
    return pattern;
}

// ---- Steps ----

bool RecurrencePattern::OneCandidatePerStep() const
{
    return form_ == Form::EveryNDays || form_ == Form::MonthDay || form_ == Form::MonthWeekday ||
           form_ == Form::YearDate || form_ == Form::YearWeekday;
}

long long RecurrencePattern::FirstMonthIndex(int firstDay) const
{
    if (form_ == Form::YearDate || form_ == Form::YearWeekday) return YearOf(firstDay) * 12LL + month_ - 1;
    return MonthIndexOf(firstDay);
}

long long RecurrencePattern::StepCandidate(int firstDay, long long k) const
{
    if (form_ == Form::EveryNDays) return firstDay + k * interval_;
    return CandidateInMonth(FirstMonthIndex(firstDay) + k * interval_);
}

long long RecurrencePattern::CandidateInMonth(long long monthIndex) const
{
    const int year = static_cast<int>(monthIndex / 12), month = static_cast<int>(monthIndex % 12) + 1;
    if (year > 9999) return NoDay;
    const long long monthStart = static_cast<long long>(EncodeDate(year, month, 1));
    const int length = DaysInAMonth(year, month);
    if (form_ == Form::MonthDay || form_ == Form::YearDate) return monthStart + std::min(day_, length) - 1;
    // The Period-th day from the 1st up that Frequency matches, or the first from the last day down.
    if (day_ <= 4) {
        int matched = 0;
        for (int d = 0; d < length; ++d)
            if (IsChosen(weekdays_, Weekday(monthStart + d)) && ++matched == day_) return monthStart + d;
    } else {
        for (int d = length - 1; d >= 0; --d)
            if (IsChosen(weekdays_, Weekday(monthStart + d))) return monthStart + d;
    }
    return NoDay;  // not reached: every Frequency matches at least four days of every month
}

// ---- The walk ----

int RecurrencePattern::NthDay(int firstDay, int n) const
{
    if (form_ == Form::None || n < 1) return NoDay;
    if (OneCandidatePerStep()) {
        const long long skipped = StepCandidate(firstDay, 0) < firstDay ? 1 : 0;
        return Clamped(StepCandidate(firstDay, n - 1 + skipped));
    }
    if (form_ == Form::EveryWeekday) {
        // From the first Monday-to-Friday day on, five of them to a week.
        long long day = firstDay;
        if (Weekday(day) > 5) day += 8 - Weekday(day);
        const long long monday = day - (Weekday(day) - 1);
        const long long index = (Weekday(day) - 1) + (n - 1LL);
        return Clamped(monday + index / 5 * 7 + index % 5);
    }
    // Weekly: the chosen days of the first week from the first day on, then all of them in every
    // n-th week after it.
    const long long monday = firstDay - (Weekday(firstDay) - 1);
    int inFirstWeek = 0;
    for (int weekday = Weekday(firstDay); weekday <= 7; ++weekday)
        if (IsChosen(weekdays_, weekday) && ++inFirstWeek == n) return firstDay + (weekday - Weekday(firstDay));
    const long long rest = n - inFirstWeek - 1;  // from 0
    const int perWeek = std::popcount(weekdays_);
    const long long week = rest / perWeek + 1;
    int wanted = static_cast<int>(rest % perWeek);
    for (int weekday = 1; weekday <= 7; ++weekday)
        if (IsChosen(weekdays_, weekday) && wanted-- == 0) return Clamped(monday + week * 7 * interval_ + weekday - 1);
    return NoDay;  // not reached
}

void RecurrencePattern::AppendDays(const RecurrenceSeries& series, int rangeFirst, int rangeLast,
                                   std::vector<int>& days) const
{
    if (form_ == Form::None) return;
    const int first = series.FirstDay;
    const int end = series.Count > 0 ? NthDay(first, series.Count) : series.LastDay;
    const long long low = std::max(first, rangeFirst);
    const long long high = std::min(end, rangeLast);
    if (low > high) return;

    switch (form_) {
    case Form::EveryNDays: {
        const long long step = CeilDiv(low - first, interval_);
        for (long long day = first + step * interval_; day <= high; day += interval_) days.push_back(static_cast<int>(day));
        return;
    }
    case Form::EveryWeekday:
        for (long long day = low; day <= high; ++day)
            if (Weekday(day) <= 5) days.push_back(static_cast<int>(day));
        return;
    case Form::Weekly: {
        const long long stride = 7LL * interval_;
        const long long firstMonday = first - (Weekday(first) - 1);
        // The first week of the walk whose Sunday is not before the range.
        const long long week = std::max(0LL, CeilDiv(low - (firstMonday + 6), stride));
        for (long long monday = firstMonday + week * stride; monday <= high; monday += stride)
            for (int weekday = 1; weekday <= 7; ++weekday) {
                const long long day = monday + weekday - 1;
                if (!IsChosen(weekdays_, weekday) || day < low) continue;
                if (day > high) return;
                days.push_back(static_cast<int>(day));
            }
        return;
    }
    default: {
        // A month or year form: from the first step whose month is not before the range's month.
        const long long firstMonth = FirstMonthIndex(first);
        const long long step = std::max(0LL, CeilDiv(MonthIndexOf(low) - firstMonth, interval_));
        for (long long month = firstMonth + step * interval_;; month += interval_) {
            const long long day = CandidateInMonth(month);
            if (day == NoDay || day > high) return;
            if (day >= low) days.push_back(static_cast<int>(day));
        }
    }
    }
}
