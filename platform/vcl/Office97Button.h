// TOffice97Button: a flat button of the office look: its face in Color, its caption and frame in
// HoverColor while the mouse is over it, in InactiveColor while it is disabled. It takes the focus
// and answers Enter and Escape as a push button does (Default, Cancel).
#pragma once

#include "vcl/Control.h"
#include "vcl/Form.h"

class TOffice97Button : public TCustomControl {
public:
    explicit TOffice97Button(TComponent* owner);

    TColor HoverColor() const { return hoverColor_; }
    void SetHoverColor(TColor color);
    TColor InactiveColor() const { return inactiveColor_; }
    void SetInactiveColor(TColor color);
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    void Click() override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void KeyPress(char& key) override;
    void EnabledChanged() override;
    bool WantsKey(WORD key) const override;
    unsigned DialogButtonRole() const override;
    bool DialogChar(char ch) override;

private:
    TColor hoverColor_ = RGB(64, 0, 64);
    TColor inactiveColor_ = clGray;
    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
    bool hot_ = false;
    bool pressed_ = false;
};
