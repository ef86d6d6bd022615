// The security profile and the rights strings of SecurityProfile.h.
#include "foundation/SecurityProfile.h"

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/Globals.h"
#include "foundation/MessageBox.h"
#include "foundation/SharedServices.h"
#include "rtl/SysUtils.h"
#include "vcl/Application.h"

namespace {

// Shown by LoadSecurityProfile when a profile row's checksum does not match; each "\r" starts a
// new line of the message.
constexpr char BreachText[] =
    "Security Breach Detected In Marnova\r\rThe System Will Now Exit. Please Contact Your System Administrator";

// A module's right: "N" when the module is not allowed, else what the profile grants in it (which
// may be empty: the module and nothing more).
std::string ModuleRight(bool allowed, const std::string& granted) { return allowed ? granted : "N"; }

}  // namespace

// Reads by column name from the current row only, so the caller positions the data set first.
// NullToBool and NullToStr turn a Null column into false or an empty string.
TProfileRights ReadProfileRights(TDataSet& row)
{
    TProfileRights rights;
    // With no row, every field keeps its default (false or empty), which is the same as a row that
    // is all Null.
    if (row.IsEmpty()) return rights;
    const auto flag = [&](const char* name) { return NullToBool(row.FieldByName(name).Value()); };
    const auto text = [&](const char* name) { return NullToStr(row.FieldByName(name).Value()); };
    rights.Description = text("Description");
    rights.CanUseDiary = flag("Can_Use_Diary");
    rights.CanChangeDiaryAccess = flag("Can_Change_Diary_Access");
    rights.CanUseContacts = flag("Can_Use_Contacts");
    rights.PersonalContacts = flag("Personal_Contacts");
    rights.ContactRights = text("Contact_Rights");
    rights.CanUsePlanner = flag("Can_Use_Planner");
    rights.PersonalPlans = flag("Personal_Plans");
    rights.PlannerRights = text("Planner_Rights");
    rights.CanUseCommunities = flag("Can_Use_Communities");
    rights.CanSetupCommunities = flag("Can_Setup_Communities");
    rights.CanUseMeetings = flag("Can_Use_Meetings");
    rights.CanUseAlerts = flag("Can_Use_Alerts");
    rights.CanSetupCategories = flag("Can_Setup_Categories");
    rights.CanBrowseWeb = flag("Can_Browse_Web");
    rights.CanUseEmail = flag("Can_Use_Email");
    rights.CanReceiveEmail = flag("Can_Receive_Email");
    rights.CanSendEmail = flag("Can_Send_Email");
    rights.CanUseNewsgroups = flag("Can_Use_Newsgroups");
    return rights;
}

// The order here must match every writer of a profile row, or every stored checksum stops
// matching. For example, Description "X" with every flag false and both letter strings empty gives
// "X" followed by sixteen "N".
std::string ProfileChecksumText(const TProfileRights& r)
{
    return r.Description + BoolToYN(r.CanUseDiary) + BoolToYN(r.CanChangeDiaryAccess) + BoolToYN(r.CanUseContacts) +
           BoolToYN(r.PersonalContacts) + r.ContactRights + BoolToYN(r.CanUsePlanner) + BoolToYN(r.PersonalPlans) +
           r.PlannerRights + BoolToYN(r.CanUseCommunities) + BoolToYN(r.CanSetupCommunities) +
           BoolToYN(r.CanUseMeetings) + BoolToYN(r.CanUseAlerts) + BoolToYN(r.CanSetupCategories) +
           BoolToYN(r.CanBrowseWeb) + BoolToYN(r.CanUseEmail) + BoolToYN(r.CanReceiveEmail) +
           BoolToYN(r.CanSendEmail) + BoolToYN(r.CanUseNewsgroups);
}

bool LoadSecurityProfile(int profileId)
{
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select *");
    query.SQL.Add("From Security_Profile");
    query.SQL.Add("Where Security_Profile_ID = " + IntToStr(profileId));
    query.Open();
    const TProfileRights r = ReadProfileRights(query);
    // A missing row compares against an empty stored value. RecordChecksum always returns 64 hex
    // digits, so a missing row always fails the check.
    const std::string stored = query.IsEmpty() ? std::string() : NullToStr(query.FieldByName("CheckSum").Value());
    if (RecordChecksum(ProfileChecksumText(r)) != stored) {
        ShowMessageBox(BreachText, 4, 8);
        // The rights strings are left as they were and the caller is told to stop with false.
        Application->Terminate();
        return false;
    }
    RightDiary = BoolToYN(r.CanUseDiary);
    RightDiaryAccess = BoolToYN(r.CanChangeDiaryAccess);
    // Yields "N" when contacts are not allowed. Otherwise it is "P" for personal contacts followed
    // by the granted letters. For example, personal with "DE" gives "PDE", and allowed with
    // nothing more gives "".
    RightContacts = ModuleRight(r.CanUseContacts, (r.PersonalContacts ? "P" : "") + r.ContactRights);
    RightPlanner = ModuleRight(r.CanUsePlanner, (r.PersonalPlans ? "P" : "") + r.PlannerRights);
    // Yields "YY" when the user may also set up communities, and "YN" when they may only use them.
    RightCommunities = ModuleRight(r.CanUseCommunities, "Y" + BoolToYN(r.CanSetupCommunities));
    RightMeetings = BoolToYN(r.CanUseMeetings);
    RightAlerts = BoolToYN(r.CanUseAlerts);
    RightWeb = BoolToYN(r.CanBrowseWeb);
    RightCategories = BoolToYN(r.CanSetupCategories);
    // "Y" is followed by R, S and G for receive, send and newsgroups. For example, receive and
    // newsgroups only gives "YRG".
    RightEmail = ModuleRight(r.CanUseEmail, std::string("Y") + (r.CanReceiveEmail ? "R" : "") +
                                                (r.CanSendEmail ? "S" : "") + (r.CanUseNewsgroups ? "G" : ""));
    return true;
}
