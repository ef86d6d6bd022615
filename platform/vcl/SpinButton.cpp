// TSpinButton: the upper half steps up, the lower half steps down.
#include "vcl/SpinButton.h"


#include "vcl/Canvas.h"
#include "vcl/qt/ArrowButtons.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"

TSpinButton::TSpinButton(TComponent* owner) : TCustomControl(owner)
{
    AttachPeer(PaintedPeer(this, false));
    SetBounds(0, 0, 20, 25);
}

void TSpinButton::SetFocusControl(TWinControl* control)
{
    // Watching the old control stops, and the new one is watched, so Notification can clear the
    // pointer when it is freed.
    if (focusControl_) focusControl_->RemoveFreeNotification(this);
    focusControl_ = control;
    if (control) control->FreeNotification(this);
}

void TSpinButton::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    // This clears the pointer so MouseDown never focuses a freed control.
    if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    // Only the left button steps, and not once destruction has begun in the base handler.
    if (button != mbLeft || Destroying()) return;
    // Focus moves before the event runs, so the handler acts on the focused control.
    if (focusControl_ && focusControl_->CanFocus()) focusControl_->SetFocus();
    // The upper half steps up. At height 25, y 0..11 steps up and 12..24 steps down.
    if (y < Height() / 2) {
        if (OnUpClick) OnUpClick(this);
    } else if (OnDownClick) {
        OnDownClick(this);
    }
}

void TSpinButton::Paint()
{
    CanvasTarget* target = Canvas()->Target();
    if (!target || !target->painter) return;
    PaintArrowButtons(*target->painter, Peer()->Widget(), Width(), Height(), true, Enabled());
}
