// TMenu: what main menus and pop-up menus share: the root item whose sub-items are the menu, and
// the image list its items take their pictures from.
#pragma once

#include "vcl/Component.h"
#include "vcl/MenuItem.h"

class TCustomImageList;

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;

    TMenuItem* Items() const { return items_; }
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* images);

    // For the form layer: the menu's items changed and what shows them must follow.
    virtual void ItemsChanged() {}

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TMenuItem* items_;
    TCustomImageList* images_ = nullptr;
};
