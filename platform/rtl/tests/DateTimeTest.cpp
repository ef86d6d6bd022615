// The calendar of TDateTime: the day numbers the original gave, decoding before 1900, the clock's
// date, days of the week and month arithmetic.
#include "rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

struct Ymd {
    int year, month, day;
};

// Wraps the out-parameters of DecodeDate in a struct so one call can be checked field by field;
// DecodedTime does the same for DecodeTime.
Ymd DecodedDate(TDateTime value)
{
    Ymd d{};
    DecodeDate(value, d.year, d.month, d.day);
    return d;
}

struct Hnsz {
    int hour, minute, second, millisecond;
};

Hnsz DecodedTime(TDateTime value)
{
    Hnsz t{};
    DecodeTime(value, t.hour, t.minute, t.second, t.millisecond);
    return t;
}

}  // namespace

TEST(DateTime, DayNumbersMatchTheOriginal)
{
    struct Case {
        int year, month, day;
        double value;
        int dayOfWeek;
    };
    // Day 0 is 30 December 1899, and 1900 is no leap year: 28 February is 60 and 1 March 61.
    // DayOfWeek counts Sunday as 1, so day 0, a Saturday, gives 7 and Monday 5 January 2026 gives
    // 2. The range runs from 1 January of year 1 to 31 December 9999.
    const Case cases[] = {
        {1899, 12, 30, 0, 7},     {1899, 12, 29, -1, 6},   {1900, 1, 1, 2, 2},     {1900, 2, 28, 60, 4},
        {1900, 3, 1, 61, 5},      {2000, 1, 1, 36526, 7},  {2000, 2, 29, 36585, 3}, {2026, 1, 5, 46027, 2},
        {1, 1, 1, -693593, 2},    {9999, 12, 31, 2958465, 6}, {1600, 2, 29, -109512, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.value) << c.year << "-" << c.month << "-" << c.day;
        const Ymd back = DecodedDate(c.value);
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, c.month);
        EXPECT_EQ(back.day, c.day);
        EXPECT_EQ(DayOfWeek(c.value), c.dayOfWeek) << c.value;
    }
}

TEST(DateTime, InvalidPartsRaise)
{
    // Years 0 and 10000, 29 February 1900 and out-of-range months and days are all refused;
    // TryEncodeDate returns false and keeps the preset 99, while EncodeDate raises.
    const Ymd badDates[] = {{2026, 2, 29}, {2026, 4, 31}, {2026, 13, 1}, {2026, 0, 1},
                            {2026, 1, 0},  {0, 1, 1},     {10000, 1, 1}, {1900, 2, 29}};
    for (const Ymd& d : badDates) {
        TDateTime value = 99;
        EXPECT_FALSE(TryEncodeDate(d.year, d.month, d.day, value));
        EXPECT_EQ(value, 99);
        EXPECT_THROW(EncodeDate(d.year, d.month, d.day), EConvertError);
    }
    // Hours must be 0 to 23, minutes and seconds 0 to 59 and milliseconds 0 to 999; 06:00 is a
    // quarter of a day.
    const Hnsz badTimes[] = {{24, 0, 0, 0}, {-1, 0, 0, 0}, {12, 60, 0, 0}, {12, 0, 60, 0}, {12, 0, 0, 1000}};
    for (const Hnsz& t : badTimes) EXPECT_THROW(EncodeTime(t.hour, t.minute, t.second, t.millisecond), EConvertError);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_EQ(EncodeTime(0, 0, 0, 0), 0);
}

TEST(DateTime, TimesDecodeToTheMillisecond)
{
    const TDateTime value = EncodeDate(2026, 3, 7) + EncodeTime(23, 59, 59, 999);
    const Hnsz t = DecodedTime(value);
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.minute, 59);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.millisecond, 999);

    // A time a hair below midnight rounds up into the next day, for the date and the time alike.
    const TDateTime almost = EncodeDate(2026, 3, 7) + 0.9999999999;
    EXPECT_EQ(DecodedDate(almost).day, 8);
    EXPECT_EQ(DecodedTime(almost).hour, 0);
    // The rounded day is Sunday 8 March 2026, which DayOfWeek gives as 1.
    EXPECT_EQ(DayOfWeek(almost), 1);
}

TEST(DateTime, NegativeValuesKeepTheTimeAsAnAbsoluteFraction)
{
    // -1.25 is day -1 with 0.25 of a day, 06:00. -0.5 keeps day 0, 30 December, at 12:00, and
    // -365.75 is day -365 at 18:00, in 1898. DateOf keeps the whole part -1 and TimeOf the signed
    // rest -0.25.
    const Ymd date = DecodedDate(-1.25);
    EXPECT_EQ(date.year, 1899);
    EXPECT_EQ(date.month, 12);
    EXPECT_EQ(date.day, 29);
    EXPECT_EQ(DecodedTime(-1.25).hour, 6);
    EXPECT_EQ(DecodedTime(-0.5).hour, 12);
    EXPECT_EQ(DecodedDate(-0.5).day, 30);
    EXPECT_EQ(DecodedDate(-365.75).year, 1898);
    EXPECT_EQ(DecodedTime(-365.75).hour, 18);
    EXPECT_EQ(DateOf(-1.25), -1);
    EXPECT_EQ(TimeOf(-1.25), -0.25);
}

TEST(DateTime, ClockGivesNowDateAndTime)
{
    // The test world's clock stands at Monday 5 January 2026, 09:00.
    EXPECT_EQ(Date(), 46027);
    EXPECT_DOUBLE_EQ(Time(), 0.375);
    EXPECT_DOUBLE_EQ(Now(), 46027.375);
    // Fifteen hours on from 09:00 crosses midnight into Tuesday 6 January, day 46028, and Tuesday
    // is 3 with Sunday as 1.
    Clock::Advance(15 * 3600 * 1000);
    EXPECT_EQ(Date(), 46028);
    EXPECT_EQ(DayOfWeek(Now()), 3);
}

TEST(DateTime, IncMonthClipsTheDayAndKeepsTheTime)
{
    struct Case {
        Ymd from;
        int months;
        Ymd to;
    };
    // A day past the end of the target month is cut to its last day: 31 January plus one month is
    // 29 February 2024 but 28 February 2026. Minus 13 months from January 2026 is December 2024.
    // Each start carries 0.75 (18:00), which must come through unchanged.
    const Case cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},  {{2026, 1, 31}, 1, {2026, 2, 28}},
        {{2026, 3, 31}, -1, {2026, 2, 28}}, {{2026, 11, 15}, 3, {2027, 2, 15}},
        {{2026, 1, 15}, -13, {2024, 12, 15}}, {{2026, 5, 31}, 0, {2026, 5, 31}},
        {{2026, 12, 31}, 12, {2027, 12, 31}}, {{2026, 1, 1}, -1, {2025, 12, 1}},
        {{2026, 1, 1}, -24, {2024, 1, 1}},
    };
    for (const Case& c : cases) {
        const TDateTime from = EncodeDate(c.from.year, c.from.month, c.from.day) + 0.75;
        const TDateTime to = IncMonth(from, c.months);
        EXPECT_EQ(to, EncodeDate(c.to.year, c.to.month, c.to.day) + 0.75)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " " << c.months;
    }
    // Without a count, IncMonth moves one month.
    EXPECT_EQ(IncMonth(EncodeDate(2026, 1, 5)), EncodeDate(2026, 2, 5));
    // -1.25 is 29 December 1899 at 06:00; a month on is 29 January 1900, where the same time adds
    // as +0.25.
    EXPECT_EQ(IncMonth(-1.25, 1), EncodeDate(1900, 1, 29) + 0.25);  // into the positive days
    // A month past December 9999 leaves the calendar's range and raises.
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

TEST(DateTime, LeapYearsAndMonthLengths)
{
    // Every fourth year is a leap year, except century years, which must also divide by 400: 2000
    // is one and 1900 is not.
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2026));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2100, 2), 28);
    EXPECT_EQ(DaysInAMonth(2026, 4), 30);
    EXPECT_EQ(DaysInAMonth(2026, 12), 31);
    EXPECT_THROW(DaysInAMonth(2026, 13), EConvertError);
}
