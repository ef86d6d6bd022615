// TPanel: a windowed box that holds other controls, drawn with an outer and an inner bevel, a
// border between them in its own colour, and its caption centred vertically with the panel's
// alignment. Aligned children share the inside of the bevels and the border; a disabled panel
// disables what it holds. A panel does not take the focus; OnEnter and OnExit run as the focus
// moves in and out of its children.
#pragma once

#include "vcl/Control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TPanelBevel = TBevelCut;

class TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel bevel);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

protected:
    void Paint() override;
    void AdjustClientRect(TRect& rect) const override;
    bool TakesFocus() const override { return false; }

private:
    TAlignment alignment_ = taCenter;
    TPanelBevel bevelInner_ = bvNone;
    TPanelBevel bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;
};

class TPanel : public TCustomPanel {
public:
    explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

// The raised and lowered frames of the original: `width` lines, the top and left ones in
// `topColor`, the bottom and right ones in `bottomColor`; the rectangle shrinks by the frame.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);
