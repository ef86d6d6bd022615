// The recurring items of a diary on a real copy of the shipped database: which heads the expansion
// selects, the order of the busy times, deleted occurrences (which still count), the rule walks
// over the global lists, and the rule texts of the diary printout.
#include <gmock/gmock.h>

#include <memory>

#include "FoundationTest.h"
#include "bde/DBTables.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/RecurringAppointments.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Entries copies a TStrings into a vector so gmock matchers can compare it.
std::vector<std::string> Entries(const TStrings& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.Count(); ++i) entries.push_back(list[i]);
    return entries;
}

// By default a Head is user 3's never-ending 09:00 to 10:00 item from Monday 1 June 2026. Each
// test changes only what it is about.
struct Head {
    std::string owner = "U3";
    std::string startDate = "01/06/2026";  // a Monday
    std::string endDate;                   // empty: Null
    bool neverEnd = true;
    int endAfter = 0;
    std::string startTime = "09:00", endTime = "10:00";
    std::string description = "Review";
    bool pencilIn = false, isEvent = false, recycled = false;
};

class RecurringAppointmentsTest : public FoundationDatabaseTest {
protected:
    // AddHead writes the owner's first letter as Record_Type and the rest as the number. "U" goes
    // to User_Detail_ID and anything else to Resource_ID, so "R3" is resource 3. It returns the
    // new head's key for the rule rows.
    int AddHead(const Head& head)
    {
        ClearFieldList();
        AddStrField("Record_Type", head.owner.substr(0, 1));
        AddNumField(head.owner[0] == 'U' ? "User_Detail_ID" : "Resource_ID", StrToInt(head.owner.substr(1)));
        AddDateField("Start_Date", head.startDate);
        // An empty endDate writes no End_Date, leaving the column Null.
        if (!head.endDate.empty()) AddDateField("End_Date", head.endDate);
        AddBoolField("Never_End", head.neverEnd);
        AddNumField("End_After_Occurrences", head.endAfter);
        AddStrField("Start_Time", head.startTime);
        AddStrField("End_Time", head.endTime);
        AddStrField("Description", head.description);
        AddBoolField("Pencil_In", head.pencilIn);
        AddBoolField("Is_Event", head.isEvent);
        AddBoolField("In_Recycle_Bin", head.recycled);
        EXPECT_TRUE(InsertRecord("Recurr_Head"));
        return GetLastInsertKey();
    }

    void AddDailyRule(int headId, int days, bool everyWeekday = false)
    {
        ClearFieldList();
        AddNumField("Recurr_Head_ID", headId);
        AddNumField("Recurr_Days", days);
        AddBoolField("Every_Weekday", everyWeekday);
        EXPECT_TRUE(InsertRecord("Recurr_Day"));
    }

    void AddWeeklyRule(int headId, int weeks, const std::vector<std::string>& weekdays)
    {
        ClearFieldList();
        AddNumField("Recurr_Head_ID", headId);
        AddNumField("Recurr_Weeks", weeks);
        // Only the named weekday columns are written as true; the others are left to the table's
        // defaults.
        for (const std::string& weekday : weekdays) AddBoolField(weekday, true);
        EXPECT_TRUE(InsertRecord("Recurr_Week"));
    }

    void AddMonthlyRule(int headId, int day, int months, const std::string& period = "", const std::string& frequency = "")
    {
        ClearFieldList();
        AddNumField("Recurr_Head_ID", headId);
        AddNumField("Recurr_Day", day);
        AddNumField("Recurr_Month", months);
        // The month interval goes into both Recurr_Month and No_Months, so a row read either as a
        // day of the month or as a period and frequency carries the interval.
        AddNumField("No_Months", months);
        AddStrField("Period", period);
        AddStrField("Frequency", frequency);
        EXPECT_TRUE(InsertRecord("Recurr_Month"));
    }

    void AddYearlyRule(int headId, const std::string& everyMonth, int day)
    {
        ClearFieldList();
        AddNumField("Recurr_Head_ID", headId);
        AddStrField("Every_Month", everyMonth);
        AddNumField("Every_Month_Day", day);
        EXPECT_TRUE(InsertRecord("Recurr_Year"));
    }

    void Exclude(int headId, const std::string& date)
    {
        ClearFieldList();
        AddNumField("Recurr_Head_ID", headId);
        AddDateField("Non_Rec_Date", date);
        EXPECT_TRUE(InsertRecord("Not_Recurring_On"));
    }

    // BusyTimes expands the diary into the global RecurringOccurrences and copies it out. Each
    // entry is the start time joined to the end time, with no date.
    std::vector<std::string> BusyTimes(const std::string& owner, const std::string& from, const std::string& to,
                                       bool includePencilledIn = false)
    {
        ExpandRecurringAppointments(owner, from, to, includePencilledIn);
        return Entries(RecurringOccurrences);
    }
};

TEST_F(RecurringAppointmentsTest, BusyTimesComeByRuleTableThenStartTime)
{
    Head yearly;
    yearly.startTime = "07:00", yearly.endTime = "07:15";
    AddYearlyRule(AddHead(yearly), "June", 3);
    Head weekly;
    weekly.startTime = "08:00", weekly.endTime = "08:30";
    AddWeeklyRule(AddHead(weekly), 1, {"Wednesday"});
    Head lateDaily;
    lateDaily.startTime = "14:00", lateDaily.endTime = "15:45";
    AddDailyRule(AddHead(lateDaily), 1);
    Head earlyDaily;
    earlyDaily.startTime = "09:30", earlyDaily.endTime = "10:45";
    AddDailyRule(AddHead(earlyDaily), 2);
    Head monthly;
    monthly.startTime = "06:00", monthly.endTime = "06:05";
    AddMonthlyRule(AddHead(monthly), 0, 1, "First", "Wednesday");

    // On 3 June the daily rules come first (every 2 days from the 1st hits the 3rd), then the
    // weekly Wednesday, then the first Wednesday of June, then 3 June yearly. That is table order
    // D, W, M, Y, and start time within a table.
    EXPECT_THAT(BusyTimes("U3", "03/06/2026", "03/06/2026"),
                ElementsAre("09:3010:45", "14:0015:45", "08:0008:30", "06:0006:05", "07:0007:15"));
    // Over a range each rule's occurrences follow in date order; the entries carry no date.
    EXPECT_THAT(BusyTimes("U3", "01/06/2026", "04/06/2026"),
                ElementsAre("09:3010:45", "09:3010:45", "14:0015:45", "14:0015:45", "14:0015:45", "14:0015:45",
                            "08:0008:30", "06:0006:05", "07:0007:15"));
}

TEST_F(RecurringAppointmentsTest, OnlyTheDiarysOwnTimedItemsAreBusy)
{
    struct Case {
        const char* name;
        Head head;
        bool busyWithoutPencil, busyWithPencil;
    };
    Head base;
    Head event = base, recycled = base, pencilled = base, otherUser = base, resource = base, ended = base, later = base;
    event.isEvent = true;
    recycled.recycled = true;
    pencilled.pencilIn = true;
    otherUser.owner = "U4";
    resource.owner = "R3";
    ended.neverEnd = false, ended.endDate = "10/06/2026";
    later.startDate = "20/06/2026";
    const Case cases[] = {
        {"an appointment", base, true, true},   {"an event", event, false, false},
        {"a recycled head", recycled, false, false}, {"a pencilled-in head", pencilled, false, true},
        {"another user's", otherUser, false, false}, {"a resource with the user's number", resource, false, false},
        {"a series that ended", ended, false, false}, {"a series that starts later", later, false, false},
    };
    // Each case empties the heads and daily rules first, so only its own head is expanded. The
    // second call adds pencilled-in heads.
    for (const Case& c : cases) {
        DeleteRecords("Recurr_Head", "");
        DeleteRecords("Recurr_Day", "");
        AddDailyRule(AddHead(c.head), 1);
        EXPECT_EQ(BusyTimes("U3", "15/06/2026", "15/06/2026").size(), c.busyWithoutPencil ? 1u : 0u) << c.name;
        EXPECT_EQ(BusyTimes("U3", "15/06/2026", "15/06/2026", true).size(), c.busyWithPencil ? 1u : 0u) << c.name;
    }
    // A resource's diary is its own.
    DeleteRecords("Recurr_Head", "");
    DeleteRecords("Recurr_Day", "");
    // The same resource head, which user 3's diary left out, is busy when "R3" is asked for.
    AddDailyRule(AddHead(resource), 1);
    EXPECT_THAT(BusyTimes("R3", "15/06/2026", "15/06/2026"), ElementsAre("09:0010:00"));
}

TEST_F(RecurringAppointmentsTest, DeletedOccurrencesAreLeftOutAndStillCount)
{
    Head five;
    // Five daily occurrences from 1 June end on the 5th, the date the rule editor would store.
    five.neverEnd = false, five.endAfter = 5, five.endDate = "05/06/2026";
    const int series = AddHead(five);
    AddDailyRule(series, 1);
    Head other;
    other.startTime = "11:00", other.endTime = "12:00";
    const int neighbour = AddHead(other);
    AddDailyRule(neighbour, 1);
    Exclude(series, "03/06/2026");
    // Head 99's exclusion is loaded because its date is in the range, but it hides only head 99's
    // occurrences.
    Exclude(99, "04/06/2026");  // another owner's head: loaded, but it hides nothing here

    // Four of the five, ending on the same day; the other head keeps the 3rd.
    EXPECT_THAT(BusyTimes("U3", "01/06/2026", "08/06/2026"),
                ElementsAre("09:0010:00", "09:0010:00", "09:0010:00", "09:0010:00", "11:0012:00", "11:0012:00",
                            "11:0012:00", "11:0012:00", "11:0012:00", "11:0012:00", "11:0012:00", "11:0012:00"));
    // Each list entry is the date text followed directly by the head id, with no separator.
    EXPECT_THAT(Entries(NotRecurringList), ElementsAre("03/06/2026" + IntToStr(series), "04/06/202699"));
    EXPECT_TRUE(IsExcludedDate(series, "03/06/2026"));
    EXPECT_FALSE(IsExcludedDate(neighbour, "03/06/2026"));

    // Exclusions outside the range are not loaded.
    ExpandRecurringAppointments("U3", "05/06/2026", "06/06/2026", false);
    // Neither excluded day falls in 5 to 6 June, so nothing is loaded.
    EXPECT_THAT(Entries(NotRecurringList), IsEmpty());
}

TEST_F(RecurringAppointmentsTest, MonthFirstDatesReachTheDatabaseAsDates)
{
    // Under a month-first format every date text below means month/day. The series runs 1 to 3
    // June, and 2 June is excluded.
    SetDateFormat("MM/dd/yyyy");
    Head head;
    head.startDate = "06/01/2026";
    head.neverEnd = false, head.endDate = "06/03/2026";
    const int id = AddHead(head);
    AddDailyRule(id, 1);
    Exclude(id, "06/02/2026");
    // From 1 to 5 June only 1 and 3 June remain.
    EXPECT_THAT(BusyTimes("U3", "06/01/2026", "06/05/2026"), ElementsAre("09:0010:00", "09:0010:00"));
    EXPECT_THAT(Entries(NotRecurringList), ElementsAre("06/02/2026" + IntToStr(id)));
    // 3 June is no day of a series that ended on 3 June read the other way round.
    EXPECT_THAT(BusyTimes("U3", "06/04/2026", "06/30/2026"), IsEmpty());
}

// ListRecurringOccurrences returns structures with each occurrence's head and day instead of
// filling the global lists.
TEST_F(RecurringAppointmentsTest, ListedOccurrencesCarryTheirHeadAndDay)
{
    Head head;
    head.startTime = "10:00", head.endTime = "10:30";
    const int id = AddHead(head);
    // Mondays and Thursdays from 1 to 8 June are 1, 4 and 8 June. The exclusion of the 4th leaves
    // two.
    AddWeeklyRule(id, 1, {"Monday", "Thursday"});
    Exclude(id, "04/06/2026");
    // A sentinel entry is placed in the global list beforehand to show that the listing does not
    // replace the list's contents.
    NotRecurringList.Add("kept");
    const std::vector<RecurringOccurrence> occurrences = ListRecurringOccurrences("U3", "01/06/2026", "08/06/2026", false);
    ASSERT_EQ(occurrences.size(), 2u);
    EXPECT_EQ(occurrences[0].RecurrHeadId, id);
    EXPECT_EQ(DateToText(Variant::FromDateTime(occurrences[0].Day)), "01/06/2026");
    EXPECT_EQ(DateToText(Variant::FromDateTime(occurrences[1].Day)), "08/06/2026");
    EXPECT_EQ(occurrences[1].StartTime + occurrences[1].EndTime, "10:0010:30");
    EXPECT_THAT(Entries(NotRecurringList), ElementsAre("kept"));  // the searching form's list is its own
}

// The rule walks here run without the database. Their exclusions come only from what
// NotRecurringList already holds, keyed by date text and head id.
TEST_F(RecurringAppointmentsTest, RuleWalksConsultTheExclusionList)
{
    NotRecurringList.Add("05/06/202617");
    NotRecurringList.Add("12/06/202618");
    RuleWalk walk;
    walk.SeriesStart = "01/06/2026";
    walk.SeriesEnd = "30/06/2026";
    walk.RangeStart = "01/06/2026";
    walk.RangeEnd = "15/06/2026";
    walk.StartTime = "09:30";
    walk.EndTime = "10:45";
    walk.RecurrHeadId = 17;
    ExpandWeeklyRule(walk, 1, "15");  // 1, 5, 8, 12, 15 June; the 5th is excluded for head 17
    EXPECT_THAT(Entries(RecurringOccurrences), ElementsAre("09:3010:45", "09:3010:45", "09:3010:45", "09:3010:45"));

    RecurringOccurrences.Clear();
    // With two occurrences and no end date, the yearly series is 5 June 2026 (excluded but
    // counted) and 5 June 2027. The range still ends on 15 June 2026, so nothing is added.
    walk.EndAfterOccurrences = 2;
    walk.SeriesEnd.clear();
    ExpandYearlyRule(walk, "June", 5);  // 5 June 2026 is excluded and counts; the second is 2027's
    EXPECT_THAT(Entries(RecurringOccurrences), IsEmpty());

    // Widening the range to June 2027 lets the second occurrence through. RecurringOccurrences was
    // still empty from the last call.
    walk.RangeEnd = "30/06/2027";
    ExpandYearlyRule(walk, "June", 5);
    EXPECT_THAT(Entries(RecurringOccurrences), ElementsAre("09:3010:45"));

    RecurringOccurrences.Clear();
    walk.EndAfterOccurrences = 0;
    // A daily interval that is not a number fails in the integer conversion with EConvertError.
    EXPECT_THROW(ExpandDailyRule(walk, "x"), EConvertError);
}

// Since the head id follows the date with no separator, the match must use the whole id. Head 11
// is a prefix of "117" in the first entry, yet it finds nothing.
TEST_F(RecurringAppointmentsTest, IsExcludedDateMatchesTheWholeHeadId)
{
    NotRecurringList.Add("14/03/2002117");
    NotRecurringList.Add("14/03/20021");
    EXPECT_TRUE(IsExcludedDate(117, "14/03/2002"));
    EXPECT_TRUE(IsExcludedDate(1, "14/03/2002"));
    EXPECT_FALSE(IsExcludedDate(11, "14/03/2002"));
    EXPECT_FALSE(IsExcludedDate(117, "15/03/2002"));
}

// RuleRow sets only the table letter. Every other field keeps the RecurrenceRuleRow default.
RecurrenceRuleRow RuleRow(char table)
{
    RecurrenceRuleRow rule;
    rule.Table = table;
    return rule;
}

// The texts are compared character for character, including the leading space of the monthly and
// yearly forms.
TEST_F(RecurringAppointmentsTest, RuleTextsOfTheDiaryPrintout)
{
    RecurrenceRuleRow weekday = RuleRow('D');
    weekday.EveryWeekday = true;
    RecurrenceRuleRow everyThree = RuleRow('D');
    everyThree.RecurrDays = 3;
    RecurrenceRuleRow weekly = RuleRow('W');
    weekly.RecurrWeeks = 2;
    weekly.Weekdays[0] = weekly.Weekdays[3] = true;
    RecurrenceRuleRow monthDay = RuleRow('M');
    monthDay.RecurrDay = 31, monthDay.RecurrMonth = 1;
    RecurrenceRuleRow monthWeekday = RuleRow('M');
    monthWeekday.Period = "Last", monthWeekday.Frequency = "Weekday", monthWeekday.NoMonths = 2;
    RecurrenceRuleRow yearDate = RuleRow('Y');
    yearDate.EveryMonth = "February", yearDate.EveryMonthDay = 29;
    RecurrenceRuleRow yearWeekday = RuleRow('Y');
    yearWeekday.Period = "Last", yearWeekday.Frequency = "Friday", yearWeekday.Month = "March";

    // The end clauses follow the arguments: never-ending adds "No End Date", a count adds "End
    // After", and a date adds "End On". With none of these, as for the last rule, the text has no
    // end clause.
    EXPECT_EQ(RecurrenceRuleText(weekday, true, 0, ""), "Every Weekday, No End Date");
    EXPECT_EQ(RecurrenceRuleText(everyThree, false, 4, "10/06/2026"),
              "Every 3 Day(s), End After 4 Occurence(s), End On 10/06/2026");
    EXPECT_EQ(RecurrenceRuleText(weekly, false, 0, "30/06/2026"), "Every 2 Week(s) On Monday, Thursday, End On 30/06/2026");
    EXPECT_EQ(RecurrenceRuleText(monthDay, true, 0, ""), " Day 31 Of Every 1 Month(s), No End Date");
    EXPECT_EQ(RecurrenceRuleText(monthWeekday, true, 0, ""), " The Last Weekday Every 2 Month(s), No End Date");
    EXPECT_EQ(RecurrenceRuleText(yearDate, true, 0, ""), " Every February 29, No End Date");
    EXPECT_EQ(RecurrenceRuleText(yearWeekday, false, 0, ""), " The Last Friday Of March");
}

TEST_F(RecurringAppointmentsTest, RuleRowsAreReadAsTheExpansionGivesThem)
{
    // A head plus a monthly row for the second Tuesday with an interval of 1, read back the way
    // the expansion reads rule rows.
    const int id = AddHead(Head());
    AddMonthlyRule(id, 0, 1, "Second", "Tuesday");
    TQuery query;
    query.DatabaseName = "Main";
    query.SQL.Add("Select * From Recurr_Month");
    query.Open();
    // ReadRecurrenceRuleRow reads the query's current row, which here is the only row, as an 'M'
    // rule.
    const RecurrenceRuleRow rule = ReadRecurrenceRuleRow(query, 'M');
    EXPECT_EQ(rule.Period, "Second");
    EXPECT_EQ(rule.NoMonths, 1);
    std::vector<int> days;
    // Walking from 1 June gives the second Tuesdays, 9 June and 14 July.
    PatternOf(rule).AppendDays({static_cast<int>(StrToDate("01/06/2026"))}, static_cast<int>(StrToDate("01/06/2026")),
                               static_cast<int>(StrToDate("31/07/2026")), days);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(DateToText(Variant::FromDateTime(days[0])), "09/06/2026");
    EXPECT_EQ(DateToText(Variant::FromDateTime(days[1])), "14/07/2026");
}

}  // namespace
