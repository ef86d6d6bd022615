// TPanel: bevels, border and caption drawn as the original drew them.
#include "vcl/Panel.h"

#include <QPainter>

#include "vcl/Canvas.h"
#include "vcl/Font.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/Text.h"

// Draws width rings inward, top and left in topColor, bottom and right in bottomColor. rect comes
// back shrunk by width on each side, so a later call draws inside. For example, (0,0,100,50) with
// width 2 returns (2,2,98,48).
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width)
{
    TPen* pen = canvas->Pen();
    pen->SetWidth(1);
    pen->SetStyle(psSolid);
    // Right and Bottom lie outside the rectangle, so they are stepped onto the last pixel for
    // drawing and restored after the loop.
    --rect.Bottom;
    --rect.Right;
    for (int i = 0; i < width; ++i) {
        pen->SetColor(topColor);
        canvas->Polyline({{rect.Left, rect.Bottom}, {rect.Left, rect.Top}, {rect.Right, rect.Top}});
        pen->SetColor(bottomColor);
        // The bottom edge runs one pixel past Left, reaching the corner column where the top-left
        // line starts.
        canvas->Polyline({{rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left - 1, rect.Bottom}});
        InflateRect(rect, -1, -1);
    }
    ++rect.Bottom;
    ++rect.Right;
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner)
{
    AttachPeer(PaintedPeer(this, true));
    SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel bevel)
{
    bevelInner_ = bevel;
    // Bevels change the inset that AdjustClientRect gives, so children are realigned as well as
    // redrawn.
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TPanelBevel bevel)
{
    bevelOuter_ = bevel;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int width)
{
    bevelWidth_ = width;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBorderWidth(int width)
{
    borderWidth_ = width;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    Realign();
    Invalidate();
}

void TCustomPanel::AdjustClientRect(TRect& rect) const
{
    // Each inset adds up on every side. For example, border width 2, both bevels of width 1 and a
    // single border give 5 pixels.
    int inset = borderWidth_;
    if (bevelOuter_ != bvNone) inset += bevelWidth_;
    if (bevelInner_ != bvNone) inset += bevelWidth_;
    if (borderStyle_ == bsSingle) inset += 1;
    InflateRect(rect, -inset, -inset);
}

void TCustomPanel::Paint()
{
    TCanvas* canvas = Canvas();
    TRect rect = ClientRect();
    canvas->Brush()->SetColor(EffectiveColor());
    canvas->FillRect(rect);
    // The frames are drawn outward in, in the same order and widths that AdjustClientRect counts:
    // border line, outer bevel, border width, inner bevel.
    if (borderStyle_ == bsSingle) Frame3D(canvas, rect, clWindowFrame, clWindowFrame, 1);
    const auto bevelColors = [](TPanelBevel bevel, TColor& top, TColor& bottom) {
        top = bevel == bvLowered ? clBtnShadow : clBtnHighlight;
        bottom = bevel == bvLowered ? clBtnHighlight : clBtnShadow;
    };
    TColor top;
    TColor bottom;
    if (bevelOuter_ != bvNone) {
        bevelColors(bevelOuter_, top, bottom);
        // bvSpace takes its width in the panel's own colour, so it leaves space with no visible
        // line.
        if (bevelOuter_ == bvSpace) top = bottom = EffectiveColor();
        Frame3D(canvas, rect, top, bottom, bevelWidth_);
    }
    // The border width is filled in the panel's colour.
    Frame3D(canvas, rect, EffectiveColor(), EffectiveColor(), borderWidth_);
    if (bevelInner_ != bvNone) {
        bevelColors(bevelInner_, top, bottom);
        if (bevelInner_ == bvSpace) top = bottom = EffectiveColor();
        Frame3D(canvas, rect, top, bottom, bevelWidth_);
    }
    if (Caption().empty()) return;
    CanvasTarget* target = canvas->Target();
    if (!target || !target->painter) return;
    QPainter& painter = *target->painter;
    // Saving and restoring keeps this font and pen from reaching later painting on the same
    // painter.
    painter.save();
    painter.setFont(ToQFont(*Font()));
    painter.setPen(ToQColor(Enabled() ? Font()->Color() : clGrayText));
    const int horizontal = alignment_ == taCenter ? Qt::AlignHCenter : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    // The caption is fitted to the rectangle left inside all the frames, on one line, with its
    // accelerator underlined.
    painter.drawText(ToQt(rect), horizontal | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     CaptionText(Caption(), true));
    painter.restore();
}
