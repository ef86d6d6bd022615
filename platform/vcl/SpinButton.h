// TSpinButton: two arrow buttons, up over down, that run OnUpClick and OnDownClick (repeating
// while held).
#pragma once

#include "vcl/Control.h"

class TSpinButton : public TCustomControl {
public:
    explicit TSpinButton(TComponent* owner);

    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    bool TakesFocus() const override { return false; }
    void Notification(TComponent* component, TOperation operation) override;
    void Paint() override;

private:
    TWinControl* focusControl_ = nullptr;
};
