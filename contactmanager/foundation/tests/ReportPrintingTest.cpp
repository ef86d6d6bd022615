// Report printing support on real copies of the shipped databases: rows copied into the reports
// database with private items masked, grid values as the report pipelines read them, and the
// program's list template printed end to end into a PDF file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "FoundationTest.h"
#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/ReportPrinting.h"
#include "foundation/ReportTemplates.h"
#include "reports/ppJITPipeline.h"
#include "reports/ppReport.h"
#include "reports/testing/PdfReading.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/Printers.h"
#include "vcl/StringGrid.h"
#include "win/Files.h"
#include "win/IniFile.h"

namespace {

using MarnovaTest::Rows;

// Runs a statement that returns no rows against the named database alias, "Main" by default.
void Exec(const std::string& sql, const std::string& database = "Main")
{
    TQuery query;
    query.DatabaseName = database;
    query.SQL.Add(sql);
    query.ExecSQL();
}

// Copies every row of the select into the reports table, as the printouts do.
void CopyRows(const std::string& table, const std::string& select)
{
    TQuery source;
    source.DatabaseName = "Main";
    source.SQL.Add(select);
    source.Open();
    // The clear runs before the copy so the reports table holds only this print's rows.
    // FillReportTable then adds the source's current row once per step.
    ClearReportTable(table);
    for (; !source.Eof(); source.Next()) FillReportTable(table, source);
}

// The fixture opens the reports database alongside the main one. The unique_ptr keeps it open for
// the test and releases it afterwards.
class ReportPrintingTest : public FoundationDatabaseTest {
protected:
    void SetUp() override
    {
        FoundationDatabaseTest::SetUp();
        reports_ = MarnovaTest::OpenReportsDatabase();
    }

    std::unique_ptr<TDatabase> reports_;
};

TEST_F(ReportPrintingTest, PrivateTasksOfOtherUsersPrintAsPrivate)
{
    Exec("Insert Into Task (Description, Private, User_Detail_ID, Priority) Values ('Mine, private', True, 3, 1)");
    Exec("Insert Into Task (Description, Private, User_Detail_ID, Priority) Values ('Theirs, private', True, 4, 2)");
    Exec("Insert Into Task (Description, Private, User_Detail_ID, Priority) Values ('Theirs, open', False, 4, 3)");
    Exec("Insert Into Task (Description, Private, User_Detail_ID) Values ('Theirs, unmarked', Null, 4)");
    CopyRows("Task", "Select * From Task Order By Task_ID");
    // User 4's private task prints as "Private" but keeps its priority. False and null Private
    // values print as they are. The last task has no priority, so that column is empty.
    EXPECT_EQ(Rows("Select Task_ID, Description, Priority From Task Order By Task_ID", "Reports"),
              "1|Mine, private|1;2|Private|2;3|Theirs, open|3;4|Theirs, unmarked|");
    // Only the table's own rows of this print: the clear empties it first.
    CopyRows("Task", "Select * From Task Where Task_ID = 3");
    EXPECT_EQ(Rows("Select Task_ID From Task", "Reports"), "3");
}

TEST_F(ReportPrintingTest, PrivateDiaryItemsFollowTheAccessListsAndTakeTheirTypeAndOwner)
{
    // Full_Name is stored scrambled, and the report is expected to show it plain in Diary_For.
    Exec("Insert Into User_Detail (Full_Name) Values ('" + ScrambleText("Ann Other") + "')");  // id 1
    // The access list holds user 3's id, so this private item prints in full. The next one, whose
    // list lacks it, prints as "Private".
    Exec("Insert Into Diary (Description, Private, User_Detail_ID, Private_Access_User_IDs, Diary_Date) "
         "Values ('Shared with me', True, 1, '000002000003', #01/05/2026#)");
    Exec("Insert Into Diary (Description, Private, User_Detail_ID, Private_Access_User_IDs) "
         "Values ('Not shared', True, 1, '000002')");
    Exec("Insert Into Diary (Description, Private, User_Detail_ID) Values ('Open', False, 1)");
    Exec("Insert Into Diary (Description, Private, Resource_ID) Values ('A room', False, 8)");
    // A Diary_Type is computed per row. The report expects 'M' and a null type to print as A,
    // while E and R stay as they are. The Jet literal #01/05/2026# is month first (5 January) and
    // reads back day first as 05/01/2026. The resource row has no owner, so Diary_For is empty.
    CopyRows("Diary",
             "Select Diary.*, Iif(Diary_ID = 1, 'M', Iif(Diary_ID = 2, 'E', Iif(Diary_ID = 3, 'R', Null))) As Diary_Type "
             "From Diary Order By Diary_ID");
    EXPECT_EQ(Rows("Select Diary_ID, Description, Diary_Type, Diary_For, Diary_Date From Diary Order By Diary_ID",
                   "Reports"),
              "1|Shared with me|A|Ann Other|05/01/2026;2|Private|E|Ann Other|;3|Open|R|Ann Other|;4|A room|A||");
}

TEST_F(ReportPrintingTest, ActivitiesTakeTheirCompanyAndCategoryNamesAndUnknownFieldsAreSkipped)
{
    Exec("Insert Into Company (Company_Name) Values ('Acorn Ltd')");
    Exec("Insert Into Category (Description) Values ('Sales Call')");
    Exec("Insert Into Contact_Activity (Company_ID, Category_ID, With_Contact, Action_Date) "
         "Values (1, 1, 'Jo Bloggs', #03/02/2026#)");
    Exec("Insert Into Contact_Activity (Company_ID, Category_ID, With_Contact) Values (0, 0, Null)");
    // The unknown column is skipped, and CateDesc fills Category_Name. The second row's zero keys
    // find no names, and its null With_Contact stays null, which is why the final column reads 1.
    CopyRows("Contact_Activity",
             "Select Contact_Activity.*, Company.Company_Name, 'left out' As Not_A_Report_Column, "
             "(Select Description From Category Where Category.Category_ID = Contact_Activity.Category_ID) as CateDesc "
             "From Contact_Activity Left Join Company On (Contact_Activity.Company_ID = Company.Company_ID) "
             "Order By Contact_Activity_ID");
    EXPECT_EQ(Rows("Select Contact_Activity_ID, Company_Name, Category_Name, With_Contact, Action_Date, "
                   "With_Contact Is Null From Contact_Activity Order By Contact_Activity_ID",
                   "Reports"),
              "1|Acorn Ltd|Sales Call|Jo Bloggs|02/03/2026|0;2|||||1");
}

TEST_F(ReportPrintingTest, GridValuesFollowTheFieldsTitleAndDataType)
{
    // The form is owned by Application and the grid by the form, so neither needs deleting here.
    TForm& form = *new TForm(Application);
    auto* grid = new TStringGrid(&form);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    const char* cells[3][3] = {{"Name", "Amount", "Count"}, {"Acorn", "12.5", "7"}, {"Birch", "", "x"}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) grid->SetCells(col, row, cells[row][col]);
    // Row 3 equals the row count, so the test expects an empty string rather than this text. Rows
    // 4 and -1 are expected to give an empty Variant.
    grid->SetCells(0, 3, "kept beyond the last row");

    // The cells hold "12.5" with a dot, yet 12.5 is expected with a comma separator set. The
    // separator must also be left unchanged afterwards.
    FormatSettings.DecimalSeparator = ',';
    struct Case {
        int row;
        const char* field;
        TppDataType type;
        Variant expected;
    };
    // Field names are matched against the header row without regard to case. Empty or non-numeric
    // text gives 0 for number types. A missing field gives "Error" as a string and 0 as a number.
    // Row 0 returns the title, and dtDate returns the cell text unchanged.
    const Case cases[] = {
        {1, "name", dtString, "Acorn"},      {1, "Amount", dtDouble, 12.5},       {1, "COUNT", dtInteger, 7},
        {1, "Count", dtLongint, 7},          {2, "Amount", dtDouble, 0.0},        {2, "Count", dtInteger, 0},
        {1, "Missing", dtString, "Error"},   {1, "Missing", dtDouble, 0.0},       {3, "Name", dtString, ""},
        {3, "Amount", dtDouble, 0.0},        {4, "Name", dtString, Variant()},    {-1, "Name", dtString, Variant()},
        {0, "Amount", dtString, "Amount"},   {1, "Amount", dtDate, "12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " of row " + IntToStr(c.row));
        EXPECT_EQ(GetGridFieldValue(grid, c.row, c.field, c.type), c.expected);
        // Both lookups must agree on every case.
        EXPECT_EQ(GetGridCellValue(grid, c.row, c.field, c.type), c.expected);
    }
    EXPECT_EQ(FormatSettings.DecimalSeparator, ',');
}

// The shipped list template, installed from the program folder into the data folder as the start
// does, over companies copied from the main database, printed into a PDF file.
TEST_F(ReportPrintingTest, TheShippedCompanyListPrintsTheCopiedCompaniesWithTheirHeading)
{
    AppPath = std::string(MARNOVA_ASSETS_FOLDER) + "/";
    // The environment variable points template installation at the assets folder. The data
    // folder's Reports directory must exist before installing.
    setenv("DISC_PROGRAM_FOLDER", AppPath.c_str(), 1);
    DataPath = TestWorld::Path("data/");
    ForceDirectories(DataPath + "Reports");
    InstallReportTemplates();
    // reports.ini maps the list's name to its template file and its type.
    const std::string reportName = TIniFile(DataPath + "Reports\\reports.ini").ReadString("Company List", "reportname", "");
    ASSERT_EQ(TIniFile(DataPath + "Reports\\reports.ini").ReadString("Company List", "type", ""), "company");

    // Two-digit padding keeps the names in text order. Sixty rows are expected to fill exactly two
    // pages.
    for (int i = 1; i <= 60; ++i)
        Exec("Insert Into Company (Company_Name, Town, Phone_Number1, Business_Type) Values ('Company " +
             ZeroPad(i, 2) + "', 'Bath', '01225 " + IntToStr(100000 + i) + "', 'Retail')");
    // This row supplies the printed "Requested By" name and the workgroup.
    Exec("Insert Into Report_Info (Full_Name, Workgroup) Values ('Jane Smith', 'Head Office')", "Reports");
    CopyRows("Company", "Select * From Company");

    TppReport report(nullptr);
    report.Template().SetFileName(DataPath + "Reports\\" + reportName);
    report.Template().LoadFromFile();
    report.SetDeviceType("Printer");
    report.SetShowPrintDialog(false);
    // With the Printer device and no dialog, the print becomes a job that TakePrintedJobs returns
    // as a PDF file.
    report.Print();
    const std::vector<PrintedJob> jobs = TakePrintedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Company List");
    EXPECT_EQ(ReportTest::PdfPageCount(jobs[0].fileName), 2);
    const std::string text = ReportTest::PdfText(jobs[0].fileName);
    for (const char* expected :
         {"Company List", "05/01/2026 09:00:00 AM", "Report Requested By:- Jane Smith", "Company Name", "Business Type",
          "Company 01", "01225 100001", "Company 60", "Retail", "Page 1 of 2", "Page 2 of 2",
          "Information taken from Workgroup:- Head Office"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // The order checks show the rows print in copy order and the break falls before the last
    // company.
    EXPECT_LT(text.find("Company 01"), text.find("Company 02"));
    EXPECT_LT(text.find("Page 1 of 2"), text.find("Company 60"));
}

// A string grid through a just-in-time pipeline, as the screens' quick prints read theirs.
TEST_F(ReportPrintingTest, AGridPrintsOneLinePerRowThroughItsPipeline)
{
    TForm& form = *new TForm(Application);
    auto* grid = new TStringGrid(&form);
    grid->SetColCount(2);
    grid->SetRowCount(4);
    grid->SetCells(0, 0, "Company Name");
    grid->SetCells(1, 0, "Town");
    for (int row = 1; row < 4; ++row) {
        grid->SetCells(0, row, "Grid Company " + IntToStr(row));
        grid->SetCells(1, row, "Town " + IntToStr(row));
    }
    TppReport report(&form);
    // The template binds a just-in-time pipeline with two fields to a one-line detail band.
    report.Template().LoadFromText(R"(<report pipeline="plGrid">
        <pipeline name="plGrid" kind="jit"><field name="Company Name"/><field name="Town"/></pipeline>
        <detail height="5"><dbtext width="60" field="Company Name"/><dbtext left="60" width="60" field="Town"/></detail>
      </report>)",
                                   "grid list");
    auto& pipeline = dynamic_cast<TppJITPipeline&>(*report.FindComponent("plGrid"));
    // The pipeline asks for each field of its current record, which is read from the same grid
    // row.
    pipeline.OnGetFieldValue = [&](const std::string& field) {
        return GetGridFieldValue(grid, pipeline.RecordIndex(), field, pipeline.GetFieldDataType(field));
    };
    // Records run from index 1 up to the row count, so rows 1 to 3 print and the header row 0 does
    // not.
    pipeline.SetInitialIndex(1);
    pipeline.SetRecordCount(grid->RowCount());
    // The page layout can be inspected before printing, with one line of two texts per grid row.
    EXPECT_EQ(report.Page(1).Texts(), (std::vector<std::string>{"Grid Company 1", "Town 1", "Grid Company 2", "Town 2",
                                                                "Grid Company 3", "Town 3"}));
    report.SetDeviceType("Printer");
    report.SetShowPrintDialog(false);
    report.Print();
    const std::vector<PrintedJob> jobs = TakePrintedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    // Three short lines fit on one page.
    EXPECT_EQ(ReportTest::PdfPageCount(jobs[0].fileName), 1);
    EXPECT_NE(ReportTest::PdfText(jobs[0].fileName).find("Grid Company 3"), std::string::npos);
}

}  // namespace
