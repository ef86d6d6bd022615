// TMainMenu: a form's menu bar follows its items.
#include "vcl/MainMenu.h"

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/qt/FormPeer.h"

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

void TMainMenu::ItemsChanged()
{
    if (!window_ || window_->Destroying()) return;
    // An MDI child's menu shows in the frame's bar.
    TCustomForm* bar = window_;
    if (window_->FormStyle() == fsMDIChild && Application->MainForm()) bar = Application->MainForm();
    if (auto* peer = static_cast<FormPeer*>(bar->Peer())) peer->ApplyMenu();
}
