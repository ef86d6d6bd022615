// Report templates: a file of our XML format becomes the report's whole design, reads its tables
// from a real database in the order it asks, fills its headings from a second table, and a file
// with a fault is refused with a message that says what is wrong, leaving the report as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bde/DBTables.h"
#include "bde/DatabaseFile.h"
#include "reports/ppBand.h"
#include "reports/ppDBText.h"
#include "reports/ppJITPipeline.h"
#include "reports/ppLabel.h"
#include "reports/ppReport.h"
#include "rtl/SysUtils.h"
#include "testing/TestWorld.h"

namespace {

// Two statements separated by a semicolon. Report_Info_ID is a COUNTER, so the insert in SetUp
// names its other two columns and leaves the key to the database.
const char* const Schema = R"(
Create Table Company (Company_ID INTEGER, Company_Name TEXT(50), Town TEXT(50), Created_Date DATE, Turnover DOUBLE);
Create Table Report_Info (Report_Info_ID COUNTER, Full_Name TEXT(255), Workgroup TEXT(255))
)";

// plCompany is the report's own pipeline, and it sorts by Town and then Company_Name. plInfo is
// read only through the {plInfo.Field} references in the header and footer. The doubled brace in
// "{{not a field}" is expected to print as one literal brace, not as a field lookup.
const char* const CompanyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<report paper="Letter" orientation="landscape" margins="10 12 10 8" document="Company List"
        font="Arial" size="9" pipeline="plCompany">
  <pipeline name="plCompany" database="Reports" table="Company" order="Town, Company_Name"/>
  <pipeline name="plInfo" database="Reports" table="Report_Info"/>
  <header height="15">
    <label name="lblTitle" left="0" top="0" width="100" height="7" size="14" style="bold,underline">Companies</label>
    <variable name="varRequested" left="100" top="0" width="150" height="5" align="right"
              text="Report Requested By:- {plInfo.Full_Name} {{not a field}"/>
  </header>
  <detail height="6">
    <dbtext name="txtName" left="0" top="0" width="80" height="5" field="Company_Name" color="clRed"/>
    <dbtext left="80" top="0" width="40" height="5" field="Town"/>
    <dbtext left="120" top="0" width="30" height="5" field="Created_Date" format="dd mmm yyyy"/>
    <dbtext left="150" top="0" width="30" height="5" field="Turnover" format="0.00" align="right"/>
  </detail>
  <footer height="6">
    <variable left="0" top="0" width="150" height="5" text="Information taken from Workgroup:- {plInfo.Workgroup}"/>
    <systemvariable left="200" top="0" width="50" height="5" kind="pagenodesc" align="right"/>
  </footer>
</report>
)";

// Each test gets a freshly created database file holding the same three companies and one
// Report_Info row.
class ReportTemplate : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string file = TestWorld::Path("Report.MDB");
        CreateDatabaseFile(file, Schema);
        // The database name "Reports" must match both the database attribute of the template's
        // pipelines and the DatabaseName that Exec sets.
        database_ = std::make_unique<TDatabase>("Reports");
        database_->Params.Add("DATABASE NAME=" + file);
        database_->Open();
        // The rows go in out of Town order, so the printed order can only come from the template's
        // order attribute.
        Exec("Insert Into Company Values (1, 'Zenith Ltd', 'Bath', #03/14/2025#, 1234.5)");
        Exec("Insert Into Company Values (2, 'Acorn Ltd', 'York', #01/02/2024#, 10)");
        // Birch plc has Null date and turnover, so the test expects both of its formatted fields
        // to print as empty strings.
        Exec("Insert Into Company Values (3, 'Birch plc', 'Bath', Null, Null)");
        Exec("Insert Into Report_Info (Full_Name, Workgroup) Values ('Jane Smith', 'Head Office')");
    }

    // Runs one SQL statement through a query bound by name to the "Reports" database opened in
    // SetUp, so it only works after Open.
    static void Exec(const std::string& sql)
    {
        TQuery query;
        query.DatabaseName = "Reports";
        query.SQL.Add(sql);
        query.ExecSQL();
    }

    // Held by pointer so that a test can destroy the connection in the middle of the test and
    // check how layout fails without it.
    std::unique_ptr<TDatabase> database_;
    // The owner passed to every report the tests create.
    TComponent form_{nullptr};
};

TEST_F(ReportTemplate, ATemplateOverTheReportsDatabasePrintsItsRowsInOrder)
{
    TppReport report(&form_);
    // The second argument is the name that appears in load error messages; it is not read as a
    // path.
    report.Template().LoadFromText(CompanyList, "Company List.rtm");
    EXPECT_EQ(report.PrinterSetup().PaperName(), "Letter");
    // US Letter is 8.5 by 11 inches, and landscape puts the 11-inch side across: 11 × 25.4 = 279.4
    // mm.
    EXPECT_DOUBLE_EQ(report.PrinterSetup().PageWidth(), 279.4);
    // The template gives margins as "10 12 10 8", and the test expects the second value to be the
    // top margin.
    EXPECT_DOUBLE_EQ(report.PrinterSetup().MarginTop, 12);
    EXPECT_EQ(report.PrinterSetup().DocumentName, "Company List");

    // ASSERT rather than EXPECT, because Page(1) below would be meaningless if there were no page.
    ASSERT_EQ(report.PageCount(), 1);
    // The sorted order is Bath (Birch, Zenith) and then York (Acorn). "0.00" turns 1234.5 into
    // "1234.50" and 10 into "10.00", and the Null row yields two empty strings.
    EXPECT_EQ(report.Page(1).Texts(),
              (std::vector<std::string>{"Companies", "Report Requested By:- Jane Smith {not a field}", "Birch plc",
                                        "Bath", "", "", "Zenith Ltd", "Bath", "14 Mar 2025", "1234.50", "Acorn Ltd",
                                        "York", "02 Jan 2024", "10.00",
                                        "Information taken from Workgroup:- Head Office", "Page 1 of 1"}));

    // The program finds what the template made by name, and its fonts come from the file.
    auto& title = dynamic_cast<TppLabel&>(*report.FindComponent("lblTitle"));
    EXPECT_EQ(title.Font()->Size(), 14);
    EXPECT_TRUE(title.Font()->Style().Contains(fsUnderline));
    // txtName sets only its colour, so its size 9 and its Arial face are expected to come from the
    // font attributes on the report element.
    auto& name = dynamic_cast<TppDBText&>(*report.FindComponent("txtName"));
    EXPECT_EQ(name.Font()->Color(), clRed);
    EXPECT_EQ(name.Font()->Size(), 9);
    EXPECT_EQ(name.Font()->Name(), "Arial");
}

TEST_F(ReportTemplate, ATemplateFileIsReadThroughThePathHelper)
{
    // The file is written with a lower-case name under a forward-slash path. It is then asked for
    // with a backslash and upper case, and the test expects the load to find it anyway.
    TestWorld::WriteFile(TestWorld::Path("Reports/complist.rtm"), CompanyList);
    TppReport report(&form_);
    report.Template().SetFileName(TestWorld::Folder() + "Reports\\CompList.RTM");
    report.Template().LoadFromFile();
    EXPECT_EQ(report.PageCount(), 1);
    // The detail band of CompanyList has four dbtext elements and nothing else.
    EXPECT_EQ(report.DetailBand()->ObjectCount(), 4);
}

TEST_F(ReportTemplate, AJustInTimePipelineOfATemplateTakesTheProgramsValues)
{
    TppReport report(&form_);
    report.Template().LoadFromText(R"(<report pipeline="plGrid">
        <pipeline name="plGrid" kind="jit" initial="1" count="3">
          <field name="Company Name" type="string"/><field name="Staff" type="integer"/>
        </pipeline>
        <detail height="5"><dbtext field="Company Name"/><dbtext left="50" field="Staff"/></detail>
      </report>)",
                                   "grid");
    // The template creates the pipeline, and the program reaches it by name to attach its own
    // value source.
    auto& pipeline = dynamic_cast<TppJITPipeline&>(*report.FindComponent("plGrid"));
    EXPECT_EQ(pipeline.GetFieldDataType("Staff"), dtInteger);
    // The handler is attached after loading but before the first layout, and it is called for each
    // field of each record. For record 2, Staff gives 20 and Company Name gives "Row 2".
    pipeline.OnGetFieldValue = [&pipeline](const std::string& field) -> Variant {
        return field == "Staff" ? Variant(pipeline.RecordIndex() * 10) : Variant("Row " + IntToStr(pipeline.RecordIndex()));
    };
    // With initial="1" and count="3", the test expects exactly the records with index 1 and 2.
    EXPECT_EQ(report.Page(1).Texts(), (std::vector<std::string>{"Row 1", "10", "Row 2", "20"}));
}

TEST_F(ReportTemplate, AFaultyTemplateIsRefusedAndTheReportKeepsItsDesign)
{
    struct Case {
        const char* text;
        const char* complaint;
    };
    // Each case pairs a faulty template with a fragment that must appear in the message. The
    // fragments cover malformed XML, a missing root, bad values, unknown names, an unknown
    // pipeline, SQL text in table or order, duplicate names (compared ignoring case) and a dbtext
    // with no pipeline.
    const Case cases[] = {
        {"<report><header height=\"5\">", "Start-end tags mismatch"},
        {"<layout/>", "it has no <report> element"},
        {"<report paper=\"A3\"/>", "unknown paper \"A3\""},
        {"<report><header height=\"tall\"/></report>", "\"height\" is not a number: \"tall\" (in <header>)"},
        {"<report><detail><label colour=\"red\"/></detail></report>", "unknown attribute \"colour\""},
        {"<report><detail><picture/></detail></report>", "unknown component <picture>"},
        {"<report pipeline=\"plNone\"/>", "the report's pipeline \"plNone\" does not exist"},
        {"<report><pipeline name=\"p\" database=\"Reports\" table=\"Company; Delete From Company\"/></report>",
         "\"table\" is not a plain name"},
        {"<report><pipeline name=\"p\" database=\"Reports\" table=\"Company\" order=\"Town Desc\"/></report>",
         "\"order\" is not a plain name"},
        {"<report><detail><label name=\"a\"/><label name=\"A\"/></detail></report>", "the name \"A\" is used twice"},
        {"<report><detail><dbtext field=\"Town\"/></detail></report>", "names no pipeline"},
        {"<report><detail><label style=\"bold,shadow\"/></detail></report>", "\"style\" cannot be \"shadow\""},
        {"<report><detail><label color=\"clMauve\"/></detail></report>", "\"color\" is no colour"},
    };
    TppReport report(&form_);
    // A good design is loaded first, so each refusal can be checked against it afterwards.
    report.Template().LoadFromText(CompanyList, "good");
    for (const Case& c : cases) {
        // Labels any failure inside this iteration with the template text that caused it.
        SCOPED_TRACE(c.text);
        try {
            report.Template().LoadFromText(c.text, "bad.rtm");
            // Reached only if the faulty template loaded without throwing.
            ADD_FAILURE() << "loaded";
        } catch (const EReportError& error) {
            // Every refusal must start with the same prefix, carrying the name passed to
            // LoadFromText.
            EXPECT_NE(error.Message().find("The report template \"bad.rtm\" cannot be loaded: "), std::string::npos);
            EXPECT_NE(error.Message().find(c.complaint), std::string::npos) << error.Message();
        }
        // After each refusal the good design is still in place: its components are still found and
        // it still lays out to one page.
        EXPECT_NE(report.FindComponent("txtName"), nullptr);
        EXPECT_EQ(report.PageCount(), 1);
    }
}

TEST_F(ReportTemplate, MissingFilesAndDatabasesAreReportedByName)
{
    TppReport report(&form_);
    report.Template().SetFileName(TestWorld::Folder() + "Reports\\Gone.rtm");
    try {
        report.Template().LoadFromFile();
        ADD_FAILURE() << "loaded";
    } catch (const EReportError& error) {
        // A file that cannot be read is reported with the full path exactly as it was given to
        // SetFileName.
        EXPECT_EQ(error.Message(), "The report template \"" + TestWorld::Folder() + "Reports\\Gone.rtm\" cannot be read");
    }

    // Loading needs no open connection; the database is only touched when the report is laid out.
    report.Template().LoadFromText(CompanyList, "Company List.rtm");
    // Destroying the TDatabase disconnects "Reports" while the loaded template still refers to it.
    database_.reset();
    try {
        // Asking for the page count forces a layout, which is where the missing connection is
        // expected to be reported.
        report.PageCount();
        ADD_FAILURE() << "laid out";
    } catch (const EReportError& error) {
        EXPECT_EQ(error.Message(), "The report reads the database \"Reports\", which is not connected");
    }
}

}  // namespace
