// Speed buttons, tool bars, status bars, page controls and the office-style button.
#include <gtest/gtest.h>

#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Office97Button.h"
#include "vcl/PageControl.h"
#include "vcl/SpeedButton.h"
#include "vcl/StatusBar.h"
#include "vcl/TabSheet.h"
#include "vcl/ToolBar.h"
#include "vcl/ToolButton.h"
#include "vcl/testing/FormTesting.h"
#include "win/VirtualKeys.h"

namespace {

// Each test gets a shown 500 by 400 form owned by the application.
class Bars : public testing::Test {
protected:
    void SetUp() override
    {
        form = new TForm(Application);
        form->SetBounds(0, 0, 500, 400);
        form->Show();
    }
    TForm* form = nullptr;
};

TEST_F(Bars, SpeedButtonsOfAGroupStayDownOneAtATime)
{
    std::vector<TSpeedButton*> letters;
    int clicks = 0;
    // Three buttons 25 pixels apart, all in group 1, sharing one click counter.
    for (int i = 0; i < 3; ++i) {
        auto* button = new TSpeedButton(form);
        button->SetParent(form);
        button->SetBounds(10 + i * 25, 10, 23, 22);
        button->SetGroupIndex(1);
        button->OnClick = [&](TObject*) { ++clicks; };
        letters.push_back(button);
    }
    // Setting Down from code runs no OnClick.
    letters[0]->SetDown(true);
    EXPECT_EQ(clicks, 0);
    FormTest::Click(*letters[2]);
    EXPECT_EQ(clicks, 1);
    // The click put button 2 down, and sharing group 1 let button 0 up.
    EXPECT_FALSE(letters[0]->Down());
    EXPECT_TRUE(letters[2]->Down());
    // Without AllowAllUp a click leaves the down button down.
    FormTest::Click(*letters[2]);
    EXPECT_TRUE(letters[2]->Down());
    EXPECT_EQ(clicks, 2);
    // With AllowAllUp the down button's own click lets it up, leaving none of the group down.
    letters[2]->SetAllowAllUp(true);
    FormTest::Click(*letters[2]);
    EXPECT_FALSE(letters[2]->Down());
    // Click from code only runs OnClick.
    letters[1]->Click();
    EXPECT_FALSE(letters[1]->Down());
}

// A speed button never takes the focus: clicking it runs no OnExit in the edit, and the edit stays
// the active control.
TEST_F(Bars, ASpeedButtonLeavesTheFocusWhereItWas)
{
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    int exits = 0;
    edit->OnExit = [&](TObject*) { ++exits; };
    auto* button = new TSpeedButton(form);
    button->SetParent(form);
    button->SetBounds(200, 10, 23, 22);
    edit->SetFocus();
    FormTest::Click(*button);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(form->ActiveControl(), edit);
}

TEST_F(Bars, ToolButtonsLineUpAndCheckButtonsToggle)
{
    auto* bar = new TToolBar(form);
    bar->SetParent(form);
    // Buttons line up left to right at ButtonWidth: button 1 at 58, button 2 at 116 until button 1
    // is hidden.
    bar->SetButtonWidth(58);
    bar->SetButtonHeight(52);
    bar->SetShowCaptions(true);
    std::vector<TToolButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* button = new TToolButton(form);
        button->SetParent(bar);
        button->SetCaption("Module " + std::to_string(i));
        buttons.push_back(button);
    }
    EXPECT_EQ(buttons[1]->Left(), 58);
    EXPECT_EQ(buttons[2]->Height(), 52);
    // Hiding button 1 moves button 2 into its slot at 58.
    buttons[1]->SetVisible(false);
    EXPECT_EQ(buttons[2]->Left(), 58);
    // tbsCheck makes a click toggle Down; button 0 starts up, so one Click puts it down.
    buttons[0]->SetStyle(tbsCheck);
    buttons[0]->Click();
    EXPECT_TRUE(buttons[0]->Down());
    int clicks = 0;
    buttons[2]->OnClick = [&](TObject*) { ++clicks; };
    // While the bar is disabled a click never reaches its buttons' OnClick.
    bar->SetEnabled(false);
    FormTest::Click(*buttons[2]);
    EXPECT_EQ(clicks, 0);
    bar->SetEnabled(true);
    FormTest::Click(*buttons[2]);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Bars, StatusPanelsLieSideBySideAndTheLastReachesTheEdge)
{
    auto* bar = new TStatusBar(form);
    bar->SetParent(form);
    // Widths 150, 150, 10: panel 1 starts at 150, and the last panel stretches past its 10 to the
    // bar's right edge.
    for (int width : {150, 150, 10}) bar->Panels()->Add()->SetWidth(width);
    bar->Panels()->Items(1)->SetText("User : SUPERVISOR");
    // The status bar sits against the bottom of the form's client area.
    EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());
    EXPECT_EQ(bar->PanelRect(1).Left, 150);
    EXPECT_EQ(bar->PanelRect(2).Right, bar->Width());
    EXPECT_EQ(bar->Panels()->Items(1)->Text(), "User : SUPERVISOR");
}

// Adds a 300 by 200 page control with three sheets, in the order General, Colours, Sounds.
class Pages : public Bars {
protected:
    void SetUp() override
    {
        Bars::SetUp();
        pages = new TPageControl(form);
        pages->SetParent(form);
        pages->SetBounds(10, 10, 300, 200);
        for (const char* caption : {"General", "Colours", "Sounds"}) {
            auto* sheet = new TTabSheet(form);
            sheet->SetPageControl(pages);
            sheet->SetCaption(caption);
            sheets.push_back(sheet);
        }
    }
    TPageControl* pages = nullptr;
    std::vector<TTabSheet*> sheets;
};

TEST_F(Pages, TheFirstSheetShowsAndSettingTheActivePageRunsNoEvent)
{
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_TRUE(sheets[0]->Visible());
    EXPECT_FALSE(sheets[1]->Visible());
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };
    // Choosing the page from code runs no OnChange; only a user's tab choice does.
    pages->SetActivePageIndex(2);
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    EXPECT_EQ(changes, 0);
    const TRect display = pages->DisplayRect();
    // The active sheet fills exactly the control's display rectangle.
    EXPECT_EQ(sheets[2]->BoundsRect(), display);
}

TEST_F(Pages, AClickOnATabAsksOnChangingWhichMayRefuse)
{
    bool allow = false;
    std::vector<std::string> order;
    pages->OnChanging = [&](TObject*, bool& allowChange) {
        order.push_back("changing");
        allowChange = allow;
    };
    pages->OnChange = [&](TObject*) { order.push_back("change"); };
    // A user's tab choice asks OnChanging first; with `allow` false the first sheet stays.
    pages->UserChoseTab(1);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    allow = true;
    pages->UserChoseTab(1);
    EXPECT_EQ(pages->ActivePage(), sheets[1]);
    // The refused try logs only "changing"; the allowed one logs "changing" then "change".
    EXPECT_EQ(order, (std::vector<std::string>{"changing", "changing", "change"}));
}

TEST_F(Pages, HiddenTabsStillLetTheirPageShowAndCtrlTabSkipsThem)
{
    // Tab indexes count visible tabs only, so with sheet 1's tab hidden sheet 2 has tab index 1.
    sheets[1]->SetTabVisible(false);
    EXPECT_EQ(sheets[2]->TabIndex(), 1);
    auto* edit = new TEdit(form);
    edit->SetParent(sheets[0]);
    // Ctrl+Tab from a control on sheet 0 moves to the next visible tab, skipping hidden sheet 1.
    FormTest::PressKey(*edit, VK_TAB, ssCtrl);
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    for (TTabSheet* sheet : sheets) sheet->SetTabVisible(false);
    // A page can still be activated from code when no tab shows.
    pages->SetActivePage(sheets[1]);
    EXPECT_TRUE(sheets[1]->Visible());
    // Without tabs the page fills the control inside its frame.
    EXPECT_EQ(sheets[1]->Top(), 4);
}

// A default button answers Enter pressed in another control on its form.
TEST_F(Bars, TheOfficeButtonAnswersEnterAsTheDefaultButton)
{
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    auto* ok = new TOffice97Button(form);
    ok->SetParent(form);
    ok->SetBounds(10, 100, 73, 25);
    ok->SetCaption("&Ok");
    ok->SetDefault(true);
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };
    // The edit was never focused; PressKey focuses it before the key goes through the dialog keys.
    FormTest::PressKey(*edit, VK_RETURN);
    EXPECT_EQ(clicks, 1);
    FormTest::Click(*ok);
    EXPECT_EQ(clicks, 2);
    // Unlike a speed button, the office button takes the focus when clicked.
    EXPECT_EQ(form->ActiveControl(), ok);
    // Its frame takes the hot colour while the mouse is over it.
    ok->SetHotColor(RGB(64, 0, 64));
    // No mouse move has passed over the button yet, so it is not hot.
    EXPECT_FALSE(ok->Hot());
}

}  // namespace
