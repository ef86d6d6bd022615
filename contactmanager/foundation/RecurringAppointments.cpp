// The database side of the recurrence walk (RecurringAppointments.h): reading rule rows, the four
// selections of a diary's recurring heads, the exclusions, and the rule walks over the lists.
//
// The exclusion lists hold display texts, so that callers can keep them as they always have. The
// walks do not scan them once per candidate: each reads the list once into (head, day) pairs and
// looks candidates up there, which answers exactly as IsExcludedDate does for the entries that
// DateToText wrote (the only ones IsExcludedDate can match).
#include "foundation/RecurringAppointments.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/Globals.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

// The order of this array is the order in which WalkRecurringHeads runs its four selections, and
// so the order of entries in RecurringOccurrences: daily heads first, then weekly, monthly and
// yearly. Reordering it reorders the busy times.
constexpr char RuleTables[] = {'D', 'W', 'M', 'Y'};

// Any letter other than 'D', 'W' or 'M' falls to the yearly table. RuleColumns,
// ReadRecurrenceRuleRow and PatternOf use the same default, so a letter always picks the same
// table in all four.
const char* RuleTableName(char table)
{
    switch (table) {
    case 'D': return "Recurr_Day";
    case 'W': return "Recurr_Week";
    case 'M': return "Recurr_Month";
    default: return "Recurr_Year";
    }
}

// The columns are qualified because the query joins Recurr_Head with the rule table.
// ReadRecurrenceRuleRow looks the same columns up by their bare names, so the names after the dot
// must match its FieldByName calls.
const char* RuleColumns(char table)
{
    switch (table) {
    case 'D': return "Recurr_Day.Every_Weekday, Recurr_Day.Recurr_Days";
    case 'W':
        return "Recurr_Week.Recurr_Weeks, Recurr_Week.Monday, Recurr_Week.Tuesday, Recurr_Week.Wednesday, "
               "Recurr_Week.Thursday, Recurr_Week.Friday, Recurr_Week.Saturday, Recurr_Week.Sunday";
    case 'M':
        return "Recurr_Month.Recurr_Day, Recurr_Month.Recurr_Month, Recurr_Month.Period, Recurr_Month.Frequency, "
               "Recurr_Month.No_Months";
    default:
        return "Recurr_Year.Every_Month, Recurr_Year.Every_Month_Day, Recurr_Year.Period, Recurr_Year.Frequency, "
               "Recurr_Year.Month";
    }
}

// Index i is Monday plus i. This matches RecurrenceRuleRow::Weekdays and the digit '1' + i that
// PatternOf builds. The same texts serve as column names in ReadRecurrenceRuleRow and as day names
// in RecurrenceRuleText.
constexpr const char* WeekdayColumns[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Floor drops the time part, so 45000.75 gives day 45000.
int WholeDay(TDateTime value) { return static_cast<int>(std::floor(value)); }

// A display date (a time after it is allowed and ignored) as a whole day.
int DayOfText(const std::string& text) { return WholeDay(StrToDateTime(text)); }

// DateText turns a whole day back into display text; ReadExclusion uses it for its round-trip
// test.
std::string DateText(int day) { return DateToText(Variant::FromDateTime(day)); }

// An entry of an exclusion list read back: its head and its day, when its first 10 characters are
// a date as DateToText writes it and its rest is a number.
bool ReadExclusion(const std::string& entry, int& headId, int& day)
{
    // The entry must be longer than 10 characters, and everything after the tenth character must
    // read as an integer. For example, a date text followed by "42" gives head 42.
    if (entry.size() <= 10 || !TryStrToInt(std::string_view(entry).substr(10), headId)) return false;
    const std::string text = entry.substr(0, 10);
    TDateTime date;
    // The round trip accepts only the exact text DateToText writes for that day. A date that
    // TryStrToDate can read but that is spelled differently is dropped. This keeps the index's
    // answers equal to IsExcludedDate's comparison of the first 10 characters.
    if (!TryStrToDate(text, date) || DateText(WholeDay(date)) != text) return false;
    day = WholeDay(date);
    return true;
}

// The excluded (head, day) pairs of a list, sorted for look-up.
class ExclusionIndex {
public:
    // Every entry of the list, or those of one head.
    explicit ExclusionIndex(const TStrings& list, int onlyHeadId = 0)
    {
        // The list is read once here. With onlyHeadId 0, the entries of every head are kept.
        for (int i = 0; i < list.Count(); ++i) {
            int headId, day;
            if (ReadExclusion(list[i], headId, day) && (onlyHeadId == 0 || headId == onlyHeadId))
                pairs_.emplace_back(headId, day);
        }
        // Contains relies on this sort, because binary_search needs ascending pairs. Duplicate
        // entries stay in the list and do no harm.
        std::sort(pairs_.begin(), pairs_.end());
    }

    // Pairs compare by head first, then by day, which is the same order the sort used.
    bool Contains(int headId, int day) const { return std::binary_search(pairs_.begin(), pairs_.end(), std::pair(headId, day)); }

private:
    std::vector<std::pair<int, int>> pairs_;
};

struct DiaryOwner {
    char kind;  // 'U' or 'R'
    int id;
};

// "U17" gives kind 'U' with id 17. An empty key, or one starting with any other letter, throws
// before any query runs.
DiaryOwner ParseOwner(const std::string& ownerKey)
{
    if (ownerKey.empty() || (ownerKey[0] != 'U' && ownerKey[0] != 'R'))
        throw EConvertError("\"" + ownerKey + "\" is not the key of a diary");
    return {ownerKey[0], StrToInt(std::string_view(ownerKey).substr(1))};
}

// Step 2 of the expansion: the exclusions of every owner between the two days, as DateToText and
// the head's id.
void LoadExclusions(TStrings& list, const std::string& fromSql, const std::string& toSql)
{
    // This appends and never clears; each caller passes an empty or just-cleared list. Only the
    // date limits the rows, so the exclusions of every diary in the range are loaded.
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select Recurr_Head_ID, Non_Rec_Date");
    query.SQL.Add("From Not_Recurring_On");
    query.SQL.Add("Where Non_Rec_Date >= #" + fromSql + "# And Non_Rec_Date <= #" + toSql + "#");
    query.Open();
    TField& head = query.FieldByName("Recurr_Head_ID");
    TField& date = query.FieldByName("Non_Rec_Date");
    // Each entry is the display date followed directly by the head id, the form that ReadExclusion
    // and IsExcludedDate take apart. A Null head id is written as 0.
    for (; !query.Eof(); query.Next()) list.Add(DateToText(date.Value()) + IntToStr(NullToInt(head.Value())));
}

// The four selections of the diary's recurring heads whose series can reach the range, daily rules
// first; calls visit(head id, day, start "hh:mm", end "hh:mm") for each occurrence in the range
// that the index does not exclude.
template <typename Visit>
void WalkRecurringHeads(const std::string& ownerKey, const std::string& fromDate, const std::string& toDate,
                        bool includePencilledIn, const ExclusionIndex& excluded, Visit visit)
{
    const DiaryOwner owner = ParseOwner(ownerKey);
    // The walk works on whole days, while the SQL below gets the same two dates through DateToSql.
    const int fromDay = DayOfText(fromDate), toDay = DayOfText(toDate);
    const std::string ownerLine = owner.kind == 'U'
                                      ? "And Recurr_Head.User_Detail_ID = " + IntToStr(owner.id) + " And Recurr_Head.Record_Type = 'U'"
                                      : "And Recurr_Head.Resource_ID = " + IntToStr(owner.id) + " And Recurr_Head.Record_Type = 'R'";
    TQuery query;
    query.DatabaseName = DatabaseName;
    std::vector<int> days;
    // One query object serves all four tables: it is closed and its SQL cleared before each
    // table's selection is built.
    for (const char table : RuleTables) {
        const std::string name = RuleTableName(table);
        query.Close();
        query.SQL.Clear();
        query.SQL.Add("Select Recurr_Head.Recurr_Head_ID, Recurr_Head.Start_Date, Recurr_Head.End_Date, "
                      "Recurr_Head.Never_End, Recurr_Head.End_After_Occurrences, Recurr_Head.Start_Time, "
                      "Recurr_Head.End_Time, " + std::string(RuleColumns(table)));
        query.SQL.Add("From Recurr_Head, " + name);
        query.SQL.Add("Where Recurr_Head.Recurr_Head_ID = " + name + ".Recurr_Head_ID");
        // This is only a coarse filter on the head's dates. Heads that start after the range, or
        // end before it, never reach the walk. A Null End_Date is kept, because it is a series
        // without end.
        query.SQL.Add("And Recurr_Head.Start_Date <= #" + DateToSql(toDate) + "#");
        query.SQL.Add("And (Recurr_Head.End_Date >= #" + DateToSql(fromDate) + "# Or Recurr_Head.End_Date Is Null)");
        query.SQL.Add("And (Recurr_Head.In_Recycle_Bin = False Or Recurr_Head.In_Recycle_Bin Is Null)");
        query.SQL.Add(ownerLine);
        if (!includePencilledIn) query.SQL.Add("And (Recurr_Head.Pencil_In = False Or Recurr_Head.Pencil_In Is Null)");
        query.SQL.Add("And (Recurr_Head.Is_Event = False Or Recurr_Head.Is_Event Is Null)");
        query.SQL.Add("Order By Recurr_Head.Start_Time, Recurr_Head.End_Time, Recurr_Head.Description");
        query.Open();

        TField& headId = query.FieldByName("Recurr_Head_ID");
        TField& startDate = query.FieldByName("Start_Date");
        TField& endDate = query.FieldByName("End_Date");
        TField& neverEnd = query.FieldByName("Never_End");
        TField& endAfter = query.FieldByName("End_After_Occurrences");
        TField& startTime = query.FieldByName("Start_Time");
        TField& endTime = query.FieldByName("End_Time");
        for (; !query.Eof(); query.Next()) {
            RecurrenceSeries series;
            // The head's Start_Date becomes the first day of the series. The pattern skips any
            // candidate before it without counting it.
            series.FirstDay = WholeDay(startDate.AsDateTime());
            // A head without an end date that neither never ends nor ends after a count cannot
            // come from the rule editor; it is read as the series without end that its row says.
            if (!NullToBool(neverEnd.Value()) && !endDate.IsNull()) series.LastDay = WholeDay(endDate.AsDateTime());
            // A negative or Null count becomes 0, so the series then ends on LastDay.
            series.Count = std::max(0, NullToInt(endAfter.Value()));
            // The same vector is reused for every head, so it is cleared before each walk.
            days.clear();
            PatternOf(ReadRecurrenceRuleRow(query, table)).AppendDays(series, fromDay, toDay, days);
            // A head with no day in the range is skipped before its id and times are read.
            if (days.empty()) continue;
            const int id = NullToInt(headId.Value());
            // The times are formatted once per head, not once per occurrence.
            const std::string start = TimeToText(startTime.Value()), end = TimeToText(endTime.Value());
            // Exclusions are tested only after the walk, so an excluded day has still counted
            // towards the series' N occurrences inside AppendDays.
            for (const int day : days)
                if (!excluded.Contains(id, day)) visit(id, day, start, end);
        }
    }
}

// The walks over the global lists: the head's exclusions from NotRecurringList, the entries into
// RecurringOccurrences.
void WalkIntoOccurrences(const RuleWalk& walk, const RecurrencePattern& pattern)
{
    RecurrenceSeries series;
    series.FirstDay = DayOfText(walk.SeriesStart);
    // An empty SeriesEnd leaves LastDay at RecurrenceHorizonDay.
    if (!walk.SeriesEnd.empty()) series.LastDay = DayOfText(walk.SeriesEnd);
    series.Count = std::max(0, walk.EndAfterOccurrences);
    std::vector<int> days;
    pattern.AppendDays(series, DayOfText(walk.RangeStart), DayOfText(walk.RangeEnd), days);
    if (days.empty()) return;
    // The index is built on each call from NotRecurringList, so that list must already hold the
    // range's exclusions. It keeps only this head's entries and is skipped when no day falls in
    // the range.
    const ExclusionIndex excluded(NotRecurringList, walk.RecurrHeadId);
    const std::string entry = TimeToText(walk.StartTime) + TimeToText(walk.EndTime);
    for (const int day : days)
        if (!excluded.Contains(walk.RecurrHeadId, day)) RecurringOccurrences.Add(entry);
}

}  // namespace

// ---- Rule rows ----

RecurrenceRuleRow ReadRecurrenceRuleRow(TDataSet& row, char table)
{
    // Null becomes 0, an empty text or false, as RecurrenceRuleRow documents.
    const auto number = [&](const char* name) { return NullToInt(row.FieldByName(name).Value()); };
    const auto text = [&](const char* name) { return NullToStr(row.FieldByName(name).Value()); };
    const auto flag = [&](const char* name) { return NullToBool(row.FieldByName(name).Value()); };
    RecurrenceRuleRow rule;
    rule.Table = table;
    // The default branch reads the Recurr_Year columns for 'Y' and for any other letter.
    switch (table) {
    case 'D':
        rule.EveryWeekday = flag("Every_Weekday");
        rule.RecurrDays = number("Recurr_Days");
        break;
    case 'W':
        rule.RecurrWeeks = number("Recurr_Weeks");
        for (int i = 0; i < 7; ++i) rule.Weekdays[i] = flag(WeekdayColumns[i]);
        break;
    case 'M':
        rule.RecurrDay = number("Recurr_Day");
        rule.RecurrMonth = number("Recurr_Month");
        rule.NoMonths = number("No_Months");
        rule.Period = text("Period");
        rule.Frequency = text("Frequency");
        break;
    default:
        rule.EveryMonth = text("Every_Month");
        rule.EveryMonthDay = number("Every_Month_Day");
        rule.Period = text("Period");
        rule.Frequency = text("Frequency");
        rule.Month = text("Month");
        break;
    }
    return rule;
}

RecurrencePattern PatternOf(const RecurrenceRuleRow& rule)
{
    switch (rule.Table) {
    // A RecurrDays of 0 is passed as "0", which the pattern treats as an interval of 1.
    case 'D': return RecurrencePattern::Daily(rule.EveryWeekday ? std::string("W") : IntToStr(rule.RecurrDays));
    case 'W': {
        std::string digits;
        for (int i = 0; i < 7; ++i)
            if (rule.Weekdays[i]) digits += static_cast<char>('1' + i);
        return RecurrencePattern::Weekly(rule.RecurrWeeks, digits);
    }
    case 'M':
        // A non-zero RecurrDay selects the day-of-month form with RecurrMonth. A zero selects the
        // period form, whose interval comes from the separate NoMonths column.
        return rule.RecurrDay != 0 ? RecurrencePattern::Monthly(rule.RecurrDay, rule.RecurrMonth)
                                   : RecurrencePattern::MonthlyDay(rule.Period, rule.Frequency, rule.NoMonths);
    default:
        // A non-empty EveryMonth selects the fixed-date form; otherwise Period, Frequency and
        // Month are used.
        return !rule.EveryMonth.empty() ? RecurrencePattern::Yearly(rule.EveryMonth, rule.EveryMonthDay)
                                        : RecurrencePattern::YearlyDay(rule.Period, rule.Frequency, rule.Month);
    }
}

std::string RecurrenceRuleText(const RecurrenceRuleRow& rule, bool neverEnd, int endAfterOccurrences,
                               const std::string& endDateText)
{
    std::string text;
    switch (rule.Table) {
    case 'D':
        text = rule.EveryWeekday ? "Every Weekday" : "Every " + IntToStr(rule.RecurrDays) + " Day(s)";
        break;
    case 'W':
        // With Monday and Thursday chosen, the text is "Every 2 Week(s) On Monday, Thursday,"
        // until the final comma is removed. With no weekday chosen, it ends in "On" and nothing is
        // removed.
        text = "Every " + IntToStr(rule.RecurrWeeks) + " Week(s) On";
        for (int i = 0; i < 7; ++i)
            if (rule.Weekdays[i]) text += std::string(" ") + WeekdayColumns[i] + ",";
        if (text.back() == ',') text.pop_back();
        break;
    case 'M':
        // The monthly and yearly texts begin with a space; the daily and weekly texts do not.
        text = rule.RecurrDay != 0 ? " Day " + IntToStr(rule.RecurrDay) + " Of Every " + IntToStr(rule.RecurrMonth) + " Month(s)"
                                   : " The " + rule.Period + " " + rule.Frequency + " Every " + IntToStr(rule.NoMonths) +
                                         " Month(s)";
        break;
    default:
        text = !rule.EveryMonth.empty() ? " Every " + rule.EveryMonth + " " + IntToStr(rule.EveryMonthDay)
                                        : " The " + rule.Period + " " + rule.Frequency + " Of " + rule.Month;
        break;
    }
    // The three end parts are independent. Each one the caller supplies is appended in this order.
    if (neverEnd) text += ", No End Date";
    if (endAfterOccurrences != 0) text += ", End After " + IntToStr(endAfterOccurrences) + " Occurence(s)";
    if (!endDateText.empty()) text += ", End On " + endDateText;
    return text;
}

// ---- A diary's occurrences ----

std::vector<RecurringOccurrence> ListRecurringOccurrences(const std::string& ownerKey, const std::string& fromDate,
                                                          const std::string& toDate, bool includePencilledIn)
{
    // A local list is used, so NotRecurringList keeps whatever it held before the call.
    TStringList exclusions;
    LoadExclusions(exclusions, DateToSql(fromDate), DateToSql(toDate));
    std::vector<RecurringOccurrence> occurrences;
    WalkRecurringHeads(ownerKey, fromDate, toDate, includePencilledIn, ExclusionIndex(exclusions),
                       [&](int headId, int day, const std::string& start, const std::string& end) {
                           occurrences.push_back({headId, day, start, end});
                       });
    return occurrences;
}

void ExpandRecurringAppointments(const std::string& ownerKey, const std::string& fromDate, const std::string& toDate,
                                 bool includePencilledIn)
{
    // Both global lists are emptied first. A database error later leaves them partly refilled.
    NotRecurringList.Clear();
    RecurringOccurrences.Clear();
    // The range's exclusions are kept in NotRecurringList after the call, so IsExcludedDate and
    // the rule walks can use them afterwards.
    LoadExclusions(NotRecurringList, DateToSql(fromDate), DateToSql(toDate));
    WalkRecurringHeads(ownerKey, fromDate, toDate, includePencilledIn, ExclusionIndex(NotRecurringList),
                       [](int, int, const std::string& start, const std::string& end) { RecurringOccurrences.Add(start + end); });
}

// ---- The rule walks ----

void ExpandDailyRule(const RuleWalk& walk, const std::string& dayRule)
{
    // Each of the six walks only builds its pattern and hands it to WalkIntoOccurrences.
    WalkIntoOccurrences(walk, RecurrencePattern::Daily(dayRule));
}

void ExpandWeeklyRule(const RuleWalk& walk, int weeks, const std::string& weekdayDigits)
{
    WalkIntoOccurrences(walk, RecurrencePattern::Weekly(weeks, weekdayDigits));
}

void ExpandMonthlyRule(const RuleWalk& walk, int day, int months)
{
    WalkIntoOccurrences(walk, RecurrencePattern::Monthly(day, months));
}

void ExpandMonthlyDayRule(const RuleWalk& walk, const std::string& period, const std::string& frequency, int months)
{
    WalkIntoOccurrences(walk, RecurrencePattern::MonthlyDay(period, frequency, months));
}

void ExpandYearlyRule(const RuleWalk& walk, const std::string& everyMonth, int day)
{
    WalkIntoOccurrences(walk, RecurrencePattern::Yearly(everyMonth, day));
}

void ExpandYearlyDayRule(const RuleWalk& walk, const std::string& period, const std::string& frequency,
                         const std::string& month)
{
    WalkIntoOccurrences(walk, RecurrencePattern::YearlyDay(period, frequency, month));
}

// The list is scanned linearly and the first match returns true. The first 10 characters of an
// entry are compared with the whole dateText, so a dateText of any other length never matches.
bool IsExcludedDate(int recurrHeadId, const std::string& dateText)
{
    for (int i = 0; i < NotRecurringList.Count(); ++i) {
        const std::string& entry = NotRecurringList[i];
        int headId;
        if (entry.compare(0, 10, dateText) == 0 && entry.size() > 10 &&
            TryStrToInt(std::string_view(entry).substr(10), headId) && headId == recurrHeadId)
            return true;
    }
    return false;
}
