// TppLine: a rule along one edge of its box: the top edge (the usual rule under a heading), the
// bottom one, or a vertical line at the left or right edge; its weight is in points.
#pragma once

#include "reports/ppComponent.h"
#include "vcl/Colors.h"

enum TppLinePosition { lpTop, lpBottom, lpLeft, lpRight };

class TppLine : public TppComponent {
public:
    explicit TppLine(TComponent* owner) : TppComponent(owner) { SetHeight(1); }

    TppLinePosition Position() const { return position_; }
    void SetPosition(TppLinePosition position) { position_ = position; }
    double Weight() const { return weight_; }
    void SetWeight(double points) { weight_ = points; }
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    void Emit(TppPage& page, double bandLeft, double bandTop) const override;

private:
    TppLinePosition position_ = lpTop;
    double weight_ = 0.75;
    TColor color_ = clBlack;
};
