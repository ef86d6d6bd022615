// The six alert composers of ChangeAlerts.h. Line breaks inside stored alert texts are "\r\n".
#include "foundation/ChangeAlerts.h"

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

// A blank line between the parts of a message, written with the "\r\n" breaks that stored alert
// texts use.
constexpr char Paragraph[] = "\r\n\r\n";

// The row of the changed item; no row leaves every field Null.
class ChangedRow {
public:
    // Selects every field of the one row whose key field equals key; the key is an int, so only
    // its digits go into the SQL. The query stays open for the object's lifetime, and every reader
    // fetches from it.
    ChangedRow(const std::string& table, const std::string& keyField, int key)
    {
        query_.DatabaseName = DatabaseName;
        query_.SQL.Add("Select *");
        query_.SQL.Add("From " + table);
        query_.SQL.Add("Where " + keyField + " = " + IntToStr(key));
        query_.Open();
    }

    // With no row, every field reads as Null, so Text, Date and Time give empty texts and numeric
    // fields read as 0 through NullToInt.
    Variant Value(const std::string& field) const
    {
        return query_.IsEmpty() ? Variant() : query_.FieldByName(field).Value();
    }
    std::string Text(const std::string& field) const { return NullToStr(Value(field)); }
    std::string Date(const std::string& field) const { return NullToDateText(Value(field)); }
    std::string Time(const std::string& field) const { return NullToTimeText(Value(field)); }

private:
    TQuery query_;
};

// CurrentDiaryOwner from its second character on is read as the user number: a one-character
// prefix followed by "12" gives 12, and a rest that is no number gives 0.
int ShownDiaryUserId() { return StrToIntDef(MidStr(CurrentDiaryOwner, 2, -1), 0); }

// A Null Resource_ID reads as 0 and is looked up as Resource_ID = 0.
std::string ResourceDescription(const ChangedRow& row)
{
    return LookupStr("Description", "Resource", "Resource_ID = " + IntToStr(NullToInt(row.Value("Resource_ID"))));
}

std::string LocationParagraph(const ChangedRow& row)
{
    const std::string location = row.Text("Location");
    // An empty location adds nothing, so the message never ends in an empty "Location :" line.
    return location.empty() ? std::string() : Paragraph + std::string("Location : ") + location;
}

// "Date : ..., Start Time : ..., End Time : ..." and the description of a Diary row.
std::string AppointmentDetails(const ChangedRow& row)
{
    return "Date : " + row.Text("Diary_Date") + ", Start Time : " + row.Time("Start_Time") + ", End Time : " +
           row.Time("End_Time") + Paragraph + "Appointment Description : " + row.Text("Description") +
           LocationParagraph(row);
}

std::string RecurringDetails(const ChangedRow& row)
{
    return "Description : " + row.Text("Description") + Paragraph + "Start Date : " + row.Date("Start_Date") +
           ", Start Time : " + row.Time("Start_Time") + ", End Time : " + row.Time("End_Time");
}

void SendAlert(int toUserId, const std::string& subject, const std::string& message)
{
    // A single reading of Now supplies both Alert_Date and Alert_Time, so the two cannot fall on
    // opposite sides of midnight. The field list is cleared first so that no field from an earlier
    // insert is written with this row.
    const TDateTime now = Now();
    ClearFieldList();
    AddNumField("From_User_ID", CurrentUserId);
    AddNumField("To_User_ID", toUserId);
    AddDateField("Alert_Date", DateToText(Variant::FromDateTime(DateOf(now))));
    AddStrField("Alert_Time", TimeToText(Variant::FromDateTime(now)));
    AddStrField("Alert_Type", "S");
    AddStrField("Subject", subject);
    AddStrField("Message", message);
    AddBoolField("Inform_When_Read", false);
    InsertRecord("Alert");
}

}  // namespace

void AlertAppointmentChange(const std::string& verb, int diaryId)
{
    const ChangedRow row("Diary", "Diary_ID", diaryId);
    SendAlert(ShownDiaryUserId(), "Appointment " + verb, AppointmentDetails(row));
}

void AlertResourceAppointmentChange(const std::string& verb, int toUserId, int diaryId)
{
    const ChangedRow row("Diary", "Diary_ID", diaryId);
    // Here the subject names the resource, and the verb moves into the message's first paragraph.
    SendAlert(toUserId, "Relating To " + ResourceDescription(row), "Appointment " + verb + Paragraph + AppointmentDetails(row));
}

void AlertTaskChange(const std::string& verb, int taskId)
{
    const ChangedRow row("Task", "Task_ID", taskId);
    std::string message = "Task Description : " + row.Text("Description") + Paragraph + "Priority : " +
                          IntToStr(NullToInt(row.Value("Priority")));
    const std::string dueDate = row.Date("Complete_By"), dueTime = row.Time("Complete_At");
    // The due date gets its own paragraph only when it is set. The due time is appended
    // separately, so a time without a date follows the priority line directly.
    if (!dueDate.empty()) message += Paragraph + std::string("Due Date : ") + dueDate;
    if (!dueTime.empty()) message += ", Due Time " + dueTime;
    SendAlert(ShownDiaryUserId(), "Task " + verb, message);
}

void AlertRecurringChange(const std::string& verb, int recurrHeadId)
{
    const ChangedRow row("Recurr_Head", "Recurr_Head_ID", recurrHeadId);
    // A Null Is_Event counts as false and gives the recurring-appointment message.
    if (NullToBool(row.Value("Is_Event")))
        SendAlert(ShownDiaryUserId(), "Event " + verb, "Event Description" + std::string(Paragraph) + row.Text("Description"));
    else
        SendAlert(ShownDiaryUserId(), "Recurring Appointment " + verb, RecurringDetails(row));
}

void AlertResourceRecurringChange(const std::string& verb, int toUserId, int recurrHeadId)
{
    const ChangedRow row("Recurr_Head", "Recurr_Head_ID", recurrHeadId);
    SendAlert(toUserId, "Relating To " + ResourceDescription(row),
              "Recurring Appointment " + verb + Paragraph + RecurringDetails(row));
}

void AlertReminderChange(const std::string& verb, int alarmId)
{
    const ChangedRow row("Alarm", "Alarm_ID", alarmId);
    // Only Frequency "D" makes a plain reminder; any other value, empty or Null included, gives
    // "Recurring Reminder".
    const std::string subject = row.Text("Frequency") == "D" ? "Reminder " + verb : "Recurring Reminder " + verb;
    SendAlert(ShownDiaryUserId(), subject, "Reminder Description : " + row.Text("Description"));
}
