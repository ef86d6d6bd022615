// The login dialog and the password change on a real copy of the shipped database, driven as a
// person drives them: the names and passwords typed, the buttons clicked, the message boxes
// answered by their texts.
#include <gtest/gtest.h>

#include <functional>

#include "ShellTest.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "foundation/SharedServices.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "foundation/testing/TestDatabases.h"
#include "rtl/SysUtils.h"
#include "shell/FormBuilding.h"
#include "shell/UserPasswords.h"
#include "shell/frmChangePass.h"
#include "shell/frmLogin.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/Form.h"
#include "vcl/testing/FormTesting.h"
#include "win/RegIniFile.h"
#include "win/VirtualKeys.h"

namespace {

using FormTest::ClickButton;
using FormTest::SetText;
using MarnovaTest::ExpectMessageBox;
using MarnovaTest::Rows;

// Expected where a third wrong try would otherwise be counted, both in the login and in the
// password change, which share one count of tries.
constexpr char LastTry[] = "Invalid Password - You Have No Further Tries Left\r\rMarnova Will Now Close";
// Expected when a User_Detail row no longer matches its stored checksum, as after the direct SQL
// updates below; the program then ends.
constexpr char Breach[] =
    "Security Breach Detected In Marnova\r\rThe System Will Now Exit. Please Contact Your System Administrator";
// Expected when the user's row already has Currently_Logged_On set.
constexpr char InUse[] =
    "Your Login Is Already In Use\r\rAre You Sure You Want To Log-On Again?\r\rIf You Are Logged On Another "
    "Machine It Will Automatically Be Logged Out";

// The message after a wrong try that still leaves tries, with the count spelled out: n = 2 gives
// "You Have 2 Tries Left", n = 1 gives "You Have 1 Try Left". The third wrong try gets LastTry
// instead.
std::string TriesLeft(int n)
{
    return "Invalid Password - Please Re-Enter\r\rYou Have " + std::to_string(n) + (n == 1 ? " Try" : " Tries") +
           " Left";
}

// The change dialog's refusal text, with the one reason it reports appended.
std::string CannotUpdate(const std::string& reason) { return "Cannot Update Because :\r\r" + reason; }

// Types a name and a password into the login dialog and clicks "&Login".
void TryLogin(TCustomForm& form, const std::string& name, const std::string& password)
{
    // The controls are found by their component names, so these names must match the dialog's.
    SetText(form, "txtUserName", name);
    SetText(form, "txtPassword", password);
    ClickButton(form, "cmdLogin");
}

// Shows the login dialog as start-up does, answered by `answer`.
void ShowLogin(std::function<void(TCustomForm&)> answer)
{
    // The answer is registered before ShowModal, so it is waiting when the dialog opens; the
    // dialog itself is owned by Application.
    FormTest::ExpectModal("frmLogin", std::move(answer));
    auto* login = new TfrmLogin(Application);
    login->SetCaption("Welcome To Marnova");
    login->lblVersion->SetCaption("Version : 2.21.  Released : 5th January 2026");
    login->ShowModal();
}

class LoginTest : public ShellDatabaseTest {
protected:
    // John's password is "RIGHT"; the test at the next TEST_F shows that AddUser's default profile
    // is the fixture's manager profile and that he is not a supervisor.
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        john_ = AddUser({"JSMITH", "John Smith", "RIGHT"});
    }

    // The User_Detail_ID AddUser returned, used in WHERE clauses and compared with CurrentUserId.
    int john_ = 0;
};

TEST_F(LoginTest, TheRightPasswordLogsTheUserIn)
{
    ShowLogin([](TCustomForm& form) {
        // Typed in lower case against the stored "JSMITH" and "RIGHT", so both the name and the
        // password match whatever their case.
        TryLogin(form, "jsmith", "right");
        EXPECT_EQ(FormTest::Find<TEdit>(form, "txtPassword").Text(), "") << "the typed password is not kept";
    });
    EXPECT_TRUE(LoginOk);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(CurrentUserName, "JSMITH");
    EXPECT_EQ(CurrentUserFullName, "John Smith");
    EXPECT_EQ(CurrentUserId, john_);
    EXPECT_EQ(CurrentProfileId, managerProfile_);
    EXPECT_FALSE(IsSupervisor);
    EXPECT_FALSE(SupervisorLogin);
    EXPECT_FALSE(SelfLogoff);
    EXPECT_EQ(RightDiary, "Y") << "the profile's rights are loaded";
    // Rows joins the columns with "|": the login marks the user logged on, blanks the location,
    // leaves Return_Time null (the 1) and stamps the test's clock into Last_Logged_On.
    EXPECT_EQ(Rows("Select Currently_Logged_On, Current_Location, Return_Time Is Null, Last_Logged_On From User_Detail"),
              "True||1|05/01/2026 09:00:00");
    EXPECT_NE(UserColumn(john_, "Session_ID"), "");
    EXPECT_EQ(TRegIniFile(RegistryKey).ReadString("Login", "User Name", ""), "JSMITH");
    // The typed password is not kept in the global once the login succeeds.
    EXPECT_TRUE(LoginPassword.empty());
}

TEST_F(LoginTest, TheLastUserNameIsOfferedAndThePasswordAskedFor)
{
    // With the last name stored in the registry, the dialog fills in the name and puts the focus
    // on the password.
    TRegIniFile(RegistryKey).WriteString("Login", "User Name", "JSMITH");
    ShowLogin([](TCustomForm& form) {
        EXPECT_EQ(FormTest::Find<TEdit>(form, "txtUserName").Text(), "JSMITH");
        EXPECT_EQ(form.ActiveControl(), &FormTest::Find<TEdit>(form, "txtPassword"));
        SetText(form, "txtPassword", "RIGHT");
        ClickButton(form, "cmdLogin");
    });
    EXPECT_TRUE(LoginOk);
}

// A wrong password, an unknown name and a password with a trailing space each count as a try: 2
// left, then 1, then LastTry. The trailing space shows that the password is compared untrimmed.
TEST_F(LoginTest, ThreeWrongTriesEndTheProgram)
{
    ShowLogin([](TCustomForm& form) {
        ExpectMessageBox(TriesLeft(2), 8);
        TryLogin(form, "JSMITH", "WRONG");
        ExpectMessageBox(TriesLeft(1), 8);
        TryLogin(form, "NOBODY", "RIGHT");
        ExpectMessageBox(LastTry, 8);
        TryLogin(form, "JSMITH", "RIGHT ");
    });
    EXPECT_FALSE(LoginOk);
    EXPECT_TRUE(Application->Terminated());
    // The failed login leaves no logged-on flag behind.
    EXPECT_FALSE(LookupBool("Currently_Logged_On", "User_Detail", "User_Detail_ID = " + IntToStr(john_)));
}

// A blank password, or a name of spaces only, gets its own message and is not counted: the wrong
// try after two of them still reports 2 tries left. The name is therefore trimmed, unlike the
// password.
TEST_F(LoginTest, ABlankNameOrPasswordIsNoTry)
{
    ShowLogin([](TCustomForm& form) {
        ExpectMessageBox("You Must Specify A User Name And A Password", 8);
        TryLogin(form, "JSMITH", "");
        ExpectMessageBox("You Must Specify A User Name And A Password", 8);
        TryLogin(form, "  ", "RIGHT");
        ExpectMessageBox(TriesLeft(2), 8);
        TryLogin(form, "JSMITH", "WRONG");
        TryLogin(form, "JSMITH", "RIGHT");
    });
    EXPECT_TRUE(LoginOk);
}

TEST_F(LoginTest, NamesAreFoundWhateverCharactersTheyHold)
{
    // The names reach the statement as quoted values only: an apostrophe, the character that
    // scrambles into one, and SQL's own signs are names like any other.
    const char* names[] = {"O'BRIEN", "D\"ARCY", "X' OR 'A'='A", "#1/1/2000#", "50%_OFF"};
    int ids[5];
    // Each name doubles as its full name; ids keeps the rows in step with names.
    for (int i = 0; i < 5; ++i) ids[i] = AddUser({names[i], names[i], "RIGHT"});
    for (int i = 0; i < 5; ++i) {
        // Reset on each round, so a success in an earlier round cannot pass for this one.
        LoginOk = false;
        ShowLogin([&](TCustomForm& form) { TryLogin(form, names[i], "RIGHT"); });
        EXPECT_TRUE(LoginOk) << names[i];
        EXPECT_EQ(CurrentUserId, ids[i]) << names[i];
    }
}

TEST_F(LoginTest, TheSupervisorNameInAnyCaseSetsTheSupervisorLogin)
{
    // The fourth field makes the row a supervisor; the name and password are then typed in mixed
    // and lower case.
    const int supervisor = AddUser({"SUPERVISOR", "The Supervisor", "BOSS", true});
    ShowLogin([](TCustomForm& form) { TryLogin(form, "Supervisor", "boss"); });
    EXPECT_TRUE(LoginOk);
    EXPECT_TRUE(SupervisorLogin);
    EXPECT_TRUE(IsSupervisor);
    EXPECT_EQ(CurrentUserId, supervisor);
}

TEST_F(LoginTest, ARowChangedOutsideTheProgramEndsItAsABreach)
{
    // Somebody with write access to the file makes himself a supervisor; he cannot stamp the row.
    TQuery change;
    // The update goes straight through the "Main" database, so the row's checksum is left as it
    // was.
    change.DatabaseName = "Main";
    change.SQL.Add("Update User_Detail Set Supervisor = True Where User_Detail_ID = " + IntToStr(john_));
    change.ExecSQL();
    ShowLogin([](TCustomForm& form) {
        ExpectMessageBox(Breach, 8);
        TryLogin(form, "JSMITH", "RIGHT");
    });
    EXPECT_FALSE(LoginOk);
    EXPECT_TRUE(Application->Terminated());
    // The altered supervisor flag is never taken up, and the user is not left marked as logged on.
    EXPECT_FALSE(IsSupervisor);
    EXPECT_FALSE(LookupBool("Currently_Logged_On", "User_Detail", "User_Detail_ID = " + IntToStr(john_)));
}

TEST_F(LoginTest, ALoginStillOpenElsewhereIsTakenOverOnYes)
{
    // Builds and runs an update that marks John as logged on, as a session on another machine
    // would leave him.
    ClearFieldList();
    AddBoolField("Currently_Logged_On", true);
    ASSERT_TRUE(UpdateRecord("User_Detail", "User_Detail_ID = " + IntToStr(john_)));
    ShowLogin([](TCustomForm& form) {
        // Answered this way, the login goes ahead: SelfLogoff is set and the row's Requires_LogOff
        // is set for the other session.
        ExpectMessageBox(InUse, 5);
        TryLogin(form, "JSMITH", "RIGHT");
    });
    EXPECT_TRUE(LoginOk);
    EXPECT_TRUE(SelfLogoff);
    EXPECT_EQ(UserColumn(john_, "Requires_LogOff"), "True");
}

TEST_F(LoginTest, ALoginStillOpenElsewhereEndsTheProgramOnNo)
{
    ClearFieldList();
    AddBoolField("Currently_Logged_On", true);
    ASSERT_TRUE(UpdateRecord("User_Detail", "User_Detail_ID = " + IntToStr(john_)));
    ShowLogin([](TCustomForm& form) {
        // Answered the other way, the program ends and Requires_LogOff stays unset.
        ExpectMessageBox(InUse, 6);
        TryLogin(form, "JSMITH", "RIGHT");
    });
    EXPECT_FALSE(LoginOk);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(LookupBool("Requires_LogOff", "User_Detail", "User_Detail_ID = " + IntToStr(john_)));
}

TEST_F(LoginTest, APasswordOfTheOlderScrambledFormLogsIn)
{
    // A row written as the older form stored it: name, full name and password each passed through
    // ScrambleText, with the checksum taken over those scrambled values. The login must still
    // match the plain typed text and show the plain full name.
    const std::string name = ScrambleText("OLDTIMER"), fullName = ScrambleText("Old Timer");
    const std::string password = ScrambleText("OLDPASS");
    ClearFieldList();
    AddStrField("User_Name", name);
    AddStrField("Full_Name", fullName);
    AddStrField("User_Password", password);
    AddNumField("Security_Profile_ID", managerProfile_);
    AddStrField("Checksum", RecordChecksum(UserChecksumText(name, fullName, password, managerProfile_, false, 0)));
    ASSERT_TRUE(InsertRecord("User_Detail"));
    ShowLogin([](TCustomForm& form) { TryLogin(form, "OLDTIMER", "OLDPASS"); });
    EXPECT_TRUE(LoginOk);
    EXPECT_EQ(CurrentUserFullName, "Old Timer");
}

TEST_F(LoginTest, AltF4DoesNotCloseTheDialogAndCloseAsksFirst)
{
    ShowLogin([](TCustomForm& form) {
        // Alt+F4 leaves the dialog shown and modal.
        FormTest::PressKey(FormTest::Find<TEdit>(form, "txtPassword"), VK_F4, ssAlt);
        EXPECT_TRUE(form.Visible());
        EXPECT_TRUE(form.Modal());
        // The first answer to the confirmation keeps the program running; the second, at the next
        // click, ends it.
        ExpectMessageBox("Are You Sure?\r\rThis Will Close Marnova", 6);
        ClickButton(form, "cmdClose");
        EXPECT_FALSE(Application->Terminated());
        ExpectMessageBox("Are You Sure?\r\rThis Will Close Marnova", 5);
        ClickButton(form, "cmdClose");
    });
    EXPECT_FALSE(LoginOk);
    EXPECT_TRUE(Application->Terminated());
}

// ---- Expiry ----

struct ExpiryCase {
    // The password's lifetime in days, given to AddUser; 0 means no expiry, since a change 400
    // days ago still logs in.
    int days;
    int changedAgo;   // -1: no date of the last change
    const char* message;  // nullptr: none
    // Whether the login is expected to succeed.
    bool loggedIn;
};

class LoginExpiryTest : public ShellDatabaseTest, public testing::WithParamInterface<ExpiryCase> {};

TEST_P(LoginExpiryTest, WarnsOfAnExpiringPasswordAndRefusesAnExpiredOne)
{
    const ExpiryCase c = GetParam();
    // DaysAgo gives the date of the last change; an empty string means none was recorded.
    AddUser({"ANN", "Ann Other", "PASS", false, c.days, c.changedAgo < 0 ? "" : DaysAgo(c.changedAgo)});
    ShowLogin([&](TCustomForm& form) {
        if (c.message) ExpectMessageBox(c.message, 8);
        TryLogin(form, "ANN", "PASS");
        // A refused login leaves the dialog open, so the answer must close it for ShowModal to
        // return.
        if (c.loggedIn) return;
        EXPECT_TRUE(form.Modal()) << "the dialog stays open";
        ExpectMessageBox("Are You Sure?\r\rThis Will Close Marnova", 5);
        ClickButton(form, "cmdClose");
    });
    EXPECT_EQ(LoginOk, c.loggedIn);
}

constexpr char Expired[] = "Your Password Has Expired - Please Click The 'Chg Pass' Button To Change It";
// With a 30-day lifetime: changed 25 days ago leaves 5 days and no warning; 27 days ago warns of 3
// days; 29 days ago warns of "1 Day", in the singular; 30, 45 or no date at all counts as expired
// and the login is refused.
INSTANTIATE_TEST_SUITE_P(
    Days, LoginExpiryTest,
    testing::Values(ExpiryCase{0, 400, nullptr, true}, ExpiryCase{30, 25, nullptr, true},
                    ExpiryCase{30, 27, "*** WARNING ***\r\rYour Password Expires In 3 Days", true},
                    ExpiryCase{30, 29, "*** WARNING ***\r\rYour Password Expires In 1 Day", true},
                    ExpiryCase{30, 30, Expired, false}, ExpiryCase{30, 45, Expired, false},
                    ExpiryCase{30, -1, Expired, false}),
    [](const testing::TestParamInfo<ExpiryCase>& info) {
        // Names each case from its numbers, e.g. "Expires30DaysChanged27DaysAgo" or
        // "Expires30DaysNeverChanged".
        return "Expires" + std::to_string(info.param.days) + "Days" +
               (info.param.changedAgo < 0 ? std::string("NeverChanged")
                                          : "Changed" + std::to_string(info.param.changedAgo) + "DaysAgo");
    });

// ---- The password change ----

TEST_F(LoginTest, ThePasswordChangeNeedsAKnownUserName)
{
    // The change is refused for an unknown name, and the dialog stays usable for a normal login.
    ShowLogin([](TCustomForm& form) {
        SetText(form, "txtUserName", "NOBODY");
        ExpectMessageBox("You Cannot Change The Password Until A Valid User Name Has Been Entered", 8);
        ClickButton(form, "cmdPassword");
        TryLogin(form, "JSMITH", "RIGHT");
    });
    EXPECT_TRUE(LoginOk);
}

// One wrong login followed by two wrong current passwords in the change dialog ends the program,
// because both dialogs draw on the same three tries. The change dialog opens with the login's
// name, and the stored password stays "RIGHT".
TEST_F(LoginTest, WrongCurrentPasswordsCountAgainstTheLoginsTries)
{
    ShowLogin([](TCustomForm& form) {
        ExpectMessageBox(TriesLeft(2), 8);
        TryLogin(form, "JSMITH", "WRONG");
        FormTest::ExpectModal("frmChangePass", [](TCustomForm& change) {
            EXPECT_EQ(FormTest::Find<TEdit>(change, "txtUserName").Text(), "JSMITH");
            SetText(change, "txtCurrent", "GUESS1");
            SetText(change, "txtNew", "NEWPASS");
            SetText(change, "txtReTyped", "NEWPASS");
            ExpectMessageBox(CannotUpdate("Incorrect Current Password Specified"), 8);
            ClickButton(change, "cmdUpdate");
            SetText(change, "txtCurrent", "GUESS2");
            ExpectMessageBox(LastTry, 8);
            ClickButton(change, "cmdUpdate");
        });
        SetText(form, "txtUserName", "JSMITH");
        ClickButton(form, "cmdPassword");
    });
    EXPECT_FALSE(LoginOk);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(PasswordMatches("RIGHT", UserColumn(john_, "User_Password")));
}

// An expired password is changed from the login dialog, and the 20-character new password then
// logs in.
TEST_F(LoginTest, AnExpiredPasswordIsChangedFromTheLoginAndTheNewOneLogsIn)
{
    const int ann = AddUser({"ANN", "Ann Other", "OLD", false, 30, DaysAgo(40)});
    ShowLogin([](TCustomForm& form) {
        ExpectMessageBox(Expired, 8);
        TryLogin(form, "ANN", "OLD");
        FormTest::ExpectModal("frmChangePass", [](TCustomForm& change) {
            SetText(change, "txtCurrent", "OLD");
            SetText(change, "txtNew", "ABCDEFGHIJKLMNOPQRST");
            SetText(change, "txtReTyped", "ABCDEFGHIJKLMNOPQRST");
            // Opened from the login, the change shows no message on success.
            ClickButton(change, "cmdUpdate");  // no message: the login is open
        });
        ClickButton(form, "cmdPassword");
        TryLogin(form, "ANN", "ABCDEFGHIJKLMNOPQRST");
    });
    EXPECT_TRUE(LoginOk);
    const std::string stored = UserColumn(ann, "User_Password");
    // The new password is stored as an Argon2id hash in the "$argon2id$" string form, and
    // Password_Changed gets the test's day.
    EXPECT_TRUE(stored.starts_with("$argon2id$"));
    EXPECT_EQ(UserColumn(ann, "Password_Changed"), "05/01/2026");
}

// Sets the current-user globals as a logged-in session would, so the change dialog works on John's
// row without a login dialog.
class ChangePasswordTest : public LoginTest {
protected:
    // The change from the Tools module: the logged-in user, no login dialog open.
    void ShowChange(std::function<void(TCustomForm&)> answer)
    {
        CurrentUserId = john_;
        CurrentUserName = "JSMITH";
        FormTest::ExpectModal("frmChangePass", std::move(answer));
        (new TfrmChangePass(Application))->ShowModal();
    }
};

// The dialog is centred on frmMain's 1024 by 768 and then shifted by half of mnuMenu's 160-pixel
// width (80) across, and by half of tolMain's 52-pixel height (26) plus 8 down.
TEST_F(ChangePasswordTest, FromToolsItSitsOverTheToolsWorkArea)
{
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetName("frmMain");
    main->SetBounds(0, 0, 1024, 768);
    MakeControl<TPanel>(main, main, "tolMain", 0, 0, 1024, 52);
    auto* tools = new TForm(Application);
    tools->SetName("frmNewTools");
    MakeControl<TPanel>(tools, tools, "mnuMenu", 0, 0, 160, 600);
    ShowChange([](TCustomForm& change) {
        EXPECT_EQ(change.Left(), (1024 - change.Width()) / 2 + 80);
        EXPECT_EQ(change.Top(), (768 - change.Height()) / 2 + 26 + 8);
        ClickButton(change, "cmdCancel");
    });
}

// Each click must report exactly one reason. A wrong current password is reported even though the
// new one is blank. A blank new password with a non-blank retype reports the mismatch. Reusing the
// current password is refused.
TEST_F(ChangePasswordTest, ReportsOneReasonAtATime)
{
    struct Case {
        const char* current;
        const char* typedNew;
        const char* retyped;
        const char* reason;
    } cases[] = {
        {"WRONG", "", "X", "Incorrect Current Password Specified"},
        {"RIGHT", "", "", "Password Cannnot Be Left Blank"},
        {"RIGHT", "", "X", "Re-Typed Password Does Not Match New Password"},
        {"RIGHT", "NEW", "NEX", "Re-Typed Password Does Not Match New Password"},
        {"RIGHT", "RIGHT", "RIGHT",
         "New Password Is The Same As The Current One - You Must Choose A Different Password"},
    };
    ShowChange([&](TCustomForm& change) {
        for (const Case& c : cases) {
            SetText(change, "txtCurrent", c.current);
            SetText(change, "txtNew", c.typedNew);
            SetText(change, "txtReTyped", c.retyped);
            ExpectMessageBox(CannotUpdate(c.reason), 8);
            ClickButton(change, "cmdUpdate");
        }
        ClickButton(change, "cmdCancel");
    });
    EXPECT_TRUE(PasswordMatches("RIGHT", UserColumn(john_, "User_Password")));
    // Only the first case has a wrong current password, so one try is used and two remain.
    EXPECT_FALSE(Application->Terminated()) << "one wrong current password leaves two tries";
}

// From Tools, the change announces that it takes effect at the next login.
TEST_F(ChangePasswordTest, FromToolsTheNewPasswordTakesEffectNextTime)
{
    ShowChange([](TCustomForm& change) {
        SetText(change, "txtCurrent", "RIGHT");
        SetText(change, "txtNew", "FRESH");
        SetText(change, "txtReTyped", "FRESH");
        ExpectMessageBox("Your New Password Will Take Affect Next Time You Login", 8);
        ClickButton(change, "cmdUpdate");
    });
    const std::string stored = UserColumn(john_, "User_Password");
    EXPECT_TRUE(PasswordMatches("FRESH", stored));
    EXPECT_FALSE(PasswordMatches("RIGHT", stored));
    // The row still passes the login's integrity check.
    ShowLogin([](TCustomForm& form) { TryLogin(form, "JSMITH", "FRESH"); });
    EXPECT_TRUE(LoginOk);
}

// The change is refused on a row altered outside the program: the Breach message ends the program,
// and the password and checksum stay exactly as they were.
TEST_F(ChangePasswordTest, ARowChangedOutsideTheProgramIsNotStampedValidAgain)
{
    TQuery change;
    change.DatabaseName = "Main";
    change.SQL.Add("Update User_Detail Set Supervisor = True Where User_Detail_ID = " + IntToStr(john_));
    change.ExecSQL();
    const std::string before = Rows("Select User_Password, Checksum From User_Detail");
    ShowChange([](TCustomForm& form) {
        SetText(form, "txtCurrent", "RIGHT");
        SetText(form, "txtNew", "FRESH");
        SetText(form, "txtReTyped", "FRESH");
        ExpectMessageBox(Breach, 8);
        ClickButton(form, "cmdUpdate");
    });
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Rows("Select User_Password, Checksum From User_Detail"), before);
}

}  // namespace
