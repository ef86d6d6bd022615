// The record locks of RecordLocks.h. Taking a lock is one insert, which the unique index refuses
// while another row for the record exists: two workstations that ask at the same moment cannot
// both succeed. Only when the insert is refused is the holder read, to name him or to see that
// his log-in has ended.
#include "foundation/RecordLocks.h"

#include <optional>

#include <sodium.h>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "foundation/MessageBox.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "vcl/Application.h"

namespace {

struct LockHolder {
    int userId = 0;
    std::string sessionId;
};

std::string LockCondition(const std::string& lockTable, int recordId)
{
    return "Lock_Table = '" + DoubleQuotes(lockTable) + "' And Record_ID = " + IntToStr(recordId);
}

// Rows written before log-ins had ids hold Null.
std::string SessionCondition(const std::string& sessionId)
{
    if (sessionId.empty()) return "(Session_ID Is Null Or Session_ID = '')";
    return "Session_ID = '" + DoubleQuotes(sessionId) + "'";
}

std::optional<LockHolder> FindHolder(const std::string& condition)
{
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select Locked_By_ID, Session_ID");
    query.SQL.Add("From Locked_Record");
    query.SQL.Add("Where " + condition);
    query.Open();
    if (query.IsEmpty()) return std::nullopt;
    return LockHolder{NullToInt(query.FieldByName("Locked_By_ID").Value()), NullToStr(query.FieldByName("Session_ID").Value())};
}

// A log-in has ended when its user is logged off or has logged in again since.
bool HasEnded(const LockHolder& holder)
{
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select Currently_Logged_On, Session_ID");
    query.SQL.Add("From User_Detail");
    query.SQL.Add("Where User_Detail_ID = " + IntToStr(holder.userId));
    query.Open();
    return query.IsEmpty() || !NullToBool(query.FieldByName("Currently_Logged_On").Value()) ||
           NullToStr(query.FieldByName("Session_ID").Value()) != holder.sessionId;
}

bool IsThisLogin(const LockHolder& holder) { return holder.userId == CurrentUserId && holder.sessionId == LoginSessionId; }

void ShowLockedBy(const LockHolder& holder, const std::string& itemName)
{
    const std::string name = UnscrambleText(LookupStr("Full_Name", "User_Detail", "User_Detail_ID = " + IntToStr(holder.userId)));
    ShowMessageBox("Required " + itemName + " Is Locked By " + name, 4, 8);
}

}  // namespace

void StartLoginSession()
{
    if (sodium_init() < 0) throw EDatabaseError("The cryptography library cannot start");
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    char hex[2 * sizeof bytes + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    LoginSessionId = hex;
    ClearFieldList();
    AddStrField("Session_ID", LoginSessionId);
    UpdateRecord("User_Detail", "User_Detail_ID = " + IntToStr(CurrentUserId));
}

bool LockRecord(const std::string& lockTable, const std::string& itemName, int recordId)
{
    // The calling window repaints before the database is asked.
    Application->ProcessMessages();
    const std::string condition = LockCondition(lockTable, recordId);
    std::optional<LockHolder> holder;
    // Each turn takes the lock, meets a live holder, or clears an ended log-in's row and tries
    // again; a row that keeps changing hands between the turns counts as held.
    for (int turn = 0; turn < 3; ++turn) {
        ClearFieldList();
        AddStrField("Lock_Table", lockTable);
        AddNumField("Record_ID", recordId);
        AddNumField("Locked_By_ID", CurrentUserId);
        AddStrField("Session_ID", LoginSessionId);
        switch (InsertUniqueRecord("Locked_Record")) {
        case TInsertOutcome::Inserted: return true;
        case TInsertOutcome::Failed: return false;
        case TInsertOutcome::Duplicate: break;
        }
        const std::optional<LockHolder> found = FindHolder(condition);
        if (!found) continue;  // released since the insert
        holder = found;
        if (IsThisLogin(*holder)) return true;
        if (!HasEnded(*holder)) break;
        DeleteRecords("Locked_Record", condition + " And Locked_By_ID = " + IntToStr(holder->userId) + " And " +
                                           SessionCondition(holder->sessionId));
    }
    if (holder) ShowLockedBy(*holder, itemName);
    return false;
}

void UnlockRecords()
{
    DeleteRecords("Locked_Record", "Locked_By_ID = " + IntToStr(CurrentUserId) + " And " + SessionCondition(LoginSessionId));
}

bool ClearUserLocks(int userId)
{
    if (!IsSupervisor) return false;
    DeleteRecords("Locked_Record", "Locked_By_ID = " + IntToStr(userId));
    return true;
}
