// TPopupMenu: a menu that shows at a point. A control whose PopupMenu is set shows it on a right
// click (when AutoPopup); code shows it with Popup(x, y) at a screen point. OnPopup runs first, to
// prepare the items; the chosen item's click comes once Popup has returned, with the next
// messages, as it did in the original. PopupComponent is the control the menu was shown for.
#pragma once

#include "vcl/Menu.h"

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* owner);

    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component) { popupComponent_ = component; }
    void Popup(int x, int y);

    TNotifyEvent OnPopup;

private:
    bool autoPopup_ = true;
    TComponent* popupComponent_ = nullptr;
};
