// Reading dates and times: day-first, month-first and year-first short date formats with "/", "-"
// and "." separators, two-digit years, missing years, times with am/pm, and the errors.
#include <algorithm>

#include <gtest/gtest.h>

#include "rtl/DateTime.h"

namespace {

// One layout under test: the field order comes from the short date format and the separator from
// DateSeparator, and Use sets both.
struct Layout {
    const char* shortDateFormat;  // written with "/", which stands for the separator
    char separator;
};

void Use(const Layout& layout)
{
    std::string format = layout.shortDateFormat;
    std::replace(format.begin(), format.end(), '/', layout.separator);
    FormatSettings.ShortDateFormat = format;
    FormatSettings.DateSeparator = layout.separator;
}

// The case text with each "/" turned into the layout's separator.
std::string In(const Layout& layout, std::string text)
{
    std::replace(text.begin(), text.end(), '/', layout.separator);
    return text;
}

struct Case {
    const char* text;
    int year = 0, month = 0, day = 0;  // year 0: not a date
};

// Year 0 in a case marks a text that must fail: TryStrToDate then returns false and leaves the
// preset -7 untouched, and StrToDate raises EConvertError.
void ExpectDates(const Layout& layout, std::initializer_list<Case> cases)
{
    Use(layout);
    for (const Case& c : cases) {
        // Case texts are written with "/" and converted per layout, so one list serves all three
        // separators.
        const std::string text = In(layout, c.text);
        TDateTime value = -7;
        const bool ok = TryStrToDate(text, value);
        if (c.year == 0) {
            EXPECT_FALSE(ok) << layout.shortDateFormat << " '" << text << "'";
            EXPECT_EQ(value, -7);
            EXPECT_THROW(StrToDate(text), EConvertError);
        } else {
            EXPECT_TRUE(ok) << layout.shortDateFormat << " '" << text << "'";
            EXPECT_EQ(value, EncodeDate(c.year, c.month, c.day)) << layout.shortDateFormat << " '" << text << "'";
        }
    }
}

// Each array holds three layouts, mixing padded and unpadded, lower- and upper-case patterns and
// the "/", "-" and "." separators.
const Layout DayFirst[] = {{"dd/mm/yyyy", '/'}, {"dd/mm/yyyy", '-'}, {"d/m/yy", '.'}};
const Layout MonthFirst[] = {{"mm/dd/yyyy", '/'}, {"m/d/yyyy", '-'}, {"MM/DD/YYYY", '.'}};

}  // namespace

// The test clock stands in 2026: a missing year is 2026, two-digit years run from 1976 to 2075.
TEST(DateParse, DayFirst)
{
    // Blanks around numbers and separators are allowed, and so is one trailing separator after the
    // year, but any other trailing text, a time, a five-digit year or a missing field fails.
    // 29/2/2026 fails because 2026 is no leap year, and "7/3/0" reads year 0 as 2000.
    for (const Layout& layout : DayFirst)
        ExpectDates(layout, {
                                {"7/3/2026", 2026, 3, 7},
                                {" 07 / 03 / 2026 ", 2026, 3, 7},
                                {"7/3", 2026, 3, 7},
                                {"7/3/26", 2026, 3, 7},
                                {"7/3/76", 1976, 3, 7},
                                {"7/3/75", 2075, 3, 7},
                                {"7/3/0", 2000, 3, 7},
                                {"31/12/1999/", 1999, 12, 31},
                                {"29/2/2024", 2024, 2, 29},
                                {"29/2/2026", 0},
                                {"3/13/2026", 0},
                                {"32/1/2026", 0},
                                {"7/3/2026x", 0},
                                {"7/3/2026 9", 0},
                                {"", 0},
                                {"7", 0},
                                {"7/", 0},
                                {"/3/2026", 0},
                                {"07/03/20260", 0},
                            });
}

TEST(DateParse, MonthFirst)
{
    // The first number is the month here, so 13/1/2026 fails on month 13 and 31/12/2026 on month
    // 31; 12/31/99 falls in the window as 1999.
    for (const Layout& layout : MonthFirst)
        ExpectDates(layout, {
                                {"3/7/2026", 2026, 3, 7},
                                {"03/07/2026", 2026, 3, 7},
                                {"3/7", 2026, 3, 7},
                                {"12/31/99", 1999, 12, 31},
                                {"2/29/2024", 2024, 2, 29},
                                {"13/1/2026", 0},
                                {"31/12/2026", 0},
                            });
}

TEST(DateParse, YearFirst)
{
    // A two-digit first number is still taken as the year: 26/03/07 is 7 March 2026.
    ExpectDates({"yyyy/mm/dd", '/'}, {
                                         {"2026/3/7", 2026, 3, 7},
                                         {"26/03/07", 2026, 3, 7},
                                         {"3/7", 2026, 3, 7},  // without a year: month, then day
                                         {"2026/13/1", 0},
                                     });
}

TEST(DateParse, OnlyTheDateSeparatorSeparates)
{
    // With "/" as separator, a dash, dot, blank or mixed separator each fails.
    const Case wrongSeparators[] = {{"7-3-2026", 0}, {"7.3.2026", 0}, {"7 3 2026", 0}, {"7/3-2026", 0}};
    Use({"dd/mm/yyyy", '/'});
    for (const Case& c : wrongSeparators) EXPECT_THROW(StrToDate(c.text), EConvertError) << c.text;
    // With "-" set, the "/" text that passes above now fails.
    Use({"dd/mm/yyyy", '-'});
    EXPECT_THROW(StrToDate("7/3/2026"), EConvertError);
}

TEST(DateParse, CenturyWindowFollowsTheSettings)
{
    // The window is counted back from the clock's year 2026: with 10, the hundred-year span starts
    // at 2016, so 15 lands in 2115 while 16 stays in 2016.
    FormatSettings.TwoDigitYearCenturyWindow = 0;  // always this century
    EXPECT_EQ(StrToDate("1/1/99"), EncodeDate(2099, 1, 1));
    FormatSettings.TwoDigitYearCenturyWindow = 10;  // 2016 .. 2115
    EXPECT_EQ(StrToDate("1/1/15"), EncodeDate(2115, 1, 1));
    EXPECT_EQ(StrToDate("1/1/16"), EncodeDate(2016, 1, 1));
}

TEST(DateParse, DatesPrintedReadBack)
{
    // DateToStr must write every one of the six layouts in a form StrToDate reads back to the same
    // day.
    for (const auto* layouts : {DayFirst, MonthFirst}) {
        for (int i = 0; i < 3; ++i) {
            Use(layouts[i]);
            const TDateTime day = EncodeDate(2031, 11, 9);
            EXPECT_EQ(StrToDate(DateToStr(day)), day) << DateToStr(day);
        }
    }
}

TEST(DateParse, Times)
{
    struct TimeCase {
        const char* text;
        int hour = -1, minute = 0, second = 0, millisecond = 0;  // hour -1: not a time
    };
    // Hours run 0 to 23 alone or 1 to 12 with am/pm, so "13:00 pm" and "0:30 am" fail, 12 AM is
    // hour 0 and 12 PM hour 12. The marker may come first or last, with or without a blank. Digits
    // after seconds are a fraction of a second: ".5" is 500 ms and ".123" is 123 ms. A trailing
    // separator or unknown word fails.
    const TimeCase cases[] = {
        {"9", 9, 0, 0, 0},
        {"9:30", 9, 30, 0, 0},
        {"09:30:15", 9, 30, 15, 0},
        {"  9 : 30  ", 9, 30, 0, 0},
        {"9:30 pm", 21, 30, 0, 0},
        {"9:30PM", 21, 30, 0, 0},
        {"PM 9:30", 21, 30, 0, 0},
        {"12:00 AM", 0, 0, 0, 0},
        {"12:00 pm", 12, 0, 0, 0},
        {"1:05:09 am", 1, 5, 9, 0},
        {"23:59:59.5", 23, 59, 59, 500},
        {"23:59:59.123", 23, 59, 59, 123},
        {"13:00 pm", -1},
        {"0:30 am", -1},
        {"24:00", -1},
        {"9:60", -1},
        {"9:", -1},
        {"9:30:", -1},
        {"nine", -1},
        {"", -1},
        {"9:30 x", -1},
    };
    for (const TimeCase& c : cases) {
        TDateTime value = -7;
        const bool ok = TryStrToTime(c.text, value);
        if (c.hour < 0) {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_THROW(StrToTime(c.text), EConvertError) << c.text;
        } else {
            EXPECT_TRUE(ok) << c.text;
            EXPECT_EQ(value, EncodeTime(c.hour, c.minute, c.second, c.millisecond)) << c.text;
        }
    }
    // The time separator is read from the settings too, so ":" no longer separates.
    FormatSettings.TimeSeparator = '.';
    EXPECT_EQ(StrToTime("14.05"), EncodeTime(14, 5, 0, 0));
    EXPECT_THROW(StrToTime("14:05"), EConvertError);
}

TEST(DateParse, DatesWithTimes)
{
    // A date, a date with a time, or a time alone is accepted; "7/3 9:00" takes the clock's year
    // and adds 9/24 = 0.375.
    EXPECT_EQ(StrToDateTime("7/3/2026 14:05"), EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 0, 0));
    EXPECT_EQ(StrToDateTime(" 7/3/2026  2:05:09 pm "), EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 9, 0));
    EXPECT_EQ(StrToDateTime("7/3/2026"), EncodeDate(2026, 3, 7));
    EXPECT_EQ(StrToDateTime("7/3 9:00"), EncodeDate(2026, 3, 7) + 0.375);
    EXPECT_EQ(StrToDateTime("14:05"), EncodeTime(14, 5, 0, 0));
    // Before day 0 the time goes after the sign: day -1 at 06:00 is -1.25, not -0.75.
    EXPECT_EQ(StrToDateTime("29/12/1899 06:00"), -1.25);
    EXPECT_THROW(StrToDateTime("7/3/2026 x"), EConvertError);
    EXPECT_THROW(StrToDateTime("7/3/2026 14:05 x"), EConvertError);

    // With the formats set as at start-up, DateTimeToStr's output must read back to the same
    // moment.
    FormatSettings.ShortDateFormat = "DD/MM/YYYY";
    FormatSettings.ShortTimeFormat = "hh:mm:ss";
    const TDateTime moment = EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 9, 0);
    EXPECT_EQ(StrToDateTime(DateTimeToStr(moment)), moment);
}

TEST(DateParse, ErrorsQuoteTheText)
{
    // Returns the message of the EConvertError the call raises, or "no error" when none is raised,
    // so a missing throw shows as a mismatch.
    const auto messageOf = [](auto parse) {
        try {
            parse();
        } catch (const EConvertError& e) {
            return e.Message();
        }
        return std::string("no error");
    };
    // Each message quotes the input and names the kind of value that was expected.
    EXPECT_EQ(messageOf([] { StrToDate("31/2/2026"); }), "\"31/2/2026\" is not a valid date");
    EXPECT_EQ(messageOf([] { StrToTime("25:00"); }), "\"25:00\" is not a valid time");
    EXPECT_EQ(messageOf([] { StrToDateTime("soon"); }), "\"soon\" is not a valid date and time");
}
