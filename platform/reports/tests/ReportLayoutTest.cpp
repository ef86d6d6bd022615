// How a report lays out its pages: header and footer on every page, records in order while they
// fit, page numbers filled in once the count is known, values taken for a whole record before it
// is drawn, and the pipelines that feed it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ppBand.h"
#include "reports/ppDBText.h"
#include "reports/ppJITPipeline.h"
#include "reports/ppLabel.h"
#include "reports/ppLine.h"
#include "reports/ppReport.h"
#include "reports/ppSystemVariable.h"
#include "reports/ppVariable.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

// A list of `records` names over a just-in-time pipeline: a 20 mm header, 10 mm details and a
// 10 mm footer on A4 with 10 mm margins, so 24 records fill a page.
class ListReport {
public:
    // owner is declared before report and pipeline, so it exists when they are created with it.
    // Destroying owner frees every component made here.
    explicit ListReport(int records) : owner(nullptr), report(new TppReport(&owner)), pipeline(new TppJITPipeline(&owner))
    {
        pipeline->SetName("plNames");
        pipeline->DefineField("Name", dtString);
        pipeline->DefineField("Colour", dtString);
        // Initial index 1 with a count of records + 1 walks indexes 1..records. For records = 3,
        // the count is 4 and the indexes are 1, 2 and 3.
        pipeline->SetInitialIndex(1);
        pipeline->SetRecordCount(records + 1);
        // Each field asked is logged as field and index, for example "Name2". Odd records are red
        // and even ones black.
        pipeline->OnGetFieldValue = [this](const std::string& field) -> Variant {
            asked.push_back(field + IntToStr(pipeline->RecordIndex()));
            if (field == "Name") return "Name " + IntToStr(pipeline->RecordIndex());
            return pipeline->RecordIndex() % 2 ? "red" : "black";
        };
        report->SetDataPipeline(pipeline);
        TppPrinterSetup& setup = report->PrinterSetup();
        // 10 mm on every side, so the printable area of A4 is 190 × 277 mm.
        setup.MarginLeft = setup.MarginTop = setup.MarginRight = setup.MarginBottom = 10;

        report->HeaderBand()->SetHeight(20);
        title = Add<TppLabel>(report->HeaderBand(), 0, 0);
        title->SetCaption("Names");
        // 190 mm is the page width of 210 mm less both margins.
        Add<TppLine>(report->HeaderBand(), 0, 9)->SetWidth(190);
        // 277 mm less the 20 mm header and the 10 mm footer leaves 247 mm, which holds 24 details
        // of 10 mm.
        report->DetailBand()->SetHeight(10);
        name = Add<TppDBText>(report->DetailBand(), 0, 0);
        name->SetDataPipeline(pipeline);
        name->SetDataField("Name");
        colour = Add<TppDBText>(report->DetailBand(), 100, 0);
        colour->SetDataPipeline(pipeline);
        colour->SetDataField("Colour");
        report->FooterBand()->SetHeight(10);
        pageNo = Add<TppSystemVariable>(report->FooterBand(), 150, 2);
        // The footer prints "Page n of m", which can only be known once every page is laid out.
        pageNo->SetVarType(vtPageNoDesc);
    }

    template <class T>
    T* Add(TppBand* band, double left, double top)
    {
        // Owned by owner, so no test has to free what it adds.
        T* component = new T(&owner);
        component->SetBand(band);
        component->SetLeft(left);
        component->SetTop(top);
        return component;
    }

    // The texts of a page that start with `prefix`.
    std::vector<std::string> Texts(int pageNo, const std::string& prefix)
    {
        std::vector<std::string> texts;
        for (const std::string& text : report->Page(pageNo).Texts())
            if (StartsText(prefix, text)) texts.push_back(text);
        return texts;
    }

    TComponent owner;
    TppReport* report;
    TppJITPipeline* pipeline;
    TppLabel* title;
    TppDBText* name;
    TppDBText* colour;
    TppSystemVariable* pageNo;
    std::vector<std::string> asked;
};

// Throws instead of returning a missing command, so an absent text fails the test with its name.
const TppDrawCommand& CommandWithText(const TppPage& page, const std::string& text)
{
    for (const TppDrawCommand& command : page.commands)
        if (command.text == text) return command;
    throw std::runtime_error("no text " + text);
}

TEST(ReportLayout, RecordsFillPagesBetweenHeaderAndFooterInOrder)
{
    struct Case {
        int records;
        std::vector<int> perPage;
    };
    // Zero records still make one page with header and footer. 25 records overflow by one onto a
    // second page.
    const Case cases[] = {{0, {0}}, {1, {1}}, {24, {24}}, {25, {24, 1}}, {49, {24, 24, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("records " + IntToStr(c.records));
        ListReport list(c.records);
        const int pages = static_cast<int>(c.perPage.size());
        ASSERT_EQ(list.report->PageCount(), pages);
        int next = 1;
        for (int page = 1; page <= pages; ++page) {
            // The "Name " prefix with a space keeps the title "Names" out of the record texts, and
            // "Names" matches no record.
            EXPECT_EQ(list.Texts(page, "Names"), std::vector<std::string>{"Names"});
            EXPECT_EQ(list.Texts(page, "Page "),
                      std::vector<std::string>{"Page " + IntToStr(page) + " of " + IntToStr(pages)});
            std::vector<std::string> expected;
            for (int i = 0; i < c.perPage[page - 1]; ++i) expected.push_back("Name " + IntToStr(next++));
            EXPECT_EQ(list.Texts(page, "Name "), expected);
        }
    }
}

TEST(ReportLayout, BandsStandAtTheMarginsAndDetailsFollowEachOther)
{
    ListReport list(30);
    const TppPage& first = list.report->Page(1);
    EXPECT_DOUBLE_EQ(CommandWithText(first, "Names").top, 10);
    // The header starts at the top margin (10), so details start at 10 + 20 = 30. Name 24 is at 30
    // + 23 × 10 = 260.
    EXPECT_DOUBLE_EQ(CommandWithText(first, "Name 1").top, 30);
    EXPECT_DOUBLE_EQ(CommandWithText(first, "Name 2").top, 40);
    EXPECT_DOUBLE_EQ(CommandWithText(first, "Name 24").top, 260);
    // The footer sits at the paper height less the bottom margin and its own height (277), plus
    // the text's top of 2.
    EXPECT_DOUBLE_EQ(CommandWithText(first, "Page 1 of 2").top, 297 - 10 - 10 + 2);
    EXPECT_DOUBLE_EQ(CommandWithText(list.report->Page(2), "Name 25").top, 30);
    EXPECT_DOUBLE_EQ(CommandWithText(first, "Name 1").left, 10);
    // The left margin of 10 plus the colour text's left of 100.
    EXPECT_DOUBLE_EQ(CommandWithText(first, "red").left, 110);

    list.report->PrinterSetup().SetOrientation(poLandscape);
    // Reset discards the laid-out pages, so the next read lays them out again with the new
    // orientation.
    list.report->Reset();
    EXPECT_DOUBLE_EQ(list.report->Page(1).width, 297);
    // 210 mm high: 210 − 20 − 20 − 10 = 160 mm holds 16 details. 30 records take 16 + 14.
    EXPECT_EQ(list.report->PageCount(), 2);  // 16 records a landscape page
    EXPECT_EQ(list.Texts(2, "Name ").front(), "Name 17");
}

TEST(ReportLayout, AColourSetWhileAValueIsTakenColoursTheWholeRecord)
{
    ListReport list(4);
    // The second field colours both texts of its record, as the contact lists colour overdue rows.
    list.pipeline->OnGetFieldValue = [&list](const std::string& field) -> Variant {
        const bool odd = list.pipeline->RecordIndex() % 2 == 1;
        if (field == "Colour") {
            for (TppDBText* text : {list.name, list.colour}) text->Font()->SetColor(odd ? clRed : clWindowText);
            return odd ? "odd" : "even";
        }
        return "Name " + IntToStr(list.pipeline->RecordIndex());
    };
    const TppPage& page = list.report->Page(1);
    for (int record = 1; record <= 4; ++record) {
        const TColor expected = record % 2 ? clRed : clWindowText;
        EXPECT_EQ(CommandWithText(page, "Name " + IntToStr(record)).color, expected) << record;
    }
}

TEST(ReportLayout, BeforePrintRunsForEachRecordBeforeItsValuesAreTaken)
{
    ListReport list(3);
    std::vector<std::string> events;
    list.report->DetailBand()->BeforePrint = [&](TObject*) {
        events.push_back("before" + IntToStr(list.pipeline->RecordIndex()));
        // Hiding the colour text for record 2 means its Colour value is never asked.
        list.colour->SetVisible(list.pipeline->RecordIndex() != 2);
    };
    list.pipeline->OnGetFieldValue = [&](const std::string& field) -> Variant {
        events.push_back(field + IntToStr(list.pipeline->RecordIndex()));
        return field;
    };
    // Reading the page count is what lays out the report.
    list.report->PageCount();
    EXPECT_EQ(events, (std::vector<std::string>{"before1", "Name1", "Colour1", "before2", "Name2", "before3", "Name3",
                                                "Colour3"}));
}

TEST(ReportLayout, VariablesCalculateEachTimeTheirBandPrintsAndDatesUseTheClock)
{
    ListReport list(30);
    auto* variable = list.Add<TppVariable>(list.report->HeaderBand(), 50, 0);
    int calls = 0;
    // The header prints once per page, so page 1 gets call 1 and page 2 gets call 2. After Reset,
    // the layout runs again and page 1 gets call 3.
    variable->OnCalc = [&calls](TObject*, Variant& value) { value = "Requested " + IntToStr(++calls); };
    auto* printed = list.Add<TppSystemVariable>(list.report->HeaderBand(), 120, 0);
    printed->SetVarType(vtPrintDateTime);
    printed->SetDisplayFormat("dd/mm/yyyy hh:nn:ss AM/PM");
    EXPECT_EQ(list.Texts(1, "Requested"), std::vector<std::string>{"Requested 1"});
    EXPECT_EQ(list.Texts(2, "Requested"), std::vector<std::string>{"Requested 2"});
    EXPECT_EQ(list.Texts(2, "05/01/2026"), std::vector<std::string>{"05/01/2026 09:00:00 AM"});

    // The pages stay as laid out until the report is reset.
    EXPECT_EQ(list.Texts(1, "Requested"), std::vector<std::string>{"Requested 1"});
    list.report->Reset();
    EXPECT_EQ(list.Texts(1, "Requested"), std::vector<std::string>{"Requested 3"});
}

TEST(ReportLayout, AJustInTimePipelineWalksItsIndexesBelowTheRecordCount)
{
    ListReport list(0);
    list.pipeline->SetInitialIndex(1);
    // The pipeline is changed before anything is laid out, so the first layout uses a count of 4.
    // Indexes 1 to 3 are asked and index 0 is not.
    list.pipeline->SetRecordCount(4);  // a grid of a title row and three rows
    list.report->PageCount();
    EXPECT_EQ(list.asked, (std::vector<std::string>{"Name1", "Colour1", "Name2", "Colour2", "Name3", "Colour3"}));
    // "name" finds the field defined as "Name", so field names are looked up regardless of case.
    EXPECT_EQ(list.pipeline->GetFieldDataType("name"), dtString);
    EXPECT_TRUE(list.pipeline->GetFieldValue("No Such Field").IsNull());
}

TEST(ReportLayout, WithoutAPipelineTheDetailPrintsOnce)
{
    ListReport list(5);
    list.report->SetDataPipeline(nullptr);
    // The colour text keeps its pipeline, yet the detail band still prints only once.
    list.name->SetDataPipeline(nullptr);
    auto* label = list.Add<TppLabel>(list.report->DetailBand(), 0, 0);
    label->SetCaption("Only once");
    EXPECT_EQ(list.Texts(1, "Only"), std::vector<std::string>{"Only once"});
}

TEST(ReportLayout, ADetailTallerThanThePagePrintsAloneInsteadOfLoopingForever)
{
    ListReport list(2);
    // A 400 mm detail can never fit, so each record takes a page of its own: 2 records make 2
    // pages.
    list.report->DetailBand()->SetHeight(400);
    EXPECT_EQ(list.report->PageCount(), 2);
    EXPECT_EQ(list.Texts(2, "Name "), std::vector<std::string>{"Name 2"});
}

TEST(ReportLayout, ComponentsAndPipelinesLetGoOfEachOtherWhenFreed)
{
    ListReport list(3);
    // The detail band held the name and colour texts. Freeing one leaves one.
    delete list.colour;
    EXPECT_EQ(list.report->DetailBand()->ObjectCount(), 1);
    delete list.pipeline;
    EXPECT_EQ(list.report->DataPipeline(), nullptr);
    EXPECT_EQ(list.name->DataPipeline(), nullptr);
    // With the pipeline gone, the detail prints once and the report fits on one page.
    EXPECT_EQ(list.report->PageCount(), 1);
}

}  // namespace
