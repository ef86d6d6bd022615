// The application and the screen: the main loop under the test clock, activation, the active
// control, MDI menus and hints.
#include <gtest/gtest.h>

#include "vcl/Application.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/ListBox.h"
#include "vcl/MainMenu.h"
#include "vcl/MenuItem.h"
#include "vcl/Screen.h"
#include "vcl/Timer.h"
#include "vcl/testing/FormTesting.h"

namespace {

// A message number of the form's own, posted from OnShow and answered in WndProc, so that the
// "starting module" step runs only when the loop next handles waiting messages.
constexpr UINT WM_AFTERSHOW = 2025;

// Logs its show and the arrival of its posted message in `log`, so the test can check the order of
// the two.
class TfrmStart : public TForm {
public:
    explicit TfrmStart(TComponent* owner) : TForm(owner)
    {
        SetName("frmMain");
        OnShow = [this](TObject*) {
            log.push_back("show");
            // Posting instead of logging directly defers the step until the show is over; the test
            // expects "show" strictly before "starting module".
            PostMessage(Handle(), WM_AFTERSHOW, 0, 0);
        };
    }
    // WM_AFTERSHOW is handled here and not passed on; every other message gets the form's default
    // handling.
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_AFTERSHOW) log.push_back("starting module");
        else TForm::WndProc(message);
    }
    std::vector<std::string> log;
};

TEST(ApplicationLoop, RunShowsTheMainFormAndReturnsWhenNothingIsLeftToDo)
{
    TfrmStart* main = nullptr;
    // CreateForm fills `main`, and as the first form created in this test it is the one Run shows.
    Application->CreateForm(main);
    // Under the test driver Run returns once no messages are left instead of waiting for the main
    // form to close, so the application is still not terminated afterwards.
    Application->Run();
    EXPECT_EQ(main->log, (std::vector<std::string>{"show", "starting module"}));
    EXPECT_TRUE(main->Visible());
    EXPECT_FALSE(Application->Terminated());
    // Closing the main form is what terminates the application.
    main->Close();
    EXPECT_TRUE(Application->Terminated());
}

TEST(ApplicationLoop, AnExceptionLeavingAHandlerGoesToTheApplication)
{
    auto* form = new TForm(Application);
    auto* timer = new TTimer(form);
    timer->SetInterval(100);
    // The exception leaves the timer handler and reaches the application's handler; taking it
    // below keeps the test from failing for it.
    timer->OnTimer = [](TObject*) { throw Exception("Lost the database"); };
    // 100 ms is exactly the timer's interval, so one tick runs.
    FormTest::AdvanceTime(100);
    EXPECT_EQ(FormTest::TakeUnhandledExceptions(), std::vector<std::string>{"Lost the database"});
    // Abort's silent exception also reaches the handler but is not reported, so nothing is
    // collected.
    timer->OnTimer = [](TObject*) { Abort(); };
    FormTest::AdvanceTime(100);
    EXPECT_TRUE(FormTest::TakeUnhandledExceptions().empty());
}

TEST(ScreenAndFocus, TheActiveFormsFocusedControlIsTheScreensActiveControl)
{
    auto* first = new TForm(Application);
    auto* edit = new TEdit(first);
    edit->SetParent(first);
    int activations = 0;
    first->OnActivate = [&](TObject*) { ++activations; };
    first->Show();
    EXPECT_EQ(Screen->ActiveForm(), first);
    // The first control in the Tab order has the focus once the form is active.
    EXPECT_EQ(Screen->ActiveControl(), edit);
    auto* second = new TForm(Application);
    second->Show();
    EXPECT_EQ(Screen->ActiveForm(), second);
    second->Hide();
    EXPECT_EQ(Screen->ActiveForm(), first);
    // One activation from the first Show and one when hiding the second form hands activation back
    // to the first.
    EXPECT_EQ(activations, 2);
    // The offscreen screen's size is only bounded loosely, not fixed.
    EXPECT_GE(Screen->Width(), 640);
    EXPECT_LE(Screen->WorkAreaHeight(), Screen->Height());
}

TEST(ScreenAndFocus, AnMdiChildsMenuMergesIntoTheFramesByGroup)
{
    TForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->SetFormStyle(fsMDIForm);
    auto* frameMenu = new TMainMenu(frame);
    // Groups 0 and 9 leave room for the child's group 5 to land between File and Help when the
    // menus merge.
    for (auto [caption, group] : {std::pair{"&File", 0}, std::pair{"&Help", 9}}) {
        auto* item = new TMenuItem(frame);
        item->SetCaption(caption);
        item->SetGroupIndex(group);
        frameMenu->Items()->Add(item);
    }
    frame->SetMenu(frameMenu);
    frame->Show();
    class TfrmWeb : public TForm {
    public:
        explicit TfrmWeb(TComponent* owner) : TForm(owner)
        {
            SetFormStyle(fsMDIChild);
            auto* menu = new TMainMenu(this);
            auto* history = new TMenuItem(this);
            history->SetCaption("&History");
            history->SetGroupIndex(5);
            menu->Items()->Add(history);
            SetMenu(menu);
        }
    };
    TfrmWeb* web = nullptr;
    Application->CreateForm(web);
    // Creating an fsMDIChild under a shown MDI frame makes it the frame's active child.
    EXPECT_EQ(frame->ActiveMDIChild(), web);
    // The child's menu shows in the frame's bar: the child itself has no bar of its own.
    EXPECT_EQ(web->MenuHeight(), 0);
    EXPECT_EQ(frame->MenuHeight(), 20);
}

TEST(Hints, AControlShowsTheShortPartOfItsHintAndMayChangeItFirst)
{
    auto* form = new TForm(Application);
    form->SetShowHint(true);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    // The part before '|' is the short hint that shows; the part after is what GetLongHint
    // returns.
    edit->SetHint("Name|The contact's full name");
    EXPECT_EQ(FormTest::HintAt(*edit, {5, 5}), "Name");
    EXPECT_EQ(GetLongHint(edit->Hint()), "The contact's full name");
    // Turning ShowHint off on the control silences it even though the form's ShowHint stays on.
    edit->SetShowHint(false);
    EXPECT_EQ(FormTest::HintAt(*edit, {5, 5}), "");
    class TRowHints : public TListBox {
    public:
        using TListBox::TListBox;

    protected:
        void HintShow(THintInfo& info) override
        {
            // Row from the cursor height: with TopIndex 0, y = ItemHeight + 2 gives row 1, "Second
            // row"; y = 3 * ItemHeight + 2 gives row 3, past the two items, so the hint is empty.
            const int row = TopIndex() + info.CursorPos.Y / ItemHeight();
            info.HintStr = row < Items()->Count() ? Items()->Strings(row) : "";
        }
    };
    auto* list = new TRowHints(form);
    list->SetParent(form);
    list->SetHint("x");
    list->Items()->Add("First row");
    list->Items()->Add("Second row");
    EXPECT_EQ(FormTest::HintAt(*list, {5, list->ItemHeight() + 2}), "Second row");
    EXPECT_EQ(FormTest::HintAt(*list, {5, 3 * list->ItemHeight() + 2}), "");
}

}  // namespace
