// Geometry: the frame of a form, alignment of children, labels sized to their text.
#include <gtest/gtest.h>

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/MainMenu.h"
#include "vcl/Panel.h"

namespace {

TEST(Layout, AFormsClientAreaLeavesOutItsFrameCaptionAndMenu)
{
    struct Case {
        TFormBorderStyle style;
        int clientWidth;
        int clientHeight;
    };
    // From a 300 by 300 window: a sizeable frame takes 4 pixels a side (300 - 8 = 292, and 300 - 8
    // - 19 caption = 273). A dialog frame takes 3 pixels a side (294 and 275). With no border, the
    // whole window is client area.
    for (const Case& c : {Case{bsSizeable, 292, 273}, Case{bsDialog, 294, 275}, Case{bsNone, 300, 300}}) {
        auto* form = new TForm(Application);
        form->SetBorderStyle(c.style);
        form->SetBounds(0, 0, 300, 300);
        EXPECT_EQ(form->ClientWidth(), c.clientWidth) << c.style;
        EXPECT_EQ(form->ClientHeight(), c.clientHeight) << c.style;
        delete form;
    }
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, 300, 300);
    auto* menu = new TMainMenu(form);
    form->SetMenu(menu);
    // The menu bar adds to the window, as in the original.
    EXPECT_EQ(form->ClientHeight(), 273);
    // Adding the menu keeps the client height at 273 and grows the window by the menu bar, from
    // 300 to 320.
    EXPECT_EQ(form->Height(), 320);
    form->SetClientWidth(200);
    // SetClientWidth adds the 8 pixels of the two side frames, so 200 becomes 208.
    EXPECT_EQ(form->Width(), 208);
}

TEST(Layout, AlignedChildrenShareTheClientAreaInTheOriginalsOrder)
{
    auto* form = new TForm(Application);
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 400, 300);
    const auto panel = [&](TAlign align, int size) {
        auto* p = new TPanel(form);
        p->SetParent(form);
        p->SetWidth(size);
        p->SetHeight(size);
        p->SetAlign(align);
        return p;
    };
    // Edges are placed in the order top, bottom, left, whatever the creation order. alClient then
    // takes what is left.
    TPanel* client = panel(alClient, 10);
    TPanel* bottom = panel(alBottom, 19);
    TPanel* top = panel(alTop, 52);
    TPanel* left = panel(alLeft, 110);
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 400, 52));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 281, 400, 300));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 52, 110, 281));
    // Top takes rows 0 to 52 and bottom takes 281 to 300. Left fills the height between them at
    // width 110, and client gets x 110 to 400.
    EXPECT_EQ(client->BoundsRect(), Rect(110, 52, 400, 281));
    int resized = 0;
    client->OnResize = [&](TObject*) { ++resized; };
    form->SetBounds(0, 0, 500, 300);
    // Widening the form to 500 gives client 500 - 110 = 390 and runs its OnResize exactly once.
    EXPECT_EQ(client->Width(), 390);
    EXPECT_EQ(resized, 1);
    top->Hide();
    // When the top panel is hidden, its space is freed, so the left panel moves up to y 0.
    EXPECT_EQ(left->Top(), 0);
}

TEST(Layout, APanelsBevelsAndBorderNarrowWhatItsAlignedChildrenGet)
{
    auto* form = new TForm(Application);
    auto* outer = new TPanel(form);
    outer->SetParent(form);
    outer->SetBounds(0, 0, 200, 100);
    outer->SetBevelInner(bvLowered);
    outer->SetBorderWidth(2);
    auto* inner = new TPanel(form);
    inner->SetParent(outer);
    inner->SetAlign(alClient);
    // The 4-pixel inset on each side is the default 1-pixel outer bevel, plus the 1-pixel lowered
    // inner bevel, plus the 2-pixel border width. That makes 200 - 4 = 196 and 100 - 4 = 96.
    EXPECT_EQ(inner->BoundsRect(), Rect(4, 4, 196, 96));
}

TEST(Layout, ALabelTakesTheSizeOfItsTextAndAWrappingOneGrowsDownwards)
{
    auto* form = new TForm(Application);
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->Font()->SetName("Comic Sans MS");
    label->SetCaption("Short");
    const int oneLine = label->Height();
    EXPECT_GT(label->Width(), 10);
    EXPECT_GE(oneLine, 11);
    label->SetCaption("Two\rLines");
    // A carriage return splits the caption into two lines, so the label is about two single-line
    // heights tall. The 2-pixel slack allows for spacing between lines.
    EXPECT_GE(label->Height(), 2 * oneLine - 2);
    label->SetWordWrap(true);
    label->SetWidth(100);
    label->SetCaption("A long message that cannot fit on one line of one hundred pixels and wraps");
    EXPECT_LE(label->Width(), 100);
    EXPECT_GT(label->Width(), 70);
    // Wrapped at 100 pixels, the long text needs at least three lines. The width becomes that of
    // the widest wrapped line, between 70 and 100.
    EXPECT_GE(label->Height(), 3 * oneLine - 3);
    // It takes the width of its widest line, so a short text gives a narrow label, and a later
    // text wraps at that width.
    label->SetCaption("Saved");
    EXPECT_LT(label->Width(), 60);
    EXPECT_LT(label->Height(), 2 * oneLine);
    // A right-aligned label keeps its right edge.
    auto* right = new TLabel(form);
    right->SetParent(form);
    right->SetAlignment(taRightJustify);
    right->SetBounds(100, 0, 50, 13);
    right->SetCaption("Longer caption here");
    // The label's right edge starts at 100 + 50 = 150. When the caption grows, the label widens to
    // the left and keeps that right edge.
    EXPECT_EQ(right->Left() + right->Width(), 150);
}

}  // namespace
