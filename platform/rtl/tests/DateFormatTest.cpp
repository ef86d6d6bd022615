// FormatDateTime's pattern letters and the date and time texts built on them.
#include <gtest/gtest.h>

#include "rtl/DateTime.h"

namespace {

// Saturday 7 March 2026, 14:05:09.045.
const TDateTime Afternoon = EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 9, 45);

struct Case {
    const char* format;
    const char* expected;
};

}  // namespace

TEST(DateFormat, PatternLetters)
{
    // "ddddd", "dddddd", "t", "tt", "c" and the empty format expand to the short and long formats
    // held in FormatSettings, so their expected texts hold only for the settings in force when
    // this test starts.
    const Case cases[] = {
        {"d/m/yy", "7/3/26"},
        {"dd/mm/yyyy", "07/03/2026"},
        {"DD-MM-YYYY", "07-03-2026"},
        {"y yyy", "26 2026"},
        {"ddd dddd", "Sat Saturday"},
        {"aaa aaaa", "Sat Saturday"},
        {"mmm mmmm", "Mar March"},
        {"ddddd", "07/03/2026"},
        {"dddddd", "07 March 2026"},
        {"h:n:s", "14:5:9"},
        {"hh:nn:ss.zzz", "14:05:09.045"},
        {"z", "45"},
        {"hh:mm", "14:05"},      // m after h is minutes
        {"hh mm", "14 05"},      // also past a blank
        {"mm hh", "03 14"},      // but not before it
        {"hh:mm:ss", "14:05:09"},
        {"h:mm am/pm", "2:05 pm"},
        {"h:mm AM/PM", "2:05 PM"},
        {"h a/p", "2 p"},
        {"hh ampm", "02 PM"},
        {"t", "14:05"},
        {"tt", "14:05:09"},
        {"c", "07/03/2026 14:05:09"},
        {"", "07/03/2026 14:05:09"},
        {"'day' d \"of\" mmmm", "day 7 of March"},
        {"'hh:nn' hh", "hh:nn 14"},
        {"'unclosed", "unclosed"},
        {"[dd] #%", "[07] #%"},
        {"ab", "ab"},  // an a that starts no marker is copied
    };
    // Each case is streamed with its format, so a failing case names itself.
    for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, Afternoon), c.expected) << c.format;
}

// Hour 0 shows as 12 on the 12-hour clock, with the am marker, while a plain "h" keeps 0.
TEST(DateFormat, TwelveHourClockAroundMidnightAndNoon)
{
    const Case cases[] = {
        {"h:nn am/pm", "12:30 am"},
        {"hh:nn A/P", "12:30 A"},
        {"h:nn", "0:30"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, EncodeTime(0, 30, 0, 0)), c.expected) << c.format;
    // Hour 12 is 12 with pm, and 11 stays 11 with AM.
    EXPECT_EQ(FormatDateTime("h am/pm", EncodeTime(12, 0, 0, 0)), "12 pm");
    EXPECT_EQ(FormatDateTime("h ampm", EncodeTime(11, 0, 0, 0)), "11 AM");
}

TEST(DateFormat, SeparatorsAndNamesComeFromTheSettings)
{
    // The "/" and ":" in a pattern become these separators, and the am/pm markers and month names
    // come from the settings. Index 2 is March, so the month names count from 0.
    FormatSettings.DateSeparator = '-';
    FormatSettings.TimeSeparator = '.';
    FormatSettings.TimeAMString = "vorm.";
    FormatSettings.TimePMString = "nachm.";
    FormatSettings.LongMonthNames[2] = "März";
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn", Afternoon), "2026-03-07 14.05");
    EXPECT_EQ(FormatDateTime("d mmmm, h ampm", Afternoon), "7 März, 2 nachm.");
    FormatSettings.DateSeparator = '.';
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", Afternoon), "07.03.2026");
}

TEST(DateFormat, DateTimeToStrOmitsMidnight)
{
    // As the contact manager sets the formats up at start-up.
    FormatSettings.ShortDateFormat = "DD/MM/YYYY";
    FormatSettings.ShortTimeFormat = "hh:mm:ss";
    // A whole day number prints the date alone; 0.375 of a day is 9/24, so 09:00:00 follows the
    // date.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 1, 5)), "05/01/2026");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 1, 5) + 0.375), "05/01/2026 09:00:00");
    EXPECT_EQ(DateToStr(Afternoon), "07/03/2026");
    EXPECT_EQ(TimeToStr(Afternoon), "14:05:09");
    EXPECT_EQ(FormatDateTime("t", Afternoon), "14:05:09");
    // A time under a millisecond after midnight still counts as midnight, so no time is printed.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 1, 5) + EncodeTime(0, 0, 0, 500)), "05/01/2026");
}

TEST(DateFormat, DatesBefore1900)
{
    // -1.25 is day -1, 29 December 1899, with its 0.25 of a day counted forward from that day's
    // start: 06:00, a Friday.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn dddd", -1.25), "29/12/1899 06:00 Friday");
    // yyyy pads years below 1000 to four digits.
    EXPECT_EQ(FormatDateTime("yyyy", EncodeDate(99, 1, 1)), "0099");
}

TEST(DateFormat, FormatsThatNameThemselvesStop)
{
    // A short date format that names itself yields an empty text rather than expanding without
    // end.
    FormatSettings.ShortDateFormat = "ddddd";
    EXPECT_EQ(DateToStr(Afternoon), "");
    // Inside the date of "c", a second "c" writes nothing but the blank before its time.
    FormatSettings.ShortDateFormat = "[c]";
    EXPECT_EQ(FormatDateTime("c", Afternoon), "[ ] 14:05:09");
}
