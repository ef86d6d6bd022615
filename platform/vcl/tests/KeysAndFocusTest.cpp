// Keys and the focus: Enter and Escape with default and cancel buttons, the form's key preview,
// Tab, accelerators, and OnExit and OnEnter as the focus moves.
#include <gtest/gtest.h>

#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Memo.h"
#include "vcl/Panel.h"
#include "vcl/testing/FormTesting.h"
#include "win/VirtualKeys.h"

namespace {

class KeysAndFocus : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a form with two edits and two buttons. Both buttons log their Name into
        // pressed, so each test can check which buttons were clicked and in what order.
        form = new TForm(Application);
        form->SetName("frmKeys");
        form->SetBounds(50, 50, 400, 300);
        txtName = Add<TEdit>("txtName", 10, 10);
        txtTown = Add<TEdit>("txtTown", 10, 40);
        cmdOK = Add<TButton>("cmdOK", 10, 200);
        cmdCancel = Add<TButton>("cmdCancel", 100, 200);
        for (TButton* button : {cmdOK, cmdCancel})
            button->OnClick = [this](TObject* sender) { pressed.push_back(static_cast<TButton*>(sender)->Name()); };
        form->Show();
    }
    template <class T>
    T* Add(const std::string& name, int left, int top)
    {
        // The form owns each control and is also its parent. Left and top are set, and the size
        // stays at the control's default.
        auto* control = new T(form);
        control->SetName(name);
        control->SetParent(form);
        control->SetLeft(left);
        control->SetTop(top);
        return control;
    }
    TForm* form = nullptr;
    TEdit* txtName = nullptr;
    TEdit* txtTown = nullptr;
    TButton* cmdOK = nullptr;
    TButton* cmdCancel = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(KeysAndFocus, EnterAndEscapePressTheDefaultAndCancelButtonsAsTheyAreSetNow)
{
    cmdOK->SetDefault(true);
    cmdCancel->SetCancel(true);
    FormTest::PressKey(*txtName, VK_RETURN);
    FormTest::PressKey(*txtName, VK_ESCAPE);
    // Enter clicks the current Default button and Escape clicks the current Cancel button, even
    // while an edit has the focus.
    EXPECT_EQ(pressed, (std::vector<std::string>{"cmdOK", "cmdCancel"}));
    // Switched at run time: the other button answers, or none.
    cmdOK->SetDefault(false);
    cmdCancel->SetDefault(true);
    cmdCancel->SetCancel(false);
    pressed.clear();
    FormTest::PressKey(*txtName, VK_RETURN);
    FormTest::PressKey(*txtName, VK_ESCAPE);
    // Now cmdCancel is the default and no button is Cancel. Enter clicks cmdCancel and Escape
    // clicks nothing, so only one name is logged.
    EXPECT_EQ(pressed, (std::vector<std::string>{"cmdCancel"}));
}

TEST_F(KeysAndFocus, EnterPressesTheFocusedButtonRatherThanTheDefaultOne)
{
    cmdOK->SetDefault(true);
    FormTest::PressKey(*cmdCancel, VK_RETURN);
    // A focused button takes Enter itself, so cmdCancel is clicked instead of the default cmdOK.
    EXPECT_EQ(pressed, (std::vector<std::string>{"cmdCancel"}));
}

TEST_F(KeysAndFocus, WithoutADefaultButtonEnterReachesTheEditsKeyPress)
{
    std::vector<int> keys;
    txtName->OnKeyPress = [&](TObject*, char& key) {
        keys.push_back(key);
        // With no default button, Enter reaches OnKeyPress as character 13. Setting key to 0
        // swallows it.
        if (key == '\r') key = 0;
    };
    FormTest::PressKey(*txtName, VK_RETURN);
    EXPECT_EQ(keys, (std::vector<int>{13}));
    EXPECT_TRUE(pressed.empty());
}

TEST_F(KeysAndFocus, APreviewingFormSeesKeysFirstAndMaySwallowThem)
{
    form->SetKeyPreview(true);
    std::vector<std::string> order;
    form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        order.push_back("form down");
        if (key == VK_F4) key = 0;
    };
    form->OnKeyUp = [&](TObject*, WORD& key, TShiftState) {
        if (key == VK_F1) order.push_back("form F1 up");
    };
    txtName->OnKeyDown = [&](TObject*, WORD&, TShiftState) { order.push_back("edit down"); };
    FormTest::PressKey(*txtName, VK_F1);
    // Key preview runs the form's OnKeyDown before the edit's. The key-up is logged only by the
    // form, because the edit has no OnKeyUp handler.
    EXPECT_EQ(order, (std::vector<std::string>{"form down", "edit down", "form F1 up"}));
    // Alt+F4 swallowed by the form leaves the window open.
    FormTest::PressKey(*txtName, VK_F4, ssAlt);
    // The form's OnKeyDown set the F4 key to 0, which stops Alt+F4 from closing the window.
    EXPECT_TRUE(form->Visible());
}

TEST_F(KeysAndFocus, AltF4NobodySwallowsClosesTheWindow)
{
    FormTest::PressKey(*txtName, VK_F4, ssAlt);
    EXPECT_FALSE(form->Visible());
}

TEST_F(KeysAndFocus, AMemoKeepsEnterAndEscapeForItself)
{
    cmdOK->SetDefault(true);
    cmdCancel->SetCancel(true);
    auto* memo = Add<TMemo>("memNotes", 10, 70);
    // By default the memo keeps both Enter and Escape, so neither the default nor the cancel
    // button is clicked.
    FormTest::PressKey(*memo, VK_RETURN);
    FormTest::PressKey(*memo, VK_ESCAPE);
    EXPECT_TRUE(pressed.empty());
    memo->SetWantReturns(false);
    FormTest::PressKey(*memo, VK_RETURN);
    // With SetWantReturns(false), Enter goes on to the default button. Escape is not pressed again
    // here.
    EXPECT_EQ(pressed, (std::vector<std::string>{"cmdOK"}));
}

TEST_F(KeysAndFocus, TabMovesTheFocusInTabOrder)
{
    txtName->SetFocus();
    FormTest::PressKey(*txtName, VK_TAB);
    EXPECT_EQ(form->ActiveControl(), txtTown);
    txtTown->SetTabOrder(0);
    txtTown->SetFocus();
    FormTest::PressKey(*txtTown, VK_TAB);
    // Tab order starts as creation order. SetTabOrder(0) puts txtTown first, so Tab from it goes
    // to txtName and Shift+Tab comes back.
    EXPECT_EQ(form->ActiveControl(), txtName);
    FormTest::PressKey(*txtName, VK_TAB, ssShift);
    EXPECT_EQ(form->ActiveControl(), txtTown);
}

TEST_F(KeysAndFocus, AnAcceleratorPressesItsButton)
{
    cmdOK->SetCaption("&Save");
    FormTest::PressKey(*txtName, 'S', ssAlt);
    EXPECT_EQ(pressed, (std::vector<std::string>{"cmdOK"}));
    // The & in the caption marks S as the accelerator. Alt+S both clicks the button and gives it
    // the focus.
    EXPECT_EQ(form->ActiveControl(), cmdOK);
}

TEST_F(KeysAndFocus, MovingTheFocusRunsExitThenEnterAlongTheParents)
{
    auto* panel = Add<TPanel>("panAddress", 150, 10);
    auto* txtStreet = new TEdit(form);
    txtStreet->SetName("txtStreet");
    txtStreet->SetParent(panel);
    std::vector<std::string> order;
    for (TWinControl* control : std::initializer_list<TWinControl*>{txtName, panel, txtStreet}) {
        control->OnEnter = [&order](TObject* sender) { order.push_back("enter " + static_cast<TComponent*>(sender)->Name()); };
        control->OnExit = [&order](TObject* sender) { order.push_back("exit " + static_cast<TComponent*>(sender)->Name()); };
    }
    txtName->SetFocus();
    // Clearing the log drops the events from the first focus, so only the two moves below are
    // recorded.
    order.clear();
    txtStreet->SetFocus();
    txtName->SetFocus();
    // Going into the panel, exits run from the old control and then enters run from the outer
    // parent inward. Coming back out, txtStreet exits before its panel.
    EXPECT_EQ(order, (std::vector<std::string>{"exit txtName", "enter panAddress", "enter txtStreet", "exit txtStreet",
                                               "exit panAddress", "enter txtName"}));
}

TEST_F(KeysAndFocus, AFieldCheckThatTakesTheFocusBackStopsTheMove)
{
    int entered = 0;
    txtTown->OnEnter = [&](TObject*) { ++entered; };
    txtName->OnExit = [&](TObject*) { txtName->SetFocus(); };
    txtName->SetFocus();
    FormTest::Click(*cmdOK);
    // Because txtName's OnExit takes the focus back, the move to cmdOK is abandoned. txtName stays
    // active and txtTown's counter stays 0.
    EXPECT_EQ(form->ActiveControl(), txtName);
    EXPECT_EQ(entered, 0);
}

TEST_F(KeysAndFocus, AClickOnAButtonRunsTheEditsOnExitFirst)
{
    std::vector<std::string> order;
    txtName->OnExit = [&](TObject*) { order.push_back("exit"); };
    cmdOK->OnClick = [&](TObject*) { order.push_back("click"); };
    txtName->SetFocus();
    FormTest::Click(*cmdOK);
    // The press moves the focus before the click, so the edit's OnExit runs before the button's
    // OnClick.
    EXPECT_EQ(order, (std::vector<std::string>{"exit", "click"}));
}

TEST_F(KeysAndFocus, FocusingAHiddenControlRaisesAsInTheOriginal)
{
    txtTown->Hide();
    // A hidden control cannot take the focus: SetFocus throws EInvalidOperation and CanFocus
    // reports false.
    EXPECT_THROW(txtTown->SetFocus(), EInvalidOperation);
    EXPECT_FALSE(txtTown->CanFocus());
}

}  // namespace
