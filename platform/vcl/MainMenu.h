// TMainMenu: the menu bar of a form (TCustomForm::SetMenu). An MDI child's menu is merged into the
// frame's menu bar while the child is the active one: its top items take the places of the frame's
// items of the same GroupIndex and stand among them by GroupIndex.
#pragma once

#include "vcl/Menu.h"

class TCustomForm;

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* owner);

    // For the form layer.
    TCustomForm* Window() const { return window_; }
    void SetWindow(TCustomForm* form) { window_ = form; }
    void ItemsChanged() override;

private:
    TCustomForm* window_ = nullptr;
};
