// TButton over QPushButton.
#include "vcl/Button.h"

#include <QPushButton>

#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/PushButtonWidget.h"

// Builds TButton over a PushButtonWidget. MakePeer attaches the widget to a ControlPeer, turns off
// auto-default, gives it strong focus and routes its clicked signal through the peer's Dispatch
// into Click. Click sets the parent form's ModalResult from the button's before the inherited
// click runs, so the OnClick handler already sees the new result. Default and the caption also
// reach the widget, while Cancel is only stored and reported through DialogButtonRole. DialogChar
// answers the button's accelerator by focusing and clicking it, but only when the button can take
// the focus.
TButton::TButton(TComponent* owner) : TButton(owner, true) {}

TButton::TButton(TComponent* owner, bool withPeer) : TWinControl(owner)
{
    if (withPeer) MakePeer();
}

void TButton::MakePeer(PushButtonWidget* button)
{
    auto peer = std::make_unique<ControlPeer>(this);
    if (!button) button = new PushButtonWidget;
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    peer->Attach(button);
    peer->SetColorRole(QPalette::Button, false);
    peer->SetNativeMouseFirst(true);
    ControlPeer* raw = peer.get();
    QObject::connect(button, &QPushButton::clicked, raw, [this, raw] { raw->Dispatch([this] { Click(); }); });
    AttachPeer(std::move(peer));
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

std::string TButton::GetText() const { return TWinControl::GetText(); }

void TButton::SetTextValue(const std::string& text)
{
    TWinControl::SetTextValue(text);
    static_cast<QPushButton*>(Peer()->Widget())->setText(WithQtLineBreaks(text));
}

void TButton::SetDefault(bool isDefault)
{
    default_ = isDefault;
    static_cast<QPushButton*>(Peer()->Widget())->setDefault(isDefault);
}

void TButton::Click()
{
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
    TWinControl::Click();
}

bool TButton::WantsKey(WORD) const { return false; }

unsigned TButton::DialogButtonRole() const
{
    return dbPushButton | (default_ ? dbDefault : 0u) | (cancel_ ? dbCancel : 0u);
}

bool TButton::DialogChar(char ch)
{
    if (!IsAccel(ch, Caption()) || !CanFocus()) return false;
    SetFocus();
    Click();
    return true;
}
