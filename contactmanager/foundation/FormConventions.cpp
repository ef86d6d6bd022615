// The form conventions of FormConventions.h.
#include "foundation/FormConventions.h"

#include "foundation/Characters.h"
#include "foundation/Conversions.h"
#include "foundation/DSPanel.h"
#include "foundation/Globals.h"
#include "foundation/MessageBox.h"
#include "foundation/ShadowPanel.h"
#include "bde/controls/DBGrid.h"
#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/BitBtn.h"
#include "vcl/CheckBox.h"
#include "vcl/ComboBox.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/ImageList.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"
#include "vcl/Memo.h"
#include "vcl/MonthCalendar.h"
#include "vcl/RadioButton.h"
#include "vcl/Screen.h"
#include "vcl/SpinEdit.h"
#include "vcl/StringGrid.h"
#include "vcl/TreeView.h"

namespace {

constexpr TColor DisabledFieldColour = 12632256;  // silver

// Tags 1 to 5 pick the matching PanelColour global. Any other tag returns otherwise, which callers
// pass as the control's current colour, so that colour is kept.
TColor PanelColourOfTag(int tag, TColor otherwise)
{
    switch (tag) {
    case 1: return PanelColour1;
    case 2: return PanelColour2;
    case 3: return PanelColour3;
    case 4: return PanelColour4;
    case 5: return PanelColour5;
    default: return otherwise;
    }
}

// Items are compared as a person reads them: without case and trailing spaces.
bool SameItem(const std::string& item, const std::string& value)
{
    // For example, "abc  " and "ABC" count as the same item.
    return AnsiSameText(TrimRight(item), TrimRight(value));
}

// The value a snapshot keeps of a component, if it is one that bears a value.
bool ValueOf(TComponent* component, std::string& value)
{
    // Edits, memos and combo boxes give their text; check boxes and radio buttons give "Y" or "N".
    // Any other component returns false, and both the snapshot and the comparison skip it, so the
    // two walks number the same components alike.
    if (auto* edit = dynamic_cast<TEdit*>(component)) {
        value = edit->Text();
    } else if (auto* memo = dynamic_cast<TCustomMemo*>(component)) {
        value = memo->Text();
    } else if (auto* combo = dynamic_cast<TCustomComboBox*>(component)) {
        value = combo->Text();
    } else if (auto* check = dynamic_cast<TCheckBox*>(component)) {
        value = check->Checked() ? "Y" : "N";
    } else if (auto* radio = dynamic_cast<TRadioButton*>(component)) {
        value = radio->Checked() ? "Y" : "N";
    } else {
        return false;
    }
    return true;
}

// A field's label shows the check result: the window text colour when right, red when wrong.
void SetLabelRight(TLabel* label, bool right) { label->Font()->SetColor(right ? clWindowText : clRed); }

}  // namespace

// ---- Form set-up ----

void CenterForm(TCustomForm* form)
{
    // An MDI child is centred on the main form with small fixed offsets; for example, a main width
    // of 800 and a form width of 400 give x = 194. Without a main form, the form stays where it
    // is.
    if (form->FormStyle() == fsMDIChild) {
        const TCustomForm* main = Application->MainForm();
        if (!main) return;
        form->SetBounds((main->Width() - form->Width()) / 2 - 6, (main->ClientHeight() - form->Height()) / 2 - 11,
                        form->Width(), form->Height());
        return;
    }
    form->SetBounds((Screen->Width() - form->Width()) / 2, (Screen->Height() - form->Height()) / 2 - 2, form->Width(),
                    form->Height());
}

void StyleForm(TCustomForm* form)
{
    // Only forms other than frmMain with tag 0 get the button-face colour.
    if (!SameText(form->Name(), "frmMain") && form->Tag() == 0) form->SetColor(clBtnFace);
    TCustomImageList* smallButtons = nullptr;
    if (TCustomForm* main = Application->MainForm())
        smallButtons = dynamic_cast<TCustomImageList*>(main->FindComponent("imgSmallButtons"));

    // By class; a component may take several of these. (Rich edits are memos, look-up combo boxes
    // combo boxes.)
    for (int i = 0; i < form->ComponentCount(); ++i) {
        TComponent* component = form->Components(i);
        if (auto* bitButton = dynamic_cast<TBitBtn*>(component)) {
            // A tag that indexes the main form's imgSmallButtons list gives the button that glyph.
            // Tag 0, or a tag out of range, keeps the glyph the button already has.
            if (bitButton->Tag() != 0 && smallButtons && bitButton->Tag() < smallButtons->Count())
                smallButtons->GetBitmap(bitButton->Tag(), bitButton->Glyph());
            bitButton->Font()->SetName("Comic Sans MS");
        }
        // This test is separate from the TBitBtn test, so a component of both classes is styled by
        // both.
        if (auto* button = dynamic_cast<TButton*>(component)) button->Font()->SetName("Comic Sans MS");
        if (auto* panel = dynamic_cast<TCustomPanel*>(component))
            panel->SetColor(PanelColourOfTag(panel->Tag(), panel->Color()));
        if (auto* shadowPanel = dynamic_cast<tShadowPanel*>(component))
            shadowPanel->SetForeColour(PanelColourOfTag(shadowPanel->Tag(), shadowPanel->ForeColour()));
        if (auto* edit = dynamic_cast<TEdit*>(component)) {
            // Read-only edits and edits with a non-zero tag keep their colour.
            if (!edit->ReadOnly() && edit->Tag() == 0) edit->SetColor(EntryColour);
        }
        if (auto* memo = dynamic_cast<TCustomMemo*>(component)) {
            if (!memo->ReadOnly()) memo->SetColor(EntryColour);
        }
        if (dynamic_cast<TSpinEdit*>(component) || dynamic_cast<TCustomComboBox*>(component))
            static_cast<TControl*>(component)->SetColor(EntryColour);
        if (dynamic_cast<TDBGrid*>(component) || dynamic_cast<TStringGrid*>(component) ||
            dynamic_cast<TTreeView*>(component) || dynamic_cast<TListBox*>(component) ||
            dynamic_cast<TMonthCalendar*>(component))
            static_cast<TControl*>(component)->SetColor(DisplayColour);
        if (auto* check = dynamic_cast<TCheckBox*>(component)) {
            // A check box on a shadow panel takes the panel's foreground colour as it is at this
            // moment of the walk.
            if (auto* onPanel = dynamic_cast<tShadowPanel*>(check->Parent())) check->SetColor(onPanel->ForeColour());
        }
    }
    LastStyledForm = form;
}

void CloseForm(TCustomForm* form)
{
    // The mail check is held off while the form closes and allowed again afterwards.
    MailCheckAllowed = false;
    if (form->FormStyle() == fsMDIChild) form->Hide();
    form->Close();
    form->Release();
    MailCheckAllowed = true;
}

bool IsFormOpen(const std::string& name)
{
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (AnsiSameText(Screen->Forms(i)->Name(), name)) return true;
    return false;
}

// ---- Change detection ----

void SnapshotFormValues(TCustomForm* form)
{
    // Entries start at 1 and count every value-bearing component in component order. Values past
    // FormSnapshotSize are counted but not kept.
    int entry = 1;
    std::string value;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        if (!ValueOf(form->Components(i), value)) continue;
        if (entry <= FormSnapshotSize) FormSnapshot[entry] = value;
        ++entry;
    }
}

bool FormValuesChanged(TCustomForm* form)
{
    int entry = 1;
    std::string value;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        TComponent* component = form->Components(i);
        if (!ValueOf(component, value)) continue;
        // Values beyond the snapshot cannot be compared: better to ask than to lose them.
        if (entry > FormSnapshotSize) return true;
        // Tick boxes compare only whether both values are "Y". Other controls compare exact text,
        // so a change of case or spacing counts as a change.
        const bool isTick = dynamic_cast<TCheckBox*>(component) || dynamic_cast<TRadioButton*>(component);
        const bool differs = isTick ? (value == "Y") != (FormSnapshot[entry] == "Y") : value != FormSnapshot[entry];
        if (differs) return true;
        ++entry;
    }
    return false;
}

bool ConfirmDiscardChanges()
{
    // Only the answer 5 from the message box counts as consent to discard.
    return ShowMessageBox("Are You Sure?\r\rAny Changes You Have Made Will Be Lost", 1, 9, 1) == 5;
}

// Proceeds without asking when nothing changed; otherwise the user decides.
bool CanDiscardChanges(TCustomForm* form) { return !FormValuesChanged(form) || ConfirmDiscardChanges(); }

// ---- Field checks ----

bool CheckNumberField(TLabel* label, TCustomEdit* edit, int mode)
{
    const std::string text = edit->Text();
    // An empty edit is checked as "0", so it passes and stays empty.
    if (!IsNumber(Variant(text.empty() ? std::string("0") : text))) {
        SetLabelRight(label, false);
        return false;
    }
    SetLabelRight(label, true);
    // Mode 2 rewrites a non-empty valid number as money text.
    if (mode == 2 && !text.empty()) edit->SetText(MoneyText(Variant(text)));
    return true;
}

bool CheckDateField(TLabel* label, TCustomEdit* edit, bool allowBlank)
{
    const std::string text = edit->Text();
    if (allowBlank && IsBlank(text)) {
        SetLabelRight(label, true);
        return true;
    }
    if (!IsValidDate(text)) {
        SetLabelRight(label, false);
        return false;
    }
    // A valid date is rewritten in the program's date form before the label turns right.
    edit->SetText(DateToText(Variant(text)));
    SetLabelRight(label, true);
    return true;
}

void CheckTimeField(TLabel* label, TCustomEdit* edit, bool allowBlank)
{
    const std::string text = edit->Text();
    if (allowBlank && IsBlank(text)) {
        SetLabelRight(label, true);
        return;
    }
    if (!IsValidTime(text)) {
        SetLabelRight(label, false);
        return;
    }
    edit->SetText(TimeToText(Variant(text)));
    SetLabelRight(label, true);
}

void ShowCannotUpdate(const std::string& reasons)
{
    // The last character of the reasons is dropped before they are shown; an empty text is shown
    // as it is.
    const std::string listed = reasons.empty() ? reasons : reasons.substr(0, reasons.size() - 1);
    ShowMessageBox("Cannot Update Because :\r\r" + listed, 4, 8);
}

// ---- Editable or not ----

void SetEditEnabled(TCustomEdit* edit, bool enabled)
{
    // A disabled edit turns silver, becomes read-only and leaves the tab order.
    edit->SetColor(enabled ? clWindow : DisabledFieldColour);
    edit->SetReadOnly(!enabled);
    edit->SetTabStop(enabled);
}

void SetFieldEnabled(TCustomEdit* edit, bool enabled) { SetEditEnabled(edit, enabled); }

void SetListEditEnabled(TWinControl* control, bool enabled)
{
    control->SetColor(enabled ? clWindow : DisabledFieldColour);
    // Unlike edits, list controls are disabled outright instead of being made read-only.
    control->SetEnabled(enabled);
    control->SetTabStop(enabled);
}

// ---- Choosing by text ----

void SelectComboItem(TCustomComboBox* combo, const Variant& value)
{
    // A null value becomes text through NullToStr. The first item that matches without case and
    // trailing spaces is selected, and the item's own spelling is shown.
    const std::string wanted = NullToStr(value);
    TStrings* items = combo->Items();
    for (int i = 0; i < items->Count(); ++i) {
        if (!SameItem(items->Strings(i), wanted)) continue;
        combo->SetItemIndex(i);
        combo->SetText(items->Strings(i));
        return;
    }
    combo->SetItemIndex(-1);
    // With no match the selection is cleared. A drop-down combo also empties its typed text; other
    // styles keep theirs.
    if (combo->Style() == csDropDown) combo->SetText("");
}

void SelectHtmlComboItem(TCustomComboBox* htmlCombo, const std::string& value)
{
    TStrings* items = htmlCombo->Items();
    if (!value.empty()) {
        // Looks for "<ST>" followed by the upper-cased, trimmed value anywhere in the upper-cased
        // item; for example, "Smith" matches an item containing "<st>smith". An empty value clears
        // the selection.
        const std::string tagged = "<ST>" + AnsiUpperCase(Trim(value));
        for (int i = 0; i < items->Count(); ++i) {
            if (AnsiUpperCase(Trim(items->Strings(i))).find(tagged) == std::string::npos) continue;
            htmlCombo->SetItemIndex(i);
            htmlCombo->SetText(items->Strings(i));
            return;
        }
    }
    htmlCombo->SetItemIndex(-1);
}

void SelectListItem(TCustomListBox* listBox, const std::string& value)
{
    TStrings* items = listBox->Items();
    for (int i = 0; i < items->Count(); ++i) {
        if (SameItem(items->Strings(i), value)) {
            listBox->SetItemIndex(i);
            return;
        }
    }
    listBox->SetItemIndex(-1);
}

bool ComboHasValue(TCustomComboBox* combo, const std::string& value)
{
    // A blank value counts as present, so an empty combo field passes.
    if (IsBlank(value)) return true;
    TStrings* items = combo->Items();
    for (int i = 0; i < items->Count(); ++i)
        if (SameItem(items->Strings(i), value)) return true;
    return false;
}

void SeekGridRow(const std::string& typed, int column, TStringGrid* grid)
{
    // A grid of titles alone has no row to select.
    if (grid->RowCount() < 2) return;
    if (IsBlank(typed)) {
        grid->SetRow(1);
        return;
    }
    const std::string wanted = AnsiUpperCase(typed);
    // The length is counted in characters, and each cell is cut to it before comparing; for
    // example, typing "ab" matches a row "Abbott".
    const int length = Characters::Count(typed);
    for (int row = 1; row < grid->RowCount(); ++row) {
        if (AnsiUpperCase(LeftStr(grid->Cells(column, row), length)) == wanted) {
            grid->SetRow(row);
            return;
        }
    }
    // When no row matches, the last row is selected.
    grid->SetRow(grid->RowCount() - 1);
}

void ClearGrid(TStringGrid* grid)
{
    // Row 0 holds the titles and is left alone. The grid is then cut to the titles plus one empty
    // row.
    for (int row = 1; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col) grid->SetCells(col, row, "");
    grid->SetRowCount(2);
}
