// TDSPanel's painting.
#include "foundation/DSPanel.h"

#include "vcl/Canvas.h"

TDSPanel::TDSPanel(TComponent* owner) : TCustomPanel(owner) {}

void TDSPanel::SetPanelType(TDSPanelType type)
{
    panelType_ = type;
    Invalidate();
}

void TDSPanel::SetXOffSet(int offset)
{
    xOffSet_ = offset;
    Invalidate();
}

void TDSPanel::SetYOffSet(int offset)
{
    yOffSet_ = offset;
    Invalidate();
}

void TDSPanel::SetShadowColor(TColor colour)
{
    shadowColor_ = colour;
    Invalidate();
}

// Plain returns the whole client area. With DropShadow, a positive or zero offset takes a fixed 4
// pixels off the right or bottom, while a negative offset moves the left or top edge in by its
// size: XOffSet -8 gives Left 0 - (-8) = 8.
TRect TDSPanel::FaceRect() const
{
    TRect face = ClientRect();
    if (panelType_ == TDSPanelType::Plain) return face;
    if (xOffSet_ >= 0) face.Right -= 4;
    else face.Left -= xOffSet_;
    if (yOffSet_ >= 0) face.Bottom -= 4;
    else face.Top -= yOffSet_;
    return face;
}

void TDSPanel::Paint()
{
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    canvas->Brush()->SetStyle(bsSolid);
    // The whole client area first takes the parent's colour, or the panel's own colour without a
    // parent, so anything the face and shadow leave uncovered matches the parent.
    canvas->Brush()->SetColor(Parent() ? Parent()->EffectiveColor() : EffectiveColor());
    canvas->FillRect(client);
    if (panelType_ == TDSPanelType::DropShadow) {
        canvas->Brush()->SetColor(shadowColor_);
        // The shadow is the panel's full size moved by the offsets. With offsets 8 on a 100x50
        // panel it spans 8,8 to 108,58, and the face fill then covers all of it except a 4-pixel
        // strip on the right and bottom.
        canvas->FillRect(Rect(client.Left + xOffSet_, client.Top + yOffSet_, client.Left + xOffSet_ + Width(),
                              client.Top + yOffSet_ + Height()));
    }
    TRect face = FaceRect();
    canvas->Brush()->SetColor(EffectiveColor());
    canvas->FillRect(face);

    // bvLowered puts the shadow colour at top-left, bvRaised puts the highlight there, and any
    // other non-none cut draws both sides in the face colour.
    auto bevel = [&](TPanelBevel cut) {
        if (cut == bvNone) return;
        const TColor top = cut == bvLowered ? clBtnShadow : cut == bvRaised ? clBtnHighlight : EffectiveColor();
        const TColor bottom = cut == bvLowered ? clBtnHighlight : cut == bvRaised ? clBtnShadow : EffectiveColor();
        Frame3D(canvas, face, top, bottom, BevelWidth());
    };
    // The outer bevel, the border in the face colour and the inner bevel are drawn in that order
    // on face.
    bevel(BevelOuter());
    Frame3D(canvas, face, EffectiveColor(), EffectiveColor(), BorderWidth());
    bevel(BevelInner());

    if (Caption().empty()) return;
    canvas->Font()->Assign(*Font());
    canvas->Brush()->SetStyle(bsClear);
    const std::string text = Caption();
    const int textWidth = canvas->TextWidth(text);
    // The height of "W" centres the caption vertically on the face.
    const int top = face.Top + (face.Height() - canvas->TextHeight("W")) / 2;
    const int left = Alignment() == taCenter        ? face.Left + (face.Width() - textWidth) / 2
                     : Alignment() == taRightJustify ? face.Right - textWidth
                                                     : face.Left;
    canvas->TextRect(face, left, top, text);
    // The brush goes back to bsSolid after the bsClear used for the caption.
    canvas->Brush()->SetStyle(bsSolid);
}
