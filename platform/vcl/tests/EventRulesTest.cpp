// Which programmatic changes run events: the rules the program's code relies on.
#include <gtest/gtest.h>

#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/CheckBox.h"
#include "vcl/ComboBox.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/ListBox.h"
#include "vcl/Memo.h"
#include "vcl/RadioButton.h"
#include "vcl/testing/FormTesting.h"

namespace {

// Tallies of OnClick and OnChange runs. They are kept in the fixture so the handler lambdas in
// each test can reach them.
struct Counts {
    int clicks = 0;
    int changes = 0;
};

// Each test gets a 300 by 200 form that stays hidden unless the test shows it. Make creates a
// control that the form owns and parents.
class EventRules : public testing::Test {
protected:
    void SetUp() override
    {
        form = new TForm(Application);
        form->SetBounds(100, 100, 300, 200);
    }
    template <class T>
    T* Make()
    {
        auto* control = new T(form);
        control->SetParent(form);
        return control;
    }
    TForm* form = nullptr;
    Counts counts;
};

// SetChecked runs OnClick whenever it changes the tick, in either direction, and not when the
// value is already set.
TEST_F(EventRules, SettingCheckedRunsOnClickOnlyWhenTheTickChanges)
{
    auto* box = Make<TCheckBox>();
    box->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, box);
        ++counts.clicks;
    };
    box->SetChecked(true);
    EXPECT_EQ(counts.clicks, 1);
    box->SetChecked(true);
    EXPECT_EQ(counts.clicks, 1);
    box->SetChecked(false);
    EXPECT_EQ(counts.clicks, 2);
}

// The tick is already set by the time OnClick runs, and one user click runs the handler exactly
// once.
TEST_F(EventRules, AClickOfTheUserTogglesTheBoxAndRunsOnClickOnce)
{
    form->Show();
    auto* box = Make<TCheckBox>();
    box->SetBounds(10, 10, 100, 17);
    box->OnClick = [&](TObject*) {
        ++counts.clicks;
        EXPECT_TRUE(box->Checked());
    };
    FormTest::Click(*box);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(counts.clicks, 1);
}

// SetText runs OnChange only when the text differs, including a change to empty, and it leaves
// Modified unset.
TEST_F(EventRules, AssigningEditTextRunsOnChangeWhenItDiffers)
{
    auto* edit = Make<TEdit>();
    edit->OnChange = [&](TObject*) { ++counts.changes; };
    edit->SetText("Smith");
    EXPECT_EQ(counts.changes, 1);
    edit->SetText("Smith");
    EXPECT_EQ(counts.changes, 1);
    edit->SetText("");
    EXPECT_EQ(counts.changes, 2);
    EXPECT_FALSE(edit->Modified());
}

// Each typed character runs OnChange, so "ab" gives 2, and typing sets Modified.
TEST_F(EventRules, TypingIntoAnEditRunsOnChangeAndMarksItModified)
{
    form->Show();
    auto* edit = Make<TEdit>();
    edit->OnChange = [&](TObject*) { ++counts.changes; };
    FormTest::TypeText(*edit, "ab");
    EXPECT_EQ(edit->Text(), "ab");
    EXPECT_EQ(counts.changes, 2);
    EXPECT_TRUE(edit->Modified());
}

// ecUpperCase turns both assigned and typed text into capitals.
TEST_F(EventRules, CharCaseTurnsTypedAndAssignedTextIntoCapitals)
{
    form->Show();
    auto* edit = Make<TEdit>();
    edit->SetCharCase(ecUpperCase);
    edit->SetText("smith");
    EXPECT_EQ(edit->Text(), "SMITH");
    edit->SetFocus();
    // The caret goes after the fifth character, the end of "SMITH", so the typed x is appended.
    edit->SetSelStart(5);
    FormTest::TypeText(*edit, "x");
    EXPECT_EQ(edit->Text(), "SMITHX");
}

// SetItemIndex and SetText run no event. UserChose runs OnClick and then OnChange, and both
// already see the chosen item's text.
TEST_F(EventRules, ComboItemIndexAndTextRunNoEventButAChoiceRunsClickThenChange)
{
    auto* combo = Make<TComboBox>();
    combo->Items()->Add("Daily");
    combo->Items()->Add("Weekly");
    std::vector<std::string> order;
    combo->OnClick = [&](TObject*) { order.push_back("click " + combo->Text()); };
    combo->OnChange = [&](TObject*) { order.push_back("change " + combo->Text()); };
    combo->SetItemIndex(1);
    combo->SetText("Monthly");
    EXPECT_TRUE(order.empty());
    combo->UserChose(0);
    EXPECT_EQ(order, (std::vector<std::string>{"click Daily", "change Daily"}));
    EXPECT_EQ(combo->ItemIndex(), 0);
}

// A csDropDownList combo starts with nothing chosen. Assigning text picks the item that matches it
// without case, and the text takes the item's own spelling.
TEST_F(EventRules, AListStyleComboStartsWithNothingChosenAndItsTextIsTheItem)
{
    auto* combo = Make<TComboBox>();
    combo->SetStyle(csDropDownList);
    combo->Items()->Add("Red");
    combo->Items()->Add("Green");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    combo->SetText("green");
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "Green");
}

// Choosing index 1 draws that item in the box with a state holding odComboBoxEdit. The pixel at
// mid height shows the lime the handler painted for that index.
TEST_F(EventRules, AnOwnerDrawnComboDrawsItsChosenItemInTheBox)
{
    form->Show();
    auto* combo = Make<TComboBox>();
    combo->SetStyle(csOwnerDrawFixed);
    combo->SetItemHeight(18);
    combo->Items()->Add("Red");
    combo->Items()->Add("Lime");
    std::vector<TOwnerDrawState> states;
    combo->OnDrawItem = [&](TWinControl*, int index, TRect rect, TOwnerDrawState state) {
        states.push_back(state);
        combo->Canvas()->Brush()->SetColor(index == 0 ? clRed : clLime);
        combo->Canvas()->FillRect(rect);
    };
    combo->SetItemIndex(1);
    EXPECT_EQ(FormTest::PixelAt(*combo, 10, combo->Height() / 2), clLime);
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE(states.back().Contains(odComboBoxEdit));
}

// With Sorted set, Add returns the index where the item landed: "Apple" goes before "pear", then
// "orange" goes between them. Inserting at a chosen place is refused with EStringListError.
TEST_F(EventRules, SortedItemsAnswerThePlaceTheyTook)
{
    auto* combo = Make<TComboBox>();
    combo->SetSorted(true);
    EXPECT_EQ(combo->Items()->Add("pear"), 0);
    EXPECT_EQ(combo->Items()->Add("Apple"), 0);
    EXPECT_EQ(combo->Items()->Add("orange"), 1);
    // The items' text ends every line with CR LF, the last line included.
    EXPECT_EQ(combo->Items()->Text(), "Apple\r\norange\r\npear\r\n");
    EXPECT_THROW(combo->Items()->Insert(0, "x"), EStringListError);
}

// SetItemIndex runs no OnClick, while a left click on an item selects it and runs OnClick once.
TEST_F(EventRules, ListBoxItemIndexRunsNoEventAndAUserClickDoes)
{
    form->Show();
    auto* list = Make<TListBox>();
    list->SetBounds(10, 10, 120, 100);
    for (const char* item : {"One", "Two", "Three"}) list->Items()->Add(item);
    list->OnClick = [&](TObject*) { ++counts.clicks; };
    list->SetItemIndex(2);
    EXPECT_EQ(counts.clicks, 0);
    EXPECT_EQ(list->ItemIndex(), 2);
    // ItemRect gives the item's place, so the click lands a few pixels inside the second item.
    const TRect second = list->ItemRect(1);
    FormTest::Click(*list, {second.Left + 5, second.Top + 2});
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(counts.clicks, 1);
    // A right click selects nothing.
    const TRect first = list->ItemRect(0);
    FormTest::RightClick(*list, {first.Left + 5, first.Top + 2});
    EXPECT_EQ(list->ItemIndex(), 1);
    // With true as the second argument, a point below every item gives -1. With false, the next
    // check expects 3, one past the last of the three items.
    EXPECT_EQ(list->ItemAtPos({first.Left + 5, first.Top + 2}, true), 0);
    EXPECT_EQ(list->ItemAtPos({5, 95}, true), -1);
    EXPECT_EQ(list->ItemAtPos({5, 95}, false), 3);
}

// Checking a radio button unticks its siblings on the same parent without running their OnClick.
// Checking one that is already checked runs nothing.
TEST_F(EventRules, CheckingARadioButtonUnticksItsSiblingsAndRunsItsClick)
{
    auto* first = Make<TRadioButton>();
    auto* second = Make<TRadioButton>();
    int firstClicks = 0;
    first->OnClick = [&](TObject*) { ++firstClicks; };
    second->OnClick = [&](TObject*) { ++counts.clicks; };
    first->SetChecked(true);
    second->SetChecked(true);
    EXPECT_FALSE(first->Checked());
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(counts.clicks, 1);
    second->SetChecked(true);
    EXPECT_EQ(counts.clicks, 1);
}

// Each line added to an empty memo ends with CR LF. After SetText leaves text without a final
// break, Add puts the break before the new line instead.
TEST_F(EventRules, MemoLinesFollowTheOriginalLineRules)
{
    auto* memo = Make<TMemo>();
    memo->OnChange = [&](TObject*) { ++counts.changes; };
    memo->Lines()->Add("first");
    memo->Lines()->Add("second");
    EXPECT_EQ(memo->Text(), "first\r\nsecond\r\n");
    EXPECT_EQ(memo->Lines()->Count(), 2);
    // Each Add runs OnChange at least once; the exact count is left open.
    EXPECT_GE(counts.changes, 2);
    memo->SetText("typed");
    memo->Lines()->Add("more");
    EXPECT_EQ(memo->Text(), "typed\r\nmore");
    memo->Lines()->Delete(0);
    // Deleting "typed" leaves "more" with no trailing break.
    EXPECT_EQ(memo->Text(), "more");
    memo->Lines()->Clear();
    EXPECT_EQ(memo->Lines()->Count(), 0);
}

}  // namespace
