// The recycle bin on a real copy of the shipped database: binning with pre- and post-rows, the purge
// by age in a day-first date format, the completed-task treatments, and a bin write that fails.
#include <gmock/gmock.h>

#include <memory>

#include "FoundationTest.h"
#include "bde/DBTables.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/RecycleBin.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

using MarnovaTest::Rows;

// Each test runs on the fixture's database copy, and SetUp makes user 3 the diary owner so bin
// entries go into user 3's bin unless a test changes the owner.
class RecycleBinTest : public FoundationDatabaseTest {
protected:
    void SetUp() override
    {
        FoundationDatabaseTest::SetUp();
        // The owner string is a type letter and a number: the tests expect "U7" to give
        // Record_Type U and User_Detail_ID 7, and "R2" to give Resource_ID 2 with no user.
        CurrentDiaryOwner = "U3";
    }

    // Inserts an appointment for user 3 and returns its key, which must be read straight after the
    // insert. A nonzero prePostId makes it a travel row of that appointment; 0 leaves PrePost_ID
    // null.
    int AddDiary(const std::string& description, int prePostId = 0)
    {
        ClearFieldList();
        AddStrField("Description", description);
        AddNumField("User_Detail_ID", 3);
        if (prePostId) AddNumField("PrePost_ID", prePostId);
        EXPECT_TRUE(InsertRecord("Diary"));
        return GetLastInsertKey();
    }

    // A recurring head with a rule row in each rule table; a travel head has none here.
    int AddHead(const std::string& description, int prePostId = 0)
    {
        ClearFieldList();
        AddStrField("Description", description);
        AddNumField("User_Detail_ID", 3);
        if (prePostId) AddNumField("PrePost_ID", prePostId);
        EXPECT_TRUE(InsertRecord("Recurr_Head"));
        const int id = GetLastInsertKey();
        // Travel heads get no rule rows. The purge test relies on this when it expects only the
        // kept head's rules to remain.
        if (prePostId) return id;
        for (const char* rules : {"Recurr_Day", "Recurr_Week", "Recurr_Month", "Recurr_Year"}) {
            ClearFieldList();
            AddNumField("Recurr_Head_ID", id);
            EXPECT_TRUE(InsertRecord(rules));
        }
        return id;
    }

    // Passing a user other than 3 makes a task that belongs to someone else, which the
    // completed-task tests expect to be left alone.
    int AddTask(const std::string& description, bool complete, int user = 3)
    {
        ClearFieldList();
        AddStrField("Description", description);
        AddBoolField("Complete", complete);
        AddNumField("User_Detail_ID", user);
        EXPECT_TRUE(InsertRecord("Task"));
        return GetLastInsertKey();
    }

    // An appointment binned on the given day.
    int BinAppointmentOn(TDateTime day, const std::string& description)
    {
        // Adding 0.5 to a TDateTime day gives noon of that day. The bin entry takes its
        // LastUpdated_Date from the test clock, and this is the date the purge measures age from.
        Clock::SetNow(day + 0.5);
        const int id = AddDiary(description);
        // The last argument false makes the bin entry not private.
        MoveToRecycle("Appointment", "Diary", id, description, false);
        return id;
    }
};

TEST_F(RecycleBinTest, DeleteModeFollowsTheUsersSetting)
{
    // With no Setting row for the user, the mode is expected to be Delete.
    EXPECT_EQ(GetDeleteMode(), "Delete");
    ClearFieldList();
    AddNumField("User_Detail_ID", 3);
    AddBoolField("Use_Recycle_Bin", true);
    ASSERT_TRUE(InsertRecord("Setting"));
    EXPECT_EQ(GetDeleteMode(), "Recycle");
    // The Setting row belongs to user 3 only, so switching to user 4 falls back to Delete.
    CurrentUserId = 4;
    EXPECT_EQ(GetDeleteMode(), "Delete");
}

TEST_F(RecycleBinTest, AnAppointmentGoesIntoTheBinWithItsPreAndPostRows)
{
    const int main = AddDiary("Board meeting");
    AddDiary("Travel there", main);
    AddDiary("Travel back", main);
    const int other = AddDiary("Lunch");
    // The entry takes its user from the owner string, 7, and not from the row's own User_Detail_ID
    // of 3.
    CurrentDiaryOwner = "U7";  // binned from user 7's diary
    // Passing true is expected to store True in the entry's Private column.
    MoveToRecycle("Appointment", "Diary", main, "Board meeting", true);

    // Rows whose PrePost_ID is the appointment are binned along with it. The unrelated appointment
    // keeps a null flag rather than False.
    EXPECT_EQ(Rows("Select Description From Diary Where In_Recycle_Bin = True Order By Diary_ID"),
              "Board meeting;Travel there;Travel back");
    EXPECT_EQ(CountRecords("Diary", "Diary_ID = " + IntToStr(other) + " And In_Recycle_Bin Is Null"), 1);
    // Resource_ID is empty for a user owner. The date is the test clock's day, written day first.
    EXPECT_EQ(Rows("Select Record_Type, User_Detail_ID, Resource_ID, Description, Object_Type, Object_Table, Object_ID, "
                   "Private, LastUpdated_Date From Recycle"),
              "U|7||Board meeting|Appointment|Diary|" + IntToStr(main) + "|True|05/01/2026");
}

TEST_F(RecycleBinTest, BinEntriesOfAResourceAndOfRecurringItems)
{
    const int head = AddHead("Weekly review");
    const int pre = AddHead("Prepare", head);
    CurrentDiaryOwner = "R2";
    MoveToRecycle("Recurring Appointment", "Recurr_Head", head, "Weekly review", false);
    // Two rows are binned: the head and the travel head that points at it.
    EXPECT_EQ(CountRecords("Recurr_Head", "In_Recycle_Bin = True"), 2);
    EXPECT_EQ(Rows("Select Record_Type, User_Detail_ID, Resource_ID From Recycle"), "R||2");

    // An event lives in Recurr_Head too, but has no travel rows of its own to bin.
    const int event = AddHead("Birthday");
    // This head points at the event, but binning an Event is expected to leave it unflagged. The
    // earlier head's travel row is still binned.
    const int stray = AddHead("Not its travel", event);
    MoveToRecycle("Event", "Recurr_Head", event, "Birthday", false);
    EXPECT_EQ(CountRecords("Recurr_Head", "Recurr_Head_ID = " + IntToStr(stray) + " And In_Recycle_Bin = True"), 0);
    EXPECT_EQ(CountRecords("Recurr_Head", "Recurr_Head_ID = " + IntToStr(pre) + " And In_Recycle_Bin = True"), 1);
}

TEST_F(RecycleBinTest, PurgeInADayFirstFormatKeepsRecentEntries)
{
    // 6 May 2026 less 28 days is 8 April: read day first, "08/04/2026" would be 4 August and the
    // purge would empty the whole bin.
    const TDateTime today = EncodeDate(2026, 5, 6);
    // The entries are 40, 28, 27 and 5 days old. A 28-day purge removes the first two, taking both
    // their Diary rows and their Recycle rows.
    BinAppointmentOn(today - 40, "Forty days old");
    BinAppointmentOn(today - 28, "Twenty-eight days old");
    BinAppointmentOn(today - 27, "Twenty-seven days old");
    BinAppointmentOn(today - 5, "Five days old");
    // 0.4 of a day is earlier than the noon binning time, yet the 28-day-old entry still goes. The
    // age test works by date, and the cutoff day itself is purged.
    Clock::SetNow(today + 0.4);
    PurgeRecycleBin(28);
    EXPECT_EQ(Rows("Select Description From Diary Order By Diary_ID"), "Twenty-seven days old;Five days old");
    EXPECT_EQ(Rows("Select Description From Recycle Order By Recycle_ID"), "Twenty-seven days old;Five days old");
}

TEST_F(RecycleBinTest, PurgeDeletesTravelRowsAndRulesOfTheUsersOwnBinOnly)
{
    // Everything is binned on 1 March and purged on 15 March with a 7-day limit, so every entry is
    // old enough. Only ownership decides what stays.
    Clock::SetNow(EncodeDate(2026, 3, 1) + 0.5);
    const int appointment = AddDiary("Board meeting");
    AddDiary("Travel there", appointment);
    MoveToRecycle("Appointment", "Diary", appointment, "Board meeting", false);
    const int head = AddHead("Weekly review");
    AddHead("Prepare", head);
    MoveToRecycle("Recurring Appointment", "Recurr_Head", head, "Weekly review", false);
    // This head is never binned, so it and its four rule rows must survive.
    const int kept = AddHead("Kept review");
    CurrentDiaryOwner = "R2";
    const int resourceItem = AddDiary("Projector");
    MoveToRecycle("Appointment", "Diary", resourceItem, "Projector", false);
    // The owner is still U4 when the purge runs, yet user 4's entry survives. The purge is
    // expected to select user 3's bin, not the current diary owner's.
    CurrentDiaryOwner = "U4";
    const int othersItem = AddDiary("Someone else's");
    MoveToRecycle("Appointment", "Diary", othersItem, "Someone else's", false);
    // A bin row naming a table that holds no binned rows is left where it is.
    ClearFieldList();
    AddStrField("Record_Type", "U");
    AddNumField("User_Detail_ID", 3);
    AddStrField("Object_Table", "User_Detail");
    AddNumField("Object_ID", 1);
    ASSERT_TRUE(InsertRecord("Recycle"));

    Clock::SetNow(EncodeDate(2026, 3, 15) + 0.5);
    PurgeRecycleBin(7);
    // User 3's binned appointment and its travel row are both gone.
    EXPECT_EQ(Rows("Select Description From Diary Order By Diary_ID"), "Projector;Someone else's");
    EXPECT_EQ(Rows("Select Description From Recurr_Head"), "Kept review");
    // The purged head's rule rows go from all four rule tables. The travel head had none to
    // delete.
    for (const char* rules : {"Recurr_Day", "Recurr_Week", "Recurr_Month", "Recurr_Year"})
        EXPECT_EQ(Rows(std::string("Select Recurr_Head_ID From ") + rules), IntToStr(kept)) << rules;
    EXPECT_EQ(Rows("Select Object_Table, Object_ID From Recycle Order By Recycle_ID"),
              "Diary|" + IntToStr(resourceItem) + ";Diary|" + IntToStr(othersItem) + ";User_Detail|1");
}

TEST_F(RecycleBinTest, PurgeBySevenDaysOnTheFifteenth)
{
    const TDateTime fifteenth = EncodeDate(2026, 6, 15);
    // Seven days before 15 June is 8 June, so the 8th is purged and the 9th kept.
    BinAppointmentOn(EncodeDate(2026, 6, 8), "Eighth");
    BinAppointmentOn(EncodeDate(2026, 6, 9), "Ninth");
    Clock::SetNow(fifteenth + 0.5);
    PurgeRecycleBin(7);
    EXPECT_EQ(Rows("Select Description From Diary"), "Ninth");
}

TEST_F(RecycleBinTest, CompletedTasksAreBinnedThenDeletedWithTheirBinEntries)
{
    // The trailing line breaks are expected to be trimmed from the bin entry's description.
    const int done = AddTask("Send invoices\r\n\r\n", true);
    AddTask("Call back", false);
    AddTask("Someone else's", true, 4);
    // An appointment's bin entry whose Diary_ID happens to be the task's key.
    CurrentDiaryOwner = "U3";
    ClearFieldList();
    AddStrField("Description", "Dentist");
    ASSERT_TRUE(InsertRecord("Diary"));
    // In the fresh copy the new Diary row takes the same key as the completed task. The assert
    // guards this so the test really has a Diary entry whose Object_ID matches the task.
    ASSERT_EQ(GetLastInsertKey(), done);
    MoveToRecycle("Appointment", "Diary", done, "Dentist", false);
    CurrentDiaryOwner = "R2";

    // Only user 3's completed task qualifies: "Call back" is incomplete and the third task belongs
    // to user 4.
    RecycleCompletedTasks();
    // The owner was R2 before the call and is expected to read U3 afterwards.
    EXPECT_EQ(CurrentDiaryOwner, "U3");
    EXPECT_EQ(Rows("Select Object_Table, Object_ID, Description, Private From Recycle Order By Recycle_ID"),
              "Diary|" + IntToStr(done) + "|Dentist|False;Task|" + IntToStr(done) + "|Send invoices|False");
    EXPECT_EQ(CountRecords("Task", "In_Recycle_Bin = True"), 1);
    // Already-flagged tasks are skipped, so the bin still holds only the two entries.
    RecycleCompletedTasks();  // binned tasks are not binned again
    EXPECT_EQ(CountRecords("Recycle", ""), 2);

    // The entry with the same Object_ID but table Diary must survive. Deletion is expected to
    // match on the table as well as the key.
    DeleteCompletedTasks();
    EXPECT_EQ(Rows("Select Description From Task Order By Task_ID"), "Call back;Someone else's");
    EXPECT_EQ(Rows("Select Object_Table From Recycle"), "Diary");
}

TEST_F(RecycleBinTest, AFailedBinWriteLeavesTheItemAsItWas)
{
    const int id = AddDiary("Board meeting");
    // Dropping the Recycle table makes the bin write fail.
    TQuery drop;
    drop.DatabaseName = "Main";
    drop.SQL.Add("Drop Table Recycle");
    drop.ExecSQL();
    // The failed write warns the user.
    MarnovaTest::ExpectMessageBox("Problem Writing Details, Please Check What You Are Trying To Update", 8);
    // The call is expected to return normally after showing the warning.
    MoveToRecycle("Appointment", "Diary", id, "Board meeting", false);
    // Flagged without a bin entry, the appointment would be hidden with no way back.
    EXPECT_EQ(CountRecords("Diary", "In_Recycle_Bin Is Null"), 1);
}

}  // namespace
