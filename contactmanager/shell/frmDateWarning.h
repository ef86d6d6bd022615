// TfrmDateWarning: the notice shown at start-up to a user whose desktop writes dates year first,
// that Marnova's dates are entered day first. Ticking "Do Not Show This Message Again" switches the
// notice off for this workstation (registry Warnings/Show Date Warning). The form frees itself once
// it has closed.
#pragma once

#include "vcl/Form.h"

class TButton;
class TCheckBox;
class TLabel;

class TfrmDateWarning : public TForm {
public:
    explicit TfrmDateWarning(TComponent* owner);

    TLabel* lblMess1;
    TLabel* lblMess2;
    TCheckBox* chkNoShow;
    TButton* cmdInsert;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void cmdInsertClick(TObject* Sender);
};
