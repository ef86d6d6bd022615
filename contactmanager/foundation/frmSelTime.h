// TfrmSelTime: the time picker beside every time box. Set PickerTargetEdit (and PickerTargetLabel,
// or leave it unset) and show the picker modally; it opens on the box's time (08:00 when the box
// holds none, the minutes rounded down to 00 when they are not in its five-minute steps) and
// writes the chosen "hh:mm" back into the box.
#pragma once

#include "vcl/Form.h"

class TButton;
class TDSPanel;
class TLabel;
class TListBox;

class TfrmSelTime : public TForm {
public:
    explicit TfrmSelTime(TComponent* owner);

    TDSPanel* panHour;
    TLabel* lblHour;
    TListBox* lstHour;
    TDSPanel* panMins;
    TLabel* lblMins;
    TListBox* lstMins;
    TLabel* lblSelected;
    TButton* cmdSelect;
    TButton* cmdCancel;

    void FormShow(TObject* Sender);
    void lstClick(TObject* Sender);
    void lstDblClick(TObject* Sender);
    void cmdSelectClick(TObject* Sender);
    void cmdCancelClick(TObject* Sender);
};
