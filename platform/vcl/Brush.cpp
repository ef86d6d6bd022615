// TBrush.
#include "vcl/Brush.h"

void TBrush::SetColor(TColor color)
{
    if (color_ == color && style_ != bsClear) return;
    color_ = color;
    // As in the original, giving a clear brush a colour makes it solid.
    if (style_ == bsClear) style_ = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle style)
{
    if (style_ == style) return;
    style_ = style;
    Changed();
}

void TBrush::Assign(const TBrush& source)
{
    color_ = source.color_;
    style_ = source.style_;
    Changed();
}

void TBrush::Changed()
{
    if (OnChange) OnChange(this);
}
