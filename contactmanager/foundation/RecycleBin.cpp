// The recycle bin services of RecycleBin.h.
//
// The purge's cut-off date is written month first between # signs, as every date condition of the
// program is (DateToSql); written in display order, a day-first desktop would read 05/01 as May
// and delete entries months early. The table a bin entry names comes from the shared database, so
// the purge only deletes from the four tables that can hold binned rows.
#include "foundation/RecycleBin.h"

#include <array>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

// The purge deletes only from these tables. A bin entry whose Object_Table names any other table
// is skipped and keeps its Recycle row.
constexpr std::array<const char*, 4> BinnableTables = {"Diary", "Recurr_Head", "Task", "Alarm"};
// These are the rule rows of a recurring head, keyed by Recurr_Head_ID. The purge deletes them
// with the head.
constexpr std::array<const char*, 4> RuleTables = {"Recurr_Day", "Recurr_Week", "Recurr_Month", "Recurr_Year"};

// The match is an exact, case-sensitive string comparison, so "diary" does not count as "Diary".
bool IsBinnableTable(const std::string& table)
{
    for (const char* name : BinnableTables)
        if (table == name) return true;
    return false;
}

// The writes inside run in one transaction of the main database: all of them or none. Inside a
// transaction of the caller's, the caller decides.
template <typename Writes>
void AllOrNothing(Writes writes)
{
    TDatabase* database = FindDatabase(DatabaseName);
    if (!database) throw EDatabaseError("There is no database named " + DatabaseName);
    // Inside the caller's transaction, the writes run as part of it and their result is ignored. A
    // false return rolls nothing back here.
    if (database->InTransaction()) {
        writes();
        return;
    }
    database->StartTransaction();
    try {
        // A false result from the writes undoes everything they wrote so far. For example, a
        // failed Recycle insert also undoes the In_Recycle_Bin flag set just before it.
        if (writes()) database->Commit();
        else database->Rollback();
    } catch (...) {
        // The rollback happens only while the transaction is still open. The exception is then
        // rethrown, so the caller still sees the failure.
        if (database->InTransaction()) database->Rollback();
        throw;
    }
}

bool SetBinned(const std::string& table, const std::string& condition)
{
    // The field list is shared with inserts and updates. Clearing it first keeps fields from an
    // earlier call out of this update.
    ClearFieldList();
    AddBoolField("In_Recycle_Bin", true);
    return UpdateRecord(table, condition);
}

}  // namespace

std::string GetDeleteMode()
{
    return LookupBool("Use_Recycle_Bin", "Setting", "User_Detail_ID = " + IntToStr(CurrentUserId)) ? "Recycle" : "Delete";
}

void MoveToRecycle(const std::string& objectType, const std::string& objectTable, int objectId,
                   const std::string& description, bool isPrivate)
{
    const std::string id = IntToStr(objectId);
    AllOrNothing([&] {
        // The row's key column is the table name plus "_ID": a task with id 42 gives "Task_ID =
        // 42". If this update fails, the lambda returns false and nothing is kept.
        if (!SetBinned(objectTable, objectTable + "_ID = " + id)) return false;

        // SetBinned left In_Recycle_Bin in the field list, so the list is cleared before building
        // the Recycle row.
        ClearFieldList();
        const std::string ownerKind = LeftStr(CurrentDiaryOwner, 1);
        // CurrentDiaryOwner is a kind letter followed by an id: "U17" gives kind "U" and id 17.
        // Any kind other than "U" is stored under Resource_ID, and an id that is not a number
        // becomes 0.
        const int ownerId = StrToIntDef(MidStr(CurrentDiaryOwner, 2, -1), 0);
        AddStrField("Record_Type", ownerKind);
        AddNumField(ownerKind == "U" ? "User_Detail_ID" : "Resource_ID", ownerId);
        AddStrField("Description", description);
        AddStrField("Object_Type", objectType);
        AddStrField("Object_Table", objectTable);
        AddNumField("Object_ID", objectId);
        AddBoolField("Private", isPrivate);
        if (!InsertRecord("Recycle")) return false;

        // Only appointments and recurring appointments carry their pre- and post-rows into the
        // bin. The result of that update decides the commit; other types commit once the Recycle
        // row is in.
        if (objectType == "Appointment") return SetBinned("Diary", "PrePost_ID = " + id);
        if (objectType == "Recurring Appointment") return SetBinned("Recurr_Head", "PrePost_ID = " + id);
        return true;
    });
}

void PurgeRecycleBin(int days)
{
    // With days 30, the cut-off is the date 30 days before today, and entries updated on that day
    // or earlier are purged. With days 0, everything up to and including today is purged.
    const std::string cutOff = DateToSql(Variant::FromDateTime(Date() - days));
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select *");
    query.SQL.Add("From Recycle");
    query.SQL.Add("Where LastUpdated_Date <= #" + cutOff + "#");
    // Only the current user's own bin is purged (Record_Type 'U'). Resource bins are left alone.
    query.SQL.Add("And User_Detail_ID = " + IntToStr(CurrentUserId) + " And Record_Type = 'U'");
    query.Open();
    // These field references are taken once and follow the current record as the query moves.
    TField& recycleId = query.FieldByName("Recycle_ID");
    TField& objectTable = query.FieldByName("Object_Table");
    TField& objectId = query.FieldByName("Object_ID");
    for (; !query.Eof(); query.Next()) {
        const std::string table = NullToStr(objectTable.Value());
        if (!IsBinnableTable(table)) continue;
        const std::string id = IntToStr(NullToInt(objectId.Value()));
        // Each entry has its own transaction. A failure undoes that entry alone, and the rethrown
        // exception ends the purge, while entries already purged stay deleted.
        AllOrNothing([&] {
            DeleteRecords(table, table + "_ID = " + id);
            if (table == "Diary") DeleteRecords("Diary", "PrePost_ID = " + id);
            if (table == "Recurr_Head") {
                DeleteRecords("Recurr_Head", "PrePost_ID = " + id);
                for (const char* rules : RuleTables) DeleteRecords(rules, "Recurr_Head_ID = " + id);
            }
            // The lambda returns true, so the entry commits whenever no exception was thrown.
            DeleteRecords("Recycle", "Recycle_ID = " + IntToStr(NullToInt(recycleId.Value())));
            return true;
        });
    }
}

void RecycleCompletedTasks()
{
    // MoveToRecycle reads this value, so the bin rows get Record_Type 'U' and the user's own id.
    CurrentDiaryOwner = "U" + IntToStr(CurrentUserId);
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select Task_ID, Description, Private");
    query.SQL.Add("From Task");
    query.SQL.Add("Where User_Detail_ID = " + IntToStr(CurrentUserId));
    query.SQL.Add("And Complete = True");
    // Tasks already binned are left out, so no task gets a second Recycle row.
    query.SQL.Add("And (In_Recycle_Bin = False Or In_Recycle_Bin Is Null)");
    query.Open();
    // Each task is binned in its own transaction. A failure on one task does not undo the tasks
    // binned before it.
    for (; !query.Eof(); query.Next())
        MoveToRecycle("Task", "Task", NullToInt(query.FieldByName("Task_ID").Value()),
                      TrimTrailingBreaks(NullToStr(query.FieldByName("Description").Value())),
                      NullToBool(query.FieldByName("Private").Value()));
}

void DeleteCompletedTasks()
{
    const std::string completed = "User_Detail_ID = " + IntToStr(CurrentUserId) + " And Complete = True";
    AllOrNothing([&] {
        // The Recycle rows are deleted first because their subquery reads Task. After the Task
        // rows are gone, it would match nothing. Bin rows are matched by task id, whoever owns
        // them.
        DeleteRecords("Recycle", "Object_Table = 'Task' And Object_ID In (Select Task_ID From Task Where " + completed + ")");
        DeleteRecords("Task", completed);
        return true;
    });
}
