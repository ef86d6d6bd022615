// Masked edits, spin edits, up-down arrows, track bars, month calendars and rich edits.
#include <gtest/gtest.h>

#include "rtl/DateTime.h"
#include "vcl/Application.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/MaskEdit.h"
#include "vcl/MonthCalendar.h"
#include "vcl/RichEdit.h"
#include "vcl/SpinEdit.h"
#include "vcl/Splitter.h"
#include "vcl/Panel.h"
#include "vcl/TrackBar.h"
#include "vcl/UpDown.h"
#include "vcl/testing/FormTesting.h"

namespace {

// Each test gets a shown 500 by 400 form. Make creates a control that the form both owns and
// parents, so the form also frees it.
class Editors : public testing::Test {
protected:
    void SetUp() override
    {
        form = new TForm(Application);
        form->SetBounds(0, 0, 500, 400);
        form->Show();
    }
    template <class T>
    T* Make()
    {
        auto* control = new T(form);
        control->SetParent(form);
        return control;
    }
    TForm* form = nullptr;
};

// QtInputMask converts a mask to Qt's input mask and reports, through its two out parameters,
// whether literals are saved and which character stands for a blank. In these cases 9 and 0 trade
// places, a literal ! is escaped and L becomes A. The second field, 0 or 1, sets saveLiterals and
// the third sets the blank; a mask without fields gives true and '_'.
TEST(MaskTranslation, TheOriginalsMaskCharactersBecomeQtsOwn)
{
    struct Case {
        const char* mask;
        const char* qt;
        bool saveLiterals;
        char blank;
    };
    for (const Case& c : {Case{"999\\ %;0; ", "000\\ %; ", false, ' '}, Case{"!99/99/0000;1;_", "\\!00/00/9999;_", true, '_'},
                          Case{">LL", ">AA;_", true, '_'}}) {
        // The start values differ from what at least one case expects, so each check proves that
        // the call wrote the out parameter.
        bool save = true;
        char blank = 0;
        EXPECT_EQ(QtInputMask(c.mask, save, blank), c.qt) << c.mask;
        EXPECT_EQ(save, c.saveLiterals) << c.mask;
        EXPECT_EQ(blank, c.blank) << c.mask;
    }
}

// With the mask's second field 0, the literal " %" appears while editing but is left out of Text.
// Setting "100" gives EditText "100 %" and Text "100".
TEST_F(Editors, AMaskedEditsTextLeavesOutTheLiteralsWhenTheMaskSaysSo)
{
    auto* zoom = Make<TMaskEdit>();
    zoom->SetEditMask("999\\ %;0; ");
    zoom->SetText("100");
    EXPECT_EQ(zoom->Text(), "100");
    EXPECT_EQ(zoom->EditText(), "100 %");
}

// 90 is clamped to the maximum of 60, and OnChange runs once. Text that is not a number gives the
// minimum, 1.
TEST_F(Editors, ASpinEditKeepsItsValueWithinItsLimitsAndRunsOnChange)
{
    auto* spin = Make<TSpinEdit>();
    spin->SetMinValue(1);
    spin->SetMaxValue(60);
    int changes = 0;
    spin->OnChange = [&](TObject*) { ++changes; };
    spin->SetValue(90);
    EXPECT_EQ(spin->Value(), 60);
    EXPECT_EQ(changes, 1);
    spin->SetText("abc");
    EXPECT_EQ(spin->Value(), 1);
}

TEST_F(Editors, UpDownArrowsStepTheNumberOfTheirEdit)
{
    auto* edit = Make<TEdit>();
    edit->SetBounds(10, 10, 50, 21);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    auto* arrows = Make<TUpDown>();
    arrows->SetMin(0);
    arrows->SetMax(55);
    arrows->SetIncrement(5);
    arrows->SetAssociate(edit);
    // Associating the arrows places them against the edit's right edge: left 10 plus width 50
    // gives 60.
    EXPECT_EQ(arrows->Left(), 60);
    edit->SetText("50");
    std::vector<TUDBtnType> clicks;
    arrows->OnClick = [&](TObject*, TUDBtnType button) { clicks.push_back(button); };
    // Reset because SetText("50") above has already run OnChange.
    changes = 0;
    // A click in the upper part steps up: 50 + 5 = 55.
    FormTest::Click(*arrows, {8, 3});
    EXPECT_EQ(edit->Text(), "55");
    // At the maximum of 55 the value stays where it is, yet OnClick still reports btNext.
    FormTest::Click(*arrows, {8, 3});
    EXPECT_EQ(edit->Text(), "55");
    FormTest::Click(*arrows, {8, 20});
    EXPECT_EQ(edit->Text(), "50");
    EXPECT_EQ(clicks, (std::vector<TUDBtnType>{btNext, btNext, btPrev}));
    // Only the two clicks that changed the text ran OnChange.
    EXPECT_EQ(changes, 2);
}

// SetPosition clamps to the maximum, so 99 becomes 50. Both calls moved the bar, so OnChange ran
// twice.
TEST_F(Editors, ATrackBarRunsOnChangeWhenItMoves)
{
    auto* bar = Make<TTrackBar>();
    bar->SetMin(1);
    bar->SetMax(50);
    int changes = 0;
    bar->OnChange = [&](TObject*) { ++changes; };
    bar->SetPosition(25);
    bar->SetPosition(99);
    EXPECT_EQ(bar->Position(), 50);
    EXPECT_EQ(changes, 2);
}

TEST_F(Editors, AMonthCalendarAsksForItsBoldDays)
{
    auto* calendar = Make<TMonthCalendar>();
    std::vector<unsigned> asked;
    // Sets one bit of the bold-day mask for each month it is asked about; the test only checks
    // which months were asked.
    calendar->OnGetMonthInfo = [&](TObject*, std::uint32_t month, std::uint32_t& bold) {
        asked.push_back(month);
        bold = 1u << 4;
    };
    calendar->SetFirstDayOfWeek(dowMonday);
    calendar->SetDate(EncodeDate(2026, 3, 15));
    EXPECT_EQ(calendar->ShownMonth(), 3);
    // Showing March asks for that month's bold days once.
    EXPECT_EQ(asked, std::vector<unsigned>{3});
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(calendar->Date(), year, month, day);
    EXPECT_EQ(day, 15);
}

// The first seven characters spell "Minutes". Formatting the selection and the paragraph must
// leave the plain text unchanged, and OnSelectionChange must run at least once.
TEST_F(Editors, ARichEditFormatsItsSelection)
{
    auto* rich = Make<TRichEdit>();
    rich->SetText("Minutes of the meeting");
    int changes = 0;
    rich->OnSelectionChange = [&](TObject*) { ++changes; };
    rich->SetSelStart(0);
    rich->SetSelLength(7);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(rich->SelText(), "Minutes");
    rich->SelAttributes()->SetStyle(fsBold | fsItalic);
    rich->SelAttributes()->SetColor(clRed);
    EXPECT_TRUE(rich->SelAttributes()->Style().Contains(fsBold));
    EXPECT_EQ(rich->SelAttributes()->Color(), clRed);
    rich->Paragraph()->SetAlignment(taCenter);
    EXPECT_EQ(rich->Paragraph()->Alignment(), taCenter);
    EXPECT_EQ(rich->Text(), "Minutes of the meeting");
}

// The panel is 170 wide and aligned left, so aligning the splitter puts it at 170 rather than the
// 200 it was given. Dragging from x 1 to x 31 widens the panel by 30, to 200.
TEST_F(Editors, ASplitterResizesItsNeighbourWithinTheLimitsItIsGiven)
{
    auto* left = Make<TPanel>();
    left->SetWidth(170);
    left->SetAlign(alLeft);
    auto* splitter = Make<TSplitter>();
    splitter->SetLeft(200);
    splitter->SetAlign(alLeft);
    auto* rest = Make<TPanel>();
    rest->SetAlign(alClient);
    EXPECT_EQ(splitter->Left(), 170);
    // Accepts a proposed size only from 100 up; a smaller one leaves the panel as it is.
    splitter->OnCanResize = [](TObject*, int& size, bool& accept) { accept = size >= 100; };
    int moved = 0;
    splitter->OnMoved = [&](TObject*) { ++moved; };
    FormTest::MouseDown(*splitter, mbLeft, {1, 50});
    FormTest::MouseMove(*splitter, {31, 50}, ssLeft);
    EXPECT_EQ(left->Width(), 200);
    // The splitter has moved with its neighbour; a size below 100 is refused.
    EXPECT_EQ(splitter->Left(), 200);
    // Dragging back this far proposes a width below 100, which OnCanResize refuses.
    FormTest::MouseMove(*splitter, {-129, 50}, ssLeft);
    EXPECT_EQ(left->Width(), 200);
    FormTest::MouseUp(*splitter, mbLeft, {-129, 50});
    // OnMoved runs once, at the mouse release, and not on each move.
    EXPECT_EQ(moved, 1);
    // The client panel starts right after the splitter: 200 plus the splitter's width gives 203.
    EXPECT_EQ(rest->Left(), 203);
}

}  // namespace
