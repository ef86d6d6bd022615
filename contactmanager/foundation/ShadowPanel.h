// tShadowPanel: the framed "card" of nearly every Marnova form: a face in ForeColour with a raised
// edge, and a black shadow behind it moved ShadowMovement pixels right and down, of which a strip
// ShadowGap wide shows on the right and at the bottom. The two corners outside face and shadow
// take the parent's colour, so that they look transparent. Everything the panel draws lies behind
// the controls placed on it. StyleForm colours the face by the panel's Tag.
#pragma once

#include "vcl/Panel.h"

class tShadowPanel : public TCustomPanel {
public:
    explicit tShadowPanel(TComponent* owner);

    TColor ShadowColour() const { return shadowColour_; }
    void SetShadowColour(TColor colour);
    TColor ForeColour() const { return foreColour_; }
    void SetForeColour(TColor colour);
    int ShadowGap() const { return shadowGap_; }
    void SetShadowGap(int gap);
    int ShadowMovement() const { return shadowMovement_; }
    void SetShadowMovement(int movement);

    // Places the face, its edge, the shadow and the two corner patches for the present size; runs
    // on every size change and when the gap or the movement is set.
    void ArrangeShadowPanel();
    TRect FaceRect() const { return face_; }
    TRect ShadowRect() const { return shadow_; }

protected:
    void Paint() override;
    void Resize() override;

private:
    TColor shadowColour_ = clBlack;
    TColor foreColour_ = clSilver;
    int shadowGap_ = 4;
    int shadowMovement_ = 8;
    TRect face_;
    TRect shadow_;
    TRect bottomLeft_;
    TRect topRight_;
};
