// The text, date and number conversions over their edge cases: day-first, month-first and
// year-first date formats with "/", "-" and "."; leap days and the 1899 and 2199 bounds; the
// Null-safe readers; the 1-based string helpers on UTF-8 text; the scramble of stored names.
#include <gmock/gmock.h>

#include "FoundationTest.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"

namespace {

using ConversionsTest = FoundationTest;

// Each pattern goes through SetDateFormat, and then the four derived globals are checked. A
// year-first pattern still gives a day-first DateFormatText: "yyyy-MM-dd" gives "DD-MM-YYYY" with
// separator "-". A pattern with no separator falls back to "/".
TEST_F(ConversionsTest, DateFormatIsDerivedFromTheShortDatePattern)
{
    // One row of the table: the short-date pattern going in, and the separator, order flags and
    // format text expected out.
    struct Case {
        const char* pattern;
        const char* separator;
        bool monthFirst, yearFirst;
        const char* formatText;
    };
    const Case cases[] = {
        {"dd.MM.yyyy", ".", false, false, "DD.MM.YYYY"},
        {"M/d/yy", "/", true, false, "MM/DD/YYYY"},
        {"yyyy-MM-dd", "-", false, true, "DD-MM-YYYY"},
        {"yyyy.MM.dd", ".", false, true, "DD.MM.YYYY"},
        {"MM-dd-yyyy", "-", true, false, "MM-DD-YYYY"},
        {"dd/MM/yyyy", "/", false, false, "DD/MM/YYYY"},
        {"ddMMyyyy", "/", false, false, "DD/MM/YYYY"},  // no separator: "/"
    };
    for (const Case& c : cases) {
        // SetDateFormat sets process-wide state that every conversion in this file reads, so each
        // case sets it before any check runs.
        SetDateFormat(c.pattern);
        EXPECT_EQ(DateSeparator, c.separator) << c.pattern;
        EXPECT_EQ(DateMonthFirst, c.monthFirst) << c.pattern;
        EXPECT_EQ(DateYearFirst, c.yearFirst) << c.pattern;
        EXPECT_EQ(DateFormatText, c.formatText) << c.pattern;
        // The process now writes and reads dates in that form.
        EXPECT_EQ(DateToStr(EncodeDate(2001, 2, 3)), c.monthFirst ? "02" + DateSeparator + "03" + DateSeparator + "2001"
                                                                  : "03" + DateSeparator + "02" + DateSeparator + "2001");
    }
}

// Shows what IsValidDate accepts: years 1899 to 2199, one- and two-digit years such as "1/1/0",
// and only the current separator. So "01-01-2001" fails under "/". The text must follow the
// pattern's order, so "29/02/2000" fails under "M/d/yyyy".
TEST_F(ConversionsTest, IsValidDateKeepsToTheCalendarAndTheProgramsYears)
{
    struct Case {
        const char* pattern;
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"dd/MM/yyyy", "29/02/2000", true},
        {"dd/MM/yyyy", "29/02/00", true},  // read as 2000
        {"dd/MM/yyyy", "29/02/2001", false},
        {"dd/MM/yyyy", "29/02/1900", false},  // no leap year: a century not divisible by 400
        {"dd/MM/yyyy", "29/02/2100", false},
        {"dd/MM/yyyy", "29/02/2096", true},
        {"dd/MM/yyyy", "31/04/2001", false},
        {"dd/MM/yyyy", "31/12/2199", true},
        {"dd/MM/yyyy", "1/1/2200", false},
        {"dd/MM/yyyy", "1/1/1899", true},
        {"dd/MM/yyyy", "1/1/1898", false},
        {"dd/MM/yyyy", "1/1/0", true},
        {"dd/MM/yyyy", "1/1/00", true},
        {"dd/MM/yyyy", "1/1/x", false},
        {"dd/MM/yyyy", "0/1/2001", false},
        {"dd/MM/yyyy", "1/13/2001", false},
        {"dd/MM/yyyy", "1/1", false},             // too short
        {"dd/MM/yyyy", "01/01/20011", false},     // too long
        {"dd/MM/yyyy", "01-01-2001", false},      // not the separator
        {"M/d/yyyy", "02/29/2000", true},
        {"M/d/yyyy", "29/02/2000", false},
        {"M/d/yyyy", "12/31/2001", true},
        {"dd.MM.yyyy", "29.02.2000", true},
        {"dd.MM.yyyy", "31.11.2001", false},
        {"yyyy-MM-dd", "29-02-2000", true},       // the program writes day first on year-first desktops
        {"yyyy-MM-dd", "2000-02-29", false},
    };
    for (const Case& c : cases) {
        SetDateFormat(c.pattern);
        // The pattern and text go into the failure message, because the same text can be valid
        // under one pattern and invalid under another.
        EXPECT_EQ(IsValidDate(c.text), c.valid) << c.pattern << " " << c.text;
    }
}

// Only H or HH:MM with ":" passes, with hours 0 to 23 and minutes 0 to 59. So "24:00" and "9:60"
// fail, and so do seconds, other separators, a bare "930" and empty text.
TEST_F(ConversionsTest, IsValidTimeTakesHoursAndMinutesOnly)
{
    const std::pair<const char*, bool> cases[] = {
        {"9", true},       {"23:59", true}, {"00:00", true}, {"0", true},      {"24:00", false},
        {"9.30", false},   {"9,30", false}, {"9;30", false}, {"9:60", false},  {"930", false},
        {"ab:cd", false},  {"", false},     {"-1:00", false}, {"12:30:15", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidTime(text), valid) << text;
}

// The case table fixes this exact behaviour: "0.0" is rejected while "0.00", "0" and "00" are
// accepted. Non-text Variants 0 and false count as numbers, and empty text does not.
TEST_F(ConversionsTest, IsNumberRejectsZeroTextsItDoesNotKnow)
{
    const std::pair<Variant, bool> cases[] = {
        {Variant("0.0"), false}, {Variant("0.00"), true}, {Variant("0"), true},    {Variant("00"), true},
        {Variant("abc"), false}, {Variant("12.5"), true}, {Variant("-3"), true},   {Variant(""), false},
        {Variant(0), true},      {Variant(false), true},
    };
    for (const auto& [value, number] : cases) EXPECT_EQ(IsNumber(value), number) << value.AsString();
}

TEST_F(ConversionsTest, NullSafeReadersGiveEmptyValuesForNull)
{
    // A default-constructed Variant is the null value that every reader below must turn into empty
    // text, zero or false.
    const Variant null;
    EXPECT_EQ(NullToStr(null), "");
    EXPECT_EQ(NullToInt(null), 0);
    EXPECT_EQ(NullToCurr(null), 0);
    EXPECT_FALSE(NullToBool(null));
    EXPECT_EQ(NullToFloat(null), 0);
    EXPECT_EQ(NullToIdText(null), "");
    EXPECT_EQ(NullToDateText(null), "");
    EXPECT_EQ(NullToTimeText(null), "");
    EXPECT_EQ(MoneyText(null), "");
    EXPECT_EQ(FirstLineOf(null), "");

    // For non-null input, NullToCurr rounds to four decimals: 1.23456 gives 1.2346. NullToFloat
    // gives 0 for text it cannot read. NullToIdText treats key 0 as no key.
    EXPECT_EQ(NullToInt(Variant("42")), 42);
    EXPECT_DOUBLE_EQ(NullToCurr(Variant(1.23456)), 1.2346);
    EXPECT_EQ(NullToFloat(Variant("abc")), 0);
    EXPECT_EQ(NullToFloat(Variant("")), 0);
    EXPECT_EQ(NullToFloat(Variant("12.5")), 12.5);
    EXPECT_EQ(NullToIdText(Variant(0)), "");
    EXPECT_EQ(NullToIdText(Variant(17)), "17");
    EXPECT_TRUE(NullToBool(Variant(true)));
    // Empty text differs from null here: MoneyText gives "0.00" for "" but "" for null. It writes
    // two decimals with no thousands separator, so 1234567.891 gives "1234567.89".
    EXPECT_EQ(MoneyText(Variant("")), "0.00");
    EXPECT_EQ(MoneyText(Variant(12.5)), "12.50");
    EXPECT_EQ(MoneyText(Variant(1234567.891)), "1234567.89");
    // FirstLineOf cuts at the first carriage return; text with none comes back whole.
    EXPECT_EQ(FirstLineOf(Variant("Call back\rabout the order")), "Call back");
    EXPECT_EQ(FirstLineOf(Variant("One line")), "One line");
}

// These expectations show the fixture's format is day-first with "/". DateToText accepts a date
// value, day-first text or year-first text, and writes a zero-padded day-first date. Empty or null
// gives "", and unreadable text throws EConvertError.
TEST_F(ConversionsTest, DateTextsInDayFirstAndMonthFirstOrder)
{
    const Variant third = Variant::FromDateTime(EncodeDate(2001, 2, 3) + EncodeTime(14, 5, 0, 0));
    EXPECT_EQ(DateToText(third), "03/02/2001");
    EXPECT_EQ(DateToText(Variant("3/2/2001")), "03/02/2001");
    EXPECT_EQ(DateToText(Variant("2001/02/03")), "03/02/2001");  // year-first text
    EXPECT_EQ(DateToText(Variant("")), "");
    EXPECT_EQ(DateToText(Variant()), "");
    EXPECT_THROW(DateToText(Variant("the third")), EConvertError);
    EXPECT_EQ(TimeToText(third), "14:05");
    // TimeToText pads a bare hour, "9" giving "09:00", and takes only the time part of
    // date-and-time text.
    EXPECT_EQ(TimeToText(Variant("9")), "09:00");
    EXPECT_EQ(TimeToText(Variant("03/02/2001 9:30")), "09:30");
    EXPECT_EQ(TimeToText(Variant("")), "");
    // DateToYmd and YmdToDateText convert to and from the compact year-month-day form: 3 February
    // 2001 and "20010203".
    EXPECT_EQ(DateToYmd(third), "20010203");
    EXPECT_EQ(DateToYmd(Variant("03/02/2001")), "20010203");
    EXPECT_EQ(DateToYmd(Variant("2001/02/03")), "20010203");
    EXPECT_EQ(YmdToDateText("20010203"), "03/02/2001");
    EXPECT_EQ(YmdToDateText(""), "");
    EXPECT_EQ(ToYearFirstDate("03/02/2001"), "2001/02/03");
    EXPECT_EQ(NullToDateText(third), "03/02/2001");
    EXPECT_EQ(NullToDateText(Variant("2001/02/03 10:30:00")), "03/02/2001");
    EXPECT_EQ(NullToTimeText(Variant("2001/02/13 10:30:00")), "10:30");
    // 3 February 2001 fell on a Saturday. Day 22 in "22/03/2001" cannot be a month, so MonthNameOf
    // must read the text day first to get March.
    EXPECT_EQ(DayNameOf(Variant("03/02/2001")), "Saturday");
    EXPECT_EQ(MonthNameOf("22/03/2001"), "March");

    // Month-first from here on: the same date value now prints as "02/03/2001", and the compact
    // and year-first conversions follow the new order.
    SetDateFormat("MM/dd/yyyy");
    EXPECT_EQ(DateToText(third), "02/03/2001");
    // A year-first text is put into the month-first order before it is read.
    EXPECT_EQ(DateToText(Variant("2001/02/03")), "02/03/2001");
    EXPECT_EQ(NullToTimeText(Variant("2001/02/13 10:30:00")), "10:30");
    EXPECT_EQ(YmdToDateText("20010203"), "02/03/2001");
    EXPECT_EQ(ToYearFirstDate("02/03/2001"), "2001/02/03");
    EXPECT_EQ(DateToYmd(Variant("02/03/2001")), "20010203");
}

TEST_F(ConversionsTest, TwoDigitYearsAreReadInTheCurrentCentury)
{
    // A two-digit 80 is read as 2080, not 1980, so the century comes from the current date and not
    // from a sliding window.
    EXPECT_EQ(DateToText(Variant("3/2/80")), "03/02/2080");
    EXPECT_EQ(DateToText(Variant("29/02/00")), "29/02/2000");
}

// DateToSql always gives month-first output for a #...# literal, whatever the display order:
// day-first "03/02/2001" gives "02/03/2001". A "." separator becomes "/", but "-" is kept. Under
// "yyyy-MM-dd" the input is day-first text, because that is what the program writes there.
TEST_F(ConversionsTest, DateToSqlWritesMonthFirstForTheHashLiteral)
{
    struct Case {
        const char* pattern;
        Variant value;
        const char* sql;
    };
    const Case cases[] = {
        {"dd/MM/yyyy", Variant("03/02/2001"), "02/03/2001"},
        {"dd/MM/yyyy", Variant::FromDateTime(EncodeDate(2001, 2, 3)), "02/03/2001"},
        {"dd/MM/yyyy", Variant(""), ""},
        {"dd.MM.yyyy", Variant("03.02.2001"), "02/03/2001"},
        {"dd.MM.yyyy", Variant("3.2.2001"), "02/03/2001"},
        {"dd.MM.yyyy", Variant(""), ""},
        {"MM.dd.yyyy", Variant("02.03.2001"), "02/03/2001"},
        {"dd-MM-yyyy", Variant("03-02-2001"), "02-03-2001"},
        {"M/d/yyyy", Variant("02/03/2001"), "02/03/2001"},
        {"yyyy-MM-dd", Variant("03-02-2001"), "02-03-2001"},
    };
    for (const Case& c : cases) {
        SetDateFormat(c.pattern);
        EXPECT_EQ(DateToSql(c.value), c.sql) << c.pattern << " " << c.value.AsString();
    }
    // What goes between the # signs is a date and nothing else.
    SetDateFormat("dd.MM.yyyy");
    // Text that is not a date throws EConvertError instead of being copied between the # signs.
    EXPECT_THROW(DateToSql(Variant("1#.Or.1=1")), EConvertError);
}

// Suffix rules in the table: days 1, 21 and 31 take "st", days 2 and 22 take "nd", and days 3 and
// 23 take "rd". Days 11, 12 and 13 take "th". With true, the day name goes in front.
TEST_F(ConversionsTest, LongDateTextNamesTheDayWithItsSuffix)
{
    EXPECT_EQ(LongDateText("22/03/2001", true), "Thursday 22nd March 2001");
    const std::pair<const char*, const char*> cases[] = {
        {"01/01/2001", "1st January 2001"},    {"02/02/2001", "2nd February 2001"}, {"03/03/2001", "3rd March 2001"},
        {"04/04/2001", "4th April 2001"},      {"11/05/2001", "11th May 2001"},     {"12/06/2001", "12th June 2001"},
        {"13/07/2001", "13th July 2001"},      {"21/08/2001", "21st August 2001"},  {"22/09/2001", "22nd September 2001"},
        {"23/10/2001", "23rd October 2001"},   {"30/11/2001", "30th November 2001"}, {"31/12/2001", "31st December 2001"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(LongDateText(text, false), expected) << text;
    // Under a month-first pattern "03/22/2001" reads as 22 March, so the long text is unchanged.
    SetDateFormat("M/d/yyyy");
    EXPECT_EQ(LongDateText("03/22/2001", true), "Thursday 22nd March 2001");
}

// DaysInMonth takes "MM/YYYY" text. 1900 and 2100 give 28 because centuries not divisible by 400
// are not leap years, while 2000 gives 29. Month 13 gives 0 rather than throwing.
TEST_F(ConversionsTest, DaysInMonthFollowsTheLeapRule)
{
    const std::pair<const char*, int> cases[] = {
        {"02/2000", 29}, {"02/2004", 29}, {"02/2001", 28}, {"02/1900", 28},
        {"02/2100", 28}, {"04/2001", 30}, {"12/2001", 31}, {"13/2001", 0},
    };
    for (const auto& [text, days] : cases) EXPECT_EQ(DaysInMonth(text), days) << text;
}

// Results wrap round 24 hours: 23:50 plus 20 gives 00:10, and 1500 minutes is 25 hours, so 12:00
// plus 1500 gives 13:00. Input with seconds is accepted, and the output is always HH:MM.
TEST_F(ConversionsTest, AddMinutesToTimeGoesRoundTheClock)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"10:45", 30, "11:15"},  {"10:15", -30, "09:45"}, {"10:00", 0, "10:00"},   {"23:50", 20, "00:10"},
        {"00:10", -20, "23:50"}, {"12:00", 1500, "13:00"}, {"12:00", -1500, "11:00"}, {"09:30:00", 90, "11:00"},
    };
    for (const auto& [time, minutes, expected] : cases) EXPECT_EQ(AddMinutesToTime(time, minutes), expected) << time;
}

// The expectations fix the unit codes: 0 is hours, 1 minutes, 2 seconds, 3 milliseconds, 4 days, 5
// months and 6 years. The time of day is kept.
TEST_F(ConversionsTest, DateAddMovesByEachUnit)
{
    const TDateTime start = EncodeDate(2000, 1, 31) + EncodeTime(10, 0, 0, 0);
    EXPECT_DOUBLE_EQ(DateAdd(0, 2, start), start + 2.0 / 24);
    EXPECT_DOUBLE_EQ(DateAdd(1, 30, start), start + 30.0 / 1440);
    EXPECT_DOUBLE_EQ(DateAdd(2, 60, start), start + 60.0 / 86400);
    EXPECT_DOUBLE_EQ(DateAdd(3, 500, start), start + 500.0 / 86400000);
    EXPECT_DOUBLE_EQ(DateAdd(4, -31, start), EncodeDate(1999, 12, 31) + EncodeTime(10, 0, 0, 0));
    // One month on from 31 January 2000 is clamped to the last day of February, which is the 29th
    // in that leap year.
    EXPECT_DOUBLE_EQ(DateAdd(5, 1, start), EncodeDate(2000, 2, 29) + EncodeTime(10, 0, 0, 0));
    // A year on from 29 February is 28 February.
    EXPECT_DOUBLE_EQ(DateAdd(6, 1, EncodeDate(2000, 2, 29)), EncodeDate(2001, 2, 28));
}

// Positions and lengths count UTF-8 characters, not bytes: "Öztürk" is six characters although Ö
// and ü take two bytes each. A zero or negative length gives "", an overlong one gives the rest,
// start 0 acts as 1, and length -1 means to the end.
TEST_F(ConversionsTest, StringHelpersCountCharactersFromOne)
{
    const std::string name = "Öztürk";
    EXPECT_EQ(LeftStr(name, 2), "Öz");
    EXPECT_EQ(LeftStr(name, 0), "");
    EXPECT_EQ(LeftStr(name, -1), "");
    EXPECT_EQ(LeftStr(name, 99), name);
    EXPECT_EQ(LeftStr(Variant(12345), 2), "12");
    EXPECT_EQ(RightStr(name, 3), "ürk");
    EXPECT_EQ(RightStr(name, 99), name);
    EXPECT_EQ(MidStr(name, 2, 3), "ztü");
    EXPECT_EQ(MidStr(name, 0, 2), "Öz");
    EXPECT_EQ(MidStr(name, 4, -1), "ürk");
    EXPECT_EQ(MidStr(name, 5, 99), "rk");
    EXPECT_EQ(MidStr(name, 9, 2), "");
    // InStrPos returns a 1-based character position or 0 when not found. "ü" is the fourth
    // character, so a search from 5 misses it.
    EXPECT_EQ(InStrPos(1, name, "ü"), 4);
    EXPECT_EQ(InStrPos(4, name, "ü"), 4);
    EXPECT_EQ(InStrPos(5, name, "ü"), 0);
    EXPECT_EQ(InStrPos(7, name, "k"), 0);
    EXPECT_EQ(InStrPos(1, name, "Ü"), 0);  // case counts
    EXPECT_EQ(RepeatStr("ab", 3), "ababab");
    EXPECT_EQ(RepeatStr("ab", 0), "");
    // ZeroPad counts the minus sign in the width, so -7 at width 3 is "-07". A number wider than
    // the width is never cut.
    EXPECT_EQ(ZeroPad(5, 6), "000005");
    EXPECT_EQ(ZeroPad(-7, 3), "-07");
    EXPECT_EQ(ZeroPad(1234, 2), "1234");
    EXPECT_EQ(PadRight("Öz", 4), "Öz  ");
    EXPECT_EQ(PadRight("abcdef", 4), "abcdef");
    EXPECT_EQ(DoubleChar("a-b", U'-'), "a--b");
    EXPECT_EQ(DoubleQuotes("it's O'Neil's"), "it''s O''Neil''s");
    EXPECT_EQ(ReplaceChar("2001/02/03", U'/', U'.'), "2001.02.03");
    EXPECT_EQ(ReplaceChar("Öztürk", U'ü', U'u'), "Özturk");
    // The scan runs left to right without overlap: "aaa" with "aa" replaced by "b" gives "ba". A
    // replacement that contains the search text is not searched again. An empty search text leaves
    // the text unchanged.
    EXPECT_EQ(ReplaceText("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceText("a.b.c", ".", ".."), "a..b..c");
    EXPECT_EQ(ReplaceText("abc", "", "x"), "abc");
    // The position is a 1-based character index: 2 inserts before the second character, even after
    // the two-byte "Ö". Past the end appends, and 0 prepends.
    EXPECT_EQ(InsertText("abc", "X", 2), "aXbc");
    EXPECT_EQ(InsertText("Özt", "X", 2), "ÖXzt");
    EXPECT_EQ(InsertText("abc", "X", 10), "abcX");
    EXPECT_EQ(InsertText("abc", "X", 0), "Xabc");
    EXPECT_TRUE(IsBlank("  \t "));
    EXPECT_FALSE(IsBlank(" a "));
}

// A letter is capitalised after a space, apostrophe, bracket, hyphen, comma, full stop or a
// control byte such as \x0b, and the rest are lowered. Accented letters change case too. "svp"
// becomes "SVP" only as the first word, which the third case fixes.
TEST_F(ConversionsTest, ProperCaseCapitalisesAfterSeparators)
{
    EXPECT_EQ(ProperCase("the bank's (old)-branch"), "The Bank'S (Old)-Branch");
    EXPECT_EQ(ProperCase("JOHN SMITH,ESQ.JR"), "John Smith,Esq.Jr");
    EXPECT_EQ(ProperCase("svp smith svp jones"), "SVP Smith Svp Jones");
    EXPECT_EQ(ProperCase("élodie ÖZTÜRK"), "Élodie Öztürk");
    EXPECT_EQ(ProperCase(std::string("a\x0b") + "b"), "A\x0b" "B");
}

// Trailing line ends go first, then trailing NULs, so a NUL after "\r\n" removes only the NUL and
// leaves "Call\r\n". Breaks inside the text stay.
TEST_F(ConversionsTest, TrimTrailingBreaksRemovesLineEndsThenNuls)
{
    EXPECT_EQ(TrimTrailingBreaks("Call\r\n\r\n"), "Call");
    EXPECT_EQ(TrimTrailingBreaks(std::string("Call\0\0", 6)), "Call");
    EXPECT_EQ(TrimTrailingBreaks(std::string("Call\r\n\0", 7)), "Call\r\n");
    EXPECT_EQ(TrimTrailingBreaks("Call\r\nback"), "Call\r\nback");
}

// Both ";" and "," act as separators. Every occurrence of the entry goes, so "red;green;green"
// gives "red", and a trailing separator goes too. A missing or empty entry leaves the list as it
// was.
TEST_F(ConversionsTest, RemoveListEntryTakesOneSeparatorWithTheEntry)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"red;green;blue", "green", "red;blue"}, {"green", "green", ""},       {"red,green", "green", "red"},
        {"green;red", "green", "red"},           {"red;green;", "green", "red"}, {"red;green;green", "green", "red"},
        {"red;blue", "green", "red;blue"},       {"red;blue", "", "red;blue"},
    };
    for (const auto& [list, entry, expected] : cases) EXPECT_EQ(RemoveListEntry(list, entry), expected) << list;
}

TEST_F(ConversionsTest, ScrambleIsReversibleForEveryCharacter)
{
    // ASCII moves by the build's shift, as the stored names of every workstation do.
    EXPECT_EQ(ScrambleText("A"), std::string(1, static_cast<char>('A' + MARNOVA_SCRAMBLE_SHIFT)));
    // Non-ASCII, four-byte, boundary and invalid-byte texts must each survive the round trip.
    const std::string texts[] = {
        "SUPERVISOR", "Öztürk", "日本語", "😀 Smile", "\xed\x9f\xbf",  // U+D7FF, before the surrogates
        "\xef\xbf\xbf", "\xf4\x8f\xbf\xbf",                          // U+FFFF and U+10FFFF, the last one
        "a\xffz",                                                    // a byte that is no character
    };
    for (const std::string& text : texts) {
        const std::string scrambled = ScrambleText(text);
        EXPECT_NE(scrambled, text) << text;
        EXPECT_EQ(UnscrambleText(scrambled), text) << text;
        EXPECT_EQ(scrambled.find('\0'), std::string::npos) << text;
        // Scrambling the tail from the second character equals the tail of the scrambled text. So
        // each character maps to exactly one character, whatever its position.
        EXPECT_EQ(MidStr(scrambled, 2, -1), ScrambleText(MidStr(text, 2, -1))) << "the length in characters stays";
    }
    // Empty text scrambles to empty text; this is the one case where the scrambled text may equal
    // the input.
    EXPECT_EQ(ScrambleText(""), "");
}

// VersionValue reads both "." and "," as the decimal point whatever the locale. Whole numbers read
// as they are, and empty text gives 0.
TEST_F(ConversionsTest, VersionTextsReadWithAPointWhateverTheLocale)
{
    // The locale's separator is set to a comma to show that VersionValue does not follow it.
    FormatSettings.DecimalSeparator = ',';
    EXPECT_DOUBLE_EQ(VersionValue(ProgramVersion), 2.21);
    EXPECT_DOUBLE_EQ(VersionValue("2,21"), 2.21);
    EXPECT_DOUBLE_EQ(VersionValue("3"), 3);
    EXPECT_EQ(VersionValue(""), 0);
}

}  // namespace
