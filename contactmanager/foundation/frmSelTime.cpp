// The time picker.
#include "foundation/frmSelTime.h"

#include "foundation/Conversions.h"
#include "foundation/DSPanel.h"
#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "rtl/SysUtils.h"
#include "vcl/Button.h"
#include "vcl/CustomEdit.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"

namespace {

// A card with its title above its list.
TListBox* MakeList(TfrmSelTime* form, TDSPanel*& panel, TLabel*& title, const char* panelName,
                   const char* titleName, const char* listName, const char* caption, int left)
{
    // Each card is a drop-shadow panel of 76 by 216 at top 8. The caller's left (12 for hours, 104
    // for minutes) sets the two cards side by side. The panel and its title go back through the
    // reference parameters, so the form's own fields are filled.
    panel = new TDSPanel(form);
    panel->SetName(panelName);
    panel->SetParent(form);
    panel->SetCaption("");
    panel->SetPanelType(TDSPanelType::DropShadow);
    panel->SetXOffSet(8);
    panel->SetYOffSet(8);
    panel->SetBevelOuter(bvNone);
    panel->SetBounds(left, 8, 76, 216);
    title = new TLabel(form);
    title->SetName(titleName);
    title->SetParent(panel);
    title->SetCaption(caption);
    title->Font()->SetName("Comic Sans MS");
    title->Font()->SetStyle(TFontStyles(fsBold));
    title->SetBounds(8, 4, 56, 16);
    auto* list = new TListBox(form);
    list->SetName(listName);
    list->SetParent(panel);
    list->SetBounds(8, 24, 56, 180);
    return list;
}

// The two digits of a number at the text's edge, if it is one.
bool TwoDigits(const std::string& part, std::string& digits)
{
    // A part that IsNumber rejects leaves digits untouched and returns false. Otherwise the part
    // is trimmed, read as an integer and padded to two places, so "14:35" gives "14" from the left
    // and "35" from the right.
    if (!IsNumber(Variant(part))) return false;
    digits = ZeroPad(StrToIntDef(Trim(part), -1), 2);
    return true;
}

}  // namespace

TfrmSelTime::TfrmSelTime(TComponent* owner) : TForm(owner)
{
    SetName("frmSelTime");
    SetCaption("Select Time");
    SetBorderStyle(bsDialog);
    SetPosition(poDesigned);
    SetClientWidth(196);
    SetClientHeight(300);
    SetShowHint(true);

    lstHour = MakeList(this, panHour, lblHour, "panHour", "lblHour", "lstHour", "Hour", 12);
    // There are 24 hours, "00" to "23". They are padded the way TwoDigits pads, so IndexOf can
    // match its result.
    for (int hour = 0; hour < 24; ++hour) lstHour->Items()->Add(ZeroPad(hour, 2));
    lstMins = MakeList(this, panMins, lblMins, "panMins", "lblMins", "lstMins", "Mins", 104);
    // There are twelve minute entries, "00", "05" … "55". A minute such as "37" finds no entry
    // here.
    for (int minute = 0; minute < 60; minute += 5) lstMins->Items()->Add(ZeroPad(minute, 2));

    lblSelected = new TLabel(this);
    lblSelected->SetName("lblSelected");
    lblSelected->SetParent(this);
    // This caption is replaced before the form is seen, because FormShow ends by calling lstClick.
    lblSelected->SetCaption("09:00");
    lblSelected->Font()->SetName("Comic Sans MS");
    lblSelected->Font()->SetSize(14);
    lblSelected->Font()->SetStyle(TFontStyles(fsBold));
    lblSelected->SetAutoSize(false);
    lblSelected->SetAlignment(taCenter);
    lblSelected->SetBounds(12, 234, 172, 24);

    cmdSelect = new TButton(this);
    cmdSelect->SetName("cmdSelect");
    cmdSelect->SetParent(this);
    cmdSelect->SetCaption("&Select");
    // Default makes Enter press Select, and Cancel makes Escape press Cancel.
    cmdSelect->SetDefault(true);
    cmdSelect->SetHint("Select High-Lighted Time And Close Window");
    cmdSelect->SetBounds(12, 266, 80, 25);
    cmdCancel = new TButton(this);
    cmdCancel->SetName("cmdCancel");
    cmdCancel->SetParent(this);
    cmdCancel->SetCaption("&Cancel");
    cmdCancel->SetCancel(true);
    cmdCancel->SetHint("Cancel Time Selection");
    cmdCancel->SetBounds(104, 266, 80, 25);

    OnShow = Handler(this, &TfrmSelTime::FormShow);
    // Both lists share the handlers. lstClick reads the selection of both lists, so a click in
    // either one refreshes the whole "hh:mm" label.
    for (TListBox* list : {lstHour, lstMins}) {
        list->OnClick = Handler(this, &TfrmSelTime::lstClick);
        list->OnDblClick = Handler(this, &TfrmSelTime::lstDblClick);
    }
    cmdSelect->OnClick = Handler(this, &TfrmSelTime::cmdSelectClick);
    cmdCancel->OnClick = Handler(this, &TfrmSelTime::cmdCancelClick);
}

void TfrmSelTime::FormShow(TObject*)
{
    CenterForm(this);
    StyleForm(this);
    // Without a target box the text is empty, which counts as no time given.
    const std::string text = PickerTargetEdit ? PickerTargetEdit->Text() : std::string();
    const bool given = !IsBlank(text);

    std::string digits;
    // The hour comes from the box's first two characters, e.g. "14:35" gives "14" and index 14. A
    // part that is not a number, or a value with no entry such as "25", gives -1 and falls to 08.
    const int hour = given && TwoDigits(LeftStr(text, 2), digits) ? lstHour->Items()->IndexOf(digits) : -1;
    if (hour >= 0) {
        lstHour->SetItemIndex(hour);
    } else {
        // Besides selecting 08, the list scrolls so that 08 is its first visible row.
        const int eight = lstHour->Items()->IndexOf("08");
        lstHour->SetItemIndex(eight);
        lstHour->SetTopIndex(eight);
    }

    // 00 is selected first, so a minute that is not in the list, or that cannot be read, leaves
    // the minutes at 00.
    lstMins->SetItemIndex(lstMins->Items()->IndexOf("00"));
    // The minutes come from the last two characters, e.g. "09:15" gives "15", which is index 3 of
    // the list.
    if (given && TwoDigits(RightStr(text, 2), digits)) {
        const int minute = lstMins->Items()->IndexOf(digits);
        if (minute >= 0) lstMins->SetItemIndex(minute);
    }
    // By this point both lists hold a selection (08 or the box's hour, 00 or the box's minutes),
    // which lstClick needs to build the label.
    lstClick(nullptr);
}

void TfrmSelTime::lstClick(TObject*)
{
    // This indexes each list by its ItemIndex, so both lists must have a selection when it runs.
    lblSelected->SetCaption(lstHour->Items()->Strings(lstHour->ItemIndex()) + ":" +
                            lstMins->Items()->Strings(lstMins->ItemIndex()));
}

void TfrmSelTime::lstDblClick(TObject*)
{
    // A double click goes through the Select button's own Click, and only while that button is
    // enabled.
    if (cmdSelect->Enabled()) cmdSelect->Click();
}

void TfrmSelTime::cmdSelectClick(TObject*)
{
    // Both targets are optional. The label, when set, gets its normal text colour back.
    if (PickerTargetLabel) PickerTargetLabel->Font()->SetColor(clWindowText);
    if (PickerTargetEdit) PickerTargetEdit->SetText(lblSelected->Caption());
    // The form closes before the focus moves back to the box, and the focus moves only when the
    // box can take it.
    CloseForm(this);
    if (PickerTargetEdit && PickerTargetEdit->CanFocus()) PickerTargetEdit->SetFocus();
}

void TfrmSelTime::cmdCancelClick(TObject*) { CloseForm(this); }
