// TPaintBox.
#include "vcl/PaintBox.h"

#include "vcl/qt/Peer.h"

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner)
{
    AttachPeer(PaintedPeer(this, true));
    SetParentColor(true);
    SetBounds(0, 0, 105, 105);
}

void TPaintBox::Paint()
{
    // Without OnPaint nothing is drawn, not even a background.
    if (OnPaint) OnPaint(this);
}
