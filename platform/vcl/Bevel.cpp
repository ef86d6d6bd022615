// TBevel, drawn as the original drew it.
#include "vcl/Bevel.h"

#include "vcl/Canvas.h"
#include "vcl/Panel.h"
#include "vcl/qt/Peer.h"

// Paints TBevel's shape with two colours chosen by its style: lowered draws the shadow colour
// first and the highlight second, and raised the reverse. A box passes the client rectangle to
// Frame3D. A frame draws two one-pixel frames one pixel apart, the outer one in the first colour
// and the inner one in the second. Each line shape draws two adjacent lines along its edge, and a
// spacer draws nothing. Both setters repaint through Invalidate, and the control starts at 50 by
// 50 in its parent's colour.
TBevel::TBevel(TComponent* owner) : TGraphicControl(owner)
{
    AttachPeer(PaintedPeer(this, false));
    SetParentColor(true);
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape)
{
    shape_ = shape;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle style)
{
    style_ = style;
    Invalidate();
}

void TBevel::Paint()
{
    TCanvas* canvas = Canvas();
    const TColor first = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor second = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width();
    const int h = Height();
    TPen* pen = canvas->Pen();
    pen->SetWidth(1);
    const auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
        pen->SetColor(color);
        canvas->MoveTo(x1, y1);
        canvas->LineTo(x2, y2);
    };
    TRect rect = ClientRect();
    switch (shape_) {
    case bsBox: Frame3D(canvas, rect, first, second, 1); break;
    case bsFrame: {
        TRect outer = Rect(0, 0, w - 1, h - 1);
        Frame3D(canvas, outer, first, first, 1);
        TRect inner = Rect(1, 1, w, h);
        Frame3D(canvas, inner, second, second, 1);
        break;
    }
    case bsTopLine:
        line(first, 0, 0, w, 0);
        line(second, 0, 1, w, 1);
        break;
    case bsBottomLine:
        line(first, 0, h - 2, w, h - 2);
        line(second, 0, h - 1, w, h - 1);
        break;
    case bsLeftLine:
        line(first, 0, 0, 0, h);
        line(second, 1, 0, 1, h);
        break;
    case bsRightLine:
        line(first, w - 2, 0, w - 2, h);
        line(second, w - 1, 0, w - 1, h);
        break;
    case bsSpacer: break;
    }
}
