// The change alerts on a real copy of the shipped database: each composer's subject and message to
// the letter, and the common fields of the Alert row it writes.
#include <gtest/gtest.h>

#include <memory>

#include "FoundationTest.h"
#include "foundation/ChangeAlerts.h"
#include "foundation/DatabaseRoutines.h"
#include "rtl/SysUtils.h"

namespace {

using MarnovaTest::Rows;

class ChangeAlertsTest : public FoundationDatabaseTest {
protected:
    void SetUp() override
    {
        FoundationDatabaseTest::SetUp();
        // Setting the diary owner to "U7" makes the alerts go to user 7, the "7|" that Sent shows.
        CurrentDiaryOwner = "U7";
    }

    int AddResource(const std::string& description)
    {
        ClearFieldList();
        AddStrField("Description", description);
        EXPECT_TRUE(InsertRecord("Resource"));
        return GetLastInsertKey();
    }

    int AddAppointment(const std::string& location, int resourceId = 0)
    {
        ClearFieldList();
        AddDateField("Diary_Date", "12/01/2026");
        AddStrField("Start_Time", "10:00");
        AddStrField("End_Time", "11:30");
        AddStrField("Description", "Dentist");
        // Location is written only when given, so the message's Location part can be tested both
        // with and without it.
        if (!location.empty()) AddStrField("Location", location);
        if (resourceId) AddNumField("Resource_ID", resourceId);
        EXPECT_TRUE(InsertRecord("Diary"));
        return GetLastInsertKey();
    }

    int AddTask(const std::string& dueDate, const std::string& dueTime)
    {
        ClearFieldList();
        AddStrField("Description", "Send invoices");
        AddNumField("Priority", 2);
        // The due date and time are each optional, which gives the three message shapes in
        // TaskAlerts.
        if (!dueDate.empty()) AddDateField("Complete_By", dueDate);
        if (!dueTime.empty()) AddStrField("Complete_At", dueTime);
        EXPECT_TRUE(InsertRecord("Task"));
        return GetLastInsertKey();
    }

    int AddHead(bool isEvent, int resourceId = 0)
    {
        ClearFieldList();
        AddStrField("Description", isEvent ? "Birthday" : "Weekly review");
        AddDateField("Start_Date", "05/01/2026");
        AddStrField("Start_Time", "09:00");
        AddStrField("End_Time", "10:00");
        // Is_Event switches the subject and message to the shorter Event form.
        AddBoolField("Is_Event", isEvent);
        if (resourceId) AddNumField("Resource_ID", resourceId);
        EXPECT_TRUE(InsertRecord("Recurr_Head"));
        return GetLastInsertKey();
    }

    int AddReminder(const std::string& frequency)
    {
        ClearFieldList();
        AddStrField("Description", "Call the bank");
        // Frequency is optional, to test how a missing value is read.
        if (!frequency.empty()) AddStrField("Frequency", frequency);
        EXPECT_TRUE(InsertRecord("Alarm"));
        return GetLastInsertKey();
    }

    // The last alert: recipient, subject and message.
    std::string Sent()
    {
        // The latest alert is the one with the highest key. Its three fields come back joined by
        // "|".
        return Rows("Select To_User_ID, Subject, Message From Alert Where Alert_ID = " +
                    IntToStr(GetMaxKey("Alert", "Alert_ID")));
    }
};

TEST_F(ChangeAlertsTest, EveryAlertIsASystemAlertFromTheUserDatedNow)
{
    AlertAppointmentChange("Deleted", AddAppointment(""));
    // The alert comes from user 3 and is dated by the test clock, with seconds. It has type S,
    // Inform_When_Read is False, Been_Read is empty, and Created_By is the test's login.
    EXPECT_EQ(Rows("Select From_User_ID, Alert_Date, Alert_Time, Alert_Type, Inform_When_Read, Been_Read, Created_By From Alert"),
              "3|05/01/2026|09:00:00|S|False||JSMITH");
}

TEST_F(ChangeAlertsTest, AppointmentAlerts)
{
    AlertAppointmentChange("Deleted", AddAppointment("High Street"));
    EXPECT_EQ(Sent(), "7|Appointment Deleted|Date : 12/01/2026, Start Time : 10:00, End Time : 11:30\r\n\r\n"
                      "Appointment Description : Dentist\r\n\r\nLocation : High Street");
    // Without a location, the message ends after the description.
    AlertAppointmentChange("Added To Recycle Bin", AddAppointment(""));
    EXPECT_EQ(Sent(), "7|Appointment Added To Recycle Bin|Date : 12/01/2026, Start Time : 10:00, End Time : 11:30\r\n\r\n"
                      "Appointment Description : Dentist");

    // The resource form goes to the given user 12. The subject names the resource, and the action
    // moves to the start of the message.
    AlertResourceAppointmentChange("Restored From Bin", 12, AddAppointment("Room 4", AddResource("Projector")));
    EXPECT_EQ(Sent(), "12|Relating To Projector|Appointment Restored From Bin\r\n\r\n"
                      "Date : 12/01/2026, Start Time : 10:00, End Time : 11:30\r\n\r\n"
                      "Appointment Description : Dentist\r\n\r\nLocation : Room 4");
}

TEST_F(ChangeAlertsTest, TaskAlerts)
{
    AlertTaskChange("Deleted", AddTask("20/01/2026", "17:00"));
    EXPECT_EQ(Sent(), "7|Task Deleted|Task Description : Send invoices\r\n\r\nPriority : 2\r\n\r\n"
                      "Due Date : 20/01/2026, Due Time 17:00");
    AlertTaskChange("Deleted", AddTask("20/01/2026", ""));
    EXPECT_EQ(Sent(), "7|Task Deleted|Task Description : Send invoices\r\n\r\nPriority : 2\r\n\r\nDue Date : 20/01/2026");
    // A due time without a date is joined to the Priority line with a comma.
    AlertTaskChange("Added To Recycle Bin", AddTask("", "17:00"));
    EXPECT_EQ(Sent(), "7|Task Added To Recycle Bin|Task Description : Send invoices\r\n\r\nPriority : 2, Due Time 17:00");
    // A key that finds no row.
    AlertTaskChange("Deleted", 999);
    // A key with no row still writes an alert, with an empty description and priority 0.
    EXPECT_EQ(Sent(), "7|Task Deleted|Task Description : \r\n\r\nPriority : 0");
}

TEST_F(ChangeAlertsTest, RecurringAndEventAlerts)
{
    AlertRecurringChange("Deleted", AddHead(false));
    EXPECT_EQ(Sent(), "7|Recurring Appointment Deleted|Description : Weekly review\r\n\r\n"
                      "Start Date : 05/01/2026, Start Time : 09:00, End Time : 10:00");
    AlertRecurringChange("Added To Recycle Bin", AddHead(true));
    // An event alert says Event in its subject and carries only the description.
    EXPECT_EQ(Sent(), "7|Event Added To Recycle Bin|Event Description\r\n\r\nBirthday");

    // The resource form of a recurring alert follows the same pattern as appointments: recipient
    // 12, the resource in the subject, and the action at the head of the message.
    AlertResourceRecurringChange("Deleted", 12, AddHead(false, AddResource("Meeting Room")));
    EXPECT_EQ(Sent(), "12|Relating To Meeting Room|Recurring Appointment Deleted\r\n\r\nDescription : Weekly review\r\n\r\n"
                      "Start Date : 05/01/2026, Start Time : 09:00, End Time : 10:00");
}

TEST_F(ChangeAlertsTest, ReminderAlerts)
{
    // Frequency D gives a plain reminder. R and an empty frequency both give a recurring one.
    const char* const cases[][2] = {{"D", "Reminder Restored From Bin"}, {"R", "Recurring Reminder Restored From Bin"},
                                    {"", "Recurring Reminder Restored From Bin"}};
    for (const auto& [frequency, subject] : cases) {
        AlertReminderChange("Restored From Bin", AddReminder(frequency));
        EXPECT_EQ(Sent(), std::string("7|") + subject + "|Reminder Description : Call the bank") << frequency;
    }
}

}  // namespace
