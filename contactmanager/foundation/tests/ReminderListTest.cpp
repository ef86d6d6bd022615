// Today's reminders and the missed-reminder check on a real copy of the shipped database, at the
// test clock's Monday 5 January 2026, 09:00.
#include <gmock/gmock.h>

#include <memory>

#include "FoundationTest.h"
#include "bde/DBTables.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/ReminderList.h"
#include "rtl/SysUtils.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Dates are day first. Today is the test clock's day.
constexpr char Today[] = "05/01/2026";
constexpr char Yesterday[] = "04/01/2026";

// Copies the global TodayReminders into a vector so matchers can compare them. Each entry is the
// reminder time, a type letter (R appointment, A own reminder, C recurring) and the record key.
std::vector<std::string> Reminders()
{
    std::vector<std::string> entries;
    for (int i = 0; i < TodayReminders.Count(); ++i) entries.push_back(TodayReminders[i]);
    return entries;
}

// The defaults give a wanted, unbinned reminder for user 3, due today at 10:30 for an 11:00 start.
// Tests change one field to build a case that should drop out.
struct DiaryReminder {
    std::string remindDate = Today, remindTime = "10:30", startTime = "11:00";
    bool needReminder = true, binned = false;
    int user = 3;
};

// The defaults give an alarm due today at 12:00 with frequency "D" that has never been shown.
struct Alarm {
    std::string date = Today, time = "12:00", frequency = "D", lastShown;
    bool binned = false;
};

// remindMinutes is how long before startTime the reminder falls. An empty lastShown means never
// shown.
struct RecurringReminder {
    std::string startTime = "10:00";
    int remindMinutes = 15;
    std::string lastShown;
    int user = 3;
    bool isEvent = false;
};

class ReminderListTest : public FoundationDatabaseTest {
protected:
    int Add(const DiaryReminder& r)
    {
        ClearFieldList();
        AddNumField("User_Detail_ID", r.user);
        // The appointment's date is the remind date, so both fall on the same day.
        AddDateField("Diary_Date", r.remindDate);
        AddStrField("Start_Time", r.startTime);
        AddDateField("Remind_Date", r.remindDate);
        AddStrField("Remind_Time", r.remindTime);
        AddBoolField("Need_Reminder", r.needReminder);
        if (r.binned) AddBoolField("In_Recycle_Bin", true);
        EXPECT_TRUE(InsertRecord("Diary"));
        return GetLastInsertKey();
    }

    int Add(const Alarm& a)
    {
        ClearFieldList();
        AddNumField("User_Detail_ID", 3);
        // An empty date, frequency or last-shown value leaves that column null rather than storing
        // an empty string.
        if (!a.date.empty()) AddDateField("Alarm_Date", a.date);
        AddStrField("Alarm_Time", a.time);
        if (!a.frequency.empty()) AddStrField("Frequency", a.frequency);
        if (!a.lastShown.empty()) AddDateField("Last_Shown", a.lastShown);
        if (a.binned) AddBoolField("In_Recycle_Bin", true);
        EXPECT_TRUE(InsertRecord("Alarm"));
        return GetLastInsertKey();
    }

    // A recurring appointment every day since the first of the month (every weekday of the given
    // weekly digits when set), with its rule.
    int Add(const RecurringReminder& r, const std::string& weekdays = "")
    {
        ClearFieldList();
        AddStrField("Record_Type", "U");
        AddNumField("User_Detail_ID", r.user);
        AddDateField("Start_Date", "01/01/2026");
        AddBoolField("Never_End", true);
        AddStrField("Start_Time", r.startTime);
        AddStrField("End_Time", "23:00");
        AddNumField("Remind_Minutes", r.remindMinutes);
        if (!r.lastShown.empty()) AddDateField("Last_Shown", r.lastShown);
        AddBoolField("Is_Event", r.isEvent);
        EXPECT_TRUE(InsertRecord("Recurr_Head"));
        const int id = GetLastInsertKey();
        ClearFieldList();
        AddNumField("Recurr_Head_ID", id);
        // Without weekdays the rule repeats every day. With them, a weekly rule sets the named
        // weekday column, such as "Tuesday", to true.
        if (weekdays.empty()) {
            AddNumField("Recurr_Days", 1);
            EXPECT_TRUE(InsertRecord("Recurr_Day"));
        } else {
            AddNumField("Recurr_Weeks", 1);
            AddBoolField(weekdays, true);
            EXPECT_TRUE(InsertRecord("Recurr_Week"));
        }
        return id;
    }

    // Dropping a table makes every later query on it fail, to test error handling.
    void Drop(const std::string& table)
    {
        TQuery query;
        query.DatabaseName = "Main";
        query.SQL.Add("Drop Table " + table);
        query.ExecSQL();
    }
};

TEST_F(ReminderListTest, TodaysAppointmentAndOwnRemindersInTheirOrder)
{
    DiaryReminder later;
    later.startTime = "14:00", later.remindTime = "13:45";
    // The afternoon appointment is inserted first and so has the smaller key. The list must still
    // put the morning one first, which shows ordering by date and start time.
    const int afternoon = Add(later);
    const int morning = Add(DiaryReminder());
    DiaryReminder yesterday, dealtWith, binned, someoneElses;
    yesterday.remindDate = Yesterday;
    dealtWith.needReminder = false;
    binned.binned = true;
    someoneElses.user = 4;
    // Each of these is expected to drop out: yesterday's date, no reminder wanted, binned, or
    // another user's.
    for (const DiaryReminder& r : {yesterday, dealtWith, binned, someoneElses}) Add(r);

    const int once = Add(Alarm());
    Alarm daily, shownToday, neverShown, binnedAlarm;
    // A repeating alarm since 1 January, last shown yesterday, is due again today. The same alarm
    // already shown today is not. A repeating alarm with no date and never shown counts, and a
    // binned one does not.
    daily.date = "01/01/2026", daily.frequency = "R", daily.lastShown = Yesterday, daily.time = "07:30";
    shownToday = daily, shownToday.lastShown = Today;
    neverShown.date.clear(), neverShown.frequency = "R", neverShown.time = "08:15";
    binnedAlarm.binned = true;
    const int repeated = Add(daily);
    Add(shownToday);
    const int fresh = Add(neverShown);
    Add(binnedAlarm);

    BuildReminderList();
    const std::vector<std::string> reminders = Reminders();
    // Two appointments plus three own reminders gives 5.
    ASSERT_EQ(reminders.size(), 5u);
    // Appointments by their date and start; own reminders after them, in no order of their own.
    EXPECT_THAT(std::vector(reminders.begin(), reminders.begin() + 2),
                ElementsAre("10:30R" + IntToStr(morning), "13:45R" + IntToStr(afternoon)));
    EXPECT_THAT(std::vector(reminders.begin() + 2, reminders.end()),
                UnorderedElementsAre("12:00A" + IntToStr(once), "07:30A" + IntToStr(repeated), "08:15A" + IntToStr(fresh)));
}

TEST_F(ReminderListTest, RecurringRemindersComeWhateverModuleIsOpen)
{
    // Recurring reminders are expected even when the Diary screen is closed.
    DiaryFormOpen = false;  // the Today module is open, not the Diary
    const int appointment = Add(DiaryReminder());
    const int daily = Add(RecurringReminder());
    RecurringReminder noReminder, shownToday, shownYesterday, excluded, someoneElses, event, early;
    noReminder.remindMinutes = 0;
    shownToday.lastShown = Today;
    // A start of 16:00 less 60 minutes gives 15:00.
    shownYesterday.lastShown = Yesterday, shownYesterday.startTime = "16:00", shownYesterday.remindMinutes = 60;
    someoneElses.user = 4;
    event.isEvent = true;
    // 00:10 less 30 minutes wraps back to 23:40.
    early.startTime = "00:10", early.remindMinutes = 30;  // before midnight, round the clock
    // These are expected to drop out: no reminder minutes, already shown today, another user's, or
    // an event.
    for (const RecurringReminder& r : {noReminder, shownToday, someoneElses, event}) Add(r);
    const int yesterdays = Add(shownYesterday);
    const int deleted = Add(excluded);
    ClearFieldList();
    AddNumField("Recurr_Head_ID", deleted);
    AddDateField("Non_Rec_Date", Today);
    // A Not_Recurring_On row for today removes that head's occurrence today.
    ASSERT_TRUE(InsertRecord("Not_Recurring_On"));
    // The clock's day is a Monday, so a Tuesday-only rule gives nothing.
    Add(RecurringReminder(), "Tuesday");  // not today
    const int midnight = Add(early);

    BuildReminderList();
    // Recurring entries follow the appointments in order of start time (00:10, 10:00, 16:00), not
    // remind time, which is why 23:40 comes first. The daily one is 10:00 less 15, or 09:45.
    EXPECT_THAT(Reminders(), ElementsAre("10:30R" + IntToStr(appointment), "23:40C" + IntToStr(midnight),
                                         "09:45C" + IntToStr(daily), "15:00C" + IntToStr(yesterdays)));
}

TEST_F(ReminderListTest, ADatabaseErrorEndsTheListQuietly)
{
    const int appointment = Add(DiaryReminder());
    // With the Alarm table gone the alarm query fails. The appointment read before it stays in the
    // list, and BuildReminderList is expected not to raise.
    Drop("Alarm");
    BuildReminderList();
    EXPECT_THAT(Reminders(), ElementsAre("10:30R" + IntToStr(appointment)));
}

TEST_F(ReminderListTest, MissedRemindersAreThoseWhoseTimeHasPassed)
{
    struct Case {
        const char* name;
        DiaryReminder appointment;
        Alarm alarm;
        bool withAppointment, withAlarm, missed;
    };
    DiaryReminder yesterday, earlierToday, laterToday, dealtWith;
    yesterday.remindDate = Yesterday;
    earlierToday.remindTime = "08:30";
    laterToday.remindTime = "10:00";
    dealtWith.remindDate = Yesterday, dealtWith.needReminder = false;
    Alarm onceYesterday, dailyYesterday, noFrequency, laterAlarm, nowAlarm;
    onceYesterday.date = Yesterday;
    dailyYesterday.date = Yesterday, dailyYesterday.frequency = "R";
    noFrequency.date = Yesterday, noFrequency.frequency.clear();
    laterAlarm.time = "09:30";
    nowAlarm.time = "09:00";
    const Case cases[] = {
        {"an appointment reminder of yesterday", yesterday, {}, true, false, true},
        {"one earlier today", earlierToday, {}, true, false, true},
        {"one later today", laterToday, {}, true, false, false},
        {"one dealt with", dealtWith, {}, true, false, false},
        {"a one-day reminder of yesterday", {}, onceYesterday, false, true, true},
        {"a daily reminder of yesterday", {}, dailyYesterday, false, true, false},
        {"a reminder without frequency", {}, noFrequency, false, true, false},
        {"a reminder later today", {}, laterAlarm, false, true, false},
        {"a reminder due this minute", {}, nowAlarm, false, true, true},
        {"nothing at all", {}, {}, false, false, false},
    };
    // Both tables are emptied before each case so only that case's rows count, against the clock's
    // 09:00.
    for (const Case& c : cases) {
        DeleteRecords("Diary", "");
        DeleteRecords("Alarm", "");
        if (c.withAppointment) Add(c.appointment);
        if (c.withAlarm) Add(c.alarm);
        // Per the cases, a one-day ("D") alarm of yesterday counts as missed while a repeating or
        // frequency-less one does not. An alarm due exactly at 09:00 counts as passed.
        EXPECT_EQ(FindMissedReminders(), c.missed) << c.name;
    }
    // Yesterday's appointment reminder is missed, and not in today's list.
    Add(yesterday);
    EXPECT_TRUE(FindMissedReminders());
    BuildReminderList();
    // Yesterday's reminder counts as missed but is kept out of today's list.
    EXPECT_THAT(Reminders(), IsEmpty());
    Drop("Diary");
    // With the Diary table gone the check is expected to report false rather than raise.
    EXPECT_FALSE(FindMissedReminders());
}

}  // namespace
