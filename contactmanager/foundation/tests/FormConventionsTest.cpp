// The form conventions on a small edit form of the program's kind: styling by class and tag,
// centring, closing, the snapshot and the question on cancel, the field checks with their red
// labels and the one warning of a refused save, the enabling helpers, choosing entries by text and
// the working window.
#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "bde/controls/DBGrid.h"
#include "foundation/DSPanel.h"
#include "foundation/FormConventions.h"
#include "foundation/ShadowPanel.h"
#include "foundation/frmMessageBox.h"
#include "foundation/frmWorking.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "testing/TestWorld.h"
#include "vcl/Animate.h"
#include "vcl/Application.h"
#include "vcl/BitBtn.h"
#include "vcl/CheckBox.h"
#include "vcl/ComboBox.h"
#include "vcl/Edit.h"
#include "vcl/FlatButton.h"
#include "vcl/Image.h"
#include "vcl/ImageList.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"
#include "vcl/Memo.h"
#include "vcl/MonthCalendar.h"
#include "vcl/Panel.h"
#include "vcl/RadioButton.h"
#include "vcl/RichEdit.h"
#include "vcl/Screen.h"
#include "vcl/SpinEdit.h"
#include "vcl/StringGrid.h"
#include "vcl/TreeView.h"
#include "vcl/testing/FormTesting.h"

namespace {

using MarnovaTest::ExpectMessageBox;

// The "\r\r" must match the box's text exactly, or ExpectMessageBox does not recognise the
// question.
constexpr char DiscardQuestion[] = "Are You Sure?\r\rAny Changes You Have Made Will Be Lost";

// The control is owned by the form its parent sits on, not by the parent itself, then named,
// placed in the parent and positioned.
template <class T>
T* Make(TWinControl* parent, const char* name, int left = 0, int top = 0)
{
    auto* control = new T(GetParentForm(parent));
    control->SetName(name);
    control->SetParent(parent);
    control->SetLeft(left);
    control->SetTop(top);
    return control;
}

// An edit dialog as the program's are: a card with fields and their labels.
class TfrmEditTest : public TForm {
public:
    // Each label sits on the same row as its edit, slightly lower. txtAmount has no label, and the
    // OK and Cancel buttons sit on the form outside the card.
    explicit TfrmEditTest(TComponent* owner) : TForm(owner)
    {
        SetName("frmEditTest");
        SetBounds(0, 0, 400, 300);
        panCard = Make<tShadowPanel>(this, "panCard", 8, 8);
        panCard->SetBounds(8, 8, 380, 200);
        // With Tag 2, StyleForm gives the card PanelColour2 as its face, and so also the check box
        // placed on it.
        panCard->SetTag(2);
        lblDescription = Make<TLabel>(panCard, "lblDescription", 8, 10);
        lblDescription->SetCaption("Description");
        txtDescription = Make<TEdit>(panCard, "txtDescription", 100, 8);
        lblDate = Make<TLabel>(panCard, "lblDate", 8, 40);
        lblDate->SetCaption("Date");
        txtDate = Make<TEdit>(panCard, "txtDate", 100, 38);
        lblTime = Make<TLabel>(panCard, "lblTime", 8, 70);
        lblTime->SetCaption("Time");
        txtTime = Make<TEdit>(panCard, "txtTime", 100, 68);
        txtAmount = Make<TEdit>(panCard, "txtAmount", 250, 68);
        memNotes = Make<TMemo>(panCard, "memNotes", 100, 98);
        cboType = Make<TComboBox>(panCard, "cboType", 100, 150);
        cboType->Items()->Add("Meeting");
        cboType->Items()->Add("Call");
        chkPrivate = Make<TCheckBox>(panCard, "chkPrivate", 250, 150);
        optHigh = Make<TRadioButton>(panCard, "optHigh", 250, 175);
        cmdOK = Make<TButton>(this, "cmdOK", 200, 230);
        cmdCancel = Make<TButton>(this, "cmdCancel", 300, 230);
    }
    tShadowPanel* panCard;
    TLabel* lblDescription;
    TEdit* txtDescription;
    TLabel* lblDate;
    TEdit* txtDate;
    TLabel* lblTime;
    TEdit* txtTime;
    TEdit* txtAmount;
    TMemo* memNotes;
    TComboBox* cboType;
    TCheckBox* chkPrivate;
    TRadioButton* optHigh;
    TButton* cmdOK;
    TButton* cmdCancel;
};

class FormConventionsTest : public FoundationTest {
protected:
    // AppTitle and ColourDepth are set to fixed values after the reset. The form's owner is
    // Application, so the tests never free it themselves.
    void SetUp() override
    {
        FoundationTest::SetUp();
        AppTitle = "Marnova";
        ColourDepth = "HI";
        form_ = new TfrmEditTest(Application);
    }
    TfrmEditTest* form_ = nullptr;
};

TEST_F(FormConventionsTest, ValuesTypedBackToTheirSnapshotCloseWithoutAQuestion)
{
    form_->txtDescription->SetText("Board meeting");
    form_->chkPrivate->SetChecked(true);
    // Slot 1 of the snapshot holds the description's text.
    SnapshotFormValues(form_);
    EXPECT_EQ(FormSnapshot[1], "Board meeting");
    EXPECT_FALSE(FormValuesChanged(form_));

    // FormTest::SetText and Click act as a user would. Typing the text back and clicking the box a
    // second time returns every value to the snapshot.
    form_->Show();
    FormTest::SetText(*form_, "txtDescription", "Board meetings");
    FormTest::Click(*form_->chkPrivate);
    EXPECT_TRUE(FormValuesChanged(form_));
    FormTest::SetText(*form_, "txtDescription", "Board meeting");
    FormTest::Click(*form_->chkPrivate);
    EXPECT_TRUE(CanDiscardChanges(form_));  // no box: one would fail the test
}

TEST_F(FormConventionsTest, ACancelAfterAChangeAsksAndNoIsTheDefault)
{
    // The loop takes a fresh snapshot before each change, so changes made in earlier cases never
    // count.
    SnapshotFormValues(form_);
    struct Case {
        std::function<void()> change;
        const char* what;
    };
    const Case changes[] = {
        {[&] { form_->txtDate->SetText("01/02/2001"); }, "edit"},
        {[&] { form_->memNotes->SetText("Bring the plans"); }, "memo"},
        {[&] { form_->cboType->SetText("Call"); }, "combo"},
        {[&] { form_->chkPrivate->SetChecked(true); }, "check box"},
        {[&] { form_->optHigh->SetChecked(true); }, "radio button"},
    };
    for (const Case& c : changes) {
        SnapshotFormValues(form_);
        c.change();
        // The first answer is No: the box must offer No as its default and show the confirmation
        // picture. That answer keeps the form open.
        ExpectMessageBox(DiscardQuestion, [&](TfrmMessageBox& box) {
            EXPECT_TRUE(box.cmdNo->Default()) << c.what;
            EXPECT_TRUE(box.imgConfirmation->Visible()) << c.what;
            FormTest::Click(*box.cmdNo);
        });
        EXPECT_FALSE(CanDiscardChanges(form_)) << c.what;
        // The second question is answered with code 5, after which CanDiscardChanges returns true
        // for the same change.
        ExpectMessageBox(DiscardQuestion, 5);
        EXPECT_TRUE(CanDiscardChanges(form_)) << c.what;
    }
}

TEST_F(FormConventionsTest, AFormWithMoreValuesThanTheSnapshotHoldsAlwaysAsks)
{
    // FormSnapshotSize more edits push the form's value count past what the snapshot holds. The
    // slot at that index stays empty, and the question comes even with nothing changed.
    for (int i = 0; i < FormSnapshotSize; ++i) new TEdit(form_);
    SnapshotFormValues(form_);
    EXPECT_EQ(FormSnapshot[FormSnapshotSize], "");
    ExpectMessageBox(DiscardQuestion, 6);
    EXPECT_FALSE(CanDiscardChanges(form_));
}

TEST_F(FormConventionsTest, FieldChecksColourTheLabelAndRewriteWhatIsRight)
{
    struct Case {
        char check;  // N number, M money, D date, B date or blank, T time, U time or blank
        const char* typed;
        bool right;
        const char* after;
    };
    const Case cases[] = {
        {'N', "", true, ""},          {'N', "42", true, "42"},       {'N', "4x", false, "4x"},
        {'N', "0.0", false, "0.0"},   {'M', "12.5", true, "12.50"},  {'M', "", true, ""},
        {'D', "3/2/2001", true, "03/02/2001"},                        {'D', "31/02/2001", false, "31/02/2001"},
        {'D', "", false, ""},         {'B', "   ", true, "   "},      {'B', "tomorrow", false, "tomorrow"},
        {'T', "9", true, "09:00"},    {'T', "14:5", true, "14:05"},  {'T', "24:00", false, "24:00"},
        {'T', "", false, ""},         {'U', " ", true, " "},
    };
    for (const Case& c : cases) {
        TEdit* edit = form_->txtDate;
        TLabel* label = form_->lblDate;
        // The label starts in the colour opposite to the expected outcome, so each case proves the
        // check set the colour itself.
        label->Font()->SetColor(c.right ? clRed : clWindowText);  // the outcome must change it
        edit->SetText(c.typed);
        bool result = true;
        switch (c.check) {
        case 'N': result = CheckNumberField(label, edit, 1); break;
        case 'M': result = CheckNumberField(label, edit, 2); break;
        // Worked cases from the table: with 2, "12.5" is rewritten as "12.50". A date "3/2/2001"
        // becomes "03/02/2001" in the day-first format, while "31/02/2001" fails and keeps what
        // was typed. A blank date is refused unless the second argument allows it; spaces then
        // count as blank and stay as typed.
        case 'D': result = CheckDateField(label, edit, false); break;
        case 'B': result = CheckDateField(label, edit, true); break;
        // The time check's result is not kept, so T and U cases are judged only by label colour
        // and text. "9" becomes "09:00", "14:5" becomes "14:05", and "24:00" fails.
        case 'T': CheckTimeField(label, edit, false); break;
        case 'U': CheckTimeField(label, edit, true); break;
        }
        const std::string what = std::string(1, c.check) + " \"" + c.typed + "\"";
        if (c.check != 'T' && c.check != 'U') {
            EXPECT_EQ(result, c.right) << what;
        }
        EXPECT_EQ(label->Font()->Color(), c.right ? clWindowText : clRed) << what;
        EXPECT_EQ(edit->Text(), c.after) << what;
    }
}

TEST_F(FormConventionsTest, ASaveListsItsReasonsUnderOneHeading)
{
    // What an edit form's save does: check each field, collect the reasons, show them at once.
    form_->txtDate->SetText("30/02/2001");
    // Reasons are joined with "\r". The shown text puts "Cannot Update Because :\r\r" in front and
    // has no "\r" after the last reason.
    std::string reasons;
    if (IsBlank(form_->txtDescription->Text())) reasons += "Description Must Be Specified\r";
    if (!CheckDateField(form_->lblDate, form_->txtDate, false)) reasons += "Date Is Not Valid\r";
    // The failed date check has already turned its label red before any box appears.
    EXPECT_EQ(form_->lblDate->Font()->Color(), clRed);
    ExpectMessageBox("Cannot Update Because :\r\rDescription Must Be Specified\rDate Is Not Valid",
                     [](TfrmMessageBox& box) {
                         EXPECT_TRUE(box.imgWarning->Visible());
                         EXPECT_TRUE(box.cmdOK->Visible());
                         EXPECT_FALSE(box.cmdCancel->Visible());
                         FormTest::Click(*box.cmdOK);
                     });
    ShowCannotUpdate(reasons);
}

TEST_F(FormConventionsTest, StyleFormColoursByClassAndTag)
{
    // Each setting gets a distinct colour, so every expectation shows which setting StyleForm
    // took.
    PanelColour1 = RGB(1, 1, 1);
    PanelColour2 = RGB(2, 2, 2);
    PanelColour5 = RGB(5, 5, 5);
    EntryColour = RGB(200, 255, 200);
    DisplayColour = RGB(255, 255, 200);
    // Expected results: a panel's Tag chooses PanelColourN, and an untagged panel keeps its own
    // colour. Entry controls take EntryColour unless read-only or tagged. List, grid, tree and
    // calendar controls take DisplayColour. A check box takes the face of a card it sits on, but
    // keeps its colour on the form itself. Buttons, tagged or not, get the "Comic Sans MS" font.
    auto* plain = Make<TPanel>(form_, "panPlain");
    plain->SetColor(clTeal);
    auto* tagged = Make<TPanel>(form_, "panTagged");
    tagged->SetTag(1);
    auto* dsPanel = Make<TDSPanel>(form_, "panShadowed");
    dsPanel->SetTag(5);
    auto* readOnly = Make<TEdit>(form_->panCard, "txtReadOnly");
    readOnly->SetReadOnly(true);
    readOnly->SetColor(clSilver);
    auto* taggedEdit = Make<TEdit>(form_->panCard, "txtTagged");
    taggedEdit->SetTag(1);
    taggedEdit->SetColor(clAqua);
    auto* list = Make<TListBox>(form_, "lstItems");
    auto* grid = Make<TStringGrid>(form_, "grdItems");
    auto* dataGrid = Make<TDBGrid>(form_, "dbgItems");
    auto* tree = Make<TTreeView>(form_, "tvwAddresses");
    auto* calendar = Make<TMonthCalendar>(form_, "mntDay");
    auto* spin = Make<TSpinEdit>(form_, "spnCount");
    auto* richEdit = Make<TRichEdit>(form_, "rchNotes");
    auto* loose = Make<TCheckBox>(form_, "chkLoose");
    loose->SetColor(clTeal);
    auto* glyphed = Make<TBitBtn>(form_, "cmdGlyph");
    glyphed->SetTag(1);
    glyphed->Font()->SetName("Arial");
    form_->cmdOK->Font()->SetName("Arial");
    form_->SetColor(clTeal);

    StyleForm(form_);
    EXPECT_EQ(form_->Color(), clBtnFace);
    EXPECT_EQ(plain->Color(), clTeal);
    EXPECT_EQ(tagged->Color(), PanelColour1);
    EXPECT_EQ(dsPanel->Color(), PanelColour5);
    EXPECT_EQ(form_->panCard->ForeColour(), PanelColour2);
    EXPECT_EQ(form_->txtDescription->Color(), EntryColour);
    EXPECT_EQ(readOnly->Color(), clSilver);
    EXPECT_EQ(taggedEdit->Color(), clAqua);
    EXPECT_EQ(form_->memNotes->Color(), EntryColour);
    EXPECT_EQ(form_->cboType->Color(), EntryColour);
    EXPECT_EQ(spin->Color(), EntryColour);
    EXPECT_EQ(richEdit->Color(), EntryColour);
    for (TControl* display : std::initializer_list<TControl*>{list, grid, dataGrid, tree, calendar})
        EXPECT_EQ(display->Color(), DisplayColour) << display->Name();
    EXPECT_EQ(form_->chkPrivate->Color(), PanelColour2);  // on the card: its face
    EXPECT_EQ(loose->Color(), clTeal);
    EXPECT_EQ(form_->cmdOK->Font()->Name(), "Comic Sans MS");
    EXPECT_EQ(glyphed->Font()->Name(), "Comic Sans MS");
    EXPECT_EQ(LastStyledForm, form_);

    // A form with a Tag, and the main window, keep their own colour.
    form_->SetTag(3);
    form_->SetColor(clTeal);
    StyleForm(form_);
    EXPECT_EQ(form_->Color(), clTeal);
    form_->SetTag(0);
    form_->SetName("frmMain");
    StyleForm(form_);
    EXPECT_EQ(form_->Color(), clTeal);
}

TEST_F(FormConventionsTest, ABitmapButtonWithATagTakesThatPictureOfTheMainWindowsList)
{
    auto* main = new TForm(Application);
    main->SetName("frmMain");
    // Registers main with the application as a created form, so StyleForm can reach its
    // imgSmallButtons list.
    Application->FormCreated(main);
    auto* smallButtons = new TImageList(main);
    smallButtons->SetName("imgSmallButtons");
    for (TColor colour : {clRed, clGreen, clBlue}) {
        TBitmap picture;
        picture.SetSize(16, 16);
        picture.Canvas()->Brush()->SetColor(colour);
        picture.Canvas()->FillRect(Rect(0, 0, 16, 16));
        smallButtons->Add(&picture, nullptr);
    }
    auto* button = Make<TBitBtn>(form_, "cmdSave");
    // Tag 2 picks the third picture in the list, the blue one, because counting starts at 0; a red
    // or green centre would mean the wrong index.
    button->SetTag(2);
    StyleForm(form_);
    ASSERT_EQ(button->Glyph()->Width(), 16);
    EXPECT_EQ(button->Glyph()->Canvas()->Pixel(8, 8), clBlue);
}

TEST_F(FormConventionsTest, CentringFollowsTheScreenOrTheMainWindow)
{
    // Odd sizes make the halving round down. On a 1024-pixel-wide screen, for example, Left is 723
    // / 2 = 361, and the top sits 2 pixels above true centre.
    form_->SetBounds(0, 0, 301, 201);
    CenterForm(form_);
    EXPECT_EQ(form_->Left(), (Screen->Width() - 301) / 2);
    EXPECT_EQ(form_->Top(), (Screen->Height() - 201) / 2 - 2);

    auto* main = new TForm(Application);
    main->SetName("frmMain");
    main->SetFormStyle(fsMDIForm);
    main->SetBounds(0, 0, 800, 600);
    Application->FormCreated(main);
    main->Show();
    auto* child = new TForm(Application);
    child->SetFormStyle(fsMDIChild);
    child->SetBounds(0, 0, 301, 201);
    // An MDI child is centred in the main window instead: (800 - 301) / 2 - 6 = 243 across, and
    // the main window's client height, less 11, sets the top.
    CenterForm(child);
    EXPECT_EQ(child->Left(), (800 - 301) / 2 - 6);
    EXPECT_EQ(child->Top(), (main->ClientHeight() - 201) / 2 - 11);
}

TEST_F(FormConventionsTest, AClosedFormGoesOnceItsMessagesHaveRun)
{
    form_->Show();
    // IsFormOpen ignores case when matching the name.
    EXPECT_TRUE(IsFormOpen("FRMEDITTEST"));
    EXPECT_FALSE(IsFormOpen("frmOther"));
    // CloseForm hides the form and sets MailCheckAllowed at once, but the form is only freed once
    // the message queue runs.
    CloseForm(form_);
    EXPECT_TRUE(MailCheckAllowed);
    EXPECT_FALSE(form_->Visible());
    EXPECT_TRUE(IsFormOpen("frmEditTest"));  // still there until its messages have run
    Application->ProcessMessages();
    EXPECT_FALSE(IsFormOpen("frmEditTest"));
}

TEST_F(FormConventionsTest, FieldsSwitchBetweenEditableAndReadOnly)
{
    for (bool enabled : {false, true}) {
        SetEditEnabled(form_->txtDescription, enabled);
        SetFieldEnabled(form_->memNotes, enabled);
        SetListEditEnabled(form_->cboType, enabled);
        for (TWinControl* control : std::initializer_list<TWinControl*>{form_->txtDescription, form_->memNotes,
                                                                       form_->cboType}) {
            // 12632256 is the fixed colour of a locked field. TabStop follows the enabled state.
            // The edit and the memo go read-only but stay enabled, while the combo is disabled
            // instead.
            EXPECT_EQ(control->Color(), enabled ? clWindow : 12632256) << control->Name();
            EXPECT_EQ(control->TabStop(), enabled) << control->Name();
        }
        EXPECT_EQ(form_->txtDescription->ReadOnly(), !enabled);
        EXPECT_EQ(form_->memNotes->ReadOnly(), !enabled);
        EXPECT_TRUE(form_->txtDescription->Enabled());
        EXPECT_EQ(form_->cboType->Enabled(), enabled);
    }
}

TEST_F(FormConventionsTest, EntriesAreChosenByTextWithoutCaseOrTrailingSpaces)
{
    TComboBox* combo = form_->cboType;
    // Matching ignores case and trailing spaces, and the item's own text replaces what was passed.
    SelectComboItem(combo, Variant(std::string("call  ")));
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "Call");
    SelectComboItem(combo, Variant(std::string("Visit")));
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");  // a combo whose text is typed is emptied
    SelectComboItem(combo, Variant());  // Null: no item
    EXPECT_EQ(combo->ItemIndex(), -1);

    // A drop-down list keeps its text when nothing matches: it shows none of its own.
    auto* list = Make<TComboBox>(form_, "cboList");
    list->SetStyle(csDropDownList);
    list->Items()->Add("Open");
    list->Items()->Add("Closed");
    list->SetItemIndex(1);
    SelectComboItem(list, Variant(std::string("Pending")));
    EXPECT_EQ(list->ItemIndex(), -1);

    // The same rules apply here, and a value of only spaces counts as present.
    EXPECT_TRUE(ComboHasValue(combo, "MEETING "));
    EXPECT_TRUE(ComboHasValue(combo, "  "));
    EXPECT_FALSE(ComboHasValue(combo, "Visit"));

    auto* html = Make<TComboBox>(form_, "cboHtml");
    html->Items()->Add("<B>Smith</B> <ST>JSMITH");
    html->Items()->Add("<B>Jones</B> <ST>AJONES");
    // Only the part after "<ST>" is compared here, again without case or trailing spaces; an empty
    // value leaves no item chosen.
    SelectHtmlComboItem(html, "ajones ");
    EXPECT_EQ(html->ItemIndex(), 1);
    SelectHtmlComboItem(html, "");
    EXPECT_EQ(html->ItemIndex(), -1);

    auto* listBox = Make<TListBox>(form_, "lstUsers");
    listBox->Items()->Add("Anne");
    listBox->Items()->Add("Bill");
    SelectListItem(listBox, "BILL ");
    EXPECT_EQ(listBox->ItemIndex(), 1);
    SelectListItem(listBox, "Carl");
    EXPECT_EQ(listBox->ItemIndex(), -1);
}

TEST_F(FormConventionsTest, TypingInAGridSeeksTheFirstRowThatStartsWithTheText)
{
    auto* grid = Make<TStringGrid>(form_, "grdContacts");
    grid->SetColCount(2);
    grid->SetRowCount(5);
    const char* names[] = {"Name", "Adams", "Baker", "Barker", "Clark"};
    for (int row = 0; row < 5; ++row) grid->SetCells(1, row, names[row]);
    struct Case {
        const char* typed;
        int row;
    };
    // The current row (2) never decides the result, and "" lands on row 1, the first after the
    // header. "bar" skips Baker for Barker. Text no row reaches, "Zed" or "Clarkson", lands on row
    // 4, the last.
    const Case cases[] = {{"bar", 3}, {"B", 2}, {"CLARK", 4}, {"Zed", 4}, {"", 1}, {"Clarkson", 4}};
    for (const Case& c : cases) {
        grid->SetRow(2);
        SeekGridRow(c.typed, 1, grid);
        EXPECT_EQ(grid->Row(), c.row) << c.typed;
    }
    // Clearing leaves the header and one empty data row. Growing the grid again shows the old
    // cells were emptied.
    ClearGrid(grid);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(1, 0), "Name");
    EXPECT_EQ(grid->Cells(1, 1), "");
    grid->SetRowCount(5);
    EXPECT_EQ(grid->Cells(1, 3), "");  // emptied, not only hidden
}

TEST_F(FormConventionsTest, TheWorkingWindowShowsUntilItsCallerClosesIt)
{
    ShowWorking("Building Report...");
    ASSERT_NE(frmWorking, nullptr);
    EXPECT_TRUE(IsFormOpen("frmWorking"));
    EXPECT_TRUE(frmWorking->Visible());
    EXPECT_EQ(frmWorking->lblTitle->Caption(), "Building Report...");
    EXPECT_TRUE(frmWorking->aniWorking->Active());
    // The text fits inside the window.
    EXPECT_LE(frmWorking->lblTitle->Left() + frmWorking->lblTitle->Width(), frmWorking->ClientWidth());
    // Saves a picture of the window into the test folder, where it can be looked at by hand.
    FormTest::SavePicture(*frmWorking, TestWorld::Path("Working.png"));
    const int frame = frmWorking->aniWorking->Frame();
    // The animation must move on by itself within 300 ms of simulated time.
    FormTest::AdvanceTime(300);
    EXPECT_NE(frmWorking->aniWorking->Frame(), frame);
    // Kept because frmWorking is set to nullptr once the form is gone; the animation is still
    // valid here, since the form is only freed by ProcessMessages below.
    TAnimate* animation = frmWorking->aniWorking;
    if (IsFormOpen("frmWorking")) CloseForm(frmWorking);
    EXPECT_FALSE(animation->Active());
    Application->ProcessMessages();
    EXPECT_FALSE(IsFormOpen("frmWorking"));
    EXPECT_EQ(frmWorking, nullptr);
}

}  // namespace
