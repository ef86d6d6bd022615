// The Access SQL the contact manager writes, run on a small database: one case per construct the
// system uses, Access text in and the rows Access gives out.
#include <gtest/gtest.h>

#include "FixtureDatabase.h"
#include "rtl/FormatSettings.h"
#include "testing/TestWorld.h"

namespace {

using fixture::Exec;
using fixture::Rows;

// SetUp gives Companies 1–4: acme, Beta, CARGO and Öztürk Ltd, with Turnover Null for 3 and 4.
// Contacts 1–4 are Smith, smithers, Öztürk (Private Null) and Jones (Company Null). Diary holds
// Dentist and Lunch on 3 February, and Binned on 4 February.
class TranslatorTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each case expects exactly these rows, so adding a row here changes the expected results
        // of the cases below.
        database_ = fixture::OpenDatabase(TestWorld::Path("Main.db"));
        // Written as the field-list builders write: display dates day first, times "hh:mm",
        // audit-style year-first dates, True and False.
        for (const char* sql : {
                 "Insert Into Company (Company_Name, Company_Type, Owner_ID, Turnover) Values ('acme', 'R', 1, 3.5)",
                 "Insert Into Company (Company_Name, Company_Type, Owner_ID, Turnover) Values ('Beta', 'r', 2, 10000)",
                 "Insert Into Company (Company_Name, Company_Type, Owner_ID, Turnover) Values ('CARGO', 'P', 1, Null)",
                 "Insert Into Company (Company_Name, Company_Type, Owner_ID) Values ('Öztürk Ltd', 'P', 3)",
                 "Insert Into Contact (Company_ID, Surname, Forename, Title, Private) Values (1, 'Smith', 'Ann', 'Dr', True)",
                 "Insert Into Contact (Company_ID, Surname, Forename, Title, Private) Values (2, 'smithers', 'Bob', Null, False)",
                 "Insert Into Contact (Company_ID, Surname, Forename, Title) Values (0, 'Öztürk', 'Ayşe', 'Ms')",
                 "Insert Into Contact (Company_ID, Surname, Forename, Title, Private) Values (Null, 'Jones', 'Cy', 'Mr', False)",
                 "Insert Into Diary (Description, Diary_Date, Start_Time, End_Time, Need_Reminder, In_Recycle_Bin) "
                 "Values ('Dentist', '03/02/2001', '09:30', '10:00', True, False)",
                 "Insert Into Diary (Description, Diary_Date, Start_Time, End_Time, Need_Reminder) "
                 "Values ('Lunch', '2001/02/03', '12:00', '13:15', False)",
                 "Insert Into Diary (Description, Diary_Date, Start_Time, End_Time, Need_Reminder, In_Recycle_Bin) "
                 "Values ('Binned', '04/02/2001', '08:00', '08:30', True, True)",
                 "Insert Into Email (Email_Date, Subject, User_Detail_ID) Values ('03/02/2001 23:59:00', 'late', 1)",
                 "Insert Into Email (Email_Date, Subject, User_Detail_ID) Values ('04/02/2001 00:00:00', 'next day', 1)",
                 "Insert Into Case (Description, Case_Complete) Values ('First case', False)",
                 "Insert Into Case (Description) Values ('Open case')",
                 "Insert Into Items_In_Case (Item_ID, Table_Name, Case_ID) Values (1, 'Company', 1)",
                 "Insert Into Items_In_Case (Item_ID, Table_Name, Case_ID) Values (1, 'Company', 2)",
                 "Insert Into Items_In_Case (Item_ID, Table_Name, Case_ID) Values (2, 'Person', 2)",
                 "Insert Into Category (Description) Values ('00012 Sales')",
                 "Insert Into Category (Description) Values ('00007 Support')",
                 "Insert Into Contact_Category (Company_ID, Category_ID, Record_Type) Values (1, 1, 'C')",
                 "Insert Into Contact_Category (Company_ID, Category_ID, Record_Type) Values (2, 2, 'C')",
                 "Insert Into Planner_Access (Planner_ID, User_Detail_ID, Planner_Access) Values (1, 12, 'N')",
                 "Insert Into Planner_Access (Planner_ID, User_Detail_ID, Planner_Access) Values (2, 12, 'V')",
             })
            Exec(sql);
    }

    // Keeps the "Main" connection open for the whole test.
    std::unique_ptr<TDatabase> database_;
};

struct Case {
    // Label shown by SCOPED_TRACE when the case fails.
    const char* construct;
    const char* sql;
    // Expected text in Rows form. Here "" can mean no rows or a single empty value.
    const char* rows;
};

// For example, Dentist was stored as '03/02/2001' (day first) and Lunch as '2001/02/03' (year
// first); both are 3 February, so both match #02/03/2001#. In "+ with a Null operand", smithers's
// Title is Null, so the whole sum is Null and reads "". In "scalar sub-select", acme (key 1)
// appears twice in Items_In_Case as 'Company' and Beta never does, giving 2 and 0.
const Case cases[] = {
    // Dates: a day-first display text is found by a month-first literal, with "/" or "-".
    {"date literal", "Select Description From Diary Where Diary_Date = #02/03/2001# Order By Start_Time",
     "Dentist;Lunch"},
    {"date literal with dashes", "Select Description From Diary Where Diary_Date = #02-03-2001# Order By Start_Time",
     "Dentist;Lunch"},
    {"date range", "Select Description From Diary Where Diary_Date >= #02/03/2001# And Diary_Date <= #02/04/2001# "
                   "Order By Diary_Date Desc, Start_Time",
     "Binned;Dentist;Lunch"},
    {"dates in an In list", "Select Description From Diary Where Diary_Date In (#02/04/2001#, #02/05/2001#)", "Binned"},
    {"time literal with doubled colons", "Select Description From Diary Where Start_Time <= #09::30# Order By Start_Time",
     "Binned;Dentist"},
    {"time literal with one colon", "Select Description From Diary Where Start_Time < #09:30#", "Binned"},
    {"time window", "Select Description From Diary Where (Start_Time <= #09:45# Or Start_Time < #10:15#) "
                    "And (End_Time > #09:45# Or End_Time >= #10:15#)",
     "Dentist"},
    {"date-time bounds", "Select Subject From Email Where Email_Date >= #02/03/2001 00::00::00# "
                         "And Email_Date <= #02/03/2001 23::59::59#",
     "late"},
    {"dates read back", "Select Diary_Date, Start_Time From Diary Where Description = 'Lunch'", "03/02/2001|12:00:00"},
    {"date-time read back", "Select Email_Date From Email Order By Email_Date", "03/02/2001 23:59:00;04/02/2001"},
    {"Max of a date", "Select Max(Diary_Date) As LastKey From Diary", "04/02/2001"},
    {"text date compared as text", "Select Count(*) As NoRecs From Recurr_Head Where Diary_Date = '03/02/2001'", "0"},

    // Yes/no columns.
    {"= True", "Select Description From Diary Where Need_Reminder = True Order By Description", "Binned;Dentist"},
    {"False or Null", "Select Description From Diary Where ((In_Recycle_Bin = False) Or (In_Recycle_Bin Is Null)) "
                      "Order By Description",
     "Dentist;Lunch"},
    {"<> True", "Select Surname From Contact Where Private <> True Order By Surname", "Jones;smithers"},
    {"yes/no as a predicate", "Select Surname From Contact Where ((Private and Company_ID = 1) "
                              "or ((not(Private)) or (Private Is Null))) Order By Surname",
     "Jones;Öztürk;Smith;smithers"},
    {"yes/no read back", "Select Private From Contact Order By Contact_ID", "True;False;;False"},
    {"Where True", "Select Count(*) As NoRecs From Company Where True And Owner_ID = 1", "2"},

    // Text without regard to case, non-ASCII letters too.
    {"= without case", "Select Company_Name From Company Where Company_Name = 'ACME'", "acme"},
    {"= on accented letters", "Select Forename From Contact Where Surname = 'ÖZTÜRK'", "Ayşe"},
    {"quote doubled", "Select Count(*) As NoRecs From Company Where Company_Name = 'IT''S'", "0"},
    {"Like with %", "Select Surname From Contact Where Surname Like 'SMI%' Order By Surname", "Smith;smithers"},
    {"Like with _ and accents", "Select Surname From Contact Where Surname Like '%ZTÜR_'", "Öztürk"},
    {"Left() range", "Select Company_Name From Company Where Left(Company_Name, 1) >= 'A' "
                     "And Left(Company_Name, 1) <= 'B' Order By Company_Name",
     "acme;Beta"},
    {"UCase", "Select Company_Name From Company Where UCase(Company_Name) = 'CARGO'", "CARGO"},
    {"Order By without case", "Select Company_Name From Company Order By Company_Name", "acme;Beta;CARGO;Öztürk Ltd"},
    {"Distinct(x) without case", "Select Distinct(Company_Type) From Company Where Company_Type Is Not Null "
                                 "And Company_Type <> '' Order By Company_Type",
     "P;R"},

    // + between texts, with Access's Null.
    {"+ concatenates", "Select UCase(Surname) + ', ' + Forename + ' ' + Title As FullName From Contact "
                       "Where Contact_ID = 1",
     "SMITH, Ann Dr"},
    {"+ with a Null operand", "Select UCase(Surname) + ', ' + Forename + ' ' + Title As FullName From Contact "
                              "Where Contact_ID = 2",
     ""},
    {"+ between numbers adds", "Select Owner_ID + 1 As Next From Company Where Company_ID = 1", "2"},
    {"Int(Left())", "Select Category_ID From Category Where Int(Left(Description, 5) ) = 12", "1"},
    {"Len and Mid", "Select Len(Surname), Mid(Surname, 2, 3), Right(Surname, 2) From Contact Where Contact_ID = 3",
     "6|ztü|rk"},

    // Reserved names.
    {"the Case table", "Select * From Case Where Case_ID = 1", "1|First case|False"},
    {"Case qualified", "Select Case.Case_ID, Case.Description From Case Order By Case.Description", "1|First case;2|Open case"},

    // Joins and sub-selects.
    {"Left Join with parentheses", "Select Surname, Company_Name From Contact Left Join Company "
                                   "On (Contact.Company_ID = Company.Company_ID) Order By Surname",
     "Jones|;Öztürk|;Smith|acme;smithers|Beta"},
    {"nested joins", "Select Surname, Category.Description From (Contact Left Join Company ON "
                     "Contact.Company_ID = Company.Company_ID) Left Join Contact_Category ON "
                     "Company.Company_ID = Contact_Category.Company_ID Left Join Category ON "
                     "Contact_Category.Category_ID = Category.Category_ID Where Category.Description Is Not Null "
                     "Order By Surname",
     "Smith|00012 Sales;smithers|00007 Support"},
    {"Right Join", "Select Surname From Company Right Join Contact On Company.Company_ID = Contact.Company_ID "
                   "Where (Contact.Company_ID = 0 Or Contact.Company_ID Is Null Or Contact.Company_ID < 0) "
                   "Order By Surname",
     "Jones;Öztürk"},
    {"comma join", "Select Company_Name, Category_ID From Company, Contact_Category "
                   "Where Company.Company_ID = Contact_Category.Company_ID Order By Company_Name",
     "acme|1;Beta|2"},
    {"scalar sub-select", "Select Company_Name, (Select Count(*) From Items_In_Case Where Item_ID = Company.Company_ID "
                          "And Table_Name = 'Company') As NoCompRecs From Company Where Company_ID <= 2 "
                          "Order By Company_Name",
     "acme|2;Beta|0"},
    {"In sub-select", "Select Company_Name From Company Where Company_ID In (Select Company_ID From Contact_Category "
                      "Where Record_Type = 'C' And Category_ID = 2)",
     "Beta"},
    {"literal In correlated sub-select", "Select Company_Name From Company Where 1 In (Select Category_ID From "
                                         "Contact_Category Where Company_ID = Company.Company_ID)",
     "acme"},
    {"correlated 'N' Not In", "Select Planner_ID From Planner_Access As P Where 'N' Not In (Select Planner_Access "
                              "From Planner_Access Where Planner_ID = P.Planner_ID And User_Detail_ID = 12)",
     "2"},
    {"In list with leading zeros", "Select Company_ID From Company Where Company_ID In (1, 000003, 0004) "
                                   "Order By Company_ID",
     "1;3;4"},
    {"=-1 finds nothing", "Select * From Company Where Company_ID =-1", ""},
    {"literal columns and aliases", "Select Company.Owner_ID As Comp_Owner, '' As FullName, Company_ID, 1 From Company "
                                    "Where Company_ID = 2",
     "2||2|1"},
    {"keywords and names in any case", "select company_name from company where COMPANY_ID = 2 ORDER BY Company_Name",
     "Beta"},
    {"numbers with a fraction", "Select Company_Name From Company Where Turnover = 3.5", "acme"},
};

// Every case runs even after a failure. A raised error is reported with its message instead of
// ending the loop.
TEST_F(TranslatorTest, AccessConstructsGiveAccessRows)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.construct);
        try {
            // The statement is streamed after the comparison so a mismatch shows which SQL
            // produced it.
            EXPECT_EQ(Rows(c.sql), c.rows) << c.sql;
        } catch (const EDatabaseError& error) {
            ADD_FAILURE() << c.sql << "\n  raised: " << error.Message();
        }
    }
}

// FormatSettings is process-wide, so after this line display dates are parsed and shown month
// first.
TEST_F(TranslatorTest, DatesFollowTheProcessDateOrder)
{
    // Month first: the same display text is 2 March now.
    FormatSettings.ShortDateFormat = "mm/dd/yyyy";
    Exec("Insert Into Diary (Description, Diary_Date) Values ('March', '03/02/2001')");
    // The stored value is 2 March, and it reads back in the same month-first text.
    EXPECT_EQ(Rows("Select Description, Diary_Date From Diary Where Diary_Date = #03/02/2001#"), "March|03/02/2001");
    // Rows stored in SetUp keep their dates. The #…# literal is month first in either setting, so
    // 3 February still matches.
    EXPECT_EQ(Rows("Select Description From Diary Where Diary_Date = #02/03/2001# Order By Description"),
              "Dentist;Lunch");
    // An update of a date column from display text, and a blank date that becomes Null.
    Exec("Update Diary Set Diary_Date = '12/25/2001' Where Description = 'March'");
    // '12/25/2001' is valid only month first, so this shows the new order is used for updates too.
    EXPECT_EQ(Rows("Select Description From Diary Where Diary_Date = #12/25/2001#"), "March");
    Exec("Update Diary Set Diary_Date = '' Where Description = 'March'");
    // An empty date text is stored as Null, not as an error or a zero date.
    EXPECT_EQ(Rows("Select Description From Diary Where Diary_Date Is Null"), "March");
}

// The three names differ only in the literal and its case; each must still match exactly one
// company.
TEST_F(TranslatorTest, ShapesRunAgainWithNewLiterals)
{
    // The second and third statements reuse the first's translation with their own values.
    for (const char* name : {"acme", "BETA", "cargo"})
        EXPECT_EQ(Rows(std::string("Select Count(*) As NoRecs From Company Where Company_Name = '") + name + "'"), "1");
    EXPECT_EQ(Rows("Select Company_Name, 'x' As Tag From Company Where Company_ID = 1"), "acme|x");
    // The literal sits in the select list, so a reused translation must take the new value there
    // too, not only in Where.
    EXPECT_EQ(Rows("Select Company_Name, 'y' As Tag From Company Where Company_ID = 1"), "acme|y");
}

TEST_F(TranslatorTest, BadTextRaisesWithTheReason)
{
    // The statement and a fragment that must appear somewhere in the error message.
    struct Bad {
        const char* sql;
        const char* message;
    };
    // Each case fails for its own reason: month 13, an unclosed quote, a ":id" parameter, or two
    // statements joined by ";".
    const Bad bad[] = {
        {"Select * From Nowhere", "no such table: Nowhere"},
        {"Select Nothing From Company", "no such column: Nothing"},
        {"Select * From Company Where", "incomplete input"},
        {"Select * From Diary Where Diary_Date = #13/45/2001#", "Syntax error in date"},
        {"Insert Into Diary (Diary_Date) Values ('no date')", "Data type mismatch"},
        {"Select * From Company Where Company_Name = 'open", "Syntax error in string"},
        {"Select * From Company Where Company_ID = :id", "Parameters are not supported"},
        {"Delete From Company; Delete From Contact", "Characters found after end of SQL statement"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.sql);
        try {
            Exec(b.sql);
            // Reached only if Exec did not raise.
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& error) {
            // A substring search, so the message may carry more text around the reason.
            EXPECT_NE(error.Message().find(b.message), std::string::npos) << error.Message();
        }
    }
    // The counts are unchanged, so neither Delete in the two-statement case ran.
    EXPECT_EQ(Rows("Select Count(*) As NoRecs From Company"), "4");
    EXPECT_EQ(Rows("Select Count(*) As NoRecs From Contact"), "4");
}

}  // namespace
