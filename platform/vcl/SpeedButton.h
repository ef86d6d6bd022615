// TSpeedButton: a button drawn on its parent that never takes the focus. With a GroupIndex it
// stays down when pressed, and the other buttons of that group on the same parent come up; a down
// button comes up on a click only with AllowAllUp. Setting Down runs no event; Click (from code)
// only runs OnClick. A flat button shows its edge only while the mouse is over it. The glyph's
// bottom-left pixel colour is transparent; NumGlyphs pictures side by side give the normal,
// disabled, pressed and down looks.
#pragma once

#include "vcl/BitBtn.h"
#include "vcl/Control.h"
#include "vcl/Graphic.h"

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* owner);
    ~TSpeedButton() override;

    TBitmap* Glyph() { return &glyph_; }
    void SetGlyph(const TBitmap* glyph);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool Down() const { return down_; }
    void SetDown(bool down);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    bool DialogChar(char ch) override;
    void EnabledChanged() override;

private:
    void UpdateExclusive();
    TBitmap glyph_;
    int numGlyphs_ = 1;
    bool flat_ = false;
    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    bool transparent_ = true;
    bool pressed_ = false;
    bool hot_ = false;
};
