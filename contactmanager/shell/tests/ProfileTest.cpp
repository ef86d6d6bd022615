// Security profiles: the built-in ones, the profile dialog's dependencies between the rights, what
// it writes and the checksum that the foundation's profile loading trusts, and the chooser of user
// maintenance.
#include <gtest/gtest.h>

#include "ShellTest.h"
#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "foundation/SecurityProfile.h"
#include "foundation/SharedServices.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "foundation/testing/TestDatabases.h"
#include "rtl/SysUtils.h"
#include "shell/FormBuilding.h"
#include "shell/SecurityProfiles.h"
#include "shell/frmProfileMaint.h"
#include "shell/frmProfileType.h"
#include "vcl/Application.h"
#include "vcl/CheckBox.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"
#include "vcl/Form.h"
#include "vcl/testing/FormTesting.h"
#include "win/VirtualKeys.h"

namespace {

using FormTest::ClickButton;
using FormTest::Find;
using FormTest::SetText;
using MarnovaTest::ExpectMessageBox;
using MarnovaTest::Rows;

class ProfileTest : public ShellDatabaseTest {
protected:
    // CurrentProfileId is set before the dialog opens. In the tests below, -1 and 0 each open a
    // profile not yet stored, and a positive ID opens an existing row.
    void ShowProfile(int profileId, std::function<void(TCustomForm&)> answer)
    {
        CurrentProfileId = profileId;
        FormTest::ExpectModal("frmProfileMaint", std::move(answer));
        (new TfrmProfileMaint(Application))->ShowModal();
    }

    static TCheckBox& Box(TCustomForm& form, const char* name) { return Find<TCheckBox>(form, name); }

    // The stored row of a profile, as the foundation reads it.
    static TProfileRights Stored(int profileId)
    {
        TQuery query;
        query.DatabaseName = "Main";
        query.SQL.Add("Select * From Security_Profile Where Security_Profile_ID = " + IntToStr(profileId));
        query.Open();
        return ReadProfileRights(query);
    }

    int ProfileId(const char* name)
    {
        // Descriptions are stored scrambled, so the name is scrambled and passed through
        // DoubleQuotes before it goes into the quoted SQL value.
        return LookupInt("Security_Profile_ID", "Security_Profile",
                         "Description = '" + DoubleQuotes(ScrambleText(name)) + "'");
    }
};

TEST_F(ProfileTest, TheBuiltInProfilesHaveEveryRightAndAChecksumThatLoads)
{
    // Ordered by ID, the first built-in row has D in both letter sets and the second lacks it;
    // each 1 is the Is Null test, true for both.
    EXPECT_EQ(Rows("Select Contact_Rights, Planner_Rights, User_Detail_ID Is Null From Security_Profile Order By "
                   "Security_Profile_ID"),
              "DEAV|DEAV|1;EAV|EAV|1");
    for (const char* name : {ManagerProfileName, StandardProfileName}) {
        const TProfileRights r = Stored(ProfileId(name));
        EXPECT_EQ(UnscrambleText(r.Description), name);
        for (bool right : {r.CanUseDiary, r.CanChangeDiaryAccess, r.CanUseContacts, r.PersonalContacts,
                           r.CanUsePlanner, r.PersonalPlans, r.CanUseCommunities, r.CanSetupCommunities,
                           r.CanUseMeetings, r.CanUseAlerts, r.CanSetupCategories, r.CanBrowseWeb, r.CanUseEmail,
                           r.CanReceiveEmail, r.CanSendEmail, r.CanUseNewsgroups})
            EXPECT_TRUE(right) << name;
        // A successful load shows that the checksum written with the row is accepted.
        EXPECT_TRUE(LoadSecurityProfile(ProfileId(name))) << name;
    }
    // The standard row stores EAV, yet RightContacts reads PEAV after loading, with
    // PersonalContacts set on that row.
    EXPECT_EQ(RightContacts, "PEAV") << "the standard profile loaded last";
}

TEST_F(ProfileTest, ANewProfileStartsWithoutRightsAndNeedsItsLetters)
{
    ShowProfile(-1, [](TCustomForm& form) {
        EXPECT_EQ(Find<TEdit>(form, "txtDescription").Text(), "");
        for (const char* name : {"chkDiary", "chkContacts", "chkViewContacts", "chkEmail", "chkPlanner"})
            EXPECT_FALSE(Box(form, name).Checked()) << name;
        EXPECT_FALSE(Box(form, "chkDeleteContacts").Enabled());
        ClickButton(form, "chkContacts");
        ClickButton(form, "chkEmail");
        // Ticking Contacts and Email without any of their letters, with the description empty,
        // gives three reasons in one box, each on its own line.
        ExpectMessageBox("Cannot Update Because :\r\rDescription Not Specified\rNo Contact Rights Have Been "
                         "Specified\rNo Email Rights Have Been Specified",
                         8);
        ClickButton(form, "cmdUpdate");
        // With a description and Email unticked, only the contact reason is left.
        SetText(form, "txtDescription", "Sales Staff");
        ClickButton(form, "chkEmail");
        ExpectMessageBox("Cannot Update Because :\r\rNo Contact Rights Have Been Specified", 8);
        ClickButton(form, "cmdUpdate");
        ClickButton(form, "chkViewContacts");
        ClickButton(form, "chkPlanner");
        // View and Planner make the profile valid, so this Update saves and closes.
        ClickButton(form, "cmdUpdate");
    });
    // Two built-in rows plus the new one; CurrentProfileId is moved to the new row's key.
    EXPECT_EQ(CountRecords("Security_Profile", ""), 3);
    EXPECT_EQ(CurrentProfileId, GetMaxKey("Security_Profile", "Security_Profile_ID"));
    const TProfileRights r = Stored(CurrentProfileId);
    EXPECT_EQ(UnscrambleText(r.Description), "Sales Staff");
    EXPECT_TRUE(r.CanUseContacts);
    EXPECT_EQ(r.ContactRights, "V");
    EXPECT_TRUE(r.CanUsePlanner);
    EXPECT_EQ(r.PlannerRights, "DEAV") << "a profile that may plan has every plan right";
    EXPECT_FALSE(r.CanUseEmail);
    // An empty result means User_Detail_ID is null: a profile made from this dialog alone belongs
    // to no user.
    EXPECT_EQ(Rows("Select User_Detail_ID From Security_Profile Where Security_Profile_ID = " +
                   IntToStr(CurrentProfileId)),
              "");
    EXPECT_TRUE(LoadSecurityProfile(CurrentProfileId));
    EXPECT_EQ(RightContacts, "V");
}

TEST_F(ProfileTest, ViewFollowsDeleteEditAndAdd)
{
    ShowProfile(-1, [](TCustomForm& form) {
        ClickButton(form, "chkContacts");
        TCheckBox& view = Box(form, "chkViewContacts");
        EXPECT_TRUE(view.Enabled());
        // Delete ticks View and locks it. Edit holds it too, so View is only free again once both
        // are unticked, and it stays ticked then.
        ClickButton(form, "chkDeleteContacts");
        EXPECT_TRUE(view.Checked());
        EXPECT_FALSE(view.Enabled());
        ClickButton(form, "chkEditContacts");
        ClickButton(form, "chkDeleteContacts");
        EXPECT_FALSE(view.Enabled()) << "Edit still holds it";
        ClickButton(form, "chkEditContacts");
        EXPECT_TRUE(view.Enabled());
        EXPECT_TRUE(view.Checked());
        // A module taken away takes its letters with it.
        ClickButton(form, "chkAddContacts");
        // Add is ticked first, then unticking Contacts clears and disables all four letters, Add
        // included.
        ClickButton(form, "chkContacts");
        for (const char* name : {"chkDeleteContacts", "chkEditContacts", "chkAddContacts", "chkViewContacts"}) {
            EXPECT_FALSE(Box(form, name).Enabled()) << name;
            EXPECT_FALSE(Box(form, name).Checked()) << name;
        }
        // Diary Access and Set Up Communities follow their module the same way.
        ClickButton(form, "chkDiary");
        EXPECT_TRUE(Box(form, "chkDiaryAccess").Enabled());
        ClickButton(form, "chkDiaryAccess");
        ClickButton(form, "chkDiary");
        EXPECT_FALSE(Box(form, "chkDiaryAccess").Checked());
        ClickButton(form, "chkCommunities");
        EXPECT_TRUE(Box(form, "chkSetUpCommunities").Enabled());
        ClickButton(form, "chkCommunities");
        EXPECT_FALSE(Box(form, "chkSetUpCommunities").Enabled());
        ClickButton(form, "chkMeetings");
        // Cancel asks before discarding; after the queued answer, the count shows nothing was
        // written.
        ExpectMessageBox("Are You Sure?\r\rAny Changes You Have Made Will Be Lost", 5);
        ClickButton(form, "cmdCancel");
    });
    EXPECT_EQ(CountRecords("Security_Profile", ""), 2);
}

TEST_F(ProfileTest, ABuiltInProfileKeepsItsNameAndIsStampedForWhatIsWritten)
{
    const int manager = ProfileId(ManagerProfileName);
    ShowProfile(manager, [](TCustomForm& form) {
        // A built-in profile shows its stored name, read-only, and hides the personal contacts
        // box.
        TEdit& description = Find<TEdit>(form, "txtDescription");
        EXPECT_EQ(description.Text(), "(Manager Default)");
        EXPECT_TRUE(description.ReadOnly());
        for (const char* name : {"chkDiary", "chkDiaryAccess", "chkDeleteContacts", "chkViewContacts", "chkEmail",
                                 "chkReceiveEmails", "chkSendEmails", "chkUseNewsgroups"})
            EXPECT_TRUE(Box(form, name).Checked()) << name;
        EXPECT_FALSE(Box(form, "chkPersonalContacts").Visible());
        // Taking e-mail away takes every e-mail right with it.
        ClickButton(form, "chkEmail");
        for (const char* name : {"chkReceiveEmails", "chkSendEmails", "chkUseNewsgroups"})
            EXPECT_FALSE(Box(form, name).Checked()) << name;
        ClickButton(form, "cmdUpdate");
    });
    const TProfileRights r = Stored(manager);
    EXPECT_EQ(UnscrambleText(r.Description), "(Manager Default)");
    // Unticking Email was saved with all three e-mail rights cleared.
    EXPECT_FALSE(r.CanUseEmail || r.CanReceiveEmail || r.CanSendEmail || r.CanUseNewsgroups);
    EXPECT_FALSE(r.PersonalContacts || r.PersonalPlans) << "the dialog has no boxes for them";
    // The letters stay DEAV and the row count stays 2: the built-in row is updated in place, and
    // loading it again passes with the new contents.
    EXPECT_EQ(r.ContactRights, "DEAV");
    EXPECT_EQ(r.PlannerRights, "DEAV");
    EXPECT_EQ(CountRecords("Security_Profile", ""), 2);
    EXPECT_TRUE(LoadSecurityProfile(manager)) << "the checksum covers what was written";
    // RightEmail reads N once e-mail is off.
    EXPECT_EQ(RightEmail, "N");
}

TEST_F(ProfileTest, AProfileForTheUserBeingEditedTakesItsNameAndUser)
{
    // The user maintenance form that asks for it, with the full name typed so far.
    auto* userForm = new TForm(Application);
    // The profile dialog takes the full name from this form, found by its name, for the
    // description.
    userForm->SetName("frmUserMaint");
    MakeEdit(userForm, userForm, "txtFullName", 0, 0, 100, 40)->SetText("Ann Other");
    // ProfileScope This and SelectedUserId 7 tie the new profile to user 7.
    ProfileScope = "This";
    SelectedUserId = 7;
    ShowProfile(0, [](TCustomForm& form) {
        TEdit& description = Find<TEdit>(form, "txtDescription");
        EXPECT_EQ(description.Text(), "Profile For Ann Other");
        EXPECT_TRUE(description.ReadOnly());
        ClickButton(form, "chkDiary");
        ClickButton(form, "cmdUpdate");
    });
    // Saved with user 7, Diary on and Contacts off, and its description stored scrambled like any
    // other.
    EXPECT_EQ(Rows("Select User_Detail_ID, Can_Use_Diary, Can_Use_Contacts From Security_Profile Where "
                   "Security_Profile_ID = " +
                   IntToStr(CurrentProfileId)),
              "7|True|False");
    EXPECT_EQ(UnscrambleText(Stored(CurrentProfileId).Description), "Profile For Ann Other");
    EXPECT_TRUE(LoadSecurityProfile(CurrentProfileId));
}

TEST_F(ProfileTest, TheChooserAnswersWithTheScope)
{
    struct Case {
        std::function<void(TCustomForm&)> answer;
        const char* scope;
    } cases[] = {
        {[](TCustomForm& form) { ClickButton(form, "cmdThisUser"); }, "This"},
        {[](TCustomForm& form) { ClickButton(form, "cmdAnyUser"); }, "Any"},
        {[](TCustomForm& form) { ClickButton(form, "cmdCancel"); }, ""},
        {[](TCustomForm& form) { FormTest::PressKey(Find<TWinControl>(form, "cmdAnyUser"), VK_ESCAPE); }, ""},
    };
    for (const Case& c : cases) {
        // Reset to Any before each case, so the cancel and Escape cases show that the chooser
        // clears the scope. Escape pressed on the Any User button still yields an empty scope.
        ProfileScope = "Any";
        FormTest::ExpectModal("frmProfileType", [&](TCustomForm& form) {
            EXPECT_EQ(Find<TLabel>(form, "lblMessage").Caption(),
                      "Would You Like To Create A Profile Just For This User Or One That Can Be Used For Any "
                      "User?");
            c.answer(form);
        });
        (new TfrmProfileType(Application))->ShowModal();
        EXPECT_EQ(ProfileScope, c.scope);
    }
}

}  // namespace
