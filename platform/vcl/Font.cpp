// TFont: name, height and style, with sizes in points at 96 pixels to the inch.
#include "vcl/Font.h"

#include <cmath>

namespace {

constexpr int pixelsPerInch = 96;

}  // namespace

void TFont::SetName(const std::string& name)
{
    // Equal values return early so OnChange runs only for real changes; each setter here follows
    // this.
    if (name_ == name) return;
    name_ = name;
    Changed();
}

// Example: the default height -11 gives 11 * 72 / 96 = 8.25, rounded to 8 points.
int TFont::Size() const
{
    // As the original: -Height * 72 / PixelsPerInch, rounded.
    return static_cast<int>(std::lround(-height_ * 72.0 / pixelsPerInch));
}

// Example: 8 points give 8 * 96 / 72 = 10.67, rounded to 11 and stored as -11, so the default
// height survives the round trip.
void TFont::SetSize(int points) { SetHeight(-static_cast<int>(std::lround(points * double(pixelsPerInch) / 72.0))); }

void TFont::SetHeight(int pixels)
{
    if (height_ == pixels) return;
    height_ = pixels;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style_ == style) return;
    style_ = style;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color_ == color) return;
    color_ = color;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (pitch_ == pitch) return;
    pitch_ = pitch;
    Changed();
}

bool TFont::SameAs(const TFont& other) const
{
    return name_ == other.name_ && height_ == other.height_ && style_ == other.style_ && color_ == other.color_ &&
           pitch_ == other.pitch_;
}

void TFont::Assign(const TFont& source)
{
    // Comparing first keeps Assign from running OnChange when nothing would change.
    if (&source == this || SameAs(source)) return;
    name_ = source.name_;
    height_ = source.height_;
    style_ = source.style_;
    color_ = source.color_;
    pitch_ = source.pitch_;
    Changed();
}

void TFont::Changed()
{
    if (OnChange) OnChange(this);
}
