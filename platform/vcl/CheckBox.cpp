// TCheckBox over QCheckBox; the state is the control's, the widget only shows it.
#include "vcl/CheckBox.h"

#include <QCheckBox>

#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"

namespace {

// A box whose clicks the control decides.
class Box : public QCheckBox {
public:
    // The box keeps a plain pointer to its control and never owns it; every click decision goes
    // back through this pointer.
    explicit Box(TCheckBox* owner) : owner_(owner) {}

protected:
    // The whole control answers a click, as the system's button controls did.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    // Qt calls this hook to advance the state on a click; here the widget's state is left alone
    // and the control's Toggle runs through the peer instead. The widget changes only when
    // SetState calls ShowState. A click while the peer is missing or no longer alive does nothing.
    void nextCheckState() override
    {
        if (ControlPeer* peer = owner_->Peer(); peer && peer->Alive()) peer->Dispatch([this] { owner_->Toggle(); });
    }

private:
    TCheckBox* owner_;
};

}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner)
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* box = new Box(this);
    box->setFocusPolicy(Qt::StrongFocus);
    peer->Attach(box);
    peer->SetColorRole(QPalette::Window, true);
    peer->SetNativeMouseFirst(true);
    AttachPeer(std::move(peer));
    SetTabStop(true);
    // Default size is 97 by 17 pixels.
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::ShowState()
{
    auto* box = static_cast<QCheckBox*>(Peer()->Widget());
    // Blocking the widget's signals keeps these setter calls from being reported back as user
    // actions.
    const QSignalBlocker blocker(box);
    // Three-state mode is also turned on when the state is already grey, so a grey state set while
    // AllowGrayed is false can still be shown.
    box->setTristate(allowGrayed_ || state_ == cbGrayed);
    box->setCheckState(state_ == cbChecked ? Qt::Checked : state_ == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void TCheckBox::SetState(TCheckBoxState state)
{
    // Setting the current state again returns here, so OnClick does not run twice for one state.
    if (state == state_) return;
    state_ = state;
    ShowState();
    if (!Destroying()) Click();
}

void TCheckBox::SetAllowGrayed(bool allow)
{
    allowGrayed_ = allow;
    ShowState();
}

void TCheckBox::Toggle()
{
    switch (state_) {
    // With AllowGrayed, successive toggles go unticked, grey, ticked, unticked; without it they go
    // unticked, ticked, unticked.
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

void TCheckBox::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    // Qt's right-to-left layout puts the indicator after the text, so taLeftJustify shows the
    // caption first.
    Peer()->Widget()->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckBox::SetTextValue(const std::string& text)
{
    TWinControl::SetTextValue(text);
    static_cast<QCheckBox*>(Peer()->Widget())->setText(WithQtLineBreaks(text));
}

// No key is claimed by the box for itself.
bool TCheckBox::WantsKey(WORD) const { return false; }

bool TCheckBox::DialogChar(char ch)
{
    // The accelerator acts only if it matches the caption and the box can take focus. Then it
    // focuses and toggles like a click, and true marks the character as handled.
    if (!IsAccel(ch, Caption()) || !CanFocus()) return false;
    SetFocus();
    Toggle();
    return true;
}
