// The first-run set-up wizard, driven as a person drives it on a workstation where Marnova has
// never run: a fresh registry, a program folder holding Empty.Dat, and the main database "Main"
// that the main window owns, connected through the data source "Marnova" once the wizard has made
// it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "ShellTest.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "foundation/InstallationKey.h"
#include "foundation/SecurityProfile.h"
#include "foundation/SharedServices.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "foundation/testing/TestDatabases.h"
#include "rtl/SysUtils.h"
#include "shell/SecurityProfiles.h"
#include "shell/UserPasswords.h"
#include "shell/UserRows.h"
#include "shell/WorkgroupDefaults.h"
#include "shell/frmLogin.h"
#include "shell/frmWelcome.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SelectDirectory.h"
#include "vcl/testing/FormTesting.h"
#include "win/ChildProcess.h"
#include "win/DataSources.h"
#include "win/Files.h"
#include "win/RegIniFile.h"

namespace {

using FormTest::ClickButton;
using FormTest::SetText;
using MarnovaTest::ExpectMessageBox;
using MarnovaTest::Rows;

// Closes the wizard with one of its Close buttons, answering the question.
void CloseWizard(TCustomForm& wizard, const char* button, int answer)
{
    ExpectMessageBox("Are You Sure You Want To Close Marnova Without Completing The Set-Up Wizard?", answer);
    ClickButton(wizard, button);
}

// Gives the permission bits of a path, set-id and sticky bits included, so 02770 and 0660 compare
// directly; a failed stat is reported with the path and yields 0 from the zeroed struct.
mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class WelcomeTest : public ShellTest {
protected:
    // The test owns "Main" as the main window would; with alias Marnova and no login prompt it can
    // connect without a dialog once the wizard has made that data source.
    void SetUp() override
    {
        ShellTest::SetUp();
        main_.AliasName = "Marnova";
        main_.LoginPrompt = false;
    }

    // Shows the wizard as start-up does; DialogResult tells the outcome.
    void ShowWizard(std::function<void(TCustomForm&)> answer)
    {
        // Reset first so that the value read afterwards is the one this wizard set.
        DialogResult = 0;
        // The handler is registered before ShowModal and runs while the wizard is modal; what it
        // clicks decides how the wizard ends.
        FormTest::ExpectModal("frmWelcome", std::move(answer));
        (new TfrmWelcome(Application))->ShowModal();
    }

    // The details page filled in as a new office would.
    static void FillDetails(TCustomForm& wizard)
    {
        ClickButton(wizard, "cmdNewWorkgroup");
        SetText(wizard, "txtCompany", "Acme Widgets Ltd");
        SetText(wizard, "txtAdd1", "1 High Street");
        SetText(wizard, "txtTown", "Leeds");
        // Lower-case postcode and country are given on purpose; the first test checks that they
        // come back as LS1 1AA and United Kingdom.
        SetText(wizard, "txtPostcode", "ls1 1aa");
        SetText(wizard, "cboCountry", "united kingdom");
        SetText(wizard, "txtWorkgroup", "Head Office");
        SetText(wizard, "txtUserName", "Sarah Boss");
        // Login and password are typed in lower case; the first test finds the user as SBOSS, with
        // a password that matches OPENSESAME.
        SetText(wizard, "txtLoginName", "sboss");
        SetText(wizard, "txtPassword", "opensesame");
        SetText(wizard, "txtRetype", "opensesame");
    }

    // A new reader on each call, over the workstation's registry key.
    TRegIniFile Registry() { return TRegIniFile(RegistryKey); }

    TDatabase main_{"Main"};
};

TEST_F(WelcomeTest, CreatesANewWorkgroupWithItsSupervisor)
{
    // The folder the wizard must propose; txtNewPath is checked against it below.
    const std::string folder = DefaultDataFolder();
    ShowWizard([&](TCustomForm& wizard) {
        FillDetails(wizard);
        ClickButton(wizard, "cmdDetUpdate");
        // After valid details the path panel shows, already filled with the proposed folder.
        EXPECT_TRUE(FormTest::Find<TPanel>(wizard, "panNewPath").Visible());
        EXPECT_EQ(FormTest::Find<TEdit>(wizard, "txtNewPath").Text(), folder);
        ClickButton(wizard, "cmdPathUpdate");
    });
    // DialogResult 1 with the application still running is the outcome on which start-up goes on
    // to the login.
    EXPECT_EQ(DialogResult, 1);
    EXPECT_FALSE(Application->Terminated());

    // The workstation remembers the workgroup.
    EXPECT_EQ(Registry().ReadString("Database", "Path", ""), folder);
    EXPECT_EQ(Registry().ReadString("Database", "Name", ""), "Marnova.MDB");
    EXPECT_TRUE(Registry().ReadBool("Welcome", "Shown Screen", false));
    std::string dataSource;
    ASSERT_TRUE(LookupDataSourceFile("Marnova", dataSource));
    EXPECT_EQ(dataSource, folder + "Marnova.MDB");
    // The test makes no connect call of its own; the wizard has connected Main.
    ASSERT_TRUE(main_.Connected());

    // Only the workgroup's people may read it; its key lies beside it.
    EXPECT_EQ(ModeOf(folder), 02770u);
    EXPECT_EQ(ModeOf(folder + "Marnova.MDB"), 0660u);
    // The key file and a Reports folder are created beside the database.
    EXPECT_TRUE(FileExists(InstallationKeyFile(folder)));
    EXPECT_TRUE(DirectoryExists(folder + "Reports"));

    // Exactly the two built-in profiles, with the rights of the profile dialog's built-ins.
    DataPath = folder;
    // Exactly two rows, so no profile beyond the two built-ins was written.
    EXPECT_EQ(CountRecords("Security_Profile", ""), 2);
    for (const char* name : {ManagerProfileName, StandardProfileName}) {
        TQuery query;
        query.DatabaseName = "Main";
        query.SQL.Add("Select * From Security_Profile Where Description = '" + DoubleQuotes(ScrambleText(name)) + "'");
        query.Open();
        ASSERT_FALSE(query.IsEmpty()) << name;
        const TProfileRights stored = ReadProfileRights(query);
        // Comparing checksum texts checks every right of the stored row against the built-in
        // definition at once; LoadSecurityProfile then checks that the row loads.
        EXPECT_EQ(ProfileChecksumText(stored), ProfileChecksumText(BuiltInProfile(name))) << name;
        EXPECT_TRUE(LoadSecurityProfile(query.FieldByName("Security_Profile_ID").AsInteger())) << name;
    }
    // Rows joins columns with | and rows with ;, as the expected texts show; Created_By holds the
    // login name upper-cased.
    EXPECT_EQ(Rows("Select Contact_Rights, Planner_Rights, Personal_Contacts, Personal_Plans, Created_By From "
                   "Security_Profile Order By Security_Profile_ID"),
              "DEAV|DEAV|True|True|SBOSS;EAV|EAV|True|True|SBOSS");

    // One user: the supervisor, with a hashed password and a row the login trusts.
    ASSERT_EQ(CountRecords("User_Detail", ""), 1);
    // The lookup by SBOSS finds the user typed as sboss, so the login name is stored upper-cased.
    const std::vector<TUserRow> users = FindUsersByLoginName("SBOSS");
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(UnscrambleText(users[0].FullName), "Sarah Boss");
    EXPECT_TRUE(users[0].Supervisor);
    // The password is stored as an argon2id hash string rather than as typed, and it matches
    // OPENSESAME although opensesame was typed.
    EXPECT_TRUE(users[0].Password.starts_with("$argon2id$"));
    EXPECT_TRUE(PasswordMatches("OPENSESAME", users[0].Password));
    EXPECT_EQ(users[0].Checksum, users[0].ExpectedChecksum());
    // The supervisor gets the lowest profile id, that of the first built-in row written.
    EXPECT_EQ(Rows("Select Security_Profile_ID From User_Detail"),
              Rows("Select Min(Security_Profile_ID) From Security_Profile"));

    // The postcode comes back upper-cased and the country capitalised word by word;
    // Compress_Attached is True though the test never set it.
    EXPECT_EQ(Rows("Select Company_Name, Address_Line1, Town, Postcode, Country, Workgroup_Name, Compress_Attached "
                   "From Misc_Detail"),
              "Acme Widgets Ltd|1 High Street|Leeds|LS1 1AA|United Kingdom|Head Office|True");
    // The seeded lists: 184 countries from Afghanistan to Zimbabwe by id, created by the
    // supervisor, and 31 Chronical_Insert menu rows.
    EXPECT_EQ(CountRecords("Country", ""), 184);
    EXPECT_EQ(Rows("Select Country_Name, Created_By From Country Where Country_ID = (Select Min(Country_ID) From Country)"), "Afghanistan|SBOSS");
    EXPECT_EQ(Rows("Select Country_Name From Country Where Country_ID = (Select Max(Country_ID) From Country)"), "Zimbabwe");
    EXPECT_EQ(CountRecords("Chronical_Insert", ""), 31);
    EXPECT_EQ(Rows("Select Menu_Linked_ID, Order_Pos, Menu_Text, Owner_ID From Chronical_Insert Where Order_Pos = 7 "
                   "Order By Chronical_Insert_ID"),
              "-5|7|-|0;-4|7|Visited dad|0");
    EXPECT_EQ(Rows("Select Menu_Linked_ID, Order_Pos, Menu_Text From Chronical_Insert Where Chronical_Insert_ID = "
                   "(Select Max(Chronical_Insert_ID) From Chronical_Insert)"),
              "-1|4|Paid for newspapers");

    // And the supervisor logs in with the password typed into the wizard.
    FormTest::ExpectModal("frmLogin", [](TCustomForm& login) {
        SetText(login, "txtUserName", "SBOSS");
        SetText(login, "txtPassword", "OPENSESAME");
        ClickButton(login, "cmdLogin");
    });
    (new TfrmLogin(Application))->ShowModal();
    // Both flags are read after the login form has closed.
    EXPECT_TRUE(LoginOk);
    EXPECT_TRUE(IsSupervisor);
}

TEST_F(WelcomeTest, ASecondWorkstationJoinsTheWorkgroupAndTakesOverAnOpenLogin)
{
    const std::string folder = DefaultDataFolder();
    ShowWizard([&](TCustomForm& wizard) {
        FillDetails(wizard);
        ClickButton(wizard, "cmdDetUpdate");
        ClickButton(wizard, "cmdPathUpdate");
    });
    FormTest::ExpectModal("frmLogin", [](TCustomForm& login) {
        SetText(login, "txtUserName", "SBOSS");
        SetText(login, "txtPassword", "OPENSESAME");
        ClickButton(login, "cmdLogin");
    });
    (new TfrmLogin(Application))->ShowModal();
    // This first session stays logged on, so the second workstation finds the login in use.
    ASSERT_TRUE(LoginOk);

    // The same user sits down at a second workstation, with a registry of its own.
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "marnova_shell_workstation").string();
    // The child writes its record here; the record is also printed if its exit code is not 0.
    const std::string result = TestWorld::Path("second/result.txt");
    // Arguments in the order the helper's usage gives: registry root, database file, login,
    // password, result file.
    const pid_t pid = ChildProcess::Start(
        {program, TestWorld::Path("second/registry"), folder + "Marnova.MDB", "SBOSS", "OPENSESAME", result});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(ChildProcess::Wait(pid), 0) << TestWorld::ReadFile(result);
    // Line breaks in messages appear as |; the expected order is the join question, the joined
    // workgroup, the path the wizard wrote to the second registry, the in-use question, then the
    // login result.
    EXPECT_EQ(TestWorld::ReadFile(result),
              "message You Are Connecting To Workgroup 'Head Office' In Data Path '" + folder +
                  "Marnova.MDB'||Is This Correct?\n"
                  "joined Head Office\n"
                  "path " + folder + "\n"
                  "message Your Login Is Already In Use||Are You Sure You Want To Log-On Again?||If You Are Logged "
                  "On Another Machine It Will Automatically Be Logged Out\n"
                  "login 1\n");
    // This workstation is asked to log off at its next alarm tick.
    EXPECT_TRUE(LookupBool("Requires_LogOff", "User_Detail", ""));
    // With a single user row the lookups need no where clause: that row both asks a session to log
    // off and is still marked as logged on.
    EXPECT_TRUE(LookupBool("Currently_Logged_On", "User_Detail", ""));
    // The second workstation wrote to its own registry root, so this workstation's path is
    // unchanged.
    EXPECT_EQ(Registry().ReadString("Database", "Path", ""), folder);
}

TEST_F(WelcomeTest, MissingDetailsAreListedTogether)
{
    ShowWizard([](TCustomForm& wizard) {
        ClickButton(wizard, "cmdNewWorkgroup");
        // Only login and two different passwords are given; workgroup and full name stay empty.
        SetText(wizard, "txtLoginName", "SBOSS");
        SetText(wizard, "txtPassword", "ONE");
        SetText(wizard, "txtRetype", "TWO");
        // Every problem comes in one box, each on its own line after the heading.
        ExpectMessageBox("Cannot Update Because :\r\rWorkgroup Must Be Specified (This Can Be Anything You Like)\r"
                         "You Must Specify Your Full Name\rRe-Typed Password Does Not Match Password",
                         8);
        ClickButton(wizard, "cmdDetUpdate");
        // Blanking login and password replaces the mismatch line with two others, for the blank
        // login and the blank password.
        SetText(wizard, "txtLoginName", "");
        SetText(wizard, "txtPassword", "");
        ExpectMessageBox("Cannot Update Because :\r\rWorkgroup Must Be Specified (This Can Be Anything You Like)\r"
                         "You Must Specify Your Full Name\rYou Must Specify A Login Name\rPassword Cannnot Be Left "
                         "Blank",
                         8);
        ClickButton(wizard, "cmdDetUpdate");
        // The path panel stays hidden, so the wizard never left the details page.
        EXPECT_FALSE(FormTest::Find<TPanel>(wizard, "panNewPath").Visible());
        // Confirming the close ends the application without Shown Screen being written.
        CloseWizard(wizard, "cmdDetClose", 5);
    });
    EXPECT_NE(DialogResult, 1);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Registry().ReadBool("Welcome", "Shown Screen", false));
}

TEST_F(WelcomeTest, AnExistingDatabaseIsOverwrittenOnlyAfterYes)
{
    const std::string folder = TestWorld::Path("office/");
    // Any existing file at the database's name counts as a database for the overwrite question.
    TestWorld::WriteFile(folder + "Marnova.MDB", "the office's data");
    ShowWizard([&](TCustomForm& wizard) {
        FillDetails(wizard);
        ClickButton(wizard, "cmdDetUpdate");
        // The folder without its trailing slash is the same place and draws the same question.
        SetText(wizard, "txtNewPath", TestWorld::Folder() + "office");
        ExpectMessageBox("An Marnova Database Already Exists In The Specified Path\r\rAre You Sure You Want To "
                         "Overwrite It",
                         6);
        // After the first answer the path page stays open; Cancel returns to the details, and a
        // second Update offers the path again.
        ClickButton(wizard, "cmdPathUpdate");
        EXPECT_TRUE(FormTest::Find<TPanel>(wizard, "panNewPath").Visible());
        ClickButton(wizard, "cmdPathCancel");
        EXPECT_FALSE(FormTest::Find<TPanel>(wizard, "panNewPath").Visible());
        ClickButton(wizard, "cmdDetUpdate");
        SetText(wizard, "txtNewPath", folder);
        ExpectMessageBox("An Marnova Database Already Exists In The Specified Path\r\rAre You Sure You Want To "
                         "Overwrite It",
                         5);
        ClickButton(wizard, "cmdPathUpdate");
    });
    // The file now starts with the SQLite header text, so the shipped empty database has replaced
    // the office's data, and it takes mode 0660.
    EXPECT_EQ(TestWorld::ReadFile(folder + "Marnova.MDB").substr(0, 15), "SQLite format 3");
    EXPECT_EQ(ModeOf(folder + "Marnova.MDB"), 0660u);
    EXPECT_EQ(DialogResult, 1);
    EXPECT_EQ(Registry().ReadString("Database", "Path", ""), folder);
}

TEST_F(WelcomeTest, AnExistingDatabaseAnsweredNoChangesNothing)
{
    const std::string folder = TestWorld::Path("office/");
    TestWorld::WriteFile(folder + "Marnova.MDB", "the office's data");
    ::chmod(folder.c_str(), 0755);
    ShowWizard([&](TCustomForm& wizard) {
        FillDetails(wizard);
        ClickButton(wizard, "cmdDetUpdate");
        SetText(wizard, "txtNewPath", folder);
        ExpectMessageBox("An Marnova Database Already Exists In The Specified Path\r\rAre You Sure You Want To "
                         "Overwrite It",
                         6);
        ClickButton(wizard, "cmdPathUpdate");
        ClickButton(wizard, "cmdPathCancel");
        CloseWizard(wizard, "cmdDetClose", 5);
    });
    // After the refusal nothing at the path has changed: data, folder mode, registry path and the
    // absence of a key file.
    EXPECT_EQ(TestWorld::ReadFile(folder + "Marnova.MDB"), "the office's data");
    EXPECT_EQ(ModeOf(folder), 0755u) << "a folder the user chose keeps its permissions";
    EXPECT_EQ(Registry().ReadString("Database", "Path", ""), "");
    EXPECT_FALSE(FileExists(InstallationKeyFile(folder)));
}

TEST_F(WelcomeTest, ALocationThatCannotBeUsedIsRefused)
{
    TestWorld::WriteFile(TestWorld::Folder() + "file", "not a folder");
    ShowWizard([&](TCustomForm& wizard) {
        FillDetails(wizard);
        ClickButton(wizard, "cmdDetUpdate");
        // Blank text and a folder beneath a regular file both fail with the same message.
        for (const std::string& path : {std::string("  "), TestWorld::Folder() + "file/data"}) {
            SetText(wizard, "txtNewPath", path);
            ExpectMessageBox("Cannot Update Because :\r\rYou Must Specify A Valid Path", 8);
            ClickButton(wizard, "cmdPathUpdate");
        }
        // A folder chosen in the folder dialog replaces the proposal.
        FormTest::ExpectDialog<TFolderDialog>([&](TFolderDialog& dialog) {
            EXPECT_EQ(dialog.Caption, "Select Location For Marnova Database");
            dialog.Directory = TestWorld::Folder() + "chosen";
            return true;
        });
        // The handler registered above answers the folder dialog this opens; returning true with
        // Directory set acts as the user picking that folder.
        ClickButton(wizard, "cmdPathBrowse");
        EXPECT_EQ(FormTest::Find<TEdit>(wizard, "txtNewPath").Text(), TestWorld::Folder() + "chosen");
        // Empty.Dat is removed only after a valid folder was chosen, so the missing file is
        // reported when Update tries to create the database.
        std::filesystem::remove(programFolder_ + "Empty.Dat");
        ExpectMessageBox("Cannot Find Empty.Dat, Please Re-Install The Application", 8);
        ClickButton(wizard, "cmdPathUpdate");
        ClickButton(wizard, "cmdPathCancel");
        CloseWizard(wizard, "cmdDetClose", 5);
    });
    EXPECT_FALSE(Registry().ReadBool("Welcome", "Shown Screen", false));
}

TEST_F(WelcomeTest, ADatabaseThatCannotBeWrittenLeavesTheWizardOpen)
{
    // A folder stands where the database file would go.
    const std::string folder = TestWorld::Path("office/");
    // The result is unused; the call is made for the folder it leaves at the database file's
    // place, so copying the database there fails.
    TestWorld::Path("office/Marnova.MDB/");
    ShowWizard([&](TCustomForm& wizard) {
        FillDetails(wizard);
        ClickButton(wizard, "cmdDetUpdate");
        SetText(wizard, "txtNewPath", folder);
        // The box matches only if its message names the database file, so any other box fails the
        // test.
        FormTest::ExpectModal(
            "frmMessageBox",
            [&](TCustomForm& box) {
                return FormTest::Find<TLabel>(box, "lblMessage").Caption().find(folder + "Marnova.MDB") !=
                       std::string::npos;
            },
            [](TCustomForm& box) { ClickButton(box, "cmdOK"); }, "the copy's failure");
        ClickButton(wizard, "cmdPathUpdate");
        // After the failure the path page is still showing and no working form is left open.
        EXPECT_TRUE(FormTest::Find<TPanel>(wizard, "panNewPath").Visible());
        EXPECT_FALSE(IsFormOpen("frmWorking"));
        ClickButton(wizard, "cmdPathCancel");
        CloseWizard(wizard, "cmdDetClose", 5);
    });
    EXPECT_FALSE(Registry().ReadBool("Welcome", "Shown Screen", false));
}

// ---- Joining an existing workgroup ----

class JoinWorkgroupTest : public WelcomeTest {
protected:
    void SetUp() override
    {
        WelcomeTest::SetUp();
        // The office's database, made on another workstation.
        office_ = TestWorld::Path("office/");
        // The office's database starts as a copy of the shipped empty one.
        std::filesystem::copy_file(programFolder_ + "Empty.Dat", office_ + "Marnova.MDB");
        TDatabase made("Made");
        made.Params.Add("DATABASE NAME=" + office_ + "Marnova.MDB");
        made.Open();
        // DatabaseName is switched to "Made" so the insert goes into the office's copy, and back
        // to "Main" once the row is in.
        DatabaseName = "Made";
        ClearFieldList();
        AddStrField("Workgroup_Name", "Head Office");
        // The workgroup name that the joining wizard reads back and puts in its question.
        ASSERT_TRUE(InsertRecord("Misc_Detail"));
        DatabaseName = "Main";
    }

    std::string office_;
};

TEST_F(JoinWorkgroupTest, AnUnusablePathIsExplained)
{
    // An existing file that is not a database.
    TestWorld::WriteFile(office_ + "notes.txt", "");
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {" ", "Path Cannot Be Left Blank"},
        {office_ + "Missing.MDB", "Cannot Find Specified Database\r\rYou Must Specify A Full Path And The Database Name"},
        {office_ + "notes.txt", "You Must Specify An Access Database (ie A File That Ends In '.MBB' Or '.MDE')"},
    };
    ShowWizard([&](TCustomForm& wizard) {
        ClickButton(wizard, "cmdExisting");
        // Each bad path gets its own box, headed Cannot Connect Because, and leaves the page open
        // for the next.
        for (const Case& c : cases) {
            SetText(wizard, "txtPath", c.path);
            ExpectMessageBox(std::string("Cannot Connect Because :\r\r") + c.reason, 8);
            ClickButton(wizard, "cmdWorkConnect");
        }
        // Back on the first page, the first close answer keeps the program running and the second
        // ends it; DialogResult stays 0 either way.
        ClickButton(wizard, "cmdWorkPrev");
        CloseWizard(wizard, "cmdMainClose", 6);
        EXPECT_FALSE(Application->Terminated());
        CloseWizard(wizard, "cmdMainClose", 5);
    });
    EXPECT_EQ(DialogResult, 0);
}

TEST_F(JoinWorkgroupTest, ConnectsToTheWorkgroupAfterConfirmation)
{
    const std::string question = "You Are Connecting To Workgroup 'Head Office' In Data Path '" + office_ +
                                 "Marnova.MDB'\r\rIs This Correct?";
    ShowWizard([&](TCustomForm& wizard) {
        ClickButton(wizard, "cmdExisting");
        FormTest::ExpectDialog<TFolderDialog>([&](TFolderDialog& dialog) {
            dialog.Directory = TestWorld::Folder() + "office";
            return true;
        });
        ClickButton(wizard, "cmdBrowse");
        // Browsing to a folder fills the path with that folder plus Marnova.MDB.
        EXPECT_EQ(FormTest::Find<TEdit>(wizard, "txtPath").Text(), office_ + "Marnova.MDB");
        ExpectMessageBox(question, 6);
        ClickButton(wizard, "cmdWorkConnect");
        // The workgroup is shown once the path is checked, but Shown Screen is written only after
        // the question is answered so that the wizard finishes.
        EXPECT_EQ(FormTest::Find<TEdit>(wizard, "txtShowWorkgroup").Text(), "Head Office");
        EXPECT_FALSE(Registry().ReadBool("Welcome", "Shown Screen", false));
        ExpectMessageBox(question, 5);
        ClickButton(wizard, "cmdWorkConnect");
    });
    // The registry keeps the folder as the path and the file's name separately, and DataPath is
    // the folder.
    EXPECT_EQ(DialogResult, 1);
    EXPECT_TRUE(Registry().ReadBool("Welcome", "Shown Screen", false));
    EXPECT_EQ(Registry().ReadString("Database", "Path", ""), office_);
    EXPECT_EQ(Registry().ReadString("Database", "Name", ""), "Marnova.MDB");
    EXPECT_EQ(DataPath, office_);
    EXPECT_EQ(Rows("Select Data_Path, User_Detail_ID From Path_History"), office_ + "Marnova.MDB|0")
        << "one history row, however often the path was connected";
}

TEST_F(JoinWorkgroupTest, AFileOfAnotherNameStillConnectsTheWorkgroupsDatabase)
{
    // A second database file beside Marnova.MDB in the same folder.
    std::filesystem::copy_file(programFolder_ + "Empty.Dat", office_ + "Other.mdb");
    ShowWizard([&](TCustomForm& wizard) {
        ClickButton(wizard, "cmdExisting");
        SetText(wizard, "txtPath", office_ + "Other.mdb");
        ExpectMessageBox("You Are Connecting To Workgroup 'Head Office' In Data Path '" + office_ +
                             "Other.mdb'\r\rIs This Correct?",
                         5);
        ClickButton(wizard, "cmdWorkConnect");
    });
    std::string dataSource;
    ASSERT_TRUE(LookupDataSourceFile("Marnova", dataSource));
    // The data source still names Marnova.MDB in that folder, while the registry keeps the chosen
    // file name Other.mdb.
    EXPECT_EQ(dataSource, office_ + "Marnova.MDB");
    EXPECT_EQ(Registry().ReadString("Database", "Name", ""), "Other.mdb");
}

TEST_F(JoinWorkgroupTest, AFileThatIsNoDatabaseEndsTheProgram)
{
    const std::string folder = TestWorld::Path("broken/");
    // A file with the expected name but no database in it.
    TestWorld::WriteFile(folder + "Marnova.MDB", "not a database at all");
    ShowWizard([&](TCustomForm& wizard) {
        ClickButton(wizard, "cmdExisting");
        SetText(wizard, "txtPath", folder + "Marnova.MDB");
        ExpectMessageBox("Failed To Connect To The Database\r\rThe Most Likely Cause Is That Database Is Corrupt Or "
                         "Unavailable, Please Contact Your System Administrator\r\rMarnova Will Now Close",
                         8);
        ClickButton(wizard, "cmdWorkConnect");
    });
    // A file that cannot be opened ends the application instead of leaving the wizard open, and
    // nothing is recorded in the registry.
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Registry().ReadBool("Welcome", "Shown Screen", false));
}

}  // namespace
