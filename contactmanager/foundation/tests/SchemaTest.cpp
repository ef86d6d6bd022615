// The schema of the two databases as the template files hold it, and the upgrade of an older
// database by the levels of its script.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "FoundationTest.h"
#include "bde/DBTables.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Schema.h"
#include "foundation/testing/TestDatabases.h"
#include "testing/TestWorld.h"

namespace {

using MarnovaTest::Rows;

const char* const AuditColumns[] = {"Created_By", "Created_Date", "Created_Time",
                                    "Updated_By", "LastUpdated_Date", "LastUpdated_Time"};

// The tables a script creates, in its order.
std::vector<std::string> TablesOf(const std::string& script)
{
    // Each table name sits after "\nCreate Table " and ends at the first space or opening
    // parenthesis, so "\nCreate Table Thing (Thing_ID ..." yields "Thing". Alter Table and Create
    // Index statements are not counted, and the search resumes one character past each hit.
    std::vector<std::string> tables;
    const std::string create = "\nCreate Table ";
    for (std::size_t at = script.find(create); at != std::string::npos; at = script.find(create, at + 1)) {
        const std::size_t name = at + create.size();
        // When no space or parenthesis follows the name, find_first_of gives npos and substr takes
        // the rest of the script as the name.
        tables.push_back(script.substr(name, script.find_first_of(" (", name) - name));
    }
    return tables;
}

std::vector<bde::ColumnInfo> ColumnsOf(const std::string& databaseName, const std::string& table)
{
    // Columns are read through the calling thread's connection of the database registered under
    // that name, so the database must already be open.
    return FindDatabase(databaseName)->ThreadConnection()->TableColumns(table);
}

// The pointer returned points into the given vector and is valid only while that vector lives,
// which is why callers that keep it hold the vector in a local first.
const bde::ColumnInfo* FindColumn(const std::vector<bde::ColumnInfo>& columns, const std::string& name)
{
    for (const bde::ColumnInfo& column : columns)
        if (column.name == name) return &column;
    return nullptr;
}

class SchemaTest : public FoundationTest {
protected:
    // Both databases are opened here and held by the fixture for the whole test, so every test can
    // reach "Main" and "Reports" by name.
    void SetUp() override
    {
        FoundationTest::SetUp();
        main_ = MarnovaTest::OpenMainDatabase();
        reports_ = MarnovaTest::OpenReportsDatabase();
    }

    std::unique_ptr<TDatabase> main_, reports_;
};

TEST_F(SchemaTest, TheTemplatesHoldEveryTableEmpty)
{
    // Each template must hold more than five tables, each with columns and no rows except
    // Schema_Version's single row, and must record the latest level of its own script.
    for (const auto& [databaseName, schema] : {std::pair{"Main", SchemaOf::MainDatabase}, {"Reports", SchemaOf::ReportsDatabase}}) {
        const std::string& script = SchemaScript(schema);
        const std::vector<std::string> tables = TablesOf(script);
        EXPECT_GT(tables.size(), 5u);
        for (const std::string& table : tables) {
            EXPECT_FALSE(ColumnsOf(databaseName, table).empty()) << table;
            TQuery query;
            query.DatabaseName = databaseName;
            query.SQL.Add("Select Count(*) As NoRecs From " + table);
            query.Open();
            EXPECT_EQ(query.FieldByName("NoRecs").AsInteger(), table == "Schema_Version" ? 1 : 0) << table;
        }
        EXPECT_EQ(DatabaseSchemaLevel(databaseName), LatestSchemaLevel(script));
    }
    EXPECT_EQ(TablesOf(SchemaScript(SchemaOf::MainDatabase)).size(), 77u);
}

TEST_F(SchemaTest, EveryWrittenTableHasTheAuditColumns)
{
    for (const auto& [databaseName, schema] : {std::pair{"Main", SchemaOf::MainDatabase}, {"Reports", SchemaOf::ReportsDatabase}})
        for (const std::string& table : TablesOf(SchemaScript(schema))) {
            // Schema_Version and Old_Setting are the two tables exempt from the audit columns;
            // every other scripted table must carry all six with these kinds.
            if (table == "Schema_Version" || table == "Old_Setting") continue;
            const auto columns = ColumnsOf(databaseName, table);
            // Entry i here is the kind expected for AuditColumns[i], so both arrays must keep the
            // same order.
            const TFieldType kinds[] = {ftString, ftDate, ftTime, ftString, ftDate, ftTime};
            for (int i = 0; i < 6; ++i) {
                const bde::ColumnInfo* column = FindColumn(columns, AuditColumns[i]);
                ASSERT_NE(column, nullptr) << table << "." << AuditColumns[i];
                EXPECT_EQ(column->type, kinds[i]) << table << "." << AuditColumns[i];
            }
        }
}

// A value of the column's kind for every column, written through the field list: every table
// takes a full row, whatever its column names, and gives it a key that only grows.
TEST_F(SchemaTest, EveryTableTakesAFullRowThroughTheFieldList)
{
    // The audit columns are left out of every filled row, since the insert routines are expected
    // to fill them.
    const std::set<std::string> audit(std::begin(AuditColumns), std::end(AuditColumns));
    for (const auto& [databaseName, schema] : {std::pair{"Main", SchemaOf::MainDatabase}, {"Reports", SchemaOf::ReportsDatabase}})
        for (const std::string& table : TablesOf(SchemaScript(schema))) {
            if (table == "Schema_Version" || table == "Old_Setting") continue;
            // The database name chooses between the report field list and routines and the main
            // ones for both filling and inserting.
            const bool reports = std::string(databaseName) == "Reports";
            const auto fill = [&] {
                reports ? ClearReportFieldList() : ClearFieldList();
                for (const bde::ColumnInfo& column : ColumnsOf(databaseName, table)) {
                    if (audit.count(column.name)) continue;
                    // A column named after its table plus "_ID" is the key: the main database
                    // assigns it, while a reports row gets it filled like any other integer
                    // column, here 7.
                    const bool key = column.name == table + "_ID";
                    if (key && !reports) continue;  // the database gives it
                    switch (column.type) {
                    case ftInteger: reports ? AddReportNumField(column.name, 7) : AddNumField(column.name, 7); break;
                    case ftFloat: reports ? AddReportNumField(column.name, 2.5) : AddNumField(column.name, 2.5); break;
                    case ftBoolean: reports ? AddReportBoolField(column.name, true) : AddBoolField(column.name, true); break;
                    // Dates go in as text "03/02/2001": through AddDateField for the main database
                    // and as plain strings for reports.
                    case ftDate: reports ? AddReportStrField(column.name, "03/02/2001") : AddDateField(column.name, "03/02/2001"); break;
                    case ftTime: reports ? AddReportStrField(column.name, "09:30") : AddStrField(column.name, "09:30"); break;
                    case ftDateTime:
                        reports ? AddReportStrField(column.name, "03/02/2001 09:30") : AddDateField(column.name, "03/02/2001 09:30");
                        break;
                    // The default value holds both an apostrophe and double quotes, so any column
                    // of text kind tests how the routines quote values.
                    default: reports ? AddReportStrField(column.name, "It's \"it\"") : AddStrField(column.name, "It's \"it\""); break;
                    }
                }
            };
            fill();
            ASSERT_TRUE(reports ? InsertReportRecord(table) : InsertRecord(table)) << table;
            // The key checks run only on main tables that have a "_ID" column; report tables and
            // keyless tables stop after one insert.
            if (reports || !FindColumn(ColumnsOf(databaseName, table), table + "_ID")) continue;
            // The key is checked across an emptied table. If the first insert got key 1, the table
            // is cleared and a second insert must get 2 or more, and that key must also be the
            // largest in the table.
            const int first = GetLastInsertKey();
            DeleteRecords(table, "");
            fill();
            ASSERT_TRUE(InsertRecord(table)) << table;
            EXPECT_GT(GetLastInsertKey(), first) << table << ": a key is never given twice";
            EXPECT_EQ(GetMaxKey(table, table + "_ID"), GetLastInsertKey()) << table;
        }
}

TEST_F(SchemaTest, TheColumnsThatTheModulesNeedBesideTheTableListAreThere)
{
    // Each entry is table, column and required kind. Some date- or time-named columns, such as
    // Recurr_Head.Diary_Date, LogOff_Date and Completed_Time, are expected as strings, not date
    // kinds.
    const std::tuple<const char*, const char*, TFieldType> columns[] = {
        {"Task", "In_Recycle_Bin", ftBoolean},          {"Alarm", "In_Recycle_Bin", ftBoolean},
        {"Recycle", "Recycle_ID", ftInteger},           {"Misc_Detail", "Misc_Detail_ID", ftInteger},
        {"Setting", "Mailing_List_1_Expand", ftBoolean}, {"Setting", "Mailing_List_7_Expand", ftBoolean},
        {"Chronical", "User_Detail_ID", ftInteger},     {"Not_Recurring_On", "Recurr_Day_ID", ftInteger},
        {"NextKey", "Folder_ID", ftInteger},            {"User_Detail", "Last_Logged_On", ftDateTime},
        {"Diary", "Diary_Date", ftDate},                {"Diary", "Start_Time", ftTime},
        {"Email", "Email_Date", ftDateTime},            {"Recurr_Head", "Diary_Date", ftString},
        {"User_Detail", "LogOff_Date", ftString},       {"Follow_Up", "Completed_Time", ftString},
    };
    for (const auto& [table, name, kind] : columns) {
        const auto tableColumns = ColumnsOf("Main", table);
        const bde::ColumnInfo* column = FindColumn(tableColumns, name);
        ASSERT_NE(column, nullptr) << table << "." << name;
        EXPECT_EQ(column->type, kind) << table << "." << name;
    }
    // An Argon2id hash in its string form fits the password column, and is kept whole.
    const std::string hash = "$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHRzb21lc2FsdA$" + std::string(43, 'h');
    // The hash is 97 characters. Reading back an equal string shows the column neither truncates
    // nor alters it.
    ClearFieldList();
    AddStrField("User_Password", hash);
    ASSERT_TRUE(InsertRecord("User_Detail"));
    EXPECT_EQ(LookupStr("User_Password", "User_Detail", ""), hash);
}

TEST_F(SchemaTest, ReportCopiesHaveEveryColumnOfTheirMainTwins)
{
    // For these five tables, each column in the main database must exist in the reports copy with
    // the same kind. The loop below then requires extra reports-only columns.
    for (const char* table : {"Company", "Contact", "Contact_Activity", "Diary", "Task"}) {
        const auto copies = ColumnsOf("Reports", table);
        for (const bde::ColumnInfo& column : ColumnsOf("Main", table)) {
            const bde::ColumnInfo* copy = FindColumn(copies, column.name);
            ASSERT_NE(copy, nullptr) << table << "." << column.name;
            EXPECT_EQ(copy->type, column.type) << table << "." << column.name;
        }
    }
    for (const auto& [table, name] : {std::pair{"Contact_Activity", "Company_Name"}, {"Contact_Activity", "Category_Name"},
                                      {"Diary", "Diary_For"}, {"Diary", "Diary_Type"}, {"Diary", "Pre_Post_Appoint"},
                                      {"Diary", "Recurrence_Pattern"}})
        EXPECT_NE(FindColumn(ColumnsOf("Reports", table), name), nullptr) << table << "." << name;
}

// The levels of a small script: a table at level 1, a column and a table at 2, an index at 3.
const std::string LevelOne =
    "-- A small database.\n"
    "-- Level 1\n"
    "Create Table Schema_Version (Schema_Level INTEGER);\n"
    "Create Table Thing (Thing_ID COUNTER, Name TEXT(50), Created_By TEXT(50), Created_Date DATE,\n"
    "  Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME); -- things\n";
// Each level starts at a "-- Level n" line, and LevelThree is LevelOne with levels 2 and 3
// appended.
const std::string LevelThree = LevelOne +
                               "-- Level 2\n"
                               "Alter Table Thing Add Column Colour INTEGER;\n"
                               "Create Table Other (Other_ID COUNTER, Note MEMO);\n"
                               "-- Level 3\n"
                               "Create Index Thing_Name On Thing (Name);\n";

class SchemaUpgradeTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        file_ = TestWorld::Path("Old.MDB");
        // The database file is built at level 1 from LevelOne and then opened under the name
        // "Main".
        CreateSchemaDatabase(file_, LevelOne);
        database_ = std::make_unique<TDatabase>("Main");
        database_->Params.Add("DATABASE NAME=" + file_);
        database_->Open();
        // DatabaseName is set so the field-list routines write to this database, and the one row
        // inserted is the one the upgrade must keep.
        DatabaseName = "Main";
        ClearFieldList();
        AddStrField("Name", "kept");
        ASSERT_TRUE(InsertRecord("Thing"));
    }

    std::string file_;
    std::unique_ptr<TDatabase> database_;
};

TEST_F(SchemaUpgradeTest, AnOlderDatabaseIsBroughtUpToDateKeepingItsRows)
{
    EXPECT_EQ(DatabaseSchemaLevel("Main"), 1);
    // UpgradeSchema returns the level the database had when called: 1 here, then 3 once it is up
    // to date, and also 3 for the older LevelOne script.
    EXPECT_EQ(UpgradeSchema("Main", LevelThree), 1);
    EXPECT_EQ(DatabaseSchemaLevel("Main"), 3);
    // The kept row shows Colour empty, since the column was added afterwards, and Created_By
    // filled by InsertRecord.
    EXPECT_EQ(Rows("Select Thing_ID, Name, Colour, Created_By From Thing"), "1|kept||JSMITH");
    ClearFieldList();
    AddStrField("Name", "new");
    AddNumField("Colour", 255);
    ASSERT_TRUE(InsertRecord("Thing"));
    EXPECT_EQ(Rows("Select Name, Colour From Thing Where Thing_ID = 2"), "new|255");
    EXPECT_EQ(CountRecords("Other", ""), 0);
    // Once up to date, nothing more is done.
    EXPECT_EQ(UpgradeSchema("Main", LevelThree), 3);
    EXPECT_EQ(CountRecords("Thing", ""), 2);
    // A database newer than the script is left alone.
    EXPECT_EQ(UpgradeSchema("Main", LevelOne), 3);
}

TEST_F(SchemaUpgradeTest, AFailingLevelLeavesTheDatabaseAtTheLevelBefore)
{
    // Level 4 adds a column and then creates an existing table, so its second statement fails
    // after its first has run.
    const std::string broken = LevelThree + "-- Level 4\nAlter Table Thing Add Column Size INTEGER;\nCreate Table Thing (X INTEGER);\n";
    EXPECT_THROW(UpgradeSchema("Main", broken), EDatabaseError);
    EXPECT_EQ(DatabaseSchemaLevel("Main"), 3);
    // No open transaction and no Size column together show that the failed level was rolled back
    // whole.
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_EQ(FindColumn(ColumnsOf("Main", "Thing"), "Size"), nullptr) << "half a level was kept";
    EXPECT_NE(FindColumn(ColumnsOf("Main", "Thing"), "Colour"), nullptr);
}

TEST_F(SchemaUpgradeTest, TwoWorkstationsUpgradingAtOnceApplyEachLevelOnce)
{
    // The children inherit database_ closed, and each opens its own connection after the fork.
    database_->Close();  // no connection may cross a fork
    std::vector<pid_t> children;
    for (int i = 0; i < 2; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            try {
                database_->Open();
                UpgradeSchema("Main", LevelThree);
                // Exit code 0 means the child saw level 3, 1 means another level, and 2 means it
                // threw. _exit leaves the child without running the test framework's exit
                // handlers.
                _exit(DatabaseSchemaLevel("Main") == 3 ? 0 : 1);
            } catch (...) {
                _exit(2);
            }
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a workstation failed to upgrade";
    }
    database_->Open();
    EXPECT_EQ(DatabaseSchemaLevel("Main"), 3);
    // A single "kept" row shows that neither child recreated Thing or inserted into it.
    EXPECT_EQ(Rows("Select Name From Thing"), "kept");
}

TEST(SchemaLevelsTest, LevelsAreNumberedFromOneUpwards)
{
    const auto levels = SchemaLevels(LevelThree);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2].Level, 3);
    EXPECT_THAT(levels[1].Statements, testing::HasSubstr("Alter Table Thing Add Column Colour INTEGER;"));
    // A script whose first level is 2 throws, and so does one that jumps from level 1 to level 3.
    EXPECT_THROW(SchemaLevels("-- Level 2\nCreate Table A (B INTEGER);"), EDatabaseError);
    EXPECT_THROW(SchemaLevels(LevelOne + "-- Level 3\nCreate Table A (B INTEGER);"), EDatabaseError);
    // The main script's levels run 1, 2, 3 and so on with no gaps, so its latest level equals its
    // count of levels.
    EXPECT_EQ(LatestSchemaLevel(SchemaScript(SchemaOf::MainDatabase)), static_cast<int>(SchemaLevels(SchemaScript(SchemaOf::MainDatabase)).size()));
}

TEST_F(SchemaTest, TheShippedDatabaseIsUpToDateWithTheProgram)
{
    const int latest = LatestSchemaLevel(SchemaScript(SchemaOf::MainDatabase));
    // The shipped templates are already at the latest level, so both upgrades do nothing and
    // return that level.
    EXPECT_EQ(UpgradeSchema("Main", SchemaScript(SchemaOf::MainDatabase)), latest);
    EXPECT_EQ(UpgradeSchema("Reports", SchemaScript(SchemaOf::ReportsDatabase)),
              LatestSchemaLevel(SchemaScript(SchemaOf::ReportsDatabase)));
}

}  // namespace
