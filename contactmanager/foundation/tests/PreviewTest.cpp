// The print preview as a person uses it: the report shows on its first page at 100 %, the zoom
// and page buttons and edits move it, Print sends it to the printer through the print dialog,
// Close during printing cancels the print and keeps the window, and Close otherwise closes it.
#include <gtest/gtest.h>

#include <string>

#include "FoundationTest.h"
#include "foundation/frmPreview.h"
#include "reports/ppJITPipeline.h"
#include "reports/ppReport.h"
#include "reports/ppViewer.h"
#include "reports/testing/PdfReading.h"
#include "rtl/SysUtils.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/BitBtn.h"
#include "vcl/Label.h"
#include "vcl/MaskEdit.h"
#include "vcl/PrintDialog.h"
#include "vcl/Printers.h"
#include "vcl/Screen.h"
#include "vcl/ScrollBox.h"
#include "vcl/SpeedButton.h"
#include "vcl/testing/FormTesting.h"
#include "win/VirtualKeys.h"

namespace {

using FormTest::ClickButton;
using FormTest::Find;

// A list of 150 people, four A4 pages.
const char* const PeopleList = R"(<report paper="A4" margins="10" document="People" pipeline="plPeople">
  <pipeline name="plPeople" kind="jit" initial="1" count="151"><field name="Name"/></pipeline>
  <header height="14">
    <label width="120" height="8" size="16" style="bold">People of the Workgroup</label>
    <line top="11" width="190"/>
  </header>
  <detail height="6"><dbtext width="100" field="Name"/></detail>
  <footer height="8"><systemvariable left="75" width="40" kind="pagenodesc" align="center"/></footer>
</report>)";

// Each test loads the PeopleList template into a report owned by owner_, answers its pipeline's
// Name field from a callback, and runs the report to the screen, where the registered preview form
// comes up modally.
class PreviewTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        ColourDepth = "HI";
        EntryColour = clWhite;  // as the start-up gives it
        // Registered before any Print so that the report shows frmPreview; TearDown unregisters it
        // again.
        RegisterPreviewForm();
        report_ = new TppReport(&owner_);
        report_->Template().LoadFromText(PeopleList, "people");
        // The pipeline is looked up by the name the template gives it and cast to the jit kind the
        // template declares.
        auto* pipeline = static_cast<TppJITPipeline*>(report_->FindPipeline("plPeople"));
        // Each Name value carries the pipeline's current record index, so the printed pages
        // contain text the print test can look for, such as "Person 150".
        pipeline->OnGetFieldValue = [pipeline](const std::string&) -> Variant {
            return "Person " + IntToStr(pipeline->RecordIndex());
        };
    }

    void TearDown() override { UnRegisterPreviewForm(); }

    // Runs the report on the screen; `work` gets the preview while it shows.
    void Preview(std::function<void(TfrmPreview&)> work)
    {
        bool shown = false;
        FormTest::ExpectModal("frmPreview", [&](TCustomForm& form) {
            shown = true;
            // A dynamic_cast to a reference throws std::bad_cast if the modal form is not a
            // TfrmPreview.
            work(dynamic_cast<TfrmPreview&>(form));
        });
        // Blocks until work closes the preview.
        report_->Print();
        EXPECT_TRUE(shown);
    }

    // report_ is owned by owner_, which lives as long as the fixture does.
    TComponent owner_{nullptr};
    TppReport* report_ = nullptr;
};

TEST_F(PreviewTest, TheReportOpensOnItsFirstPageAt100PercentWithTheEnginesTexts)
{
    Preview([](TfrmPreview& preview) {
        EXPECT_EQ(preview.Caption(), "Print Preview");
        EXPECT_EQ(preview.BorderStyle(), bsSingle);
        EXPECT_TRUE(preview.BorderIcons().Contains(biHelp));
        // The window fills the whole of the screen's work area.
        EXPECT_EQ(preview.BoundsRect(), Screen->WorkAreaRect());
        EXPECT_EQ(preview.cmdClose->Caption(), "&Close");
        // As the Cancel button, Close is also pressed by the Escape key.
        EXPECT_TRUE(preview.cmdClose->Cancel());
        EXPECT_EQ(preview.cmdClose->Hint(), "Close Current Screen");
        EXPECT_EQ(preview.cmdPrint->Hint(), "Print");
        EXPECT_EQ(preview.spbPreviewWhole->Hint(), "Whole Page");
        EXPECT_EQ(preview.spbPreviewLast->Hint(), "Last Page");
        EXPECT_EQ(preview.txtPage->Text(), "1");
        EXPECT_EQ(preview.txtZoom->Text(), "100");
        // txtZoom is a masked edit: Text holds the bare number, while EditText shows it with the "
        // %" mask.
        EXPECT_EQ(preview.txtZoom->EditText(), "100 %");
        EXPECT_TRUE(preview.spbPreview100Percent->Down());
        EXPECT_FALSE(preview.spbPreviewWhole->Down());
        EXPECT_EQ(preview.lblStatus->Caption(), "Page 1 of 4");
        // The tool bar sits in the middle of the bottom panel, the viewer fills the back panel.
        EXPECT_EQ(preview.panToolbar->Left(), (preview.panBackBtn->Width() - preview.panToolbar->Width()) / 2);
        // The viewer is 21 pixels narrower and 35 shorter than panBack, and the status label sits
        // 11 pixels below the viewer's bottom edge.
        EXPECT_EQ(preview.ppViewer1->Width(), preview.panBack->Width() - 21);
        EXPECT_EQ(preview.ppViewer1->Height(), preview.panBack->Height() - 35);
        EXPECT_EQ(preview.lblStatus->Top(), preview.ppViewer1->Top() + preview.ppViewer1->Height() + 11);
        FormTest::SavePicture(preview, TestWorld::Path("preview.png"));
        // Close ends the modal preview so that report_->Print can return.
        ClickButton(preview, "cmdClose");
    });
}

TEST_F(PreviewTest, ZoomButtonsAndTheZoomEditSetTheZoomInForce)
{
    Preview([](TfrmPreview& preview) {
        // Whole Page sets zsWholePage, swaps the down state from the 100 % button to this one, and
        // puts the viewer's computed zoom into the edit.
        FormTest::Click(*preview.spbPreviewWhole);
        EXPECT_EQ(preview.ppViewer1->ZoomSetting(), zsWholePage);
        EXPECT_TRUE(preview.spbPreviewWhole->Down());
        EXPECT_FALSE(preview.spbPreview100Percent->Down());
        EXPECT_EQ(preview.txtZoom->Text(), IntToStr(preview.ppViewer1->CalculatedZoom()));
        FormTest::SavePicture(preview, TestWorld::Path("whole page.png"));

        FormTest::Click(*preview.spbPreviewWidth);
        EXPECT_TRUE(preview.spbPreviewWidth->Down());
        EXPECT_FALSE(preview.spbPreviewWhole->Down());

        // A typed zoom takes effect on Enter and releases all three zoom buttons, since none of
        // them stands for 150.
        FormTest::SetText(preview, "txtZoom", "150");
        FormTest::PressKey(*preview.txtZoom, VK_RETURN);
        EXPECT_EQ(preview.ppViewer1->CalculatedZoom(), 150);
        EXPECT_EQ(preview.txtZoom->Text(), "150");
        for (TSpeedButton* button : {preview.spbPreviewWhole, preview.spbPreviewWidth, preview.spbPreview100Percent})
            EXPECT_FALSE(button->Down()) << button->Name();

        // An empty zoom entry followed by Enter falls back to 100.
        FormTest::SetText(preview, "txtZoom", "");
        FormTest::PressKey(*preview.txtZoom, VK_RETURN);
        EXPECT_EQ(preview.ppViewer1->CalculatedZoom(), 100);

        FormTest::Click(*preview.spbPreview100Percent);
        EXPECT_TRUE(preview.spbPreview100Percent->Down());
        ClickButton(preview, "cmdClose");
    });
}

TEST_F(PreviewTest, PageButtonsKeysAndThePageEditTurnThePages)
{
    Preview([](TfrmPreview& preview) {
        TppViewer& viewer = *preview.ppViewer1;
        // Last goes to page 4, and the page edit follows the viewer.
        FormTest::Click(*preview.spbPreviewLast);
        EXPECT_EQ(viewer.AbsolutePageNo(), 4);
        EXPECT_EQ(preview.txtPage->Text(), "4");
        FormTest::Click(*preview.spbPreviewPrior);
        EXPECT_EQ(viewer.AbsolutePageNo(), 3);
        // First and then Next lands on page 2, and the status reads "Page 2 of 4".
        FormTest::Click(*preview.spbPreviewFirst);
        FormTest::Click(*preview.spbPreviewNext);
        EXPECT_EQ(viewer.AbsolutePageNo(), 2);
        EXPECT_EQ(preview.lblStatus->Caption(), "Page 2 of 4");

        FormTest::SetText(preview, "txtPage", "3");
        FormTest::PressKey(*preview.txtPage, VK_RETURN);
        EXPECT_EQ(viewer.AbsolutePageNo(), 3);
        // An entry that is not a number leaves the viewer on page 3.
        FormTest::SetText(preview, "txtPage", "x");
        FormTest::PressKey(*preview.txtPage, VK_RETURN);
        EXPECT_EQ(viewer.AbsolutePageNo(), 3);

        // Each key moves on from where the previous one left off, so the order matters: Home to 1,
        // PgDn to 2, End to 4, PgUp back to 3.
        const struct {
            WORD key;
            int page;
        } withCtrl[] = {{VK_HOME, 1}, {VK_NEXT, 2}, {VK_END, 4}, {VK_PRIOR, 3}};
        for (const auto& press : withCtrl) {
            // The keys go to the zoom edit, yet they turn the viewer's pages.
            FormTest::PressKey(*preview.txtZoom, press.key, TShiftState(ssCtrl));
            EXPECT_EQ(viewer.AbsolutePageNo(), press.page) << press.key;
        }

        // Without Ctrl the keys scroll the page area by its height.
        TControlScrollBar* bar = viewer.ScrollBox()->VertScrollBar();
        // After Ctrl+PgUp the bar must stand at the top, so the scroll step is measured from 0.
        ASSERT_EQ(bar->Position(), 0);
        // PgDn without Ctrl scrolls by a positive step and stays on page 3.
        FormTest::PressKey(*preview.txtZoom, VK_NEXT);
        const int step = bar->Position();
        EXPECT_GT(step, 0);
        EXPECT_EQ(viewer.AbsolutePageNo(), 3);
        // A single Up brings the bar back to 0 from one step down.
        FormTest::PressKey(*preview.txtZoom, VK_UP);
        EXPECT_EQ(bar->Position(), 0);
        ClickButton(preview, "cmdClose");
    });
}

TEST_F(PreviewTest, PrintSendsTheReportThroughThePrintDialog)
{
    Preview([](TfrmPreview& preview) {
        // The print dialog is answered OK before Print is clicked; the job then comes back from
        // TakePrintedJobs as a PDF file.
        FormTest::ExpectDialog<TPrintDialog>([](TPrintDialog&) { return true; });
        ClickButton(preview, "cmdPrint");
        const std::vector<PrintedJob> jobs = TakePrintedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        // The job's title is the template's document name, "People".
        EXPECT_EQ(jobs[0].title, "People");
        EXPECT_EQ(ReportTest::PdfPageCount(jobs[0].fileName), 4);
        const std::string text = ReportTest::PdfText(jobs[0].fileName);
        EXPECT_NE(text.find("People of the Workgroup"), std::string::npos);
        EXPECT_NE(text.find("Person 150"), std::string::npos);
        EXPECT_NE(text.find("Page 4 of 4"), std::string::npos);
        // After printing, the preview remains open.
        EXPECT_TRUE(preview.Visible());
        ClickButton(preview, "cmdClose");
    });
}

TEST_F(PreviewTest, CloseWhilePrintingCancelsThePrintAndKeepsTheWindow)
{
    Preview([](TfrmPreview& preview) {
        std::vector<std::string> seen;
        // What the window shows once printing has begun, and a click on Close, wait in the queue
        // until the first page is out.
        Application->Post(preview.Handle(), [&] {
            seen.push_back(preview.cmdClose->Caption());
            seen.push_back(preview.txtZoom->Enabled() ? "zoom enabled" : "zoom disabled");
            seen.push_back(preview.panToolbar->Cursor() == crHourGlass ? "busy cursor" : "normal cursor");
            // While printing, the toolbar shows the hourglass but Close keeps the default cursor.
            seen.push_back(preview.cmdClose->Cursor() == crDefault ? "close normal" : "close busy");
            ClickButton(preview, "cmdClose");
        });
        FormTest::ExpectDialog<TPrintDialog>([](TPrintDialog&) { return true; });
        ClickButton(preview, "cmdPrint");
        EXPECT_EQ(seen, (std::vector<std::string>{"&Cancel", "zoom disabled", "busy cursor", "close normal"}));
        // A cancelled print leaves no job behind.
        EXPECT_TRUE(TakePrintedJobs().empty());
        EXPECT_EQ(preview.lblStatus->Caption(), "Printing Cancelled");
        EXPECT_EQ(preview.cmdClose->Caption(), "&Close");
        EXPECT_TRUE(preview.txtZoom->Enabled());
        EXPECT_EQ(preview.panToolbar->Cursor(), crDefault);
        EXPECT_TRUE(preview.Visible());
        // ModalResult stays mrNone, so the cancel did not close the window; the last ClickButton
        // below closes it.
        EXPECT_EQ(preview.ModalResult(), mrNone);
        ClickButton(preview, "cmdClose");
    });
}

}  // namespace
