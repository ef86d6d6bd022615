// TfrmProfileType: the small chooser of user maintenance that asks whether a new security profile
// is for the user being edited or for any user. Its only result is ProfileScope: "This", "Any" or
// empty (cancelled). The form frees itself once it has closed.
#pragma once

#include "vcl/Form.h"

class TFlatButton;
class TLabel;
class TPanel;

class TfrmProfileType : public TForm {
public:
    explicit TfrmProfileType(TComponent* owner);

    TPanel* panMessage;
    TLabel* lblMessage;
    TFlatButton* cmdThisUser;
    TFlatButton* cmdAnyUser;
    TFlatButton* cmdCancel;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void cmdThisUserClick(TObject* Sender);
    void cmdAnyUserClick(TObject* Sender);
    void cmdCancelClick(TObject* Sender);
};
