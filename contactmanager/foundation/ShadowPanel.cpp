// tShadowPanel: the shapes of the card are painted by the panel itself, back to front, before its
// own controls.
#include "foundation/ShadowPanel.h"

#include "vcl/Canvas.h"

// Both bevels are turned off so that the only edge is the one Paint draws. The rectangles are
// arranged at once with the default gap 4 and movement 8.
tShadowPanel::tShadowPanel(TComponent* owner) : TCustomPanel(owner)
{
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    ArrangeShadowPanel();
}

// A colour change moves nothing, so a repaint is enough.
void tShadowPanel::SetShadowColour(TColor colour)
{
    shadowColour_ = colour;
    Invalidate();
}

void tShadowPanel::SetForeColour(TColor colour)
{
    foreColour_ = colour;
    Invalidate();
}

// A gap or movement change moves the shapes, so they are placed again. ArrangeShadowPanel also
// invalidates the panel.
void tShadowPanel::SetShadowGap(int gap)
{
    shadowGap_ = gap;
    ArrangeShadowPanel();
}

void tShadowPanel::SetShadowMovement(int movement)
{
    shadowMovement_ = movement;
    ArrangeShadowPanel();
}

// Bounds takes left, top, width and height. For example, with w=100, h=60, g=4 and m=8, the face
// is 96×56 at (0,0) and the shadow is 96×56 at (8,8). The bottom-left patch is 8×4 at (0,56) and
// the top-right patch is 4×8 at (96,0).
void tShadowPanel::ArrangeShadowPanel()
{
    const int w = Width();
    const int h = Height();
    const int g = shadowGap_;
    const int m = shadowMovement_;
    face_ = Bounds(0, 0, w - g, h - g);
    shadow_ = Bounds(m, m, w - g, h - g);
    bottomLeft_ = Bounds(0, h - g, m, g);
    topRight_ = Bounds(w - g, 0, g, m);
    Invalidate();
}

// The shapes are placed before the inherited Resize runs, so any resize handler already sees the
// new rectangles.
void tShadowPanel::Resize()
{
    ArrangeShadowPanel();
    TCustomPanel::Resize();
}

void tShadowPanel::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Brush()->SetStyle(bsSolid);
    // A rectangle filled and outlined in one colour, as the shapes were.
    auto fill = [&](const TRect& rect, TColor colour) {
        // Skips shapes with no area, for example the corner patches when movement or gap is 0.
        if (rect.IsEmpty()) return;
        canvas->Pen()->SetColor(colour);
        canvas->Brush()->SetColor(colour);
        canvas->Rectangle(rect);
    };
    // The order is background, shadow, face, edge and then the corners. The corners come last so
    // they cover the ends of the shadow beside the face.
    canvas->Brush()->SetColor(EffectiveColor());
    canvas->FillRect(ClientRect());
    fill(shadow_, shadowColour_);
    fill(face_, foreColour_);
    if (!face_.IsEmpty()) {
        TRect edge = face_;
        Frame3D(canvas, edge, clBtnHighlight, clBtnShadow, 1);
    }
    // Without a parent, the corners take the panel's own colour.
    const TColor behind = Parent() ? Parent()->EffectiveColor() : EffectiveColor();
    fill(bottomLeft_, behind);
    fill(topRight_, behind);
}
