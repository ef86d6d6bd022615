// The database location dialog between two workgroup databases of an office, and the date-format
// notice.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellTest.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/frmMessageBox.h"
#include "foundation/Globals.h"
#include "foundation/SystemServices.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "foundation/testing/TestDatabases.h"
#include "rtl/SysUtils.h"
#include "shell/frmDateWarning.h"
#include "shell/frmPathName.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/CheckBox.h"
#include "vcl/ComboBox.h"
#include "vcl/FileDialog.h"
#include "vcl/FlatButton.h"
#include "vcl/Label.h"
#include "vcl/Timer.h"
#include "vcl/testing/FormTesting.h"
#include "win/DataSources.h"
#include "win/RegIniFile.h"

namespace {

using FormTest::ClickButton;
using FormTest::Find;
using FormTest::SetText;
using MarnovaTest::ExpectMessageBox;
using MarnovaTest::Rows;

// Cancel at start-up, answering its question.
void CancelAtStartUp(TCustomForm& form, int answer)
{
    // The question asked when cancelling with no path yet. The answer is handed to that box first,
    // and only then is Cancel clicked, since the box blocks.
    ExpectMessageBox("Are You Sure You Want To Cancel Entering A Path?\r\rIf No Path Is Specified, Marnova Will Not "
                     "Be Able To Run",
                     answer);
    ClickButton(form, "cmdCancel");
}

// Text of the notice that follows a confirmed path change.
constexpr char Restart[] =
    "You Will Need To Re-Start Marnova For The New Database Path To Be Effective\r\rMarnova Will Now Close";

class PathNameTest : public ShellTest {
protected:
    // Builds two workgroup databases, then points the registry and the Marnova data source at the
    // office one and opens Main through that alias, so each test starts connected to Head Office.
    void SetUp() override
    {
        ShellTest::SetUp();
        office_ = MakeWorkgroup("office/", "Marnova.MDB", "Head Office");
        branch_ = MakeWorkgroup("branch/", "branch.mdb", "Branch Office");
        TRegIniFile registry(RegistryKey);
        registry.WriteString("Database", "Path", TestWorld::Folder() + "office/");
        registry.WriteString("Database", "Name", "Marnova.MDB");
        CreateDsn("Marnova", office_);
        main_.AliasName = "Marnova";
        main_.Open();
        CurrentUserId = 1;  // the user each workgroup has, logged on
    }

    // A workgroup's database file, made as the wizard makes one.
    static std::string MakeWorkgroup(const std::string& folder, const std::string& name, const std::string& group)
    {
        // The database is a copy of the empty template under the test folder; copy_file throws if
        // the file already exists.
        const std::string file = TestWorld::Path(folder) + name;
        std::filesystem::copy_file(MarnovaTest::TemplateFile("Empty.Dat"), file);
        TDatabase made("Made");
        made.Params.Add("DATABASE NAME=" + file);
        made.Open();
        // The shared DatabaseName decides where the field-list inserts go. It is pointed at Made
        // for the two rows and set back to Main before returning; left as Made, later inserts in a
        // test would land in this file.
        DatabaseName = "Made";
        ClearFieldList();
        // This row supplies the workgroup name that the confirmation question quotes.
        AddStrField("Workgroup_Name", group);
        EXPECT_TRUE(InsertRecord("Misc_Detail"));
        ClearFieldList();
        // A logged-on user row; the confirmed change later expects it logged off in the database
        // left behind.
        AddBoolField("Currently_Logged_On", true);
        AddStrField("User_Name", "x");
        EXPECT_TRUE(InsertRecord("User_Detail"));
        DatabaseName = "Main";
        return file;
    }

    void ShowPath(std::function<void(TCustomForm&)> answer)
    {
        // The answer is queued first because ShowModal does not return until that answer has
        // closed the dialog.
        FormTest::ExpectModal("frmPathName", std::move(answer));
        (new TfrmPathName(Application))->ShowModal();
    }

    static std::string DataSourceFile()
    {
        // Empty when the data source cannot be found, which also fails the test.
        std::string file;
        EXPECT_TRUE(LookupDataSourceFile("Marnova", file));
        return file;
    }

    std::string office_, branch_;
    TDatabase main_{"Main"};
};

TEST_F(PathNameTest, OffersTheCurrentPathAndTheUsersEarlierOnes)
{
    // Two rows for user 1 and one for user 4, whose path must not be offered.
    for (const auto& [path, user] : {std::pair{office_, 1}, {branch_, 1}, {"/elsewhere/Marnova.MDB", 4}}) {
        ClearFieldList();
        AddStrField("Data_Path", path);
        AddNumField("User_Detail_ID", user);
        ASSERT_TRUE(InsertRecord("Path_History"));
    }
    ShowPath([&](TCustomForm& form) {
        auto& combo = Find<TComboBox>(form, "cboPath");
        // Only the current user's paths are listed, office before branch as inserted, though
        // branch would sort first. The text shown is the registry's current folder and name.
        ASSERT_EQ(combo.Items()->Count(), 2);
        EXPECT_EQ(combo.Items()->Strings(0), office_);
        EXPECT_EQ(combo.Items()->Strings(1), branch_);
        EXPECT_EQ(combo.Text(), office_);
        // The file dialog starts from the typed path and fills it in.
        FormTest::ExpectDialog<TOpenDialog>([&](TOpenDialog& dialog) {
            EXPECT_EQ(dialog.Title(), "Select Path And Database");
            EXPECT_EQ(dialog.FileName(), office_);
            dialog.SetFileName(branch_);
            return true;
        });
        ClickButton(form, "cmdBrowse");
        EXPECT_EQ(combo.Text(), branch_);
        CancelAtStartUp(form, 5);
    });
    EXPECT_EQ(DialogResult, 0);
}

TEST_F(PathNameTest, APathThatCannotBeUsedIsExplained)
{
    TestWorld::WriteFile(TestWorld::Folder() + "notes.txt", "");
    ShowPath([&](TCustomForm& form) {
        // Each bad path is typed in turn and its reason follows the fixed prefix; notes.txt exists
        // but fails on its extension.
        for (const auto& [path, reason] :
             {std::pair<std::string, std::string>{"", "Path Cannot Be Left Blank"},
              {TestWorld::Folder() + "gone.mdb",
               "Cannot Find Specified Database\r\rYou Must Specify A Full Path And The Database Name"},
              {TestWorld::Folder() + "notes.txt",
               "You Must Specify An Access Database (ie A File That Ends In '.MBB' Or '.MDE')"}}) {
            SetText(form, "cboPath", path);
            ExpectMessageBox("Cannot Update Because :\r\r" + reason, 8);
            ClickButton(form, "cmdUpdate");
        }
        // Answered with 6 the cancel is withdrawn and the dialog stays modal; answered with 5 it
        // closes.
        CancelAtStartUp(form, 6);
        EXPECT_TRUE(form.Modal());
        CancelAtStartUp(form, 5);
    });
    // None of the refused paths reached the data source.
    EXPECT_EQ(DataSourceFile(), office_);
}

TEST_F(PathNameTest, AnsweringNoKeepsThePreviousDatabaseAndTimers)
{
    // A main form named frmMain with three timers, one of them off, lets the test see that each
    // timer returns to its own earlier state rather than all being switched on.
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetName("frmMain");
    for (const auto& [name, on] : {std::pair{"timAlarm", true}, {"timMissed", false}, {"timEmail", true}}) {
        auto* timer = new TTimer(main);
        timer->SetName(name);
        timer->SetEnabled(on);
    }
    ShowPath([&](TCustomForm& form) {
        SetText(form, "cboPath", branch_);
        ExpectMessageBox("You Are Connecting To Workgroup 'Branch Office'\r\rIs This Correct?", [](TfrmMessageBox& box) {
            // While the question is asked the timers are quiet and the chosen database is in use.
            EXPECT_FALSE(Find<TTimer>(*Application->MainForm(), "timAlarm").Enabled());
            EXPECT_FALSE(Find<TTimer>(*Application->MainForm(), "timEmail").Enabled());
            EXPECT_EQ(DataSourceFile(), TestWorld::Folder() + "branch/branch.mdb");
            FormTest::Click(*box.cmdNo);
        });
        ClickButton(form, "cmdUpdate");
        EXPECT_TRUE(form.Modal());
        CancelAtStartUp(form, 5);
    });
    // After No, all of it is undone: data source, connection, workgroup lookup and each timer's
    // earlier state, with timMissed staying off. No history row is written, and the registry keeps
    // the old name.
    EXPECT_EQ(DataSourceFile(), office_);
    EXPECT_TRUE(main_.Connected());
    EXPECT_EQ(LookupStr("Workgroup_Name", "Misc_Detail", ""), "Head Office");
    EXPECT_TRUE(Find<TTimer>(*main, "timAlarm").Enabled());
    EXPECT_FALSE(Find<TTimer>(*main, "timMissed").Enabled());
    EXPECT_TRUE(Find<TTimer>(*main, "timEmail").Enabled());
    EXPECT_EQ(Rows("Select Count(*) From Path_History"), "0");
    EXPECT_EQ(TRegIniFile(RegistryKey).ReadString("Database", "Name", ""), "Marnova.MDB");
}

TEST_F(PathNameTest, AConfirmedPathIsStoredOnceAndEndsTheProgram)
{
    // The branch database already knows the path from an earlier change.
    DatabaseName = "Branch";
    {
        // The Branch connection lives only in this block, so it is closed again before the dialog
        // runs; DatabaseName is set to Branch around it so the insert lands in the branch file.
        TDatabase branch("Branch");
        branch.Params.Add("DATABASE NAME=" + branch_);
        branch.Open();
        ClearFieldList();
        AddStrField("Data_Path", branch_);
        AddNumField("User_Detail_ID", 1);
        ASSERT_TRUE(InsertRecord("Path_History"));
    }
    DatabaseName = "Main";
    ShowPath([&](TCustomForm& form) {
        // Spaces round the typed path are trimmed: the registry below gets the bare folder and
        // file name.
        SetText(form, "cboPath", "  " + branch_ + " ");
        ExpectMessageBox("You Are Connecting To Workgroup 'Branch Office'\r\rIs This Correct?", 5);
        // Both boxes are queued before Update: the workgroup question, then the restart notice.
        ExpectMessageBox(Restart, 8);
        ClickButton(form, "cmdUpdate");
    });
    EXPECT_EQ(DialogResult, 1);
    EXPECT_TRUE(Application->Terminated());
    TRegIniFile registry(RegistryKey);
    // The registry keeps the folder, with its trailing slash, apart from the file name.
    EXPECT_EQ(registry.ReadString("Database", "Path", ""), TestWorld::Folder() + "branch/");
    EXPECT_EQ(registry.ReadString("Database", "Name", ""), "branch.mdb");
    // A single row for the branch path and user 1 must come back, though the branch file already
    // held one before the change.
    EXPECT_EQ(Rows("Select Data_Path, User_Detail_ID From Path_History"), branch_ + "|1");
    main_.Close();
    TDatabase office("Office");
    office.Params.Add("DATABASE NAME=" + office_);
    office.Open();
    EXPECT_EQ(Rows("Select Currently_Logged_On From User_Detail", "Office"), "False")
        << "the user is logged off the database left behind";
}

TEST_F(PathNameTest, AFileThatIsNoDatabaseLeavesThePreviousOneInUse)
{
    const std::string broken = TestWorld::Folder() + "broken.mde";
    // The right extension gets the path past the name checks, so the failure comes from
    // connecting.
    TestWorld::WriteFile(broken, "not a database at all, but a file of the right name");
    ShowPath([&](TCustomForm& form) {
        SetText(form, "cboPath", broken);
        const std::string prefix = "Cannot Connect To The Database '" + broken + "'\r\r";
        // The middle of the message is the connection's own error text, so only its start and end
        // are matched.
        FormTest::ExpectModal(
            "frmMessageBox",
            [&](TCustomForm& box) {
                const std::string text = Find<TLabel>(box, "lblMessage").Caption();
                return text.starts_with(prefix) && text.ends_with("\r\rThe Previous Data Path Stays In Use");
            },
            [](TCustomForm& box) { ClickButton(box, "cmdOK"); }, "the connection's failure");
        ClickButton(form, "cmdUpdate");
        EXPECT_TRUE(form.Modal());
        CancelAtStartUp(form, 5);
    });
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(DataSourceFile(), office_);
    EXPECT_EQ(LookupStr("Workgroup_Name", "Misc_Detail", ""), "Head Office");
}

TEST_F(PathNameTest, FromToolsCancelClosesWithoutAQuestion)
{
    // With a form named frmNewTools present, Cancel closes at once; no box is queued, so any
    // question would go unanswered.
    auto* tools = new TForm(Application);
    tools->SetName("frmNewTools");
    ShowPath([](TCustomForm& form) { ClickButton(form, "cmdCancel"); });
    EXPECT_EQ(DialogResult, 0);
    EXPECT_FALSE(Application->Terminated());
}

class DateWarningTest : public ShellTest {
protected:
    void ShowNotice(bool tick)
    {
        // Both labels must read as given; when asked, chkNoShow is ticked before cmdInsert closes
        // the notice.
        FormTest::ExpectModal("frmDateWarning", [tick](TCustomForm& form) {
            EXPECT_EQ(Find<TLabel>(form, "lblMess1").Caption(),
                      "Marnova has detected that your usual date format is YYYY-MM-DD (ie 3rd April 2002 is "
                      "represented as 2002-04-03)");
            EXPECT_EQ(Find<TLabel>(form, "lblMess2").Caption(),
                      "Please note that in Marnova, dates have to be entered in the format DD-MM-YYYY (ie 3rd April "
                      "2002 would be entered as 03-04-2002)");
            if (tick) ClickButton(form, "chkNoShow");
            ClickButton(form, "cmdInsert");
        });
        (new TfrmDateWarning(Application))->ShowModal();
    }
};

TEST_F(DateWarningTest, ShowsTheDesktopsSeparatorAndIsSwitchedOffByItsBox)
{
    // The desktop's format is set to year first, and only the ticked showing writes false under
    // Warnings.
    SetDateFormat("yyyy-MM-dd");
    ShowNotice(false);
    EXPECT_TRUE(TRegIniFile(RegistryKey).ReadBool("Warnings", "Show Date Warning", true));
    ShowNotice(true);
    EXPECT_FALSE(TRegIniFile(RegistryKey).ReadBool("Warnings", "Show Date Warning", true));
}

}  // namespace
