// The security profile on a real copy of the shipped database: the rights strings a profile row
// gives, and its integrity checksum against a row changed outside the program.
#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "bde/DBTables.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/InstallationKey.h"
#include "foundation/SecurityProfile.h"
#include "foundation/SharedServices.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "rtl/SysUtils.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"

namespace {

// The tests below expect this exact text in the message box of every refused profile load. A
// change to the program's wording has to be made here as well.
constexpr char Breach[] =
    "Security Breach Detected In Marnova\r\rThe System Will Now Exit. Please Contact Your System Administrator";

// Each test runs on the database that FoundationDatabaseTest prepares. DataPath points at the test
// folder, and a key file is made there because RecordChecksum needs it to stamp or check any row.
class SecurityProfileTest : public FoundationDatabaseTest {
protected:
    void SetUp() override
    {
        FoundationDatabaseTest::SetUp();
        DataPath = TestWorld::Folder();
        // A fatal failure here stops the test before its body runs, so no test goes on without a
        // key.
        ASSERT_TRUE(CreateInstallationKey(DataPath));
    }

    // A profile written as the profile dialog writes one: every protected column and its checksum.
    int Write(const TProfileRights& r, int profileId = 0)
    {
        // The field list is shared state that the Add*Field calls fill and that InsertRecord or
        // UpdateRecord consume. Clearing it first keeps columns from an earlier Write out of this
        // row.
        ClearFieldList();
        AddStrField("Description", r.Description);
        AddBoolField("Can_Use_Diary", r.CanUseDiary);
        AddBoolField("Can_Change_Diary_Access", r.CanChangeDiaryAccess);
        AddBoolField("Can_Use_Contacts", r.CanUseContacts);
        AddBoolField("Personal_Contacts", r.PersonalContacts);
        AddStrField("Contact_Rights", r.ContactRights);
        AddBoolField("Can_Use_Planner", r.CanUsePlanner);
        AddBoolField("Personal_Plans", r.PersonalPlans);
        AddStrField("Planner_Rights", r.PlannerRights);
        // The checksum is taken over ProfileChecksumText of the very rights being written, so the
        // row loads only while its stored columns still agree with that text.
        AddStrField("Checksum", RecordChecksum(ProfileChecksumText(r)));
        AddBoolField("Can_Use_Communities", r.CanUseCommunities);
        AddBoolField("Can_Setup_Communities", r.CanSetupCommunities);
        AddBoolField("Can_Use_Meetings", r.CanUseMeetings);
        AddBoolField("Can_Use_Alerts", r.CanUseAlerts);
        AddBoolField("Can_Setup_Categories", r.CanSetupCategories);
        AddBoolField("Can_Browse_Web", r.CanBrowseWeb);
        AddBoolField("Can_Use_Email", r.CanUseEmail);
        AddBoolField("Can_Receive_Email", r.CanReceiveEmail);
        AddBoolField("Can_Send_Email", r.CanSendEmail);
        AddBoolField("Can_Use_Newsgroups", r.CanUseNewsgroups);
        // An id of 0 inserts a new row and returns its key. Any other id updates that row in place
        // and returns the same id, stamping a fresh checksum just as the program's own update
        // does.
        if (profileId) {
            EXPECT_TRUE(UpdateRecord("Security_Profile", "Security_Profile_ID = " + IntToStr(profileId)));
            return profileId;
        }
        EXPECT_TRUE(InsertRecord("Security_Profile"));
        return GetLastInsertKey();
    }

    // This is the baseline that every case starts from. All yes/no rights are on, both letter
    // strings are "EAV", and the description is stored scrambled.
    static TProfileRights Standard()
    {
        TProfileRights r;
        r.Description = ScrambleText("(Standard User Default)");
        r.CanUseDiary = r.CanChangeDiaryAccess = r.CanUseContacts = r.PersonalContacts = true;
        r.CanUsePlanner = r.PersonalPlans = r.CanUseCommunities = r.CanSetupCommunities = true;
        r.CanUseMeetings = r.CanUseAlerts = r.CanSetupCategories = r.CanBrowseWeb = true;
        r.CanUseEmail = r.CanReceiveEmail = r.CanSendEmail = r.CanUseNewsgroups = true;
        r.ContactRights = r.PlannerRights = "EAV";
        return r;
    }

    // The ten global rights strings that LoadSecurityProfile sets are joined with "|" in a fixed
    // order: diary, diary access, contacts, planner, communities, meetings, alerts, categories,
    // web and email. Each expected string below is read by position.
    static std::string Rights()
    {
        return RightDiary + "|" + RightDiaryAccess + "|" + RightContacts + "|" + RightPlanner + "|" + RightCommunities +
               "|" + RightMeetings + "|" + RightAlerts + "|" + RightCategories + "|" + RightWeb + "|" + RightEmail;
    }
};

// The contacts and planner fields are "P" for the personal flag followed by the letters, or "N"
// when the module is off. Communities is use plus set-up, such as "YN". Email is "Y" followed by a
// letter for each of the receive, send and newsgroup rights that is on, or "N" when mail is off.
TEST_F(SecurityProfileTest, AProfileBecomesTheRightsStrings)
{
    struct Case {
        const char* what;
        std::function<void(TProfileRights&)> change;
        const char* rights;
    } cases[] = {
        {"everything allowed", [](TProfileRights&) {}, "Y|Y|PEAV|PEAV|YY|Y|Y|Y|Y|YRSG"},
        {"personal contacts off", [](TProfileRights& r) { r.PersonalContacts = false; }, "Y|Y|EAV|PEAV|YY|Y|Y|Y|Y|YRSG"},
        {"contacts allowed without letters", [](TProfileRights& r) {
             // With the module on but no personal flag and no letters, the field is empty rather
             // than "N". The toolbar test below relies on that difference.
             r.PersonalContacts = false;
             r.ContactRights = "";
         },
         "Y|Y||PEAV|YY|Y|Y|Y|Y|YRSG"},
        {"no contacts whatever the letters", [](TProfileRights& r) { r.CanUseContacts = false; }, "Y|Y|N|PEAV|YY|Y|Y|Y|Y|YRSG"},
        {"communities without set-up", [](TProfileRights& r) { r.CanSetupCommunities = false; }, "Y|Y|PEAV|PEAV|YN|Y|Y|Y|Y|YRSG"},
        {"sending mail only",
         [](TProfileRights& r) { r.CanReceiveEmail = r.CanUseNewsgroups = false; }, "Y|Y|PEAV|PEAV|YY|Y|Y|Y|Y|YS"},
        {"no mail whatever the rest", [](TProfileRights& r) { r.CanUseEmail = false; }, "Y|Y|PEAV|PEAV|YY|Y|Y|Y|Y|N"},
        {"each yes/no right off",
         [](TProfileRights& r) {
             // Planner also turns into "N" here, even though PersonalPlans and the letters stay
             // on.
             r.CanUseDiary = r.CanChangeDiaryAccess = r.CanUsePlanner = r.CanUseCommunities = false;
             r.CanUseMeetings = r.CanUseAlerts = r.CanSetupCategories = r.CanBrowseWeb = false;
         },
         "N|N|PEAV|N|N|N|N|N|N|YRSG"},
    };
    for (const Case& c : cases) {
        TProfileRights r = Standard();
        c.change(r);
        // Write inserts a fresh row for every case, so no case reads back another case's profile.
        EXPECT_TRUE(LoadSecurityProfile(Write(r))) << c.what;
        EXPECT_EQ(Rights(), c.rights) << c.what;
    }
    // None of the successful loads may end the application.
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(SecurityProfileTest, ARowChangedOutsideTheProgramEndsIt)
{
    const int id = Write(Standard());
    ASSERT_TRUE(LoadSecurityProfile(id));
    // The program's own update stamps the row again.
    TProfileRights fewer = Standard();
    fewer.CanUseMeetings = false;
    // The update goes through the same field list and recomputes the checksum, so the changed row
    // still loads.
    Write(fewer, id);
    ASSERT_TRUE(LoadSecurityProfile(id));
    EXPECT_EQ(RightMeetings, "N");

    // A flag set back straight in the database file.
    TQuery query;
    query.DatabaseName = "Main";
    // This SQL changes a flag without touching Checksum, which is how an edit made outside the
    // program looks. The load must show the breach box, return false and end the application.
    query.SQL.Add("Update Security_Profile Set Can_Use_Meetings = True Where Security_Profile_ID = " + IntToStr(id));
    query.ExecSQL();
    MarnovaTest::ExpectMessageBox(Breach, 8);
    EXPECT_FALSE(LoadSecurityProfile(id));
    EXPECT_TRUE(Application->Terminated());
    // A refused load leaves the globals as the previous successful load set them.
    EXPECT_EQ(RightMeetings, "N") << "the rights keep their values until the program ends";
}

TEST_F(SecurityProfileTest, AChecksumMadeWithAnotherWorkgroupsKeyDoesNotMatch)
{
    // Stamping a changed row needs the key file: a checksum computed anywhere else is refused.
    const int id = Write(Standard());
    const std::string stored = LookupStr("Checksum", "Security_Profile", "Security_Profile_ID = " + IntToStr(id));
    // A key made in another folder now drives RecordChecksum. Its checksum of the same rights
    // differs from the stored one, and the load, checking with this key, refuses the row.
    DataPath = TestWorld::Path("other/");
    ASSERT_TRUE(CreateInstallationKey(DataPath));
    EXPECT_NE(RecordChecksum(ProfileChecksumText(Standard())), stored);
    MarnovaTest::ExpectMessageBox(Breach, 8);
    EXPECT_FALSE(LoadSecurityProfile(id));
}

TEST_F(SecurityProfileTest, AMissingProfileIsCheckedLikeAnEmptyRowAndRefused)
{
    MarnovaTest::ExpectMessageBox(Breach, 8);
    // No row has id 999. The load shows the same breach box and ends the application instead of
    // loading anything.
    EXPECT_FALSE(LoadSecurityProfile(999));
    EXPECT_TRUE(Application->Terminated());
}

}  // namespace
