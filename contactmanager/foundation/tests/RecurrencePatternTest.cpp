// The recurrence walk: the awkward cases of each rule form as a table, and every form against a
// plain day-by-day model of the rules over ten years, for thousands of random rules, ranges and
// ends. The model knows nothing of steps or jumps: it asks of each day whether the rule names it.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "foundation/RecurrencePattern.h"
#include "rtl/DateTime.h"

namespace {

using namespace std::chrono;

// Day returns EncodeDate's serial as an int, which is the day unit the pattern walks in.
int Day(int year, int month, int day) { return static_cast<int>(EncodeDate(year, month, day)); }

// DayText converts the serial with std::chrono rather than the rtl date formatting, so the
// expected strings do not depend on any date format setting.
std::string DayText(int day)
{
    // Subtracting 25569 moves the serial onto the count that sys_days uses, and year_month_day
    // then splits that count into year, month and day.
    const year_month_day date{sys_days{days{day - 25569}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

std::vector<std::string> Texts(const std::vector<int>& days)
{
    std::vector<std::string> texts;
    for (const int day : days) texts.push_back(DayText(day));
    return texts;
}

// Walk takes the series by value. It walks it over the range and returns the days as ISO texts, so
// a failed comparison prints readable dates.
std::vector<std::string> Walk(const RecurrencePattern& pattern, RecurrenceSeries series, int rangeFirst, int rangeLast)
{
    std::vector<int> days;
    pattern.AppendDays(series, rangeFirst, rangeLast, days);
    return Texts(days);
}

// Each series is written as {FirstDay, LastDay, Count}. For example, {june1, 0, 4} is "4 times"
// with no end date.
struct EdgeCase {
    const char* name;
    RecurrencePattern pattern;
    RecurrenceSeries series;
    int rangeFirst, rangeLast;
    std::vector<std::string> expected;
};

TEST(RecurrencePatternTest, EdgeCasesOfEachRuleForm)
{
    // Case notes: "every 2 weeks on Monday and Friday from a Wednesday" gives Friday 5 June, skips
    // the week of the 8th, then gives 15, 19 and 29 June. Weeks count from the first day's own
    // week, and days of that week before the first day are left out. "Seen from the 8th to the
    // 12th" still steps 1, 4, 7, 10 from the 1st; the range only filters what is kept.
    const int june1 = Day(2026, 6, 1);  // a Monday
    const EdgeCase cases[] = {
        {"every 3 days from Monday the 1st, 4 times", RecurrencePattern::Daily("3"), {june1, 0, 4}, june1, Day(2026, 7, 31),
         {"2026-06-01", "2026-06-04", "2026-06-07", "2026-06-10"}},
        {"the same seen from the 8th to the 12th", RecurrencePattern::Daily("3"), {june1, 0, 4}, Day(2026, 6, 8),
         Day(2026, 6, 12), {"2026-06-10"}},
        {"every weekday from a Saturday, 3 times", RecurrencePattern::Daily("W"), {Day(2026, 6, 6), 0, 3}, june1,
         Day(2026, 6, 30), {"2026-06-08", "2026-06-09", "2026-06-10"}},
        {"every 2 weeks on Monday and Friday from a Wednesday", RecurrencePattern::Weekly(2, "15"),
         {Day(2026, 6, 3), Day(2026, 6, 30), 0}, june1, Day(2026, 6, 30),
         {"2026-06-05", "2026-06-15", "2026-06-19", "2026-06-29"}},
        {"a weekly series ending on a chosen weekday of a later week", RecurrencePattern::Weekly(1, "3"),
         {Day(2026, 6, 1), Day(2026, 6, 17), 0}, june1, Day(2026, 6, 30),
         {"2026-06-03", "2026-06-10", "2026-06-17"}},
        {"a weekly series of 3 ends in the middle of a week", RecurrencePattern::Weekly(1, "135"), {june1, 0, 4}, june1,
         Day(2026, 6, 30), {"2026-06-01", "2026-06-03", "2026-06-05", "2026-06-08"}},
        {"day 31 of every month from 15 January of a leap year", RecurrencePattern::Monthly(31, 1),
         {Day(2028, 1, 15), RecurrenceHorizonDay, 0}, Day(2028, 1, 1), Day(2028, 5, 1),
         {"2028-01-31", "2028-02-29", "2028-03-31", "2028-04-30"}},
        {"day 10 of every 2 months from the 20th", RecurrencePattern::Monthly(10, 2), {Day(2026, 6, 20), 0, 2}, june1,
         Day(2027, 12, 31), {"2026-08-10", "2026-10-10"}},
        {"the last weekday of a May whose 31st is a Sunday", RecurrencePattern::MonthlyDay("Last", "Weekday", 1),
         {Day(2026, 5, 1), Day(2026, 5, 31), 0}, Day(2026, 5, 1), Day(2026, 5, 31), {"2026-05-29"}},
        {"an unknown period is the last", RecurrencePattern::MonthlyDay("Fifth", "Monday", 1),
         {Day(2026, 6, 1), Day(2026, 6, 30), 0}, june1, Day(2026, 6, 30), {"2026-06-29"}},
        {"the second Day of a month is its 2nd", RecurrencePattern::MonthlyDay("Second", "Day", 1),
         {Day(2026, 6, 1), Day(2026, 7, 31), 0}, june1, Day(2026, 7, 31), {"2026-06-02", "2026-07-02"}},
        {"the fourth weekend day of every 3 months", RecurrencePattern::MonthlyDay("Fourth", "Weekend Day", 3),
         {Day(2026, 6, 1), Day(2026, 12, 31), 0}, june1, Day(2026, 12, 31), {"2026-06-14", "2026-09-13", "2026-12-13"}},
        {"the first Monday of every month, 2 times, from after it", RecurrencePattern::MonthlyDay("First", "Monday", 1),
         {Day(2026, 6, 2), 0, 2}, june1, Day(2027, 6, 30), {"2026-07-06", "2026-08-03"}},
        {"the last Friday of March from January", RecurrencePattern::YearlyDay("Last", "Friday", "March"),
         {Day(2026, 1, 10), Day(2027, 12, 31), 0}, Day(2026, 1, 1), Day(2027, 12, 31), {"2026-03-27", "2027-03-26"}},
        {"29 February from a leap year", RecurrencePattern::Yearly("February", 29), {Day(2028, 2, 29), RecurrenceHorizonDay, 0},
         Day(2028, 1, 1), Day(2032, 12, 31), {"2028-02-29", "2029-02-28", "2030-02-28", "2031-02-28", "2032-02-29"}},
        {"a yearly date before the first day starts next year and counts from there",
         RecurrencePattern::Yearly("March", 1), {Day(2026, 6, 1), 0, 2}, Day(2026, 1, 1), Day(2030, 12, 31),
         {"2027-03-01", "2028-03-01"}},
        {"a series that never ends stops on 31 December 2100", RecurrencePattern::Daily("1"),
         {Day(2026, 1, 1), RecurrenceHorizonDay, 0}, Day(2100, 12, 30), Day(2101, 1, 5), {"2100-12-30", "2100-12-31"}},
        {"a weekly rule without weekdays gives nothing", RecurrencePattern::Weekly(1, ""), {june1, RecurrenceHorizonDay, 0},
         june1, Day(2026, 12, 31), {}},
        {"an interval of 0 from a damaged row counts as 1", RecurrencePattern::Daily("0"), {june1, Day(2026, 6, 3), 0}, june1,
         Day(2026, 6, 30), {"2026-06-01", "2026-06-02", "2026-06-03"}},
        {"an unknown month gives nothing", RecurrencePattern::Yearly("Smarch", 1), {june1, RecurrenceHorizonDay, 0}, june1,
         Day(2030, 12, 31), {}},
    };
    // EXPECT rather than ASSERT lets every case report, and each failure carries its case name.
    for (const EdgeCase& c : cases)
        EXPECT_EQ(Walk(c.pattern, c.series, c.rangeFirst, c.rangeLast), c.expected) << c.name;
}

// NthDay counts from the first day. The third weekday from Saturday 6 June is Wednesday 10 June.
// The second last Friday from 1 June is 31 July. NoDay comes back when the rule has no weekdays or
// when n is 0.
TEST(RecurrencePatternTest, NthDayIsTheEndDateTheRuleEditorStores)
{
    EXPECT_EQ(DayText(RecurrencePattern::Daily("W").NthDay(Day(2026, 6, 6), 3)), "2026-06-10");
    EXPECT_EQ(DayText(RecurrencePattern::MonthlyDay("Last", "Friday", 1).NthDay(Day(2026, 6, 1), 2)), "2026-07-31");
    EXPECT_EQ(DayText(RecurrencePattern::Weekly(2, "15").NthDay(Day(2026, 6, 3), 3)), "2026-06-19");
    EXPECT_EQ(RecurrencePattern::Weekly(1, "").NthDay(Day(2026, 6, 3), 1), RecurrencePattern::NoDay);
    EXPECT_EQ(RecurrencePattern::Daily("1").NthDay(Day(2026, 6, 3), 0), RecurrencePattern::NoDay);
}

// ---- The model: one question per day ----

enum class Form { EveryNDays, EveryWeekday, Weekly, MonthDay, MonthWeekday, YearDate, YearWeekday };

// ModelRule describes a rule in the model's own terms, independent of RecurrencePattern. Only the
// fields its form reads matter.
struct ModelRule {
    Form form;
    int interval = 1;
    unsigned weekdays = 0;  // bit 0 Monday (weekly rule, or what a Frequency matches)
    // For the weekday forms, day is the period, where 5 means the last match in the month.
    int day = 1;            // day of the month, or the period 1 .. 5
    int month = 1;
};

year_month_day Date(int day) { return year_month_day{sys_days{days{day - 25569}}}; }
// Iso gives 1 for Monday through 7 for Sunday.
int Iso(int day) { return static_cast<int>(weekday{sys_days{days{day - 25569}}}.iso_encoding()); }
// Chosen tests bit Iso - 1, so bit 0 is Monday, as the field comment says.
bool Chosen(unsigned weekdays, int day) { return (weekdays >> (Iso(day) - 1)) & 1u; }
// MonthsOf counts months as year * 12 + month, so a difference spans year ends. For example,
// November 2026 to February 2027 gives 2027 * 12 + 2 - (2026 * 12 + 11) = 3.
int MonthsOf(const year_month_day& d) { return static_cast<int>(d.year()) * 12 + static_cast<int>(static_cast<unsigned>(d.month())); }
// LengthOf is the number of the month's last day, for example 29 for February 2028.
int LengthOf(const year_month_day& d) { return static_cast<int>(static_cast<unsigned>((d.year() / d.month() / last).day())); }

// Whether the day is the Period-th (or the last) day of its month that the weekdays match.
bool IsPicked(const ModelRule& rule, int day)
{
    if (!Chosen(rule.weekdays, day)) return false;
    const year_month_day date = Date(day);
    const int dayOfMonth = static_cast<int>(static_cast<unsigned>(date.day()));
    // For the last period, the loop runs to the month's last day (day + length - dayOfMonth) and
    // fails if any later day also matches.
    if (rule.day == 5) {
        for (int later = day + 1; later <= day + LengthOf(date) - dayOfMonth; ++later)
            if (Chosen(rule.weekdays, later)) return false;
        return true;
    }
    int matched = 0;
    // For any other period, the day's rank is the number of matching days from the 1st up to it.
    // For example, for "Fourth Weekend Day" in June 2026, the matches are 6, 7, 13 and 14, so the
    // 14th is picked.
    for (int earlier = day - dayOfMonth + 1; earlier <= day; ++earlier) matched += Chosen(rule.weekdays, earlier);
    return matched == rule.day;
}

// IsCandidate asks whether the rule names this day, ignoring every end. first only sets the phase
// of the day, week or month interval.
bool IsCandidate(const ModelRule& rule, int first, int day)
{
    const year_month_day date = Date(day);
    const int dayOfMonth = static_cast<int>(static_cast<unsigned>(date.day()));
    const int months = MonthsOf(date) - MonthsOf(Date(first));
    switch (rule.form) {
    case Form::EveryNDays: return (day - first) % rule.interval == 0;
    case Form::EveryWeekday: return Iso(day) <= 5;
    case Form::Weekly: {
        // day - Iso(day) is the same weekday slot for every day in a week, so the difference is an
        // exact multiple of 7. It counts weeks from the first day's week, matching the "from a
        // Wednesday" edge case.
        const int weeks = ((day - Iso(day)) - (first - Iso(first))) / 7;
        return weeks % rule.interval == 0 && Chosen(rule.weekdays, day);
    }
    // The day is clamped to the month's length, so day 31 gives 30 April and 29 February 2028.
    case Form::MonthDay: return months % rule.interval == 0 && dayOfMonth == std::min(rule.day, LengthOf(date));
    case Form::MonthWeekday: return months % rule.interval == 0 && IsPicked(rule, day);
    // The yearly forms carry no interval; every year that has the month qualifies.
    case Form::YearDate:
        return static_cast<int>(static_cast<unsigned>(date.month())) == rule.month &&
               dayOfMonth == std::min(rule.day, LengthOf(date));
    case Form::YearWeekday: return static_cast<int>(static_cast<unsigned>(date.month())) == rule.month && IsPicked(rule, day);
    }
    return false;
}

// ModelDays walks each day from FirstDay to rangeLast. Without a count it stops past LastDay. With
// a count it ignores LastDay and stops at the Count-th candidate. Days before rangeFirst are
// counted but not returned.
std::vector<int> ModelDays(const ModelRule& rule, RecurrenceSeries series, int rangeFirst, int rangeLast)
{
    std::vector<int> result;
    int counted = 0;
    for (int day = series.FirstDay; day <= rangeLast; ++day) {
        if (series.Count == 0 && day > series.LastDay) break;
        if (!IsCandidate(rule, series.FirstDay, day)) continue;
        if (day >= rangeFirst) result.push_back(day);
        if (series.Count > 0 && ++counted == series.Count) break;
    }
    return result;
}

// Index 0 is empty so the model's period (1 to 5) and month (1 to 12) index these arrays directly.
const char* const PeriodTexts[] = {"", "First", "Second", "Third", "Fourth", "Last"};
const char* const MonthTexts[] = {"",       "January", "February", "March",     "April",   "May",     "June",
                                  "July",   "August",  "September", "October", "November", "December"};

// WeekdayDigits turns bit i into the digit '1' + i, so bits 0 and 4 give "15", Monday and Friday,
// as Weekly expects.
std::string WeekdayDigits(unsigned weekdays)
{
    std::string digits;
    for (int i = 0; i < 7; ++i)
        if ((weekdays >> i) & 1u) digits += static_cast<char>('1' + i);
    return digits;
}

// The Frequency texts and the weekdays each matches.
struct FrequencyText {
    const char* text;
    unsigned weekdays;
};
const FrequencyText Frequencies[] = {{"Day", 0x7f},     {"Weekday", 0x1f},  {"Weekend Day", 0x60}, {"Monday", 1},
                                     {"Tuesday", 2},    {"Wednesday", 4},   {"Thursday", 8},       {"Friday", 16},
                                     {"Saturday", 32},  {"Sunday", 64}};

TEST(RecurrencePatternTest, EveryFormAgreesWithTheDayByDayModelOverTenYears)
{
    // A fixed seed makes a failing trial number reproducible.
    std::mt19937 random(20260105);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int tenYearsFirst = Day(2026, 1, 1), tenYearsLast = Day(2035, 12, 31);
    int occurrencesSeen = 0;

    for (int trial = 0; trial < 3000; ++trial) {
        // trial % 7 cycles through the seven forms, so each form gets 428 or 429 of the 3,000
        // trials.
        ModelRule rule{static_cast<Form>(trial % 7)};
        RecurrencePattern pattern;
        // A frequency is drawn on every trial so the random sequence stays the same, but only the
        // two weekday forms use it.
        const FrequencyText& frequency = Frequencies[between(0, 9)];
        switch (rule.form) {
        case Form::EveryNDays:
            rule.interval = between(1, 40);
            pattern = RecurrencePattern::Daily(std::to_string(rule.interval));
            break;
        case Form::EveryWeekday: pattern = RecurrencePattern::Daily("W"); break;
        case Form::Weekly:
            rule.interval = between(1, 5);
            // The mask runs from 1 to 127, never 0, so at least one weekday is set. The empty
            // weekly rule is covered in the edge table.
            rule.weekdays = static_cast<unsigned>(between(1, 127));
            pattern = RecurrencePattern::Weekly(rule.interval, WeekdayDigits(rule.weekdays));
            break;
        case Form::MonthDay:
            rule.interval = between(1, 14);
            rule.day = between(1, 31);
            pattern = RecurrencePattern::Monthly(rule.day, rule.interval);
            break;
        case Form::MonthWeekday:
            rule.interval = between(1, 14);
            rule.day = between(1, 5);
            rule.weekdays = frequency.weekdays;
            pattern = RecurrencePattern::MonthlyDay(PeriodTexts[rule.day], frequency.text, rule.interval);
            break;
        case Form::YearDate:
            rule.month = between(1, 12);
            rule.day = between(1, 31);
            pattern = RecurrencePattern::Yearly(MonthTexts[rule.month], rule.day);
            break;
        case Form::YearWeekday:
            rule.month = between(1, 12);
            rule.day = between(1, 5);
            rule.weekdays = frequency.weekdays;
            pattern = RecurrencePattern::YearlyDay(PeriodTexts[rule.day], frequency.text, MonthTexts[rule.month]);
            break;
        }
        RecurrenceSeries series;
        // The first day falls in the first five years of the ten, leaving room for later
        // occurrences.
        series.FirstDay = between(tenYearsFirst, tenYearsFirst + 5 * 365);
        // One trial in three has a count from 1 to 60. The model then ignores LastDay, so the walk
        // must ignore it too.
        series.Count = between(0, 2) == 0 ? between(1, 60) : 0;
        // One trial in four never ends. Otherwise LastDay may fall up to 30 days before FirstDay,
        // which gives series with no days at all.
        series.LastDay = between(0, 3) == 0 ? RecurrenceHorizonDay : between(series.FirstDay - 30, tenYearsLast);
        // Mostly a range inside the ten years; sometimes the whole of them.
        int rangeFirst = between(tenYearsFirst - 60, tenYearsLast), rangeLast = between(rangeFirst, tenYearsLast);
        if (trial % 10 == 0) rangeFirst = tenYearsFirst, rangeLast = tenYearsLast;

        const std::vector<int> expected = ModelDays(rule, series, rangeFirst, rangeLast);
        std::vector<int> walked;
        pattern.AppendDays(series, rangeFirst, rangeLast, walked);
        occurrencesSeen += static_cast<int>(expected.size());
        // ASSERT stops at the first trial that disagrees, and the message carries everything
        // needed to rebuild it.
        ASSERT_EQ(Texts(walked), Texts(expected))
            << "trial " << trial << ", form " << static_cast<int>(rule.form) << ", interval " << rule.interval
            << ", weekdays " << rule.weekdays << ", day " << rule.day << ", month " << rule.month << ", first "
            << DayText(series.FirstDay) << ", last " << DayText(series.LastDay) << ", count " << series.Count
            << ", range " << DayText(rangeFirst) << " to " << DayText(rangeLast);
        if (series.Count > 0) {
            // The N-th day is the last the model counts, whatever the range.
            const std::vector<int> all = ModelDays(rule, series, series.FirstDay, tenYearsLast + 40 * 366);
            if (static_cast<int>(all.size()) == series.Count) {
                ASSERT_EQ(DayText(pattern.NthDay(series.FirstDay, series.Count)), DayText(all.back())) << "trial " << trial;
            }
        }
    }
    // occurrencesSeen sums only the model's days, so the check shows the comparisons were not
    // mostly between empty lists.
    EXPECT_GT(occurrencesSeen, 100000);  // the trials are not all empty
}

}  // namespace
