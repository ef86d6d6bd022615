// TSplitter: dragging resizes its neighbour.
#include "vcl/Splitter.h"

#include "vcl/Canvas.h"
#include "vcl/Panel.h"
#include "vcl/qt/Peer.h"

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner)
{
    // The painted peer supplies the canvas that Paint draws on.
    AttachPeer(PaintedPeer(this, false));
    SetParentColor(true);
    // Defaults make a 3-pixel-wide vertical bar aligned left, so Horizontal() is false and drags
    // follow X and change the neighbour's width.
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
}

void TSplitter::SetBeveled(bool beveled)
{
    beveled_ = beveled;
    Invalidate();
}

TControl* TSplitter::Neighbour() const
{
    TWinControl* parent = Parent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* control = parent->Controls(i);
        // Only a visible control with the same alignment whose edge touches the splitter's
        // qualifies. With alLeft and a splitter at Left 100, a control with Left 0 and Width 100
        // matches.
        if (control == this || !control->Visible() || control->Align() != Align()) continue;
        switch (Align()) {
        case alLeft:
            if (control->Left() + control->Width() == Left()) return control;
            break;
        case alRight:
            if (control->Left() == Left() + Width()) return control;
            break;
        case alTop:
            if (control->Top() + control->Height() == Top()) return control;
            break;
        case alBottom:
            if (control->Top() == Top() + Height()) return control;
            break;
        default: break;
        }
    }
    return nullptr;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TGraphicControl::MouseDown(button, shift, x, y);
    // Only a left press starts a drag. With no touching neighbour, dragging_ stays null and moves
    // do nothing.
    if (button != mbLeft) return;
    dragging_ = Neighbour();
    if (!dragging_) return;
    // Resizing the neighbour can move the splitter itself, so the start is kept in screen
    // coordinates, which do not shift with it.
    const TPoint screen = ClientToScreen({x, y});
    startPos_ = Horizontal() ? screen.Y : screen.X;
    startSize_ = Horizontal() ? dragging_->Height() : dragging_->Width();
}

void TSplitter::MouseMove(TShiftState shift, int x, int y)
{
    TGraphicControl::MouseMove(shift, x, y);
    if (!dragging_ || !shift.Contains(ssLeft)) return;
    const TPoint screen = ClientToScreen({x, y});
    // With alRight, startSize 120 and the mouse 10 px to the right, delta is 10 and the new size
    // is 110. With alLeft it would be 130.
    const int delta = (Horizontal() ? screen.Y : screen.X) - startPos_;
    // Towards the neighbour makes it smaller for the left and top; the other way for right and
    // bottom.
    int size = (Align() == alLeft || Align() == alTop) ? startSize_ + delta : startSize_ - delta;
    // Anything under minSize_ becomes minSize_, so with the default 30, a drag to 12 gives 30.
    size = std::max(size, minSize_);
    bool accept = true;
    if (OnCanResize) OnCanResize(this, size, accept);
    // The handler runs outside code, so destruction and the end of the drag are checked again
    // before the neighbour is touched.
    if (!accept || Destroying() || !dragging_) return;
    if (Horizontal()) dragging_->SetHeight(size);
    else dragging_->SetWidth(size);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // Any button release ends the drag. OnMoved fires only if a left press had found a neighbour,
    // even when the size never changed.
    const bool moved = dragging_ != nullptr;
    dragging_ = nullptr;
    TGraphicControl::MouseUp(button, shift, x, y);
    if (moved && !Destroying() && OnMoved) OnMoved(this);
}

void TSplitter::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(EffectiveColor());
    canvas->FillRect(ClientRect());
    // The bevel is drawn over the fill, so an unbevelled splitter is only a flat strip of the
    // parent's colour.
    if (!beveled_) return;
    TRect rect = ClientRect();
    Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, 1);
}
