// The shadowed card panels as they are drawn: where face, edge, shadow and corners fall for the
// gaps and offsets the forms use, that the panel's own controls stay in front, and that the corners
// follow the colour of what lies behind; and the hint list's hints over the row under the mouse.
#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "foundation/DSPanel.h"
#include "foundation/HintList.h"
#include "foundation/ShadowPanel.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/CheckBox.h"
#include "vcl/Label.h"
#include "vcl/testing/FormTesting.h"

namespace {

using PanelsTest = FoundationTest;

// Makes an unshown 260 by 200 form owned by Application. Its colour is what must show in the
// cards' corners.
TForm* MakeForm(TColor colour)
{
    auto* form = new TForm(Application);
    form->SetName("frmPanels");
    form->SetBounds(0, 0, 260, 200);
    form->SetColor(colour);
    return form;
}

// The face is the bounds less the 4-pixel gap, 96 by 56. The shadow is the face moved 8 down and
// right, so only a 4-pixel strip shows, and only from 8 pixels along.
TEST_F(PanelsTest, AShadowPanelShowsAFourPixelShadowStripFromEightPixelsOn)
{
    TForm* form = MakeForm(clTeal);
    auto* card = new tShadowPanel(form);
    card->SetParent(form);
    card->SetBounds(10, 10, 100, 60);
    EXPECT_EQ(card->ShadowColour(), clBlack);
    EXPECT_EQ(card->ForeColour(), clSilver);
    EXPECT_EQ(card->ShadowGap(), 4);
    EXPECT_EQ(card->ShadowMovement(), 8);
    EXPECT_EQ(card->BevelOuter(), bvNone);
    EXPECT_EQ(card->BevelInner(), bvNone);
    EXPECT_EQ(card->FaceRect(), Rect(0, 0, 96, 56));
    EXPECT_EQ(card->ShadowRect(), Rect(8, 8, 104, 64));
    form->Show();

    struct Probe {
        int x, y;
        TColor colour;
        const char* what;
    };
    // Traced along the right side: x 96 to 99 is shadow from y 8 down. Above y 8 at x 98 the
    // form's teal shows through.
    const Probe probes[] = {
        {30, 30, clSilver, "face"},
        {0, 30, ColorToRGB(clBtnHighlight), "face's lit left edge"},
        {95, 30, ColorToRGB(clBtnShadow), "face's shadowed right edge"},
        {97, 30, clBlack, "shadow on the right"},
        {99, 8, clBlack, "shadow on the right from 8 down"},
        {98, 7, clTeal, "top-right corner"},
        {30, 58, clBlack, "shadow at the bottom"},
        {8, 59, clBlack, "shadow at the bottom from 8 across"},
        {7, 58, clTeal, "bottom-left corner"},
    };
    for (const Probe& p : probes) EXPECT_EQ(FormTest::PixelAt(*card, p.x, p.y), p.colour) << p.what;

    // No gap, or no movement: the face covers the shadow.
    card->SetShadowGap(0);
    EXPECT_EQ(FormTest::PixelAt(*card, 99, 30), ColorToRGB(clBtnShadow));
    EXPECT_EQ(FormTest::PixelAt(*card, 97, 30), clSilver);
    card->SetShadowGap(4);
    // With no movement the shadow lies under the face, so neither strip shows black.
    card->SetShadowMovement(0);
    EXPECT_NE(FormTest::PixelAt(*card, 97, 30), clBlack);
    EXPECT_NE(FormTest::PixelAt(*card, 30, 58), clBlack);
}

TEST_F(PanelsTest, AShadowPanelFollowsItsSizeItsColoursAndItsParent)
{
    TForm* form = MakeForm(clTeal);
    auto* card = new tShadowPanel(form);
    card->SetParent(form);
    card->SetBounds(10, 10, 100, 60);
    auto* caption = new TLabel(form);
    caption->SetParent(card);
    // The label runs from x 90 to 130, across the shadow strip and past the panel's edge.
    caption->SetBounds(90, 20, 40, 13);
    caption->SetCaption("WWWW");
    caption->SetColor(clYellow);
    form->Show();
    // The panel's own controls lie in front of the shadow.
    EXPECT_EQ(FormTest::PixelAt(*card, 97, 21), clYellow);

    card->SetBounds(10, 10, 160, 90);
    // Resizing moves the face and the strip with the size: the face becomes 156 by 86, and x 157
    // is shadow.
    EXPECT_EQ(card->FaceRect(), Rect(0, 0, 156, 86));
    EXPECT_EQ(FormTest::PixelAt(*card, 157, 50), clBlack);
    card->SetShadowColour(clNavy);
    card->SetForeColour(clWhite);
    EXPECT_EQ(FormTest::PixelAt(*card, 157, 50), clNavy);
    EXPECT_EQ(FormTest::PixelAt(*card, 60, 60), clWhite);
    // The corners are redrawn in the parent's new colour: (158, 3) lies above the shadow's start,
    // and (3, 88) lies left of it.
    form->SetColor(clMaroon);
    EXPECT_EQ(FormTest::PixelAt(*card, 158, 3), clMaroon);
    EXPECT_EQ(FormTest::PixelAt(*card, 3, 88), clMaroon);
}

TEST_F(PanelsTest, ADropShadowPanelLeavesAStripForItsShadowOnTheSideOfTheOffset)
{
    TForm* form = MakeForm(clTeal);
    auto* panel = new TDSPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 120, 80);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clWhite);
    EXPECT_EQ(panel->PanelType(), TDSPanelType::Plain);
    EXPECT_EQ(panel->XOffSet(), 5);
    EXPECT_EQ(panel->YOffSet(), 5);
    EXPECT_EQ(panel->ShadowColor(), clBlack);
    form->Show();
    // A plain panel has no shadow: the face is its whole 120 by 80 bounds.
    EXPECT_EQ(panel->FaceRect(), Rect(0, 0, 120, 80));
    EXPECT_EQ(FormTest::PixelAt(*panel, 118, 78), clWhite);

    struct Case {
        int x, y;
        TRect face;
        std::vector<std::pair<TPoint, TColor>> probes;
    };
    // With positive offsets the face stays at the top left, and the strips go right and bottom,
    // starting 8 pixels along. With negative offsets the face moves to (8, 8), and the strips go
    // left and top, ending 8 pixels short of the far corner.
    const Case cases[] = {
        {8, 8, Rect(0, 0, 116, 76),
         {{{117, 40}, clBlack}, {{117, 7}, clTeal}, {{40, 77}, clBlack}, {{7, 77}, clTeal}, {{115, 75}, clWhite}}},
        {-8, -8, Rect(8, 8, 120, 80),
         {{{3, 40}, clBlack}, {{3, 75}, clTeal}, {{40, 3}, clBlack}, {{115, 3}, clTeal}, {{8, 8}, clWhite}}},
    };
    panel->SetPanelType(TDSPanelType::DropShadow);
    for (const Case& c : cases) {
        panel->SetXOffSet(c.x);
        panel->SetYOffSet(c.y);
        EXPECT_EQ(panel->FaceRect(), c.face) << c.x;
        for (const auto& [point, colour] : c.probes)
            EXPECT_EQ(FormTest::PixelAt(*panel, point.X, point.Y), colour) << c.x << " at " << point.X << "," << point.Y;
    }
}

TEST_F(PanelsTest, ADropShadowPanelDrawsItsBevelsAndCaptionOnTheFace)
{
    TForm* form = MakeForm(clTeal);
    auto* panel = new TDSPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 120, 40);
    panel->SetPanelType(TDSPanelType::DropShadow);
    panel->SetXOffSet(8);
    panel->SetYOffSet(8);
    panel->SetColor(clWhite);
    panel->SetBevelOuter(bvRaised);
    panel->SetBevelInner(bvLowered);
    panel->SetCaption("Hour");
    form->Show();
    // The face is 116 wide here, so its bevels run at x 0 and 115. The lowered inner bevel lies
    // one pixel inside, at 1 and 114.
    EXPECT_EQ(FormTest::PixelAt(*panel, 0, 10), ColorToRGB(clBtnHighlight));  // raised: lit
    EXPECT_EQ(FormTest::PixelAt(*panel, 115, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(FormTest::PixelAt(*panel, 1, 10), ColorToRGB(clBtnShadow));  // lowered inside it
    EXPECT_EQ(FormTest::PixelAt(*panel, 114, 10), ColorToRGB(clBtnHighlight));
    // The caption is centred on the face: some dark pixels in the middle, none near the edges.
    int dark = 0;
    // Scans a 36 by 16 area in the middle of the face for caption pixels.
    for (int x = 40; x < 76; ++x)
        for (int y = 10; y < 26; ++y) dark += FormTest::PixelAt(*panel, x, y) != clWhite;
    EXPECT_GT(dark, 10);
    EXPECT_EQ(FormTest::PixelAt(*panel, 10, 18), clWhite);
}

TEST_F(PanelsTest, TheCardsAsTheFormsShowThem)
{
    // Builds a card and a drop-shadow panel the way the forms use them, and saves a picture of the
    // form.
    TForm* form = MakeForm(clBtnFace);
    auto* card = new tShadowPanel(form);
    card->SetParent(form);
    card->SetBounds(12, 12, 140, 80);
    card->SetForeColour(RGB(255, 255, 204));
    auto* label = new TLabel(form);
    label->SetParent(card);
    label->SetBounds(10, 10, 60, 13);
    label->SetCaption("Description");
    label->SetTransparent(true);
    auto* check = new TCheckBox(form);
    check->SetParent(card);
    check->SetBounds(10, 40, 100, 17);
    check->SetCaption("Private");
    check->SetColor(card->ForeColour());
    auto* panel = new TDSPanel(form);
    panel->SetParent(form);
    panel->SetBounds(12, 110, 140, 60);
    panel->SetPanelType(TDSPanelType::DropShadow);
    panel->SetXOffSet(8);
    panel->SetYOffSet(8);
    panel->SetColor(clWhite);
    panel->SetCaption("Mins");
    form->Show();
    FormTest::SavePicture(*form, TestWorld::Path("Cards.png"));
}

// The hint list as the form layer asks it when a hint is about to show.
class TTestHintList : public THintList {
public:
    using THintList::THintList;
    // Fills a THintInfo as the form layer would, with the list as the control and the given mouse
    // point, and returns it after HintShow has changed it.
    THintInfo HintAt(int x, int y)
    {
        THintInfo info;
        info.HintControl = this;
        info.CursorPos = Point(x, y);
        HintShow(info);
        return info;
    }
    using THintList::MouseMove;
};

TEST_F(PanelsTest, AHintListShowsTheRowUnderTheMouseOverTheRowItself)
{
    TForm* form = MakeForm(clBtnFace);
    auto* list = new TTestHintList(form);
    list->SetParent(form);
    list->SetBounds(10, 10, 60, 120);
    list->SetShowHint(true);
    for (const char* item : {"09:00 Board meeting with the auditors", "11:30 Lunch", "14:00 Call the bank"})
        list->Items()->Add(item);
    EXPECT_EQ(list->HintColor(), clWhite);
    list->SetHintColor(clYellow);
    form->Show();
    const int height = list->ItemHeight();

    // The third row answers with its text and the chosen colour. The hint is placed 2 pixels above
    // that row's top, in screen coordinates.
    const THintInfo last = list->HintAt(5, 2 * height + 3);
    EXPECT_EQ(last.HintStr, "14:00 Call the bank");
    EXPECT_EQ(last.HintColor, clYellow);
    EXPECT_EQ(last.HintPos, list->ClientToScreen(Point(0, 2 * height - 2)));
    // Below the last row of the half-empty list no hint shows.
    EXPECT_EQ(list->HintAt(5, 3 * height + 2).HintStr, "");
    // Moving within the row keeps the hint; onto another row lets the next hint show that one.
    list->MouseMove({}, 5, 2 * height + 5);
    list->MouseMove({}, 5, 2);
    EXPECT_EQ(list->HintAt(5, 2).HintStr, "09:00 Board meeting with the auditors");

    // Rows count from the first one shown.
    for (int i = 0; i < 20; ++i) list->Items()->Add("Item " + std::to_string(i));
    // With TopIndex at 5, a point in the first visible row names the item at index 5.
    list->SetTopIndex(5);
    EXPECT_EQ(list->HintAt(5, 1).HintStr, list->Items()->Strings(list->TopIndex()));
}

}  // namespace
