// The profile chooser; see frmProfileType.h.
#include "shell/frmProfileType.h"

#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "shell/FormBuilding.h"
#include "vcl/FlatButton.h"
#include "vcl/Panel.h"

namespace {

// The panel and button colour is picked by ColourDepth in FormShow.
constexpr TColor PanelGrey = 0xDEDEDE;
constexpr TColor PanelYellow = 0x80FFFF;

// All three buttons sit in one row at top 64, 80 by 25, and only their left edge differs.
TFlatButton* MakeChoice(TfrmProfileType* form, const char* name, const char* caption, int left)
{
    auto* button = MakeControl<TFlatButton>(form, form->panMessage, name, left, 64, 80, 25);
    button->SetCaption(caption);
    button->SetHotColor(0x400040);
    return button;
}

}  // namespace

TfrmProfileType::TfrmProfileType(TComponent* owner) : TForm(owner)
{
    SetName("frmProfileType");
    SetBorderStyle(bsDialog);
    SetBorderIcons({});
    SetClientWidth(300);
    SetClientHeight(116);

    panMessage = MakeControl<TPanel>(this, this, "panMessage", 8, 8, 284, 100);
    panMessage->SetCaption("");
    panMessage->SetBevelInner(bvLowered);
    lblMessage = MakeControl<TLabel>(this, panMessage, "lblMessage", 12, 10, 260, 40);
    lblMessage->SetAutoSize(false);
    lblMessage->SetWordWrap(true);
    lblMessage->SetAlignment(taCenter);
    lblMessage->SetCaption(
        "Would You Like To Create A Profile Just For This User Or One That Can Be Used For Any User?");
    cmdThisUser = MakeChoice(this, "cmdThisUser", "&This User", 14);
    cmdAnyUser = MakeChoice(this, "cmdAnyUser", "&Any User", 102);
    cmdCancel = MakeChoice(this, "cmdCancel", "&Cancel", 190);
    // Escape runs cmdCancelClick as well, so ProfileScope ends empty.
    cmdCancel->SetCancel(true);

    OnShow = Handler(this, &TfrmProfileType::FormShow);
    OnClose = Handler(this, &TfrmProfileType::FormClose);
    cmdThisUser->OnClick = Handler(this, &TfrmProfileType::cmdThisUserClick);
    cmdAnyUser->OnClick = Handler(this, &TfrmProfileType::cmdAnyUserClick);
    cmdCancel->OnClick = Handler(this, &TfrmProfileType::cmdCancelClick);
}

void TfrmProfileType::FormShow(TObject*)
{
    SetCaption(AppTitle);
    CenterForm(this);
    // Only a ColourDepth of "HI" gets the grey; any other value gets the yellow.
    const TColor colour = ColourDepth == "HI" ? PanelGrey : PanelYellow;
    panMessage->SetColor(colour);
    for (TFlatButton* button : {cmdThisUser, cmdAnyUser, cmdCancel}) button->SetColor(colour);
}

void TfrmProfileType::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TfrmProfileType::cmdThisUserClick(TObject*)
{
    // The caller reads ProfileScope after the form has closed, which frees it.
    ProfileScope = "This";
    Close();
}

void TfrmProfileType::cmdAnyUserClick(TObject*)
{
    ProfileScope = "Any";
    Close();
}

void TfrmProfileType::cmdCancelClick(TObject*)
{
    // An empty scope tells the caller that no profile should be made.
    ProfileScope = "";
    Close();
}
