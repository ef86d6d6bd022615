// The reminder list and the missed-reminder check of ReminderList.h.
//
// Dates and times are compared as "yyyymmdd" followed by "hh:mm", as text.
#include "foundation/ReminderList.h"

#include <string>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "foundation/RecurringAppointments.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

// This line is appended to the Diary queries. A Null flag counts as not binned.
constexpr char NotBinned[] = "And ((In_Recycle_Bin = False) Or (In_Recycle_Bin Is Null))";

Variant Today() { return Variant::FromDateTime(Date()); }

// Both parts have fixed width, so comparing the texts orders them as moments: "yyyymmdd" followed
// by "hh:mm".
std::string NowText() { return DateToYmd(Today()) + TimeToText(Variant::FromDateTime(Now())); }

// The lines are added in order and the query is opened at once, so the query passed in must be
// empty.
void OpenQuery(TQuery& query, std::initializer_list<std::string> lines)
{
    query.DatabaseName = DatabaseName;
    for (const std::string& line : lines) query.SQL.Add(line);
    query.Open();
}

// The rows whose date and time fields, as "yyyymmdd" + "hh:mm", are not after now.
int CountDue(TQuery& query, const std::string& dateField, const std::string& timeField)
{
    // "now" is taken once, so every row is compared with the same moment.
    const std::string now = NowText();
    TField& date = query.FieldByName(dateField);
    TField& time = query.FieldByName(timeField);
    int due = 0;
    for (; !query.Eof(); query.Next())
        if (DateToYmd(date.Value()) + TimeToText(time.Value()) <= now) ++due;
    return due;
}

void AddRecurringReminders(const std::string& user)
{
    const std::string today = DateToText(Today());
    const std::string todayYmd = DateToYmd(Today());
    // This walks today's occurrences in the user's own diary ("U" plus the id).
    for (const RecurringOccurrence& occurrence : ListRecurringOccurrences("U" + user, today, today, true)) {
        const std::string head = IntToStr(occurrence.RecurrHeadId);
        const int minutes = LookupInt("Remind_Minutes", "Recurr_Head", "Recurr_Head_ID = " + head);
        // Occurrences are skipped when their head has no positive Remind_Minutes or when they have
        // no start time.
        if (minutes <= 0 || occurrence.StartTime.empty()) continue;
        const std::string lastShown = LookupStr("Last_Shown", "Recurr_Head", "Recurr_Head_ID = " + head);
        // A head whose Last_Shown is today or later was already dealt with today.
        if (!lastShown.empty() && DateToYmd(lastShown) >= todayYmd) continue;
        // A start of "10:00" with 15 minutes gives "09:45C" followed by the head's id.
        TodayReminders.Add(AddMinutesToTime(occurrence.StartTime, -minutes) + "C" + head);
    }
}

}  // namespace

void BuildReminderList()
{
    // The list is cleared first, so after a failure it holds only this run's entries.
    TodayReminders.Clear();
    try {
        const std::string today = DateToSql(Today());
        const std::string user = IntToStr(CurrentUserId);
        {
            TQuery query;
            OpenQuery(query, {"Select *", "From Diary", "Where Remind_Date = #" + today + "#", NotBinned,
                              "And Need_Reminder = True", "And User_Detail_ID = " + user, "Order By Diary_Date, Start_Time"});
            for (; !query.Eof(); query.Next())
                TodayReminders.Add(TimeToText(query.FieldByName("Remind_Time").Value()) + "R" +
                                   IntToStr(NullToInt(query.FieldByName("Diary_ID").Value())));
        }
        {
            TQuery query;
            // AND binds tighter than OR. So an alarm is listed when it is dated today, whatever
            // its Last_Shown, or when it is repeated ('R') and not yet shown today.
            OpenQuery(query, {"Select *", "From Alarm", "Where ((In_Recycle_Bin = False) Or (In_Recycle_Bin Is Null))",
                              "And User_Detail_ID = " + user,
                              "And ((Alarm_Date = #" + today + "#)" + " Or (Frequency = 'R') And ((Last_Shown Is Null) Or (Last_Shown < #" +
                                  today + "#)))"});
            for (; !query.Eof(); query.Next())
                TodayReminders.Add(TimeToText(query.FieldByName("Alarm_Time").Value()) + "A" +
                                   IntToStr(NullToInt(query.FieldByName("Alarm_ID").Value())));
        }
        // The recurring reminders are added last, so "C" entries follow the "R" and "A" entries.
        AddRecurringReminders(user);
    } catch (const Exception&) {
        // The timer tries again in 30 seconds; what was listed so far stays usable.
    }
}

bool FindMissedReminders()
{
    try {
        const std::string today = DateToSql(Today());
        const std::string user = IntToStr(CurrentUserId);
        int due = 0;
        {
            TQuery query;
            // The query takes dates up to today. CountDue then drops today's reminders whose time
            // is still ahead.
            OpenQuery(query, {"Select Diary_Date, Remind_Date, Remind_Time, Start_Time, Remind_Minutes", "From Diary",
                              "Where Remind_Date <= #" + today + "#", NotBinned, "And Need_Reminder = True",
                              "And User_Detail_ID = " + user});
            due = CountDue(query, "Remind_Date", "Remind_Time");
        }
        // Alarms are read only when no appointment reminder is due, since one due reminder settles
        // the answer.
        if (due == 0) {
            TQuery query;
            OpenQuery(query, {"Select *", "From Alarm", "Where ((In_Recycle_Bin = False) Or (In_Recycle_Bin Is Null))",
                              "And User_Detail_ID = " + user, "And Frequency <> 'R'", "And Alarm_Date <= #" + today + "#"});
            due = CountDue(query, "Alarm_Date", "Alarm_Time");
        }
        return due >= 1;
    } catch (const Exception&) {
        return false;
    }
}
