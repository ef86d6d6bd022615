// Record locks on a real copy of the shipped database: who blocks whom, what a release frees, how
// a lock left by an ended log-in is taken over, the supervisor's clearing, the upgrade of an older
// lock table, and two workstations (processes) asking for one record at the same moment.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "FoundationTest.h"
#include "bde/DBTables.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/RecordLocks.h"
#include "foundation/Schema.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "rtl/SysUtils.h"
#include "testing/TestWorld.h"
#include "vcl/testing/FormTesting.h"
#include "win/ChildProcess.h"

namespace {

using MarnovaTest::ExpectMessageBox;
using MarnovaTest::Rows;

// Each test starts with two users, John and Ann; LogIn switches this process to a user under a new
// login session, so one process plays both workstations in turn.
class RecordLocksTest : public FoundationDatabaseTest {
protected:
    void SetUp() override
    {
        FoundationDatabaseTest::SetUp();
        john_ = AddUser("JSMITH", "John Smith");
        ann_ = AddUser("AOTHER", "Ann Other");
    }

    int AddUser(const std::string& login, const std::string& fullName)
    {
        ClearFieldList();
        // Login and full names are stored through ScrambleText; the refusal message still shows
        // the full name in plain text.
        AddStrField("User_Name", ScrambleText(login));
        AddStrField("Full_Name", ScrambleText(fullName));
        AddBoolField("Currently_Logged_On", false);
        EXPECT_TRUE(InsertRecord("User_Detail"));
        return GetLastInsertKey();
    }

    // A completed log-in of the user on this workstation.
    void LogIn(int userId, const std::string& login)
    {
        CurrentUserId = userId;
        CurrentUserName = login;
        // Each call gives LoginSessionId a new value, which the tests save to tell one log-in from
        // another.
        StartLoginSession();
        ClearFieldList();
        AddBoolField("Currently_Logged_On", true);
        ASSERT_TRUE(UpdateRecord("User_Detail", "User_Detail_ID = " + IntToStr(userId)));
    }

    void LogOff(int userId)
    {
        ClearFieldList();
        AddBoolField("Currently_Logged_On", false);
        ASSERT_TRUE(UpdateRecord("User_Detail", "User_Detail_ID = " + IntToStr(userId)));
    }

    // Joins the rows as "table|record|holder" separated by ";", ordered by table and then record,
    // for example "Diary|42|1;Recurr_Head|42|2".
    std::string Locks() { return Rows("Select Lock_Table, Record_ID, Locked_By_ID From Locked_Record Order By Lock_Table, Record_ID"); }

    int john_ = 0;
    int ann_ = 0;
};

TEST_F(RecordLocksTest, AnotherUsersLockRefusesWithTheHoldersFullName)
{
    LogIn(ann_, "AOTHER");
    ASSERT_TRUE(LockRecord("Diary", "Appointment", 42));
    LogIn(john_, "JSMITH");
    // The refusal shows a message box naming the holder's full name; it is expected before
    // LockRecord runs, and PendingModals confirms that none is left over.
    ExpectMessageBox("Required Appointment Is Locked By Ann Other", 8);
    EXPECT_FALSE(LockRecord("Diary", "Appointment", 42));
    EXPECT_EQ(FormTest::PendingModals(), 0);
    // The same id of another table is another record.
    EXPECT_TRUE(LockRecord("Recurr_Head", "Appointment", 42));
    EXPECT_EQ(Locks(), "Diary|42|" + IntToStr(ann_) + ";Recurr_Head|42|" + IntToStr(john_));
}

TEST_F(RecordLocksTest, TheHolderLocksAgainWithoutASecondRowAndOneReleaseFreesAll)
{
    LogIn(john_, "JSMITH");
    EXPECT_TRUE(LockRecord("Diary", "Appointment", 42));
    // Locking again as the holder succeeds without adding a row: three calls leave two rows.
    EXPECT_TRUE(LockRecord("Diary", "Appointment", 42));
    EXPECT_TRUE(LockRecord("Task", "Task", 7));
    EXPECT_EQ(CountRecords("Locked_Record", ""), 2);
    UnlockRecords();
    EXPECT_EQ(Locks(), "");
}

TEST_F(RecordLocksTest, AReleaseFreesOnlyThisLoginsLocks)
{
    LogIn(ann_, "AOTHER");
    ASSERT_TRUE(LockRecord("Task", "Task", 7));
    // Ann's session id is kept to build a later row under John's user but with another session.
    const std::string annSession = LoginSessionId;
    LogIn(john_, "JSMITH");
    ASSERT_TRUE(LockRecord("Diary", "Appointment", 42));
    UnlockRecords();
    EXPECT_EQ(Locks(), "Task|7|" + IntToStr(ann_));

    // A lock row of John's own user left by an earlier log-in (another workstation's, before the
    // log-in here took it over) is not this log-in's to release.
    ClearFieldList();
    AddStrField("Lock_Table", "Contact");
    AddNumField("Record_ID", 9);
    AddNumField("Locked_By_ID", john_);
    AddStrField("Session_ID", annSession);
    ASSERT_TRUE(InsertRecord("Locked_Record"));
    UnlockRecords();
    // The row survives the release: UnlockRecords frees rows of this log-in's session, not every
    // row held by the user.
    EXPECT_EQ(CountRecords("Locked_Record", "Locked_By_ID = " + IntToStr(john_)), 1);
}

TEST_F(RecordLocksTest, ALockOfAnEndedLoginIsTakenOver)
{
    struct Case {
        const char* how;
        bool logsInAgain;
    } cases[] = {
        {"the holder logged off without releasing", false},
        {"the holder's workstation ended and the holder logged in again since", true},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty lock table.
        DeleteRecords("Locked_Record", "");
        LogIn(ann_, "AOTHER");
        ASSERT_TRUE(LockRecord("Diary", "Appointment", 42)) << c.how;
        // Logging in again gives Ann a new session, ending the one that holds the lock, while
        // LogOff clears Currently_Logged_On; in either case John takes the lock, and the row then
        // names only him.
        if (c.logsInAgain) LogIn(ann_, "AOTHER");
        else LogOff(ann_);
        LogIn(john_, "JSMITH");
        EXPECT_TRUE(LockRecord("Diary", "Appointment", 42)) << c.how;
        EXPECT_EQ(Locks(), "Diary|42|" + IntToStr(john_)) << c.how;
    }

    // A row of the program before log-ins had ids holds no session: its holder's present log-in
    // cannot be it.
    DeleteRecords("Locked_Record", "");
    LogIn(ann_, "AOTHER");
    ClearFieldList();
    AddStrField("Lock_Table", "Task");
    AddNumField("Record_ID", 7);
    AddNumField("Locked_By_ID", ann_);
    // Inserted without a Session_ID while Ann is logged on; John still takes it over.
    ASSERT_TRUE(InsertRecord("Locked_Record"));
    LogIn(john_, "JSMITH");
    EXPECT_TRUE(LockRecord("Task", "Task", 7));
}

TEST_F(RecordLocksTest, OnlyASupervisorClearsAnotherUsersLocks)
{
    LogIn(ann_, "AOTHER");
    ASSERT_TRUE(LockRecord("Diary", "Appointment", 42));
    LogIn(john_, "JSMITH");
    // Without supervisor rights the clearing fails, and the row stays.
    EXPECT_FALSE(ClearUserLocks(ann_));
    EXPECT_EQ(CountRecords("Locked_Record", ""), 1);
    IsSupervisor = true;
    EXPECT_TRUE(ClearUserLocks(ann_));
    EXPECT_EQ(CountRecords("Locked_Record", ""), 0);
    // Once the supervisor has cleared Ann's locks, John can take the record.
    EXPECT_TRUE(LockRecord("Diary", "Appointment", 42));
}

TEST_F(RecordLocksTest, AnOlderLockTableKeepsOneRowPerRecordWhenUpgraded)
{
    // The database as the earlier program left it: no unique key, a record locked twice.
    const std::string& script = SchemaScript(SchemaOf::MainDatabase);
    // The script is cut at "-- Level 2" so that only the level-one statements build the older
    // database.
    const std::string levelOne = script.substr(0, script.find("-- Level 2"));
    const std::string file = TestWorld::Path("Older.MDB");
    CreateSchemaDatabase(file, levelOne);
    // Releases the fixture's main database before a database named Main is opened on the older
    // file.
    main_.reset();
    TDatabase older("Main");
    older.Params.Add("DATABASE NAME=" + file);
    older.Open();
    // Three rows for Diary 42 with holders 5, 6 and 5 can exist because level one has no unique
    // key.
    for (int holder : {5, 6, 5}) {
        ClearFieldList();
        AddStrField("Lock_Table", "Diary");
        AddNumField("Record_ID", 42);
        AddNumField("Locked_By_ID", holder);
        ASSERT_TRUE(InsertRecord("Locked_Record"));
    }
    // The upgrade leaves a single row, that of the first holder, 5.
    UpgradeSchema("Main", script);
    EXPECT_EQ(Locks(), "Diary|42|5");
    ClearFieldList();
    AddStrField("Lock_Table", "Diary");
    AddNumField("Record_ID", 42);
    AddNumField("Locked_By_ID", 6);
    // After the upgrade, another holder's row for the same table and record is refused as
    // Duplicate, so the key covers the table and record whatever the holder.
    EXPECT_EQ(InsertUniqueRecord("Locked_Record"), TInsertOutcome::Duplicate);
}

// ---- Two workstations at once ----

// The workstation program (LockWorkstation.cpp) beside this test program.
std::string WorkstationProgram()
{
    // /proc/self/exe links to this test program, so the workstation program is looked for in its
    // folder.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "marnova_lock_workstation").string();
}

TEST_F(RecordLocksTest, TwoWorkstationsLockingOneRecordAtOnceGiveItToExactlyOne)
{
    LogIn(ann_, "AOTHER");
    const std::string annSession = LoginSessionId;
    LogIn(john_, "JSMITH");
    const std::string johnSession = LoginSessionId;
    // Both workstations open the same database file.
    const std::string file = main_->FileName();
    const std::string start = TestWorld::Folder() + "start";
    struct Workstation {
        int user;
        std::string login, session, result;
        pid_t pid = -1;
    } workstations[] = {{ann_, "AOTHER", annSession, TestWorld::Path("ann.txt")},
                        {john_, "JSMITH", johnSession, TestWorld::Path("john.txt")}};
    for (Workstation& w : workstations) {
        // Arguments: the database file, the user id, the login, the session, the start file and
        // the result file.
        w.pid = ChildProcess::Start({WorkstationProgram(), file, IntToStr(w.user), w.login, w.session, start, w.result});
        ASSERT_GT(w.pid, 0);
    }
    // Once both are connected and waiting, they go together.
    for (const Workstation& w : workstations)
        for (int waited = 0; !std::filesystem::exists(w.result + ".ready"); ++waited) {
            ASSERT_LT(waited, 20000) << w.login << " did not start";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    // Writing the start file lets both workstations go at the same moment.
    TestWorld::WriteFile(start, "go");
    for (Workstation& w : workstations) EXPECT_EQ(ChildProcess::Wait(w.pid), 0) << w.login;

    const std::string ann = TestWorld::ReadFile(workstations[0].result);
    const std::string john = TestWorld::ReadFile(workstations[1].result);
    // One result is exactly "locked", and the other begins with "refused" and a line break,
    // followed by the message text.
    ASSERT_THAT(std::vector<std::string>({ann, john}),
                testing::UnorderedElementsAre("locked", testing::StartsWith("refused\n")));
    const bool annWon = ann == "locked";
    // The loser's file names the winner's full name as the holder.
    EXPECT_EQ(annWon ? john : ann, std::string("refused\nRequired Appointment Is Locked By ") + (annWon ? "Ann Other" : "John Smith"));
    // The lock row names the winner.
    EXPECT_EQ(Locks(), "Diary|42|" + IntToStr(annWon ? ann_ : john_));
}

}  // namespace
