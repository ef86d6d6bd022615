// The password change; see frmChangePass.h.
#include "shell/frmChangePass.h"

#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "foundation/MessageBox.h"
#include "foundation/SharedServices.h"
#include "foundation/SystemServices.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"
#include "shell/FormBuilding.h"
#include "shell/ToolsPlacement.h"
#include "shell/UserPasswords.h"
#include "shell/UserRows.h"
#include "shell/frmLogin.h"

// Builds every control in code. With no border icons the form has no title-bar close button, so it
// closes through its buttons or through the failed-try and breach paths.
TfrmChangePass::TfrmChangePass(TComponent* owner) : TForm(owner)
{
    SetName("frmChangePass");
    SetCaption("Change Password");
    SetBorderStyle(bsSingle);
    SetBorderIcons({});
    SetClientWidth(280);
    SetClientHeight(170);

    // The boxes take as many characters as the login and user maintenance do.
    constexpr int PasswordLength = 20;
    lblUserName = MakeLabel(this, this, "lblUserName", "User Name", 12, 15);
    txtUserName = MakeEdit(this, this, "txtUserName", 120, 12, 148, 25, ecUpperCase);
    // The name box only shows CurrentUserName: it is read-only and skipped by Tab.
    txtUserName->SetReadOnly(true);
    txtUserName->SetTabStop(false);
    lblCurrent = MakeLabel(this, this, "lblCurrent", "Current Password", 12, 43);
    txtCurrent = MakeEdit(this, this, "txtCurrent", 120, 40, 148, PasswordLength, ecUpperCase, true);
    lblNew = MakeLabel(this, this, "lblNew", "New Password", 12, 71);
    txtNew = MakeEdit(this, this, "txtNew", 120, 68, 148, PasswordLength, ecUpperCase, true);
    lblReTyped = MakeLabel(this, this, "lblReTyped", "Re-Typed", 12, 99);
    txtReTyped = MakeEdit(this, this, "txtReTyped", 120, 96, 148, PasswordLength, ecUpperCase, true);
    cmdUpdate = MakeButton(this, this, "cmdUpdate", "&Update", 28, 134);
    // Enter in any box runs cmdUpdateClick.
    cmdUpdate->SetDefault(true);
    cmdCancel = MakeButton(this, this, "cmdCancel", "&Cancel", 106, 134);
    cmdHelp = MakeButton(this, this, "cmdHelp", "&Help", 184, 134);

    OnShow = Handler(this, &TfrmChangePass::FormShow);
    OnClose = Handler(this, &TfrmChangePass::FormClose);
    cmdUpdate->OnClick = Handler(this, &TfrmChangePass::cmdUpdateClick);
    cmdCancel->OnClick = Handler(this, &TfrmChangePass::cmdCancelClick);
    cmdHelp->OnClick = Handler(this, &TfrmChangePass::cmdHelpClick);
}

void TfrmChangePass::FormShow(TObject*)
{
    if (ToolsWindowOpen())
        PlaceOverToolsArea(this);
    else
        CenterForm(this);
    StyleForm(this);
    // The caller must set CurrentUserName (and CurrentUserId) before showing; the login's change
    // button sets both.
    txtUserName->SetText(CurrentUserName);
    FocusControl(txtCurrent);
}

void TfrmChangePass::FormClose(TObject*, TCloseAction& Action)
{
    // The typed passwords are cleared from the boxes before the form frees itself, so the caller
    // must not touch the form after Close.
    for (TEdit* box : {txtCurrent, txtNew, txtReTyped}) box->Clear();
    Action = caFree;
}

void TfrmChangePass::cmdUpdateClick(TObject*)
{
    const TypedSecret current = ReadSecret(*txtCurrent);
    const TypedSecret typedNew = ReadSecret(*txtNew);
    const TypedSecret retyped = ReadSecret(*txtReTyped);

    TUserRow user;
    // A missing user row counts the same as a wrong current password, because PasswordMatches is
    // not called when ReadUserRow fails.
    const bool verified = ReadUserRow(CurrentUserId, user) && PasswordMatches(current.Text(), user.Password);
    std::string reason;
    if (!verified) {
        // Example: opened from Tools, the dialog's own count starts at 3, so the third wrong
        // current password brings it to 0 and ends the program. Opened from a login with one try
        // left, the first wrong one does.
        int& triesLeft = SharedTriesLeft ? *SharedTriesLeft : ownTriesLeft_;
        if (--triesLeft <= 0) {
            EndAfterLastTry();
            Close();
            return;
        }
        reason = "Incorrect Current Password Specified\r";
    } else {
        if (IsBlank(typedNew.Text())) reason = "Password Cannnot Be Left Blank\r";
        // This check runs after the blank check and its message replaces that one, so a blank new
        // password with a different re-type reports the mismatch.
        if (!(typedNew == retyped)) reason = "Re-Typed Password Does Not Match New Password\r";
        // The same-as-current check runs only when the new password has passed both earlier
        // checks.
        if (reason.empty() && typedNew == current)
            reason = "New Password Is The Same As The Current One - You Must Choose A Different Password\r";
    }
    if (!reason.empty()) {
        // The form stays open for another attempt.
        ShowCannotUpdate(reason);
        return;
    }

    // The new checksum would vouch for the whole row: a row changed outside the program is refused
    // as the login refuses it, rather than stamped valid again.
    if (user.ExpectedChecksum() != user.Checksum) {
        EndAfterSecurityBreach();
        Close();
        return;
    }
    // The row's Password is replaced first so that the checksum computed for the update covers the
    // new stored password.
    user.Password = StoredPasswordForm(typedNew.Text());
    ClearFieldList();
    AddStrField("User_Password", user.Password);
    AddDateField("Password_Changed", DateToText(Variant::FromDateTime(::Date())));
    AddStrField("Checksum", user.ExpectedChecksum());
    // When the update fails the form stays open and nothing further is shown here.
    if (!UpdateRecord("User_Detail", "User_Detail_ID = " + IntToStr(CurrentUserId))) return;
    // The notice appears only when no form named frmLogin is open, as when the change was started
    // from the Tools module.
    if (!FindOpenForm("frmLogin")) ShowMessageBox("Your New Password Will Take Affect Next Time You Login", 2, 8);
    Close();
}

void TfrmChangePass::cmdCancelClick(TObject*) { Close(); }

void TfrmChangePass::cmdHelpClick(TObject*) { ShowHelpTopic("Tools\\Change_Password.htm"); }
