// Pictures of what forms show: the grab into PNG and the description of the visible controls.
#include <gtest/gtest.h>

#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Bevel.h"
#include "vcl/Button.h"
#include "vcl/CheckBox.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"
#include "vcl/Panel.h"
#include "vcl/Shape.h"
#include "vcl/ComboBox.h"
#include "vcl/MainMenu.h"
#include "vcl/MenuItem.h"
#include "vcl/Memo.h"
#include "vcl/PageControl.h"
#include "vcl/ProgressBar.h"
#include "vcl/RadioButton.h"
#include "vcl/SpeedButton.h"
#include "vcl/StatusBar.h"
#include "vcl/StringGrid.h"
#include "vcl/TabSheet.h"
#include "vcl/ToolBar.h"
#include "vcl/ToolButton.h"
#include "vcl/TreeView.h"
#include "vcl/Bevel.h"
#include "vcl/CheckListBox.h"
#include "vcl/FlatButton.h"
#include "vcl/ListView.h"
#include "vcl/MonthCalendar.h"
#include "vcl/SpinEdit.h"
#include "vcl/TrackBar.h"
#include "vcl/UpDown.h"
#include "rtl/DateTime.h"
#include "vcl/testing/FormTesting.h"

namespace {

// Builds a dialog form with a lowered panel that holds a label, an edit, a checked check box and a
// red shape, and two buttons below the panel on the form. Every control is owned by the form. The
// panel is the parent of the four inner controls, so their bounds are relative to the panel's
// client area. Both tests that use this form depend on these exact names, captions and bounds.
TForm* SampleDialog()
{
    auto* form = new TForm(Application);
    form->SetName("frmSample");
    form->SetCaption("Sample Dialog");
    form->SetBorderStyle(bsDialog);
    form->SetBounds(100, 100, 320, 200);
    form->Font()->SetName("Tahoma");
    // The grab test reads this panel colour back pixel by pixel, so a change here must also change
    // the TColor that test expects.
    auto* panel = new TPanel(form);
    panel->SetName("panMessage");
    panel->SetParent(form);
    panel->SetBounds(8, 8, 298, 120);
    panel->SetBevelInner(bvLowered);
    panel->SetColor(14606046);
    auto* label = new TLabel(form);
    label->SetName("lblName");
    label->SetParent(panel);
    label->SetBounds(12, 14, 60, 13);
    label->SetCaption("&Name");
    auto* edit = new TEdit(form);
    edit->SetName("txtName");
    edit->SetParent(panel);
    edit->SetBounds(80, 10, 200, 21);
    edit->SetText("Mary Smith");
    auto* check = new TCheckBox(form);
    check->SetName("chkPrivate");
    check->SetParent(panel);
    check->SetBounds(80, 40, 120, 17);
    check->SetCaption("Private");
    check->SetChecked(true);
    // The shape covers panel-relative x 12 to 52 and y 70 to 100. The grab test samples its
    // middle, at 12 + 20 and 70 + 15.
    auto* shape = new TShape(form);
    shape->SetName("shpMark");
    shape->SetParent(panel);
    shape->SetBounds(12, 70, 40, 30);
    shape->Brush()->SetColor(clRed);
    auto* ok = new TButton(form);
    ok->SetName("cmdOK");
    ok->SetParent(form);
    ok->SetBounds(150, 140, 75, 25);
    ok->SetCaption("&OK");
    ok->SetDefault(true);
    auto* cancel = new TButton(form);
    cancel->SetName("cmdCancel");
    cancel->SetParent(form);
    cancel->SetBounds(232, 140, 75, 25);
    cancel->SetCaption("&Cancel");
    return form;
}

// Shows the form and saves its picture as a PNG file in the test world. It checks that the file is
// more than a trivial size, then samples two pixels in whole-form coordinates, which include the
// frame and the caption.
TEST(Pictures, AFormIsGrabbedWithItsFrameAndItsControlsColours)
{
    TForm* form = SampleDialog();
    form->Show();
    const std::string file = TestWorld::Path("sample.png");
    FormTest::SavePicture(*form, file);
    EXPECT_GT(TestWorld::ReadFile(file).size(), 1000u);
    // Frame 3, caption 19: the panel's colour at client (20, 110), the shape's red inside it.
    EXPECT_EQ(FormTest::PixelAt(*form, 3 + 8 + 100, 3 + 19 + 8 + 100), TColor(14606046));
    // Worked numbers: x = frame 3 + panel left 8 + shape left 12 + half width 20 = 43, and y =
    // frame 3 + caption 19 + panel top 8 + shape top 70 + half height 15 = 115.
    EXPECT_EQ(FormTest::PixelAt(*form, 3 + 8 + 12 + 20, 3 + 19 + 8 + 70 + 15), clRed);
}

// The description has one line per visible control: class, name, quoted caption or text, then
// "left,top widthxheight" as set, relative to the parent. Each line is indented two spaces per
// level of nesting below the form.
TEST(Pictures, TheDescriptionListsTheVisibleControlsWithCaptionsAndBounds)
{
    TForm* form = SampleDialog();
    form->FindComponent("chkPrivate")->SetTag(1);
    // FindComponent answers a TComponent, so the cast is needed to reach Hide. Once hidden, the
    // button must be absent from the description altogether, which the last expectation checks.
    static_cast<TControl*>(form->FindComponent("cmdCancel"))->Hide();
    const std::string text = FormTest::DescribeControls(*form);
    EXPECT_NE(text.find("TForm frmSample \"Sample Dialog\" (100,100 320x200)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    TEdit txtName \"Mary Smith\" (80,10 200x21)\n"), std::string::npos) << text;
    // This line has two spaces because the button's parent is the form, one level down. The edit
    // has four because it sits two levels down, inside the panel.
    EXPECT_NE(text.find("  TButton cmdOK \"&OK\" (150,140 75x25)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("cmdCancel"), std::string::npos) << text;
}

// Builds a form out of the remaining kinds of control, most of them nested, shows it and saves its
// picture. It then checks two things the layout decides: the grid's row highlight and the status
// bar's place at the bottom.
TEST(Pictures, AFormOfManyKindsOfControlsDrawsThemAll)
{
    auto* form = new TForm(Application);
    form->SetCaption("Sampler");
    form->SetBounds(0, 0, 640, 480);
    auto* menu = new TMainMenu(form);
    // Each item is owned by the form, but it is added to the main menu's Items, which is what puts
    // it on the menu bar.
    for (const char* caption : {"&File", "&Help"}) {
        auto* item = new TMenuItem(form);
        item->SetCaption(caption);
        menu->Items()->Add(item);
    }
    form->SetMenu(menu);
    auto* bar = new TToolBar(form);
    bar->SetParent(form);
    bar->SetButtonWidth(58);
    bar->SetButtonHeight(40);
    // A bar height of 42 leaves room for the 40-pixel-high captioned buttons.
    bar->SetHeight(42);
    bar->SetShowCaptions(true);
    bar->SetFlat(true);
    for (const char* caption : {"Today", "Diary", "Contacts"}) {
        auto* button = new TToolButton(form);
        button->SetParent(bar);
        button->SetCaption(caption);
    }
    auto* status = new TStatusBar(form);
    status->SetParent(form);
    // The first status panel has a fixed width of 200. The second holds the user text.
    status->Panels()->Add()->SetWidth(200);
    status->Panels()->Add()->SetText("User : SUPERVISOR");
    auto* pages = new TPageControl(form);
    pages->SetParent(form);
    pages->SetBounds(8, 50, 300, 250);
    auto* general = new TTabSheet(form);
    general->SetPageControl(pages);
    general->SetCaption("General");
    auto* other = new TTabSheet(form);
    other->SetPageControl(pages);
    other->SetCaption("Other");
    auto* combo = new TComboBox(form);
    // The combo's parent is the General sheet, so (8, 8) is measured inside that page, not on the
    // form.
    combo->SetParent(general);
    combo->SetBounds(8, 8, 150, 21);
    combo->Items()->Add("Daily");
    // Index 0 is "Daily", the only item, so the closed combo shows that text.
    combo->SetItemIndex(0);
    auto* radio = new TRadioButton(form);
    radio->SetParent(general);
    radio->SetBounds(8, 40, 100, 17);
    radio->SetCaption("Weekly");
    radio->SetChecked(true);
    auto* memo = new TMemo(form);
    memo->SetParent(general);
    memo->SetBounds(8, 64, 200, 60);
    memo->Lines()->Add("First line of notes");
    auto* progress = new TProgressBar(form);
    progress->SetParent(general);
    progress->SetBounds(8, 140, 200, 16);
    progress->SetPosition(60);
    auto* speed = new TSpeedButton(form);
    speed->SetParent(general);
    speed->SetBounds(8, 170, 23, 22);
    speed->SetCaption(">");
    auto* tree = new TTreeView(form);
    tree->SetParent(form);
    tree->SetBounds(320, 50, 150, 120);
    TTreeNode* inbox = tree->Items()->Add(nullptr, "Inbox");
    // "Work" becomes a child of the Inbox node, and expanding Inbox makes it visible in the
    // picture.
    tree->Items()->AddChild(inbox, "Work");
    inbox->Expand(false);
    auto* grid = new TStringGrid(form);
    grid->SetParent(form);
    grid->SetBounds(320, 180, 300, 120);
    grid->SetDefaultRowHeight(18);
    // Three columns by four rows, and row 0 holds the header text. Only row 1 gets data; rows 2
    // and 3 stay empty.
    grid->SetColCount(3);
    grid->SetRowCount(4);
    // goRowSelect highlights the whole selected row rather than one cell. That is why the last
    // column of row 1 is expected in the highlight colour.
    grid->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect});
    grid->Rows(0)->SetCommaText("Name,Town,Phone");
    grid->Rows(1)->SetCommaText("Smith,York,555");
    form->Show();
    const std::string file = TestWorld::Path("sampler.png");
    FormTest::SavePicture(*form, file);
    EXPECT_GT(TestWorld::ReadFile(file).size(), 5000u);
    // The grid's selected row in the highlight colour, the status bar at the bottom.
    const TRect cell = grid->CellRect(2, 1);
    // CellRect(2, 1) is the last cell of the first data row, in the grid's client coordinates,
    // which is what PixelAt on the grid takes. The point 2 pixels in from the bottom-right corner
    // keeps clear of the grid lines. ColorToRGB turns the system colour into the RGB value a pixel
    // holds.
    EXPECT_EQ(FormTest::PixelAt(*grid, cell.Right - 2, cell.Bottom - 2), ColorToRGB(clHighlight));
    // No alignment is set on the status bar, yet its bottom edge must meet the form's client
    // height.
    EXPECT_EQ(status->Top() + status->Height(), form->ClientHeight());
}

// A second form for the rest of the control kinds. Besides the picture, it checks that an up-down
// control writes its position into the edit it is tied to.
TEST(Pictures, ASecondFormOfControlsDrawsThemAll)
{
    auto* form = new TForm(Application);
    form->SetCaption("Sampler Two");
    form->SetBorderStyle(bsDialog);
    form->SetBounds(0, 0, 600, 420);
    auto* calendar = new TMonthCalendar(form);
    calendar->SetParent(form);
    calendar->SetBounds(8, 8, 220, 160);
    calendar->SetFirstDayOfWeek(dowMonday);
    calendar->SetDate(EncodeDate(2026, 1, 5));
    auto* checks = new TCheckListBox(form);
    checks->SetParent(form);
    checks->SetBounds(240, 8, 150, 80);
    checks->Items()->Add("Private");
    checks->Items()->Add("Public");
    // Only the first entry, "Private", is checked. "Public" stays unchecked.
    checks->SetChecked(0, true);
    auto* spin = new TSpinEdit(form);
    spin->SetParent(form);
    spin->SetBounds(240, 100, 80, 22);
    spin->SetValue(30);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(240, 130, 50, 21);
    auto* arrows = new TUpDown(form);
    arrows->SetParent(form);
    // SetAssociate ties the up-down to the edit, so setting the position afterwards must show up
    // as the edit's text.
    arrows->SetAssociate(edit);
    arrows->SetPosition(5);
    auto* track = new TTrackBar(form);
    track->SetParent(form);
    track->SetBounds(240, 160, 150, 30);
    track->SetMax(50);
    track->SetPosition(25);
    auto* view = new TListView(form);
    view->SetParent(form);
    view->SetBounds(8, 180, 380, 140);
    view->SetViewStyle(vsReport);
    view->Columns()->Add()->SetCaption("Program");
    // Items(0) is the column just added, so each width goes to the column captioned on the line
    // before it.
    view->Columns()->Items(0)->SetWidth(150);
    view->Columns()->Add()->SetCaption("Path");
    view->Columns()->Items(1)->SetWidth(200);
    TListItem* item = view->Items()->Add();
    item->SetCaption("Calculator");
    // The sub-item fills the second column, "Path". The caption fills the first.
    item->SubItems()->Add("/usr/bin/galculator");
    auto* bevel = new TBevel(form);
    bevel->SetParent(form);
    bevel->SetBounds(8, 330, 570, 2);
    // bsTopLine draws only a line along the top edge, so a height of 2 is enough.
    bevel->SetShape(bsTopLine);
    auto* flat = new TFlatButton(form);
    flat->SetParent(form);
    flat->SetBounds(400, 340, 73, 25);
    flat->SetCaption("&Ok");
    flat->SetColor(14606046);
    form->Show();
    const std::string file = TestWorld::Path("sampler2.png");
    FormTest::SavePicture(*form, file);
    EXPECT_GT(TestWorld::ReadFile(file).size(), 5000u);
    // The edit's text was never set directly. "5" can only have come from the up-down's position
    // of 5.
    EXPECT_EQ(edit->Text(), "5");
}

}  // namespace
