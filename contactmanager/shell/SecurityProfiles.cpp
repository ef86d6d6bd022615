// The profile field list and the built-in profiles of SecurityProfiles.h.
#include "shell/SecurityProfiles.h"

#include <cstring>

#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/SharedServices.h"

// Appends to the shared field list, so callers clear it first.
void AddProfileFields(const TProfileRights& r)
{
    AddStrField("Description", r.Description);
    AddBoolField("Can_Use_Diary", r.CanUseDiary);
    AddBoolField("Can_Change_Diary_Access", r.CanChangeDiaryAccess);
    AddBoolField("Can_Use_Contacts", r.CanUseContacts);
    AddBoolField("Personal_Contacts", r.PersonalContacts);
    AddStrField("Contact_Rights", r.ContactRights);
    AddBoolField("Can_Use_Planner", r.CanUsePlanner);
    AddBoolField("Personal_Plans", r.PersonalPlans);
    AddStrField("Planner_Rights", r.PlannerRights);
    // The checksum comes from the rights themselves through ProfileChecksumText, not from the
    // list. Changing any right therefore means building the fields again.
    AddStrField("Checksum", RecordChecksum(ProfileChecksumText(r)));
    AddBoolField("Can_Use_Communities", r.CanUseCommunities);
    AddBoolField("Can_Setup_Communities", r.CanSetupCommunities);
    AddBoolField("Can_Use_Meetings", r.CanUseMeetings);
    AddBoolField("Can_Use_Alerts", r.CanUseAlerts);
    AddBoolField("Can_SetUp_Categories", r.CanSetupCategories);
    AddBoolField("Can_Browse_Web", r.CanBrowseWeb);
    AddBoolField("Can_Use_Email", r.CanUseEmail);
    AddBoolField("Can_Receive_Email", r.CanReceiveEmail);
    AddBoolField("Can_Send_Email", r.CanSendEmail);
    AddBoolField("Can_Use_Newsgroups", r.CanUseNewsgroups);
}

TProfileRights BuiltInProfile(const char* name)
{
    // Only an exact, case-sensitive match with the manager name gets the D letter; any other name
    // gets "EAV".
    const char* letters = std::strcmp(name, ManagerProfileName) == 0 ? "DEAV" : "EAV";
    TProfileRights r;
    // Scrambled here because AddProfileFields takes the description as stored.
    r.Description = ScrambleText(name);
    r.CanUseDiary = r.CanChangeDiaryAccess = r.CanUseContacts = r.PersonalContacts = true;
    r.CanUsePlanner = r.PersonalPlans = r.CanUseCommunities = r.CanSetupCommunities = true;
    r.CanUseMeetings = r.CanUseAlerts = r.CanSetupCategories = r.CanBrowseWeb = true;
    r.CanUseEmail = r.CanReceiveEmail = r.CanSendEmail = r.CanUseNewsgroups = true;
    r.ContactRights = r.PlannerRights = letters;
    return r;
}

bool InsertBuiltInProfiles()
{
    // The manager goes first and the loop stops at the first failed insert, so a failure on the
    // standard profile leaves the manager row already written.
    for (const char* name : {ManagerProfileName, StandardProfileName}) {
        // Cleared for each row so the second insert does not carry the first row's fields.
        ClearFieldList();
        AddProfileFields(BuiltInProfile(name));
        if (!InsertRecord("Security_Profile")) return false;
    }
    return true;
}
