// TRadioButton: one choice of a group; the radio buttons with the same parent form the group.
// Setting Checked to true unticks the others and runs OnClick; a click of the user on an unticked
// button does the same; ticking an already ticked one does nothing.
#pragma once

#include "vcl/Control.h"

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* owner);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

protected:
    void SetTextValue(const std::string& text) override;
    bool WantsKey(WORD key) const override;
    bool DialogChar(char ch) override;

private:
    void ShowState();
    bool checked_ = false;
    TAlignment alignment_ = taRightJustify;
};
