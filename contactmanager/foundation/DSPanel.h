// TDSPanel: a panel that paints itself, plain or with a drop shadow: the shadow is the panel's
// rectangle moved XOffSet and YOffSet pixels (negative: left or up), and the face leaves a strip of
// 4 pixels for it on that side. Bevels, border and caption are drawn on the face as on an ordinary
// panel. The forms use DropShadow with both offsets 8 and a black shadow.
#pragma once

#include "vcl/Panel.h"

enum class TDSPanelType { Plain, DropShadow };

class TDSPanel : public TCustomPanel {
public:
    explicit TDSPanel(TComponent* owner);

    TDSPanelType PanelType() const { return panelType_; }
    void SetPanelType(TDSPanelType type);
    int XOffSet() const { return xOffSet_; }
    void SetXOffSet(int offset);
    int YOffSet() const { return yOffSet_; }
    void SetYOffSet(int offset);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor colour);

    // Where the face lies in the client area.
    TRect FaceRect() const;

protected:
    void Paint() override;

private:
    TDSPanelType panelType_ = TDSPanelType::Plain;
    int xOffSet_ = 5;
    int yOffSet_ = 5;
    TColor shadowColor_ = clBlack;
};
