// TCheckBox: a tick box with a caption. Setting Checked or State runs OnClick when the state
// changes, as a click does; a click of the user toggles it first. With AllowGrayed a click goes
// from unticked to grey to ticked.
#pragma once

#include "vcl/Control.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool allow);
    // taRightJustify: the box at the left and the caption at its right; taLeftJustify: the caption
    // first.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    // For the form layer: the user toggled the box.
    void Toggle();

protected:
    void SetTextValue(const std::string& text) override;
    bool WantsKey(WORD key) const override;
    bool DialogChar(char ch) override;

private:
    void ShowState();
    TCheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
    TAlignment alignment_ = taRightJustify;
};
