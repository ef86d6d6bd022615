// TShape, laid out and drawn as the original drew it.
#include "vcl/Shape.h"

#include "vcl/Canvas.h"
#include "vcl/qt/Peer.h"

TShape::TShape(TComponent* owner) : TGraphicControl(owner)
{
    AttachPeer(PaintedPeer(this, true));
    // Any change to the brush or pen repaints the shape.
    brush_.OnChange = [this](TObject*) { Invalidate(); };
    pen_.OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType shape)
{
    shape_ = shape;
    Invalidate();
}

void TShape::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Pen()->Assign(pen_);
    canvas->Brush()->Assign(brush_);
    // A clear pen draws no outline, so it takes no room.
    const int penWidth = pen_.Style() == psClear ? 0 : pen_.Width();
    // The shape is inset by half the pen width. A 65x65 shape with a 3-pixel pen gives x=y=1 and
    // w=h=63; with a clear pen, w=h=64.
    int x = penWidth / 2;
    int y = x;
    int w = Width() - penWidth + 1;
    int h = Height() - penWidth + 1;
    if (penWidth == 0) {
        --w;
        --h;
    }
    // Square kinds are centred in the longer side. At 100x60 with a 1-pixel pen, s=60 and x moves
    // from 0 to 20.
    const int s = std::min(w, h);
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = s;
        h = s;
    }
    switch (shape_) {
    case stRectangle:
    case stSquare: canvas->Rectangle(x, y, x + w, y + h); break;
    case stRoundRect:
    // The corner radius is a quarter of the smaller side.
    case stRoundSquare: canvas->RoundRect(x, y, x + w, y + h, s / 4, s / 4); break;
    case stEllipse:
    case stCircle: canvas->Ellipse(x, y, x + w, y + h); break;
    }
}
