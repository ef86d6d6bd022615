// The database routines on a real copy of the shipped empty database: writes through the field
// list with their audit columns and their failure policy, keys, lookups, lists, positioning and
// search terms.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "FoundationTest.h"
#include "bde/DBTables.h"
#include "bde/DataLink.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "foundation/testing/TestDatabases.h"
#include "rtl/DateTime.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "vcl/testing/FormTesting.h"

namespace {

using MarnovaTest::Rows;

// The warning each failed write shows to an ordinary user. The tests queue it with the answer 8,
// which MessageBoxResult then holds.
constexpr char WriteWarning[] = "Problem Writing Details, Please Check What You Are Trying To Update";

// Opens the main database before every test and holds it in main_, so each test starts on its own
// copy where keys begin at 1.
class DatabaseRoutinesTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        main_ = MarnovaTest::OpenMainDatabase();
    }

    // A company row through the field list; its key.
    int InsertCompany(const std::string& name)
    {
        ClearFieldList();
        AddStrField("Company_Name", name);
        // EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT. A
        // failed insert is still reported, but the key returned is then meaningless.
        EXPECT_TRUE(InsertRecord("Company"));
        return GetLastInsertKey();
    }

    // The main database connection for the whole test. The fork test closes it and reopens it in
    // each process.
    std::unique_ptr<TDatabase> main_;
};

TEST_F(DatabaseRoutinesTest, TextIsStoredExactlyAsTyped)
{
    // Quotes, "%", "_", line breaks, non-ASCII text, SQL-like text, empty text, and texts shaped
    // like times and # dates must all read back byte for byte. So values are never parsed or
    // copied into the statement text.
    const std::string texts[] = {
        "O'Brien's \"Best\" Bakery", "50% off_sale", "line one\r\nline two", "Öztürk & Søn", "a;b -- c", "x = 'y' Or 1=1",
        "", "09:30", "#02/03/2001#", "::", "\\",
    };
    for (const std::string& text : texts) {
        ClearFieldList();
        AddStrField("Company_Name", text);
        AddStrField("Notes", text);
        // ASSERT ends the loop at the first failure, because the lookups after it would read an
        // unrelated key.
        ASSERT_TRUE(InsertRecord("Company")) << text;
        const std::string key = IntToStr(GetLastInsertKey());
        EXPECT_EQ(LookupStr("Company_Name", "Company", "Company_ID = " + key), text);
        EXPECT_EQ(LookupStr("Notes", "Company", "Company_ID = " + key), text);
    }
    // A name found by a condition that doubles its apostrophes is the one stored.
    EXPECT_EQ(CountRecords("Company", "Company_Name = '" + DoubleQuotes("O'Brien's \"Best\" Bakery") + "'"), 1);
}

// One entry of each kind. The date text "03/02/2001" is stored as 3 February, so #02/03/2001#
// finds it. "14:30" in a time column reads back as "14:30:00". Rows joins columns with "|".
TEST_F(DatabaseRoutinesTest, EachKindIsWrittenAsItsValue)
{
    ClearFieldList();
    AddStrField("Description", "Review");
    AddNumField("Priority", 3);
    AddBoolField("Private", true);
    AddBoolField("Complete", false);
    AddDateField("Complete_By", "03/02/2001");
    AddStrField("Complete_At", "14:30");
    AddNullField("Notes");
    AddNumField("User_Detail_ID", CurrentUserId);
    ASSERT_TRUE(InsertRecord("Task"));
    EXPECT_EQ(Rows("Select Description, Priority, Private, Complete, Complete_By, Complete_At, User_Detail_ID From Task"),
              "Review|3|True|False|03/02/2001|14:30:00|3");
    EXPECT_EQ(CountRecords("Task", "Notes Is Null And Complete_By = #02/03/2001# And Private = True"), 1);

    // The stored values of the entries: numbers with a point whatever the locale.
    FormatSettings.DecimalSeparator = ',';
    ClearFieldList();
    AddNumField("Amount", 3.5);
    AddNumField("Count", 10000);
    AddNumField("Rounded", 1.234567);
    AddBoolField("Flag", true);
    ASSERT_EQ(FieldListNext, 5);
    EXPECT_EQ(FieldList[1].Value, "3.5");
    EXPECT_EQ(FieldList[2].Value, "10000");
    EXPECT_EQ(FieldList[3].Value, "1.2346");
    EXPECT_EQ(FieldList[4].Kind, "B");
    EXPECT_EQ(FieldList[4].Value, "T");
}

// An insert fills the created and updated columns with the same user, date and time. An update
// refreshes only the updated ones.
TEST_F(DatabaseRoutinesTest, AuditColumnsAreEqualOnInsertAndRefreshedOnUpdate)
{
    const int key = InsertCompany("Acme");
    const std::string where = "Company_ID = " + IntToStr(key);
    const char* const audit = "Select Created_By, Created_Date, Created_Time, Updated_By, LastUpdated_Date, "
                              "LastUpdated_Time From Company Where ";
    EXPECT_EQ(Rows(audit + where), "JSMITH|05/01/2026|09:00:00|JSMITH|05/01/2026|09:00:00");

    // Advance takes milliseconds: (2*1440+35)*60000 + 20000 is two days, 35 minutes and 20
    // seconds. The stored time reads 09:35:00, so the seconds are dropped.
    Clock::Advance((2 * 24 * 60 + 35) * 60 * 1000 + 20 * 1000);  // two days, 35 minutes and 20 seconds on
    // A user name with an apostrophe must reach the audit column unchanged.
    CurrentUserName = "O'HARA";
    ClearFieldList();
    AddStrField("Town", "Leeds");
    ASSERT_TRUE(UpdateRecord("Company", where));
    EXPECT_EQ(Rows(audit + where), "JSMITH|05/01/2026|09:00:00|O'HARA|07/01/2026|09:35:00");
    EXPECT_EQ(LookupStr("Town", "Company", where), "Leeds");
}

// Under every display order, the created date is found by the same month-first literal and the
// time by BuildWhereTerm's "#HH::MM#" form. So audit values are written as real dates and times,
// not display text.
TEST_F(DatabaseRoutinesTest, AuditDatesAreRealDatesInEveryDateOrder)
{
    for (const char* pattern : {"dd/MM/yyyy", "M/d/yyyy", "yyyy/MM/dd", "dd.MM.yyyy"}) {
        SetDateFormat(pattern);
        InsertCompany(pattern);
        EXPECT_EQ(CountRecords("Company", "Company_Name = '" + std::string(pattern) +
                                              "' And Created_Date = #01/05/2026# And LastUpdated_Time = #09::00#"),
                  1)
            << pattern;
    }
}

// Day-first display text in a date column is found only by the month-first literal. The >= and <=
// terms from BuildWhereTerm together bracket that single day. A blank condition of one space
// counts as none for GetMaxDate.
TEST_F(DatabaseRoutinesTest, DayFirstDisplayDateIsFoundByAMonthFirstLiteral)
{
    ClearFieldList();
    AddStrField("Description", "Dentist");
    AddDateField("Diary_Date", "03/02/2001");
    AddStrField("Start_Time", "09:30");
    ASSERT_TRUE(InsertRecord("Diary"));
    EXPECT_EQ(CountRecords("Diary", "Diary_Date = #02/03/2001#"), 1);
    EXPECT_EQ(CountRecords("Diary", "Diary_Date = #03/02/2001#"), 0);
    EXPECT_EQ(CountRecords("Diary", BuildWhereTerm("03/02/2001", "Diary_Date", "D>") + " And " +
                                        BuildWhereTerm("03/02/2001", "Diary_Date", "D<")),
              1);
    EXPECT_EQ(CountRecords("Diary", BuildWhereTerm("9:30", "Start_Time", "T=")), 1);
    EXPECT_EQ(GetMinDate("Diary", "Diary_Date", ""), "03/02/2001");
    EXPECT_EQ(GetMaxDate("Diary", "Diary_Date", " "), "03/02/2001");
}

// Under a year-first pattern, day-first texts are turned round only for date columns. Remind_Date
// is added with AddStrField and is still turned round, so the column decides, not the Add call.
// Text columns holding date-like text stay exactly as typed.
TEST_F(DatabaseRoutinesTest, YearFirstDesktopsTurnRoundDatesOfDateColumnsOnly)
{
    SetDateFormat("yyyy/MM/dd");  // writes and reads day first: DD/MM/YYYY
    ClearFieldList();
    AddDateField("Diary_Date", "03/02/2001");
    AddStrField("Remind_Date", "04/02/2001");
    AddStrField("Description", "03/02/2001");  // a text that looks like a date
    AddStrField("Location", "3/02/2001");
    ASSERT_TRUE(InsertRecord("Diary"));
    EXPECT_EQ(Rows("Select Description, Location From Diary Where Diary_Date = #02/03/2001# And Remind_Date = #02/04/2001#"),
              "03/02/2001|3/02/2001");

    ClearFieldList();
    AddStrField("Description", "04/02/2001");
    AddDateField("Diary_Date", "05/02/2001");
    // An empty condition updates every row, here the only one.
    ASSERT_TRUE(UpdateRecord("Diary", ""));
    EXPECT_EQ(Rows("Select Description From Diary Where Diary_Date = #02/05/2001#"), "04/02/2001");

    // The reports database takes its values unchanged.
    auto reports = MarnovaTest::OpenReportsDatabase();
    ClearReportFieldList();
    AddReportStrField("Diary_For", "03/02/2001");
    AddReportStrField("Diary_Date", "03/02/2001");
    ASSERT_TRUE(InsertReportRecord("Diary"));
    EXPECT_EQ(Rows("Select Diary_For, Diary_Date From Diary", "Reports"), "03/02/2001|03/02/2001");
}

// Keys are positive and grow, and GetMaxKey returns the newest. A deleted key is not given again.
// Then a forked process inserts 150 rows while this one does, and each checks that
// GetLastInsertKey names its own row, leaving 300 rows.
TEST_F(DatabaseRoutinesTest, KeysGrowAndEachCallerLearnsItsOwnWhileAnotherProcessInserts)
{
    const int first = InsertCompany("first");
    const int second = InsertCompany("second");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(GetMaxKey("Company", "Company_ID"), second);
    DeleteRecords("Company", "Company_ID = " + IntToStr(second));
    EXPECT_GT(InsertCompany("third"), second);  // a deleted key is not given again

    constexpr int RowsEach = 150;
    // Inserts the rows, each learning its key and checking that the key's row is its own.
    const auto insertAs = [&](const std::string& who) {
        for (int i = 0; i < RowsEach; ++i) {
            ClearFieldList();
            AddStrField("Description", who + " " + IntToStr(i));
            if (!InsertRecord("Category")) return false;
            const int key = GetLastInsertKey();
            if (LookupStr("Description", "Category", "Category_ID = " + IntToStr(key)) != who + " " + IntToStr(i))
                return false;
        }
        return true;
    };
    main_->Close();  // no connection may cross a fork
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        main_->Open();
        // _exit skips destructors and the test framework's teardown in the child, so only the exit
        // code reports back.
        _exit(insertAs("other") ? 0 : 1);
    }
    main_->Open();
    EXPECT_TRUE(insertAs("this")) << "this workstation lost its key";
    int status = 0;
    // Reaps the child. Exit status 0 means every key it learned pointed at its own row.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other workstation lost its key";
    EXPECT_EQ(CountRecords("Category", ""), 2 * RowsEach);
}

// Each bad write is tried as an insert and then as an update: an unknown column, an impossible
// date, text in a number column, an unknown kind, and an empty list. Both return false, each shows
// the warning once, no modal is left pending, and the table is unchanged.
TEST_F(DatabaseRoutinesTest, AFailingWriteOfAnOrdinaryUserWarnsAndReturnsFalse)
{
    const int key = InsertCompany("Acme");
    const std::string before = Rows("Select * From Company");
    struct Case {
        const char* what;
        std::function<void()> fill;
    };
    const Case cases[] = {
        {"no such column", [] { AddStrField("No_Such_Column", "x"); }},
        {"no date", [] { AddDateField("Follow_Up_Date", "31/02/2001"); }},
        {"no number", [] { AddStrField("No_Employees", "many"); }},
        {"no kind", [] { FieldList[FieldListNext++] = {"Town", "x", "Q"}; }},
        {"nothing", [] {}},
    };
    for (const Case& c : cases) {
        ClearFieldList();
        AddStrField("Company_Name", "Changed");
        // The "nothing" case empties the list after the first entry, so the write has no fields at
        // all.
        if (std::string(c.what) == "nothing") ClearFieldList();
        c.fill();
        MarnovaTest::ExpectMessageBox(WriteWarning, 8);
        MarnovaTest::ExpectMessageBox(WriteWarning, 8);
        EXPECT_FALSE(InsertRecord("Company")) << c.what;
        EXPECT_FALSE(UpdateRecord("Company", "Company_ID = " + IntToStr(key))) << c.what;
        EXPECT_EQ(FormTest::PendingModals(), 0) << c.what;
        EXPECT_EQ(MessageBoxResult, 8);
        EXPECT_EQ(Rows("Select * From Company"), before) << c.what;
    }
    // Report writes follow the same warn-and-return-false policy.
    ClearReportFieldList();
    AddReportStrField("No_Such_Column", "x");
    auto reports = MarnovaTest::OpenReportsDatabase();
    MarnovaTest::ExpectMessageBox(WriteWarning, 8);
    EXPECT_FALSE(InsertReportRecord("Report_Info"));
}

// Under the supervisor login, the EDatabaseError reaches the caller with no message box. No
// transaction is left open and no row was written.
TEST_F(DatabaseRoutinesTest, UnderTheSupervisorLoginTheDatabaseErrorReachesTheCaller)
{
    SupervisorLogin = true;
    ClearFieldList();
    AddStrField("No_Such_Column", "x");
    // No message box shows: one would fail the test.
    EXPECT_THROW(InsertRecord("Company"), EDatabaseError);
    EXPECT_THROW(UpdateRecord("Company", ""), EDatabaseError);
    // The query was freed and no transaction is left open.
    EXPECT_FALSE(main_->InTransaction());
    EXPECT_EQ(CountRecords("Company", ""), 0);
}

// A condition changes only the rows it matches, and an empty condition changes all of them. Rows
// separates rows with ";" and shows a null Town as empty text.
TEST_F(DatabaseRoutinesTest, AnUpdateChangesEveryMatchingRowOrNone)
{
    for (const char* name : {"Acme", "Beta", "Gamma"}) InsertCompany(name);
    ClearFieldList();
    AddStrField("Town", "York");
    ASSERT_TRUE(UpdateRecord("Company", "Company_Name <> 'Beta'"));
    EXPECT_EQ(Rows("Select Company_Name, Town From Company Order By Company_Name"), "Acme|York;Beta|;Gamma|York");
    ClearFieldList();
    AddStrField("Town", "Hull");
    ASSERT_TRUE(UpdateRecord("Company", ""));
    EXPECT_EQ(CountRecords("Company", "Town = 'Hull'"), 3);
    // A condition matching no row still returns true, because success means the statement ran.
    ASSERT_TRUE(UpdateRecord("Company", "Company_ID = -1"));  // no row: the statement still ran

    // Inside a transaction of the caller, the caller decides.
    main_->StartTransaction();
    ClearFieldList();
    AddStrField("Town", "Wick");
    ASSERT_TRUE(UpdateRecord("Company", ""));
    EXPECT_TRUE(main_->InTransaction());
    main_->Rollback();
    EXPECT_EQ(CountRecords("Company", "Town = 'Hull'"), 3);
}

// Entries use indexes 1 to FieldListSize, and FieldListNext points one past the last. Entry 101
// throws EDatabaseError. Clearing resets FieldListNext to 1 and empties the first entry.
TEST_F(DatabaseRoutinesTest, TheFieldListHoldsAHundredEntries)
{
    ClearFieldList();
    for (int i = 1; i <= FieldListSize; ++i) AddStrField("F" + IntToStr(i), "v");
    EXPECT_EQ(FieldListNext, FieldListSize + 1);
    EXPECT_EQ(FieldList[FieldListSize].FieldName, "F100");
    EXPECT_THROW(AddStrField("F101", "v"), EDatabaseError);
    ClearFieldList();
    EXPECT_EQ(FieldListNext, 1);
    EXPECT_EQ(FieldList[1].FieldName, "");
}

// On empty tables the lookups give "", 0 and false, counts and max keys give 0, and min and max
// dates give "".
TEST_F(DatabaseRoutinesTest, LookupsAndCountsOfRowsThatMayNotBeThere)
{
    EXPECT_EQ(LookupStr("Company_Name", "Company", "Company_ID = 1"), "");
    EXPECT_EQ(LookupInt("Owner_ID", "Company", ""), 0);
    EXPECT_FALSE(LookupBool("Private", "Diary", ""));
    EXPECT_EQ(CountRecords("Company", ""), 0);
    EXPECT_EQ(GetMaxKey("Company", "Company_ID"), 0);
    EXPECT_EQ(GetMaxKeyWhere("Company", "Company_ID", "  "), 0);
    EXPECT_EQ(GetMinDate("Diary", "Diary_Date", ""), "");
    EXPECT_EQ(GetMaxDate("Diary", "Diary_Date", ""), "");

    for (const auto& [date, meeting] : {std::pair{"01/03/2001", -5}, {"15/02/2001", -2}, {"20/04/2001", 7}}) {
        ClearFieldList();
        AddDateField("Diary_Date", date);
        AddNumField("Meeting_ID", meeting);
        AddBoolField("Private", meeting > 0);
        ASSERT_TRUE(InsertRecord("Diary"));
    }
    EXPECT_EQ(LookupInt("Meeting_ID", "Diary", "Private = True"), 7);
    EXPECT_TRUE(LookupBool("Private", "Diary", "Meeting_ID = 7"));
    EXPECT_EQ(LookupStr("Diary_Date", "Diary", "Meeting_ID = 7"), "20/04/2001");
    EXPECT_EQ(CountRecords("Diary", "Private = False"), 2);
    // GetMaxKeyWhere gives at least 0: with only -5 and -2 matching, the answer is 0.
    EXPECT_EQ(GetMaxKeyWhere("Diary", "Meeting_ID", "Meeting_ID < 0"), 0);  // never below 0
    EXPECT_EQ(GetMaxKeyWhere("Diary", "Meeting_ID", ""), 7);
    EXPECT_EQ(GetMinDate("Diary", "Diary_Date", ""), "15/02/2001");
    EXPECT_EQ(GetMaxDate("Diary", "Diary_Date", "Meeting_ID < 0"), "01/03/2001");
    DeleteRecords("Diary", "Meeting_ID < 0");
    EXPECT_EQ(CountRecords("Diary", ""), 1);
    DeleteRecords("Diary", "");
    EXPECT_EQ(CountRecords("Diary", ""), 0);
    // An unknown table or column throws EDatabaseError instead of warning.
    EXPECT_THROW(DeleteRecords("No_Such_Table", ""), EDatabaseError);
    EXPECT_THROW(CountRecords("Diary", "No_Such_Column = 1"), EDatabaseError);
}

// With true, a blank first item with id 0 is added, and the row whose name is empty is left out.
// Rows sort by the stored value, so the scrambled names give the order ADAMS, JONES, SMITH with
// ids 2, 4, 1. The texts come out plain.
TEST_F(DatabaseRoutinesTest, FillListFromTableKeepsItemsAndIdsTogether)
{
    for (const char* name : {"SMITH", "ADAMS", "", "JONES"}) {
        ClearFieldList();
        AddStrField("User_Name", ScrambleText(name));
        AddStrField("Full_Name", ScrambleText(std::string(name) + " Full"));
        ASSERT_TRUE(InsertRecord("User_Detail"));
    }
    TStringList items, ids;
    // The "left over" entry must be cleared by the call.
    ids.Add("left over");
    FillListFromTable(items, &ids, "User_Detail", true, "", "User_Detail_ID", "User_Name");
    // In the order of the stored (scrambled) names, shown plain; the empty name is left out.
    EXPECT_EQ(items.CommaText(), ",ADAMS,JONES,SMITH");
    EXPECT_EQ(ids.CommaText(), "0,2,4,1");

    // A null id list is allowed. The condition keeps ids 2 to 4, and the blank name's " Full"
    // sorts first by its scrambled form.
    FillListFromTable(items, nullptr, "User_Detail", false, "User_Detail_ID > 1", "", "Full_Name");
    EXPECT_EQ(items.CommaText(), "\" Full\",\"ADAMS Full\",\"JONES Full\"");  // the scrambled blank sorts first
    for (const char* name : {"Zeta", "Alpha"}) InsertCompany(name);
    // Zeta was inserted first and has key 1, so sorting by name gives ids "2,1".
    FillListFromTable(items, &ids, "Company", false, "", "Company_ID", "Company_Name");
    EXPECT_EQ(items.CommaText(), "Alpha,Zeta");
    EXPECT_EQ(ids.CommaText(), "2,1");
}

// The query's order is adams, Brown, Öztürk, Smith. LocateValue moves to an exact match of text or
// number, or to the first row if there is none.
TEST_F(DatabaseRoutinesTest, LocateValueAndLocatePrefixMoveTheRowOfAnOpenQuery)
{
    for (const char* name : {"Brown", "Öztürk", "Smith", "adams"}) InsertCompany(name);
    TQuery query;
    query.DatabaseName = "Main";
    query.SQL.Add("Select Company_ID, Company_Name From Company Order By Company_Name");
    query.Open();
    const auto current = [&] { return query.FieldByName("Company_Name").AsString(); };

    LocateValue(query, nullptr, "Company_Name", "Smith");
    EXPECT_EQ(current(), "Smith");
    LocateValue(query, nullptr, "Company_ID", 1);
    EXPECT_EQ(current(), "Brown");
    LocateValue(query, nullptr, "Company_Name", "Nobody");
    EXPECT_EQ(current(), "adams");  // the first row
    // After the scan the query's controls must be enabled again.
    EXPECT_FALSE(query.ControlsDisabled());

    // LocatePrefix lands on the first row not sorting before the typed text, ignoring case. "c"
    // lands on Öztürk, "Zz" goes past every row to the last, and blanks stay on the first.
    const std::pair<const char*, const char*> prefixes[] = {
        {"sm", "Smith"}, {"B", "Brown"}, {"o", "Öztürk"}, {"Zz", "Smith"},  // beyond the last: the last row
        {"   ", "adams"}, {"c", "Öztürk"},
    };
    for (const auto& [typed, found] : prefixes) {
        LocatePrefix(query, nullptr, "Company_Name", typed);
        EXPECT_EQ(current(), found) << typed;
    }
}

// A control on the data source, as a grid would hold it: what it hears of a scan.
class HearingLink : public TDataLink {
public:
    // Records, in order, "on" or "off" when the link's active state changes and "event" for each
    // data event.
    std::vector<std::string> heard;

protected:
    void ActiveChanged() override { heard.push_back(Active() ? "on" : "off"); }
    void DataEvent(TDataEvent) override { heard.push_back("event"); }
};

// With a data source, LocateValue turns it off for the scan and back on after, so the control
// hears only "off" and "on". LocatePrefix first moves to the first row where the control sees it,
// then scans with the source off.
TEST_F(DatabaseRoutinesTest, TheDataSourceIsOffWhileTheRowsAreScannedAndOnAgainAfter)
{
    for (const char* name : {"Brown", "Smith", "adams"}) InsertCompany(name);
    TQuery query;
    query.DatabaseName = "Main";
    query.SQL.Add("Select Company_ID, Company_Name From Company Order By Company_Name");
    query.Open();
    TDataSource source;
    source.SetDataSet(&query);
    HearingLink control;
    control.SetDataSource(&source);
    // Drops what the control heard while being attached, so only the calls below are checked.
    control.heard.clear();

    LocateValue(query, &source, "Company_Name", "Smith");
    EXPECT_EQ(control.heard, (std::vector<std::string>{"off", "on"}));
    EXPECT_EQ(query.FieldByName("Company_Name").AsString(), "Smith");
    control.heard.clear();
    LocatePrefix(query, &source, "Company_Name", "b");
    // The move to the first row shows; the scan does not.
    EXPECT_EQ(control.heard, (std::vector<std::string>{"event", "off", "on"}));
    EXPECT_EQ(query.FieldByName("Company_Name").AsString(), "Brown");
    // A scan that fails leaves the source on.
    EXPECT_THROW(LocateValue(query, &source, "No_Such_Field", 1), EDatabaseError);
    EXPECT_TRUE(source.Enabled());
    EXPECT_TRUE(control.Active());
}

// "S" terms uppercase the value and double apostrophes. "*" becomes "%" and "?" becomes "_". A
// literal "%", "_" or "\" inside a Like pattern is escaped with "\" and an Escape clause is added.
// Without a wildcard the text is compared with "=", so "%" stays literal.
TEST_F(DatabaseRoutinesTest, BuildWhereTermWritesEachKind)
{
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"it's", "Description", "S", "Description = 'IT''S'"},
        {"smi*", "Surname", "S", "Surname Like 'SMI%'"},
        {"a?c*", "Town", "S", "Town Like 'A_C%'"},
        {"öz*", "Surname", "S", "Surname Like 'ÖZ%'"},
        {"50%*", "Notes", "S", "Notes Like '50\\%%' Escape '\\'"},
        {"*_1", "Code", "S", "Code Like '%\\_1' Escape '\\'"},
        {"*a\\b*", "Path", "S", "Path Like '%A\\\\B%' Escape '\\'"},
        {"100%", "Notes", "S", "Notes = '100%'"},
        {"5", "Priority", "N<", "Priority <= 5"},
        {"2.5", "Amount", "N>", "Amount >= 2.5"},
        {"abc", "Amount", "N=", "Amount = 0"},
        {"03/02/2001", "Complete_By", "D>", "Complete_By >= #02/03/2001#"},
        {"03/02/2001", "Complete_By", "D<", "Complete_By <= #02/03/2001#"},
        {"09:30", "Start_Time", "T=", "Start_Time = #09::30#"},
        {"9", "Start_Time", "T>", "Start_Time >= #09::00#"},
        {"x", "Field", "Q", ""},
    };
    for (const auto& [value, field, kind, term] : cases) EXPECT_EQ(BuildWhereTerm(value, field, kind), term) << kind;
    // Extra text after a date throws EConvertError rather than reaching the statement.
    EXPECT_THROW(BuildWhereTerm("03/02/2001#) Or (1=1", "Complete_By", "D>"), EConvertError);
}

// Runs the terms against real rows: "50*" finds three names, while "50%*" finds only "50% off", so
// the "%" is literal. "?" matches any single character. The uppercased "50% OFF" still finds the
// lower-case name.
TEST_F(DatabaseRoutinesTest, OnlyStarAndQuestionMarkActAsWildcards)
{
    for (const char* name : {"50% off", "50 off", "5000", "under_score", "underXscore", "back\\slash"}) InsertCompany(name);
    const auto matching = [](const char* typed) {
        return Rows("Select Company_Name From Company Where " + BuildWhereTerm(typed, "Company_Name", "S") +
                    " Order By Company_Name");
    };
    EXPECT_EQ(matching("50%*"), "50% off");
    EXPECT_EQ(matching("50*"), "50 off;50% off;5000");
    EXPECT_EQ(matching("under_*"), "under_score");
    EXPECT_EQ(matching("under?score"), "under_score;underXscore");
    EXPECT_EQ(matching("*\\*"), "back\\slash");
    EXPECT_EQ(matching("50% OFF"), "50% off");
}

// The report routines write to the reports database and add created user and date columns. Double
// quotes and apostrophes are kept as typed. DeleteReportRecords removes nothing when its condition
// matches nothing and every row when it is empty.
TEST_F(DatabaseRoutinesTest, ReportsRoutinesWriteTheReportsDatabase)
{
    auto reports = MarnovaTest::OpenReportsDatabase();
    ClearReportFieldList();
    AddReportStrField("Workgroup", "Head \"Office\"");
    AddReportStrField("User", "JSMITH");
    AddReportStrField("Full_Name", "John O'Smith");
    ASSERT_TRUE(InsertReportRecord("Report_Info"));
    ClearReportFieldList();
    AddReportNumField("Contact_ID", 12);
    AddReportBoolField("DOB_Diary", true);
    AddReportStrField("Surname", "Smith");
    ASSERT_TRUE(InsertReportRecord("Contact"));
    EXPECT_EQ(Rows("Select Workgroup, User, Full_Name, Created_By, Created_Date From Report_Info", "Reports"),
              "Head \"Office\"|JSMITH|John O'Smith|JSMITH|05/01/2026");
    EXPECT_EQ(Rows("Select Contact_ID, DOB_Diary, Surname From Contact", "Reports"), "12|True|Smith");
    // The main database's Contact table stays empty, so report writes never go there.
    EXPECT_EQ(CountRecords("Contact", ""), 0);  // nothing reached the main database
    DeleteReportRecords("Report_Info", "User = 'NOBODY'");
    EXPECT_EQ(Rows("Select User From Report_Info", "Reports"), "JSMITH");
    DeleteReportRecords("Report_Info", "");
    EXPECT_EQ(Rows("Select User From Report_Info", "Reports"), "");
}

}  // namespace
