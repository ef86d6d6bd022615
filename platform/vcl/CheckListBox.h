// TCheckListBox: a list box with a tick box beside each item. Setting Checked runs no event; a
// click of the user on a tick box (or Space on an item) toggles it and runs OnClickCheck.
#pragma once

#include "vcl/ListBox.h"

class TCheckListBox : public TCustomListBox {
public:
    explicit TCheckListBox(TComponent* owner);

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);

    TNotifyEvent OnClickCheck;

protected:
    void KeyPress(char& key) override;
};
