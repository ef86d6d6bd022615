// Queries on a named database: reading fields, moving through rows, live results, keys,
// transactions, connections per thread, and what a failing statement leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "FixtureDatabase.h"
#include "rtl/DateTime.h"
#include "testing/TestWorld.h"
#include "win/DataSources.h"

namespace {

using fixture::Exec;
using fixture::Rows;

// SetUp inserts Companies acme (key 1, Turnover 3.5) and Beta (key 2, Turnover Null), then
// Contacts Smith (company 1, Private True) and Jones (company 2, Private False). Tests count rows
// and pick positions from these.
class QueryTest : public testing::Test {
protected:
    void SetUp() override
    {
        file_ = TestWorld::Path("Main.db");
        database_ = fixture::OpenDatabase(file_);
        Exec("Insert Into Company (Company_Name, Company_Type, Owner_ID, Turnover) Values ('acme', 'R', 1, 3.5)");
        Exec("Insert Into Company (Company_Name, Company_Type, Owner_ID) Values ('Beta', 'P', 2)");
        Exec("Insert Into Contact (Company_ID, Surname, Forename, Private) Values (1, 'Smith', 'Ann', True)");
        Exec("Insert Into Contact (Company_ID, Surname, Forename, Private) Values (2, 'Jones', 'Bob', False)");
    }

    // SQL is cleared first because SQL.Add appends lines, and reusing a query without Clear would
    // run the old statement joined to the new one.
    void Select(TQuery& query, const std::string& sql)
    {
        query.DatabaseName = "Main";
        query.SQL.Clear();
        query.SQL.Add(sql);
        query.Open();
    }

    std::string file_;
    // Holds the "Main" connection that every query and helper finds by name.
    std::unique_ptr<TDatabase> database_;
};

TEST_F(QueryTest, FieldsAreFoundByNameAndReadInEveryKind)
{
    TQuery query;
    query.DatabaseName = "Main";
    // Line by line, as the system builds its statements.
    query.SQL.Add("Select Company.Company_ID, Company_Name As Name, Turnover, Private,");
    query.SQL.Add("Contact.Company_ID");
    query.SQL.Add("From Company, Contact Where Company.Company_ID = Contact.Company_ID");
    query.SQL.Add("Order By Company_Name");
    query.Open();
    // Five fields, two of them named Company_ID, one from each table.
    ASSERT_EQ(query.FieldCount(), 5);
    EXPECT_EQ(query.Fields(1).FieldName(), "Name");
    // The plain name finds the first of two columns of one name; the second has its own.
    EXPECT_EQ(query.Fields(0).FieldName(), "Company_ID");
    // The repeated column name gets a "_1" suffix so each field has a name of its own.
    EXPECT_EQ(query.Fields(4).FieldName(), "Company_ID_1");
    // A table-qualified name in any case resolves to the very same field object as the index does.
    EXPECT_EQ(&query.FieldByName("contact.company_id"), &query.Fields(4));
    EXPECT_EQ(query.FieldByName("NAME").AsString(), "acme");
    EXPECT_EQ(query.FieldByName("Turnover").AsFloat(), 3.5);
    // A DOUBLE column carries a varDouble variant, not text.
    EXPECT_EQ(query.FieldByName("Turnover").Value().Type(), TVarType::varDouble);
    EXPECT_EQ(query.FieldByName("Company_ID").AsInteger(), 1);
    EXPECT_TRUE(query.FieldByName("Private").AsBoolean());
    // A yes/no field read as text gives "True".
    EXPECT_EQ(query.FieldByName("Private").AsString(), "True");
    // FindField reports an unknown name with nullptr, while FieldByName raises.
    EXPECT_EQ(query.FindField("Nothing"), nullptr);
    EXPECT_THROW(query.FieldByName("Nothing"), EDatabaseError);
    // Ordered by Company_Name, the second row is Beta, whose Turnover was never set.
    query.Next();
    // Null reads as nothing in every kind.
    EXPECT_TRUE(query.FieldByName("Turnover").IsNull());
    EXPECT_EQ(query.FieldByName("Turnover").AsFloat(), 0);
    EXPECT_EQ(query.FieldByName("Turnover").AsString(), "");
    EXPECT_FALSE(query.FieldByName("Private").AsBoolean());
}

TEST_F(QueryTest, AnEmptyResultStillHasItsFields)
{
    TQuery query;
    // There are no Diary rows, so this gives an empty result whose columns come from the table.
    Select(query, "Select * From Diary Where Diary_ID =-1");
    EXPECT_TRUE(query.IsEmpty());
    EXPECT_TRUE(query.Eof());
    EXPECT_TRUE(query.Bof());
    // The eight columns Diary has in the schema, typed from their declarations.
    EXPECT_EQ(query.FieldCount(), 8);
    EXPECT_EQ(query.FieldByName("Diary_Date").DataType(), ftDate);
    EXPECT_EQ(query.FieldByName("Start_Time").DataType(), ftTime);
    EXPECT_EQ(query.FieldByName("Need_Reminder").DataType(), ftBoolean);
    // With no current row, a field reads as Null.
    EXPECT_TRUE(query.FieldByName("Description").IsNull());
}

TEST_F(QueryTest, NavigationReachesBothEnds)
{
    TQuery query;
    Select(query, "Select Surname From Contact Order By Surname");
    EXPECT_EQ(query.RecordCount(), 2);
    EXPECT_EQ(query.FieldByName("Surname").AsString(), "Jones");
    query.Next();
    EXPECT_FALSE(query.Eof());
    query.Next();
    // The second Next sets Eof but leaves the last row current.
    EXPECT_TRUE(query.Eof());
    EXPECT_EQ(query.FieldByName("Surname").AsString(), "Smith");  // still on the last row
    query.Prior();
    query.Prior();
    // Two Priors from Smith pass Jones and set Bof, staying on Jones.
    EXPECT_TRUE(query.Bof());
    EXPECT_EQ(query.FieldByName("Surname").AsString(), "Jones");
    query.Last();
    EXPECT_TRUE(query.Eof());
    EXPECT_EQ(query.FieldByName("Surname").AsString(), "Smith");
    query.First();
    // RecNo counts from 1.
    EXPECT_EQ(query.RecNo(), 1);
    query.Close();
    EXPECT_FALSE(query.Active());
    // Once the query is closed, field lookup raises.
    EXPECT_THROW(query.FieldByName("Surname"), EDatabaseError);

    TQuery write;
    write.DatabaseName = "Main";
    write.SQL.Add("Delete From Contact Where Surname = 'Jones'");
    // Open refuses a statement with no result set and deletes nothing, which is why the ExecSQL
    // after it still affects exactly one row.
    EXPECT_THROW(write.Open(), EDatabaseError);  // no rows to show
    write.ExecSQL();
    EXPECT_EQ(write.RowsAffected(), 1);
}

TEST_F(QueryTest, LiveResultAppendsAndEditsRowsWithDateText)
{
    TQuery query;
    // RequestLive must be set before Open for Append, Edit and Post to be allowed.
    query.RequestLive = true;
    // The empty result serves only to supply the fields for a new row.
    Select(query, "Select * From Diary Where Diary_ID = -1");
    query.Append();
    query.FieldByName("Description").SetAsString("Chronicle");
    // Day first, this is 3 February 2001; the check below finds it with the month-first literal
    // #02/03/2001#.
    query.FieldByName("Diary_Date").SetAsString("03/02/2001");  // display text, day first
    query.FieldByName("Start_Time").SetAsString("09:30");
    query.FieldByName("Need_Reminder").SetAsBoolean(true);
    query.Post();
    // After Post, the buffer holds the COUNTER key the database assigned.
    const int key = query.FieldByName("Diary_ID").AsInteger();
    EXPECT_GT(key, 0);
    EXPECT_EQ(query.FieldByName("Diary_Date").AsString(), "03/02/2001");
    // "09:30" was stored as a time and reads back with seconds.
    EXPECT_EQ(Rows("Select Description, Start_Time From Diary Where Diary_Date = #02/03/2001#"),
              "Chronicle|09:30:00");

    TQuery edit;
    edit.RequestLive = true;
    Select(edit, "Select * From Diary Where Diary_ID = " + std::to_string(key));
    edit.Edit();
    // Year first, this is 4 February 2001, found below as #02/04/2001#.
    edit.FieldByName("Diary_Date").SetAsString("2001/02/04");  // year first
    // Clear stores Null, which Rows shows as nothing after the "|".
    edit.FieldByName("Description").Clear();
    edit.Post();
    EXPECT_EQ(Rows("Select Diary_ID, Description From Diary Where Diary_Date = #02/04/2001#"),
              std::to_string(key) + "|");

    // After Post the query is no longer editing, so a field write raises.
    EXPECT_THROW(edit.FieldByName("Description").SetAsString("x"), EDatabaseError);  // not editing
    TQuery readOnly;
    Select(readOnly, "Select * From Diary");
    // Without RequestLive the result cannot be modified, and Edit raises.
    EXPECT_FALSE(readOnly.CanModify());
    EXPECT_THROW(readOnly.Edit(), EDatabaseError);
    TQuery joined;
    joined.RequestLive = true;
    Select(joined, "Select * From Company, Contact Where Company.Company_ID = Contact.Company_ID");
    // A joined result stays read-only even when RequestLive is set.
    EXPECT_FALSE(joined.CanModify());
}

TEST_F(QueryTest, CalculatedFieldsAreFilledForEveryRow)
{
    TQuery query;
    // The calculated field is declared before Open. FieldCount counts it with the two selected
    // columns, giving 3.
    query.AddCalculatedField("CalcType", ftString);
    query.OnCalcFields = [](TDataSet* dataSet) {
        dataSet->FieldByName("CalcType").SetAsString(dataSet->FieldByName("Private").AsBoolean() ? "Yes" : "No");
    };
    Select(query, "Select Surname, Private From Contact Order By Surname");
    // The first row by surname is Jones, whose Private is False.
    EXPECT_EQ(query.FieldByName("CalcType").AsString(), "No");
    query.Next();
    EXPECT_EQ(query.FieldByName("CalcType").AsString(), "Yes");
    EXPECT_EQ(query.FieldCount(), 3);
}

TEST_F(QueryTest, KeysOnlyGrowAndEachConnectionKnowsItsOwn)
{
    Exec("Insert Into Category (Description) Values ('one')");
    Exec("Insert Into Category (Description) Values ('two')");
    // Category is empty, so the two inserts get keys 1 and 2.
    EXPECT_EQ(database_->LastInsertKey(), 2);
    Exec("Delete From Category Where Category_ID = 2");
    Exec("Insert Into Category (Description) Values ('three')");
    // After key 2 is deleted, the next insert gets 3, not 2 again; the value comes back as text
    // through Rows.
    EXPECT_EQ(Rows("Select @@IDENTITY"), "3");  // the deleted key is not given again

    // Another thread has its own connection, and its own last key.
    std::int64_t threadKey = 0;
    // Exec from this thread runs on that thread's own connection. Its insert gets key 4, while the
    // main connection's last key stays 3.
    std::thread([&] {
        Exec("Insert Into Category (Description) Values ('from a thread')");
        threadKey = database_->LastInsertKey();
    }).join();
    EXPECT_EQ(threadKey, 4);
    EXPECT_EQ(database_->LastInsertKey(), 3);
}

TEST_F(QueryTest, TransactionsLandWholeOrNotAtAll)
{
    database_->StartTransaction();
    EXPECT_TRUE(database_->InTransaction());
    Exec("Insert Into Category (Description) Values ('kept')");
    database_->Commit();
    database_->StartTransaction();
    Exec("Insert Into Category (Description) Values ('dropped')");
    Exec("Delete From Company");
    // Rollback drops both the insert and the delete made since StartTransaction.
    database_->Rollback();
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_EQ(Rows("Select Description From Category"), "kept");
    // The two companies from SetUp survive the rolled-back delete.
    EXPECT_EQ(Rows("Select Count(*) As NoRecs From Company"), "2");
}

TEST_F(QueryTest, AFailingStatementLeavesTheFileAsItWas)
{
    // Snapshot of both tables, joined with "/", to compare after the failures.
    const std::string before = Rows("Select * From Company") + "/" + Rows("Select * From Contact");
    // acme's row is changed first; Beta's then fails Left(..., -1): neither change may stay.
    EXPECT_THROW(Exec("Update Company Set Owner_ID = Len(Left(Company_Name, 3 - Company_ID * 2))"), EDatabaseError);
    // An unknown column fails before any row is written.
    EXPECT_THROW(Exec("Insert Into Company (Company_Name, Nothing) Values ('x', 1)"), EDatabaseError);
    EXPECT_EQ(Rows("Select * From Company") + "/" + Rows("Select * From Contact"), before);
}

TEST_F(QueryTest, MemoColumnsKeepDigitTextsAsWritten)
{
    // Id lists are digits with leading zeros; a memo column must not read them as numbers.
    Exec("Create Table Shared (Shared_ID COUNTER, User_IDs MEMO, Note STRING)");
    Exec("Insert Into Shared (User_IDs, Note) Values ('000012000345', '007')");
    TQuery query;
    query.DatabaseName = "Main";
    query.RequestLive = true;
    query.SQL.Add("Select User_IDs From Shared Where False");
    query.Open();
    query.Append();
    query.FieldByName("User_IDs").SetAsString("000003");
    query.Post();
    // Both digit texts keep their leading zeros. The appended row's Note was never set, so it is
    // Null and shows as empty.
    EXPECT_EQ(Rows("Select User_IDs, Note From Shared Order By Shared_ID"), "000012000345|007;000003|");
    // The memo value still matches a text literal exactly.
    EXPECT_EQ(Rows("Select Count(*) From Shared Where User_IDs = '000003'"), "1");
}

TEST_F(QueryTest, ARowRepeatingAUniqueKeyIsAKeyViolation)
{
    // The unique index makes a repeated Description a key violation.
    Exec("Create Unique Index Category_Text On Category (Description)");
    Exec("Insert Into Category (Description) Values ('first')");
    EXPECT_THROW(Exec("Insert Into Category (Description) Values ('first')"), EKeyViolation);
    // Smith already holds Contact_ID 1 as primary key.
    EXPECT_THROW(Exec("Insert Into Contact (Contact_ID, Surname) Values (1, 'Again')"), EKeyViolation);

    // Through a live result as the field list writes, too; other failures stay plain errors.
    TQuery query;
    query.DatabaseName = "Main";
    query.RequestLive = true;
    query.SQL.Add("Select Description From Category Where False");
    query.Open();
    query.Append();
    query.FieldByName("Description").SetAsString("first");
    // A live Post that repeats the unique Description raises the same exception type as Exec does.
    EXPECT_THROW(query.Post(), EKeyViolation);
    // The handlers are tried in order, so a key violation is caught before the general handler can
    // take it.
    try {
        Exec("Insert Into Category (Nothing) Values (1)");
        FAIL() << "an unknown column was accepted";
    } catch (const EKeyViolation&) {
        FAIL() << "an unknown column was reported as a key violation";
    } catch (const EDatabaseError&) {
    }
    // Only the first row made it in through all these attempts.
    EXPECT_EQ(Rows("Select Description From Category"), "first");
}

TEST_F(QueryTest, DisconnectClosesQueriesAndReconnectSwitchesFiles)
{
    TQuery query;
    Select(query, "Select * From Company");
    // Closing the database also closes the queries open on it.
    database_->Close();
    EXPECT_FALSE(query.Active());
    EXPECT_FALSE(database_->Connected());

    // The other file, reached through a data source, as the main database is.
    const std::string other = TestWorld::Path("Other.db");
    CreateDatabaseFile(other, fixture::Schema);
    // The attributes are key=value pairs, each ended by a NUL, with one more NUL at the end.
    // std::string(1, '\0') is used because a NUL inside a literal would end the C string.
    const std::string attributes = "DSN=Marnova" + std::string(1, '\0') + "DBQ=" + other + std::string(2, '\0');
    ASSERT_TRUE(SQLConfigDataSource(nullptr, ODBC_ADD_DSN, AccessDriver, attributes.c_str()));
    // Params is cleared so that the alias, not the old file name, decides which file is opened.
    database_->Params.Clear();
    database_->AliasName = "Marnova";
    // Opening the query reconnects database_, which it finds by name. Other.db was made from the
    // schema with no rows, so the count is 0.
    Select(query, "Select Count(*) As NoRecs From Company");  // connects again on its own
    EXPECT_EQ(query.FieldByName("NoRecs").AsInteger(), 0);
    EXPECT_EQ(database_->FileName(), other);
}

TEST_F(QueryTest, TheSharedFileUsesTheWalJournalOnALocalDisk)
{
    // The write-ahead journal sits beside the database as its file name plus "-wal".
    EXPECT_TRUE(std::filesystem::exists(file_ + "-wal"));
}

TEST_F(QueryTest, AMissingFileIsAnErrorAndIsNotMade)
{
    TDatabase missing("Missing");
    missing.Params.Add("DATABASE NAME=" + TestWorld::Folder() + "nowhere.db");
    // Open on a file that does not exist raises.
    EXPECT_THROW(missing.Open(), EDatabaseError);
    // The failed Open did not create the file.
    EXPECT_FALSE(std::filesystem::exists(TestWorld::Folder() + "nowhere.db"));
    TDatabase notDatabase("Text");
    TestWorld::WriteFile(TestWorld::Folder() + "text.db", "this is no database at all, just some text");
    notDatabase.Params.Add("DATABASE NAME=" + TestWorld::Folder() + "text.db");
    // A file that is not a database is refused.
    EXPECT_THROW(notDatabase.Open(), EDatabaseError);
    // Names clash regardless of case: "MAIN" collides with the fixture's "Main".
    EXPECT_THROW(TDatabase("MAIN"), EDatabaseError);  // the name is taken
}

// Records every event it receives, in order.
class CountingObserver : public TDataSetObserver {
public:
    void DataEvent(TDataEvent event) override { events.push_back(event); }
    std::vector<TDataEvent> events;
};

TEST_F(QueryTest, ObserversHearNothingWhileControlsAreDisabled)
{
    TQuery query;
    CountingObserver observer;
    query.AddObserver(&observer);
    Select(query, "Select * From Contact");
    query.DisableControls();
    query.Next();
    query.First();
    // The one event is Open's deDataSetChange. Next and First add nothing while controls are
    // disabled.
    EXPECT_EQ(observer.events, std::vector<TDataEvent>{TDataEvent::deDataSetChange});
    query.EnableControls();
    // EnableControls itself sends one event.
    EXPECT_EQ(observer.events.size(), 2u);
    query.Next();
    EXPECT_EQ(observer.events.back(), TDataEvent::deDataSetScroll);
    query.RemoveObserver(&observer);
}

TEST_F(QueryTest, MoveByStopsAtTheEdgesAndARowViewReadsAnotherRowInPlace)
{
    TQuery query;
    query.RequestLive = true;
    CountingObserver observer;
    query.AddObserver(&observer);
    Select(query, "Select * From Contact Order By Surname");  // Jones, Smith
    // MoveBy returns the rows actually moved. From row 1 of 2, +5 moves 1 and sets Eof; then −5
    // from row 2 moves −1 and sets Bof.
    EXPECT_EQ(query.MoveBy(5), 1);
    EXPECT_TRUE(query.Eof());
    EXPECT_EQ(query.MoveBy(-5), -1);
    EXPECT_TRUE(query.Bof());
    EXPECT_EQ(query.MoveBy(0), 0);
    // A zero move moves nothing but clears Bof.
    EXPECT_FALSE(query.Bof());

    observer.events.clear();
    query.Edit();
    query.FieldByName("Surname").SetAsString("Jonas");
    // Cleared after Edit and the field write, so only what the row views cause is counted.
    observer.events.clear();
    {
        // A grid drawing the other row reads it; the row being edited still reads its buffer.
        TDataSet::RowView other(query, 1);
        EXPECT_EQ(query.FieldByName("Surname").AsString(), "Smith");
        TDataSet::RowView same(query, 0);
        EXPECT_EQ(query.FieldByName("Surname").AsString(), "Jonas");
    }
    // After both views go out of scope, reads return to the edited buffer. The position has not
    // moved, and no event was sent.
    EXPECT_EQ(query.FieldByName("Surname").AsString(), "Jonas");
    EXPECT_EQ(query.RecNo(), 1);
    EXPECT_TRUE(observer.events.empty());
    // Cancel drops the unposted "Jonas".
    query.Cancel();
    query.RemoveObserver(&observer);
}

}  // namespace
