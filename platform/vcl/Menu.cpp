// TMenu: the root item and the image list of a menu.
#include "vcl/Menu.h"

#include "vcl/ImageList.h"

// The root item has no owner. SetMenu on it lets Menu() find this menu from any item below it.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) { items_->SetMenu(this); }

TMenu::~TMenu()
{
    // Marked first, so items freed below skip ItemsChanged.
    MarkDestroying();
    delete items_;
}

void TMenu::SetImages(TCustomImageList* images)
{
    // The free notification moves to the new list, so Notification can clear images_.
    if (images_) RemoveFreeNotification(images_);
    images_ = images;
    if (images_) FreeNotification(images_);
    ItemsChanged();
}

void TMenu::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == images_) {
        images_ = nullptr;
        ItemsChanged();
    }
}
