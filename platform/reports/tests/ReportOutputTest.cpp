// Where a report goes: a print job (a PDF file here, read back with poppler) on the report's paper
// through the print dialog, the preview window the engine shows on the screen, and the viewer with
// its zoom, its pages and a print that Cancel stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ppJITPipeline.h"
#include "reports/ppPreview.h"
#include "reports/ppReport.h"
#include "reports/ppViewer.h"
#include "reports/testing/PdfReading.h"
#include "rtl/SysUtils.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/PaintBox.h"
#include "vcl/PrintDialog.h"
#include "vcl/Printers.h"
#include "vcl/Screen.h"
#include "vcl/ScrollBox.h"
#include "vcl/testing/FormTesting.h"
#include "win/Files.h"

namespace {

// A list of `records` names, 42 to an A4 page.
const char* const NameList = R"(<report paper="A4" margins="10" document="Name List" pipeline="plNames">
  <pipeline name="plNames" kind="jit" initial="1"><field name="Name"/></pipeline>
  <header height="12"><label width="100" height="8" size="16" style="bold">Name List</label></header>
  <detail height="6"><dbtext width="100" field="Name"/></detail>
  <footer height="8"><systemvariable left="150" width="40" kind="pagenodesc" align="right"/></footer>
</report>)";

class ReportOutput : public testing::Test {
protected:
    void SetUp() override
    {
        report = new TppReport(&owner);
        report->Template().LoadFromText(NameList, "names");
        // Per page: 297 − 20 − 12 − 8 = 257 mm of 6 mm details is 42. So 100 records make pages of
        // 42, 42 and 16.
        SetRecords(100);
    }

    void SetRecords(int records)
    {
        // The template declares plNames as a jit pipeline, so the cast matches the object the
        // template made.
        auto* pipeline = static_cast<TppJITPipeline*>(report->FindPipeline("plNames"));
        // With the template's initial index of 1, this walks indexes 1..records.
        pipeline->SetRecordCount(records + 1);
        pipeline->OnGetFieldValue = [pipeline](const std::string&) -> Variant {
            return "Person " + IntToStr(pipeline->RecordIndex());
        };
        // Reset makes the next read lay out again with the new count.
        report->Reset();
    }

    // The one job printed since the last call.
    static PrintedJob OnlyJob()
    {
        // TakePrintedJobs empties the list of printed jobs, so each call sees only jobs printed
        // since the last one.
        std::vector<PrintedJob> jobs = TakePrintedJobs();
        if (jobs.size() != 1) throw std::runtime_error(IntToStr(static_cast<int>(jobs.size())) + " jobs printed");
        return jobs.front();
    }

    TComponent owner{nullptr};
    TppReport* report = nullptr;
};

TEST_F(ReportOutput, APrintJobHoldsEveryPageOnTheReportsPaper)
{
    report->SetDeviceType("Printer");
    // With no dialog, every page is printed.
    report->SetShowPrintDialog(false);
    report->Print();
    const PrintedJob job = OnlyJob();
    EXPECT_EQ(job.title, "Name List");
    ASSERT_TRUE(FileExists(job.fileName));
    EXPECT_EQ(ReportTest::PdfPageCount(job.fileName), 3);
    EXPECT_EQ(ReportTest::PdfPageSize(job.fileName), "595 x 842");
    const std::string text = ReportTest::PdfText(job.fileName);
    for (const char* expected : {"Name List", "Person 1", "Person 42", "Person 43", "Person 100", "Page 1 of 3",
                                 "Page 3 of 3"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // Person 43 opens the second page.
    EXPECT_LT(text.find("Person 42"), text.find("Page 1 of 3"));
    // "Page 1 of 3" falls between Person 42 and Person 43, so the page break comes after 42
    // records.
    EXPECT_LT(text.find("Page 1 of 3"), text.find("Person 43"));

    // Landscape turns the paper; the printer is put back as it was for the program's other printouts.
    report->PrinterSetup().SetOrientation(poLandscape);
    report->Reset();
    report->Print();
    EXPECT_EQ(ReportTest::PdfPageSize(OnlyJob().fileName), "842 x 595");
    // The shared printer is portrait again after a landscape report.
    EXPECT_EQ(Printer()->Orientation(), poPortrait);
    Printer()->SetTitle("Plain");
    Printer()->BeginDoc();
    Printer()->Canvas()->TextOut(10, 10, "plain text");
    Printer()->EndDoc();
    // A plain print job after the report also comes out on portrait paper.
    EXPECT_EQ(ReportTest::PdfPageSize(OnlyJob().fileName), "595 x 842");
}

TEST_F(ReportOutput, ThePrintDialogChoosesThePagesAndCanCancel)
{
    report->SetDeviceType("Printer");
    FormTest::ExpectDialog<TPrintDialog>([](TPrintDialog& dialog) {
        // The dialog offers pages 1 up to the page count.
        EXPECT_EQ(dialog.MinPage(), 1);
        EXPECT_EQ(dialog.MaxPage(), 3);
        dialog.SetPrintRange(prPageNums);
        dialog.SetFromPage(2);
        dialog.SetToPage(2);
        return true;
    });
    report->Print();
    const PrintedJob job = OnlyJob();
    EXPECT_EQ(ReportTest::PdfPageCount(job.fileName), 1);
    // Page 2 alone still carries the page number of the whole report.
    EXPECT_NE(ReportTest::PdfText(job.fileName).find("Page 2 of 3"), std::string::npos);

    // Returning false cancels the dialog, and then no job is printed.
    FormTest::ExpectDialog<TPrintDialog>([](TPrintDialog&) { return false; });
    report->Print();
    EXPECT_TRUE(TakePrintedJobs().empty());
}

// The smallest preview form: a viewer over the whole window.
class TestPreviewer : public TppCustomPreviewer {
public:
    explicit TestPreviewer(TComponent* owner) : TppCustomPreviewer(owner)
    {
        // ExpectModal finds this form by its name.
        SetName("frmTestPreview");
        SetBounds(0, 0, 600, 500);
        viewer = new TppViewer(this);
        viewer->SetParent(this);
        viewer->SetAlign(alClient);
    }
    TppViewer* Viewer() override { return viewer; }
    void ReportAssigned() override
    {
        // Records the order in which the engine calls the form. The report is given to the viewer
        // here.
        calls.push_back("report");
        viewer->SetReport(Report());
    }
    void LanguageChanged() override { calls.push_back("language"); }

    TppViewer* viewer;
    std::vector<std::string> calls;
};

TEST_F(ReportOutput, OnTheScreenTheRegisteredPreviewFormShowsTheReport)
{
    // No preview form is registered yet, so printing with the device left as set up raises
    // EReportError.
    EXPECT_THROW(report->Print(), EReportError);

    ppRegisterPreviewForm([](TComponent* owner) { return new TestPreviewer(owner); });
    bool shown = false;
    FormTest::ExpectModal("frmTestPreview", [&](TCustomForm& form) {
        auto& preview = static_cast<TestPreviewer&>(form);
        // The form receives the report before the language.
        EXPECT_EQ(preview.calls, (std::vector<std::string>{"report", "language"}));
        EXPECT_EQ(preview.viewer->AbsolutePageNo(), 1);
        EXPECT_EQ(preview.viewer->AbsolutePageCount(), 3);
        shown = true;
        form.Close();
    });
    report->Print();
    // Unregistered so that later tests see no preview form.
    ppUnRegisterPreviewForm();
    EXPECT_TRUE(shown);
    // Processing messages lets the closed form be freed before the check for leftover forms.
    Application->ProcessMessages();
    for (int i = 0; i < Screen->FormCount(); ++i) EXPECT_NE(Screen->Forms(i)->Name(), "frmTestPreview");
}

TEST_F(ReportOutput, TheViewerZoomsAndTurnsPagesWithinTheReport)
{
    auto& form = *new TestPreviewer(Application);
    form.Show();
    TppViewer& viewer = *form.viewer;
    int pageChanges = 0;
    viewer.OnPageChange = [&](TObject*) { ++pageChanges; };
    viewer.SetReport(report);
    EXPECT_EQ(pageChanges, 1);
    EXPECT_EQ(viewer.Status(), "Page 1 of 3");

    EXPECT_EQ(viewer.CalculatedZoom(), 100);
    // 210 mm × 96 / 25.4 = 793.7, which rounds to 794, plus Gap on both sides.
    EXPECT_EQ(viewer.PaintBox()->Width(), 794 + 20);  // 210 mm at 96 pixels to the inch, and the grey
    viewer.SetZoomSetting(zsWholePage);
    const int whole = viewer.CalculatedZoom();
    EXPECT_LE(297 * 96 / 25.4 * whole / 100, viewer.ScrollBox()->ClientHeight() - 20);
    // The page at the chosen zoom fits the free height (client height less twice the Gap), and two
    // percent more would not.
    EXPECT_GT(297 * 96 / 25.4 * (whole + 2) / 100, viewer.ScrollBox()->ClientHeight() - 20);
    viewer.SetZoomSetting(zsPageWidth);
    EXPECT_GT(viewer.CalculatedZoom(), whole);
    viewer.SetZoomPercentage(150);
    EXPECT_EQ(viewer.ZoomSetting(), zsPercentage);
    EXPECT_EQ(viewer.CalculatedZoom(), 150);
    viewer.SetZoomPercentage(5000);
    EXPECT_EQ(viewer.CalculatedZoom(), 999);
    // Five changes: SetReport, two zoom settings and two percentages.
    EXPECT_EQ(pageChanges, 5);

    viewer.LastPage();
    EXPECT_EQ(viewer.AbsolutePageNo(), 3);
    viewer.NextPage();
    // From the last page, NextPage and GotoPage(7) both land on page 3, which is the current page,
    // so neither raises OnPageChange.
    viewer.GotoPage(7);
    EXPECT_EQ(viewer.AbsolutePageNo(), 3);
    viewer.GotoPage(-2);
    EXPECT_EQ(viewer.AbsolutePageNo(), 1);
    viewer.NextPage();
    EXPECT_EQ(viewer.Status(), "Page 2 of 3");
    // LastPage, GotoPage(-2) and the final NextPage are the only moves that change the page,
    // adding three changes to the five already counted.
    EXPECT_EQ(pageChanges, 8);  // going nowhere changes nothing

    viewer.SetZoomSetting(zsWholePage);
    FormTest::SavePicture(form, TestWorld::Path("viewer.png"));
}

TEST_F(ReportOutput, CancelStopsTheViewersPrintAfterThePageBeingPrinted)
{
    // With no dialog, ChoosePages takes every page.
    report->SetShowPrintDialog(false);
    auto& form = *new TestPreviewer(Application);
    form.Show();
    TppViewer& viewer = *form.viewer;
    viewer.SetReport(report);
    std::vector<std::string> states;
    std::vector<std::string> statuses;
    viewer.OnPrintStateChange = [&](TObject*) { states.push_back(viewer.Busy() ? "busy" : "idle"); };
    viewer.OnStatusChange = [&](TObject*) { statuses.push_back(viewer.Status()); };
    // Cancel waits in the message queue, as a click on the window would, until the first page is out.
    Application->Post(nullptr, [&viewer] { viewer.Cancel(); });
    viewer.Print();
    EXPECT_TRUE(TakePrintedJobs().empty());
    EXPECT_EQ(states, (std::vector<std::string>{"busy", "idle"}));
    // "Printing Page 2 of 3" is shown because the next page is announced before messages run and
    // cancel the job.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Printing Page 1 of 3", "Printing Page 2 of 3", "Printing Cancelled"}));
    EXPECT_FALSE(report->Printing());

    statuses.clear();
    // Print clears the earlier cancel, so this time all 3 pages print. The status then goes back
    // to the page on show.
    viewer.Print();
    EXPECT_EQ(ReportTest::PdfPageCount(OnlyJob().fileName), 3);
    EXPECT_EQ(statuses, (std::vector<std::string>{"Printing Page 1 of 3", "Printing Page 2 of 3", "Printing Page 3 of 3",
                                                  "Page 1 of 3"}));
}

}  // namespace
