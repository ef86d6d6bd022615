// The services around the forms: menus, common dialogs, printing, help, the clipboard, hints and
// the web-browser view.
#include <gtest/gtest.h>

#include <gtest/gtest-spi.h>

#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Clipboard.h"
#include "vcl/ColorDialog.h"
#include "vcl/Edit.h"
#include "vcl/FileDialog.h"
#include "vcl/Form.h"
#include "vcl/HintWindow.h"
#include "vcl/HtmlHelp.h"
#include "vcl/MainMenu.h"
#include "vcl/MenuItem.h"
#include "vcl/PopupMenu.h"
#include "vcl/PrintDialog.h"
#include "vcl/Printers.h"
#include "vcl/RichEdit.h"
#include "vcl/SelectDirectory.h"
#include "vcl/WebBrowser.h"
#include "vcl/testing/FormTesting.h"
#include "win/Files.h"

namespace {

// Each test gets a new 500x400 form owned by Application. Controls and menus the tests create are
// owned by this form.
class Services : public testing::Test {
protected:
    void SetUp() override
    {
        form = new TForm(Application);
        form->SetName("frmServices");
        form->SetBounds(0, 0, 500, 400);
    }
    TForm* form = nullptr;
};

// A right-click on the edit pops up the edit's popup menu. The harness records each popped menu by
// name. The menu's OnPopup handler runs once, before any item is used, and here it disables the
// item.
TEST_F(Services, APopupMenuPreparesItselfAndItsItemsClickAfterItCloses)
{
    auto* menu = new TPopupMenu(form);
    menu->SetName("popSpelling");
    auto* copy = new TMenuItem(form);
    copy->SetCaption("&Copy");
    menu->Items()->Add(copy);
    int prepared = 0;
    menu->OnPopup = [&](TObject*) {
        ++prepared;
        copy->SetEnabled(false);
    };
    int clicks = 0;
    copy->OnClick = [&](TObject*) { ++clicks; };
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetPopupMenu(menu);
    form->Show();
    FormTest::RightClick(*edit, {5, 5});
    const auto popped = FormTest::TakePoppedMenus();
    ASSERT_EQ(popped.size(), 1u);
    EXPECT_EQ(popped[0].name, "popSpelling");
    // PopupComponent names the control whose right-click opened the menu.
    EXPECT_EQ(menu->PopupComponent(), edit);
    EXPECT_EQ(prepared, 1);
    // A disabled item does nothing when clicked; an enabled one runs its handler.
    copy->Click();
    // OnPopup disabled the item, so this click does not reach the handler.
    EXPECT_EQ(clicks, 0);
    copy->SetEnabled(true);
    copy->Click();
    EXPECT_EQ(clicks, 1);
    // Find matches the caption "&Copy" from "copy": the ampersand and the letter case make no
    // difference.
    EXPECT_EQ(menu->Items()->Find("copy"), copy);
}

TEST_F(Services, MenuItemsMadeAtRunTimeCarryNamesAndHandlers)
{
    auto* menu = new TMainMenu(form);
    auto* history = new TMenuItem(form);
    history->SetCaption("&History");
    menu->Items()->Add(history);
    form->SetMenu(menu);
    std::vector<std::string> clicked;
    for (int i = 0; i < 3; ++i) {
        auto* item = new TMenuItem(form);
        item->SetName("Link" + std::to_string(i));
        item->SetCaption("www.site" + std::to_string(i) + ".com");
        // The sender is the clicked item, so one lambda serves all three items. It captures
        // `clicked` by reference, which lives until the end of the test.
        item->OnClick = [&](TObject* sender) { clicked.push_back(static_cast<TMenuItem*>(sender)->Caption()); };
        history->Add(item);
    }
    // "LINK1" finds the item named "Link1": FindComponent ignores case here.
    static_cast<TMenuItem*>(form->FindComponent("LINK1"))->Click();
    EXPECT_EQ(clicked, std::vector<std::string>{"www.site1.com"});
    // Clear empties the submenu, and afterwards the form can no longer find the items by name
    // either.
    history->Clear();
    EXPECT_EQ(history->Count(), 0);
    EXPECT_EQ(form->FindComponent("Link1"), nullptr);
}

// Each ExpectDialog answers the next Execute of that dialog type. The lambda sees the dialog as
// the code set it up, may set the results, and returns what Execute answers.
TEST_F(Services, CommonDialogsAreAnsweredByTheirExpectations)
{
    FormTest::ExpectDialog<TOpenDialog>([](TOpenDialog& dialog) {
        EXPECT_EQ(dialog.Title(), "Open Notepad File");
        dialog.SetFileName("/tmp/notes");
        return true;
    });
    TOpenDialog open(form);
    open.SetTitle("Open Notepad File");
    open.SetDefaultExt("txt");
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), "/tmp/notes");
    FormTest::ExpectDialog<TColorDialog>([](TColorDialog& dialog) {
        EXPECT_EQ(dialog.Color(), TColor(14606046));
        dialog.SetColor(clRed);
        return true;
    });
    TColorDialog colour(form);
    colour.SetColor(14606046);
    EXPECT_TRUE(colour.Execute());
    EXPECT_EQ(colour.Color(), clRed);
    // A false answer cancels the folder choice, and SelectDirectory then leaves `folder` as it
    // was.
    FormTest::ExpectDialog<TFolderDialog>([](TFolderDialog&) { return false; });
    std::string folder = "/data";
    EXPECT_FALSE(SelectDirectory("Select The Data Path", "", folder));
    EXPECT_EQ(folder, "/data");
    TSaveDialog save(form);
    // No answer was queued for a save dialog. Its Execute reports a non-fatal failure with this
    // message and returns false. EXPECT_NONFATAL_FAILURE catches that report, so the test itself
    // passes.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(save.Execute()), "Unexpected dialog TSaveDialog");
}

// With no printer present, each finished job is recorded with its title, page count and drawn
// texts, and written out as a file.
TEST_F(Services, PrintingWithoutAPrinterWritesAPdfFileOfTheJob)
{
    TPrinter* printer = Printer();
    printer->SetTitle("Marnova");
    printer->BeginDoc();
    printer->Canvas()->TextOut(100, 100, "Contact List");
    // NewPage starts the second page, so the job counts 2 pages and records both texts in order.
    printer->NewPage();
    printer->Canvas()->TextOut(100, 100, "Page Two");
    printer->EndDoc();
    auto* rich = new TRichEdit(form);
    rich->SetParent(form);
    rich->SetText("Notes to print");
    // The rich edit's Print makes a second job, titled by its argument, that holds the control's
    // text.
    rich->Print("Notepad");
    const std::vector<PrintedJob> jobs = TakePrintedJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].title, "Marnova");
    EXPECT_EQ(jobs[0].pages, 2);
    EXPECT_EQ(jobs[0].texts, (std::vector<std::string>{"Contact List", "Page Two"}));
    EXPECT_GT(FileSize(jobs[0].fileName), 0);
    EXPECT_EQ(jobs[1].title, "Notepad");
    EXPECT_EQ(jobs[1].texts, std::vector<std::string>{"Notes to print"});
    EXPECT_GT(printer->PageWidth(), 2000);
}

TEST_F(Services, HelpTopicsGoToTheViewer)
{
    // The "file::/topic" argument splits at "::/" into the help file and the topic. The topic
    // keeps its backslash and loses the leading slash.
    HtmlHelp(nullptr, "/opt/marnova/marnhelp.chm::/Tools\\Calculator.Htm", HH_DISPLAY_TOPIC);
    const auto topics = FormTest::TakeHelpTopics();
    ASSERT_EQ(topics.size(), 1u);
    EXPECT_EQ(topics[0].first, "/opt/marnova/marnhelp.chm");
    EXPECT_EQ(topics[0].second, "Tools\\Calculator.Htm");
}

TEST_F(Services, TheClipboardHoldsText)
{
    // The first expectation needs a clipboard that starts each test without text.
    EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
    Clipboard()->SetAsText("line one\r\nline two");
    EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
    // The text comes back exactly as given, CR LF line breaks included.
    EXPECT_EQ(Clipboard()->AsText(), "line one\r\nline two");
}

TEST_F(Services, AHintWindowIsSizedToItsText)
{
    auto* hint = new THintWindow(form);
    // With a maximum width of 200, the long text wraps: the rectangle stays within that width and
    // grows in height instead.
    const TRect rect = hint->CalcHintRect(200, "A rather long text that must wrap inside the hint");
    EXPECT_LE(rect.Width(), 200);
    EXPECT_GT(rect.Height(), 20);
    hint->ActivateHint(Bounds(100, 100, rect.Width(), rect.Height()), "A rather long text");
    EXPECT_TRUE(hint->IsShowing());
    // ReleaseHandle takes the shown hint down again.
    hint->ReleaseHandle();
    EXPECT_FALSE(hint->IsShowing());
}

TEST_F(Services, TheBrowserShowsPagesWrittenFromMemoryAndLocalFiles)
{
    auto* web = new TWebBrowser(form);
    web->SetParent(form);
    web->SetAlign(alClient);
    form->Show();
    // Until the first navigation, the browser has no document.
    EXPECT_EQ(web->Document(), nullptr);
    std::vector<std::string> events;
    web->OnNavigateComplete2 = [&](TObject*, TObject*, const std::string& url) { events.push_back("navigated " + url); };
    web->OnDocumentComplete = [&](TObject*, TObject*, const std::string&) { events.push_back("complete"); };
    web->Navigate("about:blank");
    // Navigate only starts the load. The two events arrive in order only after messages are
    // processed.
    EXPECT_TRUE(events.empty());
    Application->ProcessMessages();
    ASSERT_EQ(web->ReadyState(), READYSTATE_COMPLETE);
    EXPECT_EQ(events, (std::vector<std::string>{"navigated about:blank", "complete"}));
    // Writing and closing the blank document replaces its content. PageText then answers the body
    // text without the tags.
    web->Document()->Write("<html><head><title>Today-At-A-Glance</title></head><body><b>Appointments</b></body></html>");
    web->Document()->Close();
    EXPECT_EQ(web->PageText(), "Appointments");
    const std::string page = TestWorld::Path("page.htm");
    TestWorld::WriteFile(page, "<html><head><title>Local Page</title></head><body>Hello</body></html>");
    web->Navigate(page);
    Application->ProcessMessages();
    // LocationName answers the loaded page's title.
    EXPECT_EQ(web->LocationName(), "Local Page");
    web->Navigate("http://www.example.com/");
    Application->ProcessMessages();
    // An address on the web is not loaded. The browser shows a page whose text says it cannot be
    // displayed.
    EXPECT_NE(web->PageText().find("cannot be displayed"), std::string::npos);
    // One step back from the web address returns to the local file.
    web->GoBack();
    Application->ProcessMessages();
    EXPECT_EQ(web->LocationURL(), page);
    web->GoBack();
    // After the second step back, the history has no earlier entry, so a further GoBack throws
    // EOleException.
    EXPECT_THROW(web->GoBack(), EOleException);
}

}  // namespace
