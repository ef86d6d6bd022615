// TRadioButton over QRadioButton; the group is the parent's radio buttons, kept by the control.
#include "vcl/RadioButton.h"

#include <QRadioButton>

#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"

namespace {

class Radio : public QRadioButton {
public:
    // Qt's auto-exclusion is off; SetChecked unticks the siblings itself.
    explicit Radio(TRadioButton* owner) : owner_(owner) { setAutoExclusive(false); }

protected:
    // The whole control answers a click, as the system's button controls did.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    // Replaces Qt's toggling, so a click only asks the control to tick. Ticking an already ticked
    // button returns early in SetChecked, so a click never unticks.
    void nextCheckState() override
    {
        // Runs only while the peer is alive; Dispatch carries the call to SetChecked.
        if (ControlPeer* peer = owner_->Peer(); peer && peer->Alive()) peer->Dispatch([this] { owner_->SetChecked(true); });
    }

private:
    TRadioButton* owner_;
};

}  // namespace

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner)
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* radio = new Radio(this);
    radio->setFocusPolicy(Qt::StrongFocus);
    peer->Attach(radio);
    peer->SetColorRole(QPalette::Window, true);
    peer->SetNativeMouseFirst(true);
    AttachPeer(std::move(peer));
    SetBounds(0, 0, 113, 17);
}

// The blocker keeps the widget from emitting signals for a change that came from the control.
void TRadioButton::ShowState()
{
    auto* radio = static_cast<QRadioButton*>(Peer()->Widget());
    const QSignalBlocker blocker(radio);
    radio->setChecked(checked_);
}

void TRadioButton::SetChecked(bool checked)
{
    if (checked == checked_) return;
    checked_ = checked;
    // Only the ticked button is a tab stop, so tabbing reaches a group at its choice.
    SetTabStop(checked);
    ShowState();
    // Unticking stops here: the siblings are left alone and no Click runs.
    if (!checked) return;
    if (TWinControl* parent = Parent()) {
        // Each sibling unticks with the check above, so there is no recursion into further
        // siblings; only radio buttons with the same parent are touched.
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i)); sibling && sibling != this)
                sibling->SetChecked(false);
    }
    // No Click while the control is being destroyed.
    if (!Destroying()) Click();
}

void TRadioButton::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    // Left-justified text is drawn left of the circle by reversing the layout direction.
    Peer()->Widget()->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TRadioButton::SetTextValue(const std::string& text)
{
    TWinControl::SetTextValue(text);
    static_cast<QRadioButton*>(Peer()->Widget())->setText(WithQtLineBreaks(text));
}

// Refuses every key.
bool TRadioButton::WantsKey(WORD) const { return false; }

bool TRadioButton::DialogChar(char ch)
{
    // ch must be the caption's accelerator and the control must be able to take the focus; then it
    // is focused and ticked.
    if (!IsAccel(ch, Caption()) || !CanFocus()) return false;
    SetFocus();
    SetChecked(true);
    return true;
}
