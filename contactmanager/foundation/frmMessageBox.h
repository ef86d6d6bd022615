// TfrmMessageBox: the program's own message form, which ShowMessageBox (MessageBox.h) makes, lays
// out and shows for every message, question and warning. One picture of four, the text wrapped at
// the label's width, and one to three flat buttons, on a grey (or, at 256 colours, light yellow)
// panel; the caption is the application's title. Each call makes its own form, and the form frees
// itself once it has closed.
#pragma once

#include "vcl/Form.h"

class TFlatButton;
class TImage;
class TLabel;
class TPanel;

class TfrmMessageBox : public TForm {
public:
    explicit TfrmMessageBox(TComponent* owner);

    TPanel* panMessage;
    TLabel* lblMessage;
    TImage* imgError;
    TImage* imgWarning;
    TImage* imgInformation;
    TImage* imgConfirmation;
    TFlatButton* cmdYes;
    TFlatButton* cmdNo;
    TFlatButton* cmdOK;
    TFlatButton* cmdCancel;

    void cmdYesClick(TObject* Sender);
    void cmdNoClick(TObject* Sender);
    void cmdOKClick(TObject* Sender);
    void cmdCancelClick(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void Answer(int code);
};
