// The date-format notice; see frmDateWarning.h.
#include "shell/frmDateWarning.h"

#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "shell/FormBuilding.h"
#include "vcl/CheckBox.h"
#include "win/RegIniFile.h"

// A fixed dialog whose two message labels keep their size and wrap their text; FormShow fills them
// in.
TfrmDateWarning::TfrmDateWarning(TComponent* owner) : TForm(owner)
{
    SetName("frmDateWarning");
    SetCaption("Marnova");
    SetBorderStyle(bsDialog);
    SetBorderIcons({});
    SetClientWidth(400);
    SetClientHeight(150);

    lblMess1 = MakeControl<TLabel>(this, this, "lblMess1", 12, 12, 376, 32);
    lblMess1->SetAutoSize(false);
    lblMess1->SetWordWrap(true);
    lblMess2 = MakeControl<TLabel>(this, this, "lblMess2", 12, 52, 376, 32);
    lblMess2->SetAutoSize(false);
    lblMess2->SetWordWrap(true);
    chkNoShow = MakeControl<TCheckBox>(this, this, "chkNoShow", 12, 94, 260, 17);
    chkNoShow->SetCaption("Do Not Show This Message Again");
    cmdInsert = MakeButton(this, this, "cmdInsert", "&Ok", 313, 114);
    cmdInsert->SetDefault(true);
    // The OK button is both default and cancel, so Enter and Escape both run cmdInsertClick and
    // honour the tick box.
    cmdInsert->SetCancel(true);

    OnShow = Handler(this, &TfrmDateWarning::FormShow);
    OnClose = Handler(this, &TfrmDateWarning::FormClose);
    cmdInsert->OnClick = Handler(this, &TfrmDateWarning::cmdInsertClick);
}

void TfrmDateWarning::FormShow(TObject*)
{
    // Both messages are built with the user's DateSeparator so that the examples look the way the
    // user writes dates. With "-" the first message shows 2002-04-03.
    const std::string& s = DateSeparator;
    lblMess1->SetCaption("Marnova has detected that your usual date format is YYYY" + s + "MM" + s +
                         "DD (ie 3rd April 2002 is represented as 2002" + s + "04" + s + "03)");
    lblMess2->SetCaption("Please note that in Marnova, dates have to be entered in the format DD" + s + "MM" + s +
                         "YYYY (ie 3rd April 2002 would be entered as 03" + s + "04" + s + "2002)");
    CenterForm(this);
    StyleForm(this);
}

void TfrmDateWarning::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TfrmDateWarning::cmdInsertClick(TObject*)
{
    // Only the ticked case writes the registry, and it writes only false; an unticked OK leaves
    // the setting as it was.
    if (chkNoShow->Checked()) TRegIniFile(RegistryKey).WriteBool("Warnings", "Show Date Warning", false);
    Close();
}
