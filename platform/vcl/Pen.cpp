// TPen.
#include "vcl/Pen.h"

// An equal colour returns before Changed, so OnChange runs only when the value really changes;
// every setter here follows the same rule.
void TPen::SetColor(TColor color)
{
    if (color_ == color) return;
    color_ = color;
    Changed();
}

void TPen::SetWidth(int width)
{
    // Widths below 1 become 1, so 0 or -3 gives 1. The clamp comes before the comparison, so
    // setting 0 on a width-1 pen fires no change.
    if (width < 1) width = 1;
    if (width_ == width) return;
    width_ = width;
    Changed();
}

void TPen::SetStyle(TPenStyle style)
{
    if (style_ == style) return;
    style_ = style;
    Changed();
}

void TPen::SetMode(TPenMode mode)
{
    if (mode_ == mode) return;
    mode_ = mode;
    Changed();
}

void TPen::Assign(const TPen& source)
{
    color_ = source.color_;
    width_ = source.width_;
    style_ = source.style_;
    mode_ = source.mode_;
    // Assign fires Changed once, even when the source matched already.
    Changed();
}

void TPen::Changed()
{
    if (OnChange) OnChange(this);
}
