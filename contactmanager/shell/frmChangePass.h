// TfrmChangePass: the password change, opened from the login dialog's "Chg &Pass" button (for the
// user whose name is typed there) and from the Tools module (for the logged-in user). The user is
// CurrentUserId, named CurrentUserName. A wrong current password counts as a failed try: against
// the login's tries when the login opened the dialog (SharedTriesLeft), else against three tries of
// the dialog's own; the last one ends the program. The form frees itself once it has closed.
#pragma once

#include "vcl/Form.h"

class TButton;
class TEdit;
class TLabel;

class TfrmChangePass : public TForm {
public:
    explicit TfrmChangePass(TComponent* owner);

    TLabel* lblUserName;
    TEdit* txtUserName;
    TLabel* lblCurrent;
    TEdit* txtCurrent;
    TLabel* lblNew;
    TEdit* txtNew;
    TLabel* lblReTyped;
    TEdit* txtReTyped;
    TButton* cmdUpdate;
    TButton* cmdCancel;
    TButton* cmdHelp;

    // The tries that wrong current passwords count down; the caller's, or the dialog's own.
    int* SharedTriesLeft = nullptr;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void cmdUpdateClick(TObject* Sender);
    void cmdCancelClick(TObject* Sender);
    void cmdHelpClick(TObject* Sender);

private:
    int ownTriesLeft_ = 3;
};
