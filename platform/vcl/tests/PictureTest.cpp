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
#include "vcl/testing/FormTesting.h"

namespace {

TForm* SampleDialog()
{
    auto* form = new TForm(Application);
    form->SetName("frmSample");
    form->SetCaption("Sample Dialog");
    form->SetBorderStyle(bsDialog);
    form->SetBounds(100, 100, 320, 200);
    form->Font()->SetName("Tahoma");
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

TEST(Pictures, AFormIsGrabbedWithItsFrameAndItsControlsColours)
{
    TForm* form = SampleDialog();
    form->Show();
    const std::string file = TestWorld::Path("sample.png");
    FormTest::SavePicture(*form, file);
    EXPECT_GT(TestWorld::ReadFile(file).size(), 1000u);
    // Frame 3, caption 19: the panel's colour at client (20, 110), the shape's red inside it.
    EXPECT_EQ(FormTest::PixelAt(*form, 3 + 8 + 100, 3 + 19 + 8 + 100), TColor(14606046));
    EXPECT_EQ(FormTest::PixelAt(*form, 3 + 8 + 12 + 20, 3 + 19 + 8 + 70 + 15), clRed);
}

TEST(Pictures, TheDescriptionListsTheVisibleControlsWithCaptionsAndBounds)
{
    TForm* form = SampleDialog();
    form->FindComponent("chkPrivate")->SetTag(1);
    static_cast<TControl*>(form->FindComponent("cmdCancel"))->Hide();
    const std::string text = FormTest::DescribeControls(*form);
    EXPECT_NE(text.find("TForm frmSample \"Sample Dialog\" (100,100 320x200)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    TEdit txtName \"Mary Smith\" (80,10 200x21)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  TButton cmdOK \"&OK\" (150,140 75x25)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("cmdCancel"), std::string::npos) << text;
}

}  // namespace
