// The alert poll of AlertPolling.h.
#include "foundation/AlertPolling.h"

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

// While one of these is open, a second alert window would stack on it.
constexpr const char* AlertAndReminderForms[] = {"frmRecAlert", "frmAlertMultiple", "frmRemind", "frmAlertHist",
                                                 "frmMeetAlert"};

// Runs the hook only when one is set, so an empty std::function does nothing instead of throwing
// std::bad_function_call. Args is deduced from both the hook and the arguments, so the argument
// types must match the hook's exactly.
template <typename... Args>
void Call(const std::function<void(Args...)>& hook, Args... args)
{
    if (hook) hook(args...);
}

}  // namespace

void CheckAlerts()
{
    // When IsFormOpen itself is empty the check is skipped, and every form counts as closed.
    if (AlertWindows.IsFormOpen)
        for (const char* name : AlertAndReminderForms)
            if (AlertWindows.IsFormOpen(name)) return;

    // The list is cleared before any early return below, so a poll that finds nothing due leaves
    // it empty rather than stale.
    PendingAlertIds.Clear();
    const Variant today = Variant::FromDateTime(Date());
    const std::string condition = "(Been_Read Is Null Or Been_Read = False) And To_User_ID = " + IntToStr(CurrentUserId) +
                                  " And Alert_Date <= #" + DateToSql(today) + "#";
    // The count comes first, so a poll with nothing unread never opens the query.
    if (CountRecords("Alert", condition) == 0) return;

    {
        // This block ends the query's lifetime before any window is shown.
        TQuery query;
        query.DatabaseName = DatabaseName;
        query.SQL.Add("Select Alert_ID, Alert_Date, Alert_Time");
        query.SQL.Add("From Alert");
        query.SQL.Add("Where " + condition);
        query.Open();
        // Alerts dated today but timed later wait for their time.
        const std::string now = DateToYmd(today) + TimeToText(Variant::FromDateTime(Now()));
        // Each key is "yyyymmdd" followed by "hh:nn". Both parts have a fixed width, so text order
        // is time order, and an alert timed in the current minute is due. An alert with no time
        // has only its date as key; that key is a prefix of now's, so the alert counts as due all
        // day.
        for (; !query.Eof(); query.Next())
            if (DateToYmd(query.FieldByName("Alert_Date").Value()) + TimeToText(query.FieldByName("Alert_Time").Value()) <= now)
                PendingAlertIds.Add(IntToStr(NullToInt(query.FieldByName("Alert_ID").Value())));
    }
    if (PendingAlertIds.Count() == 0) return;

    Call(AlertWindows.ShowAlertTrayIcon);
    if (!AlertWhenReceived && AlertQueue) {
        Call(AlertWindows.SetAlertsButtonImage, 17);
        return;
    }
    Call(AlertWindows.SetAlertsButtonImage, 12);
    if (PendingAlertIds.Count() > 1) {
        Call(AlertWindows.ShowAlertMultiple);
        return;
    }
    // CurrentAlertId is set before the window opens because the single-alert window reads it.
    CurrentAlertId = StrToInt(PendingAlertIds[0]);
    const std::string type = LookupStr("Alert_Type", "Alert", "Alert_ID = " + PendingAlertIds[0]);
    if (type == "M" || type == "C") Call(AlertWindows.ShowMeetAlert);
    else Call(AlertWindows.ShowRecAlert);
}
