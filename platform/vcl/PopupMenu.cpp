// TPopupMenu: shown at a point through the window system, or asked of the test's driver.
#include "vcl/PopupMenu.h"

#include <QMenu>

#include "vcl/ModalDriver.h"
#include "vcl/qt/MenuBuilder.h"
#include "vcl/qt/Peer.h"

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

void TPopupMenu::Popup(int x, int y)
{
    if (OnPopup) OnPopup(this);
    if (Destroying()) return;
    if (ModalDriver* driver = CurrentModalDriver()) {
        driver->Popup(*this, x, y);
        return;
    }
    EnsureQtApplication();
    QMenu menu;
    FillMenu(menu, *Items());
    menu.exec(QPoint(x, y));
}
