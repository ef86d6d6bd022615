/*
 * Builds the test database and runs statements on it. OpenDatabase writes a file from Schema and
 * connects a TDatabase to it under a name. Exec and Rows never touch that object: they reach the
 * connection only through the name set as a TQuery's DatabaseName, so the returned database must
 * stay alive while the helpers run. Rows flattens a whole result into one string, so a test can
 * compare it with a single literal.
 */
#include "FixtureDatabase.h"

namespace fixture {

// Contact_ID is the only column declared PRIMARY KEY, which the tests use for key-order reads and
// for repeated-key violations. Company_Name_Index is the named index TableTest opens Company by.
const char* const Schema = R"(
-- The kinds the contact manager's schema declares.
Create Table Company (Company_ID COUNTER, Company_Name TEXT(50), Company_Type TEXT(1), Owner_ID INTEGER,
                      Turnover DOUBLE);
Create Table Contact (Contact_ID COUNTER PRIMARY KEY, Company_ID INTEGER, Surname TEXT(50), Forename TEXT(50),
                      Title TEXT(20), Private YESNO);
Create Table Diary (Diary_ID COUNTER, Description TEXT, Diary_Date DATE, Start_Time TIME, End_Time TIME,
                    Need_Reminder YESNO, In_Recycle_Bin YESNO, User_Detail_ID INTEGER);
Create Table Email (Email_ID COUNTER, Email_Date DATETIME, Subject TEXT, User_Detail_ID INTEGER);
Create Table Case (Case_ID COUNTER, Description TEXT, Case_Complete YESNO);
Create Table Items_In_Case (Item_ID INTEGER, Table_Name TEXT, Case_ID INTEGER);
Create Table Category (Category_ID COUNTER, Description TEXT);
Create Table Contact_Category (Company_ID INTEGER, Category_ID INTEGER, Record_Type TEXT(1));
Create Table Planner_Access (Planner_ID INTEGER, User_Detail_ID INTEGER, Planner_Access TEXT(1));
Create Table Recurr_Head (Recurr_Head_ID COUNTER, Diary_Date TEXT);
Create Index Company_Name_Index On Company (Company_Name, Company_Type)
)";

std::unique_ptr<TDatabase> OpenDatabase(const std::string& file, const std::string& name)
{
    // The file is made from the script before any connection exists, so Open below connects to a
    // file that already holds the empty tables.
    CreateDatabaseFile(file, Schema);
    auto database = std::make_unique<TDatabase>(name);
    database->Params.Add("DATABASE NAME=" + file);
    // Open is to proceed without asking for a login.
    database->LoginPrompt = false;
    database->Open();
    return database;
}

void Exec(const std::string& sql, const std::string& database)
{
    TQuery query;
    query.DatabaseName = database;
    query.SQL.Add(sql);
    // ExecSQL is for statements that return no rows; QueryTest shows that Open on a Delete raises
    // instead.
    query.ExecSQL();
}

std::string Rows(const std::string& sql, const std::string& database)
{
    TQuery query;
    query.DatabaseName = database;
    query.SQL.Add(sql);
    // Open runs the select; a statement without a result set raises here.
    query.Open();
    std::string rows;
    for (; !query.Eof(); query.Next()) {
        if (!rows.empty()) rows += ';';
        for (int i = 0; i < query.FieldCount(); ++i) {
            if (i) rows += '|';
            rows += query.Fields(i).AsString();
        }
    }
    // For example, rows (a, b) and (c, d) give "a|b;c|d". No rows gives "", and so does one row
    // with a single Null or empty field, since Null reads as "", so "" alone cannot tell these
    // apart.
    return rows;
}

}  // namespace fixture
