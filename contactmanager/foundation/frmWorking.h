// TfrmWorking: the small window that shows while a long job runs, with a line of text and the
// search animation. ShowWorking makes one and keeps it in frmWorking; the caller closes it when
// the job is done:
//   ShowWorking("Checking HTML...");
//   ... the job ...
//   if (IsFormOpen("frmWorking")) CloseForm(frmWorking);
#pragma once

#include <string>

#include "vcl/Form.h"

class TAnimate;
class TLabel;
class TPanel;

class TfrmWorking : public TForm {
public:
    explicit TfrmWorking(TComponent* owner);
    ~TfrmWorking() override;

    TPanel* panBuilding;
    TLabel* lblTitle;
    TAnimate* aniWorking;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void FitToText();
};

// The working window that shows now, if any.
inline TfrmWorking* frmWorking = nullptr;

// Makes and shows a new working window with the text, not modally, and paints it at once.
void ShowWorking(const std::string& text);
