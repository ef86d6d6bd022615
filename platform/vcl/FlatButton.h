// TFlatButton: the flat office-style push button of the program's dialogs. It answers clicks,
// Enter and Escape as a push button does (Default, Cancel, ModalResult of TButton); it shows
// its face in its Color with a thin frame in InactiveColor, which turns HotColor while the mouse
// is over the button, and a sunken frame while it is pressed.
#pragma once

#include "vcl/Button.h"

class TFlatButton : public TButton {
public:
    explicit TFlatButton(TComponent* owner);

    TColor HotColor() const { return hotColor_; }
    void SetHotColor(TColor color);
    TColor InactiveColor() const { return inactiveColor_; }
    void SetInactiveColor(TColor color);
    // Whether the mouse is over the button.
    bool Hot() const { return hot_; }

protected:
    void MouseEnter() override;
    void MouseLeave() override;

private:
    TColor hotColor_ = clBlack;
    TColor inactiveColor_ = clGray;
    bool hot_ = false;
};
