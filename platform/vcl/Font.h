// TFont: the font of a control or a canvas by the original's terms: a name ("Comic Sans MS",
// "Tahoma", "Arial"), a size in points or a height in pixels (negative: the character height
// without the internal leading, as the form files hold it), a style set and a colour. The name is
// kept as the system gives it; where that font is not installed the form layer draws with a
// stand-in of similar metrics (Liberation for Arial, Times New Roman and Courier New, DejaVu for the
// others). Screen pixels are 96 to the inch.
#pragma once

#include <string>

#include "rtl/Object.h"
#include "vcl/Colors.h"
#include "vcl/Events.h"
#include "vcl/Sets.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
DISC_SET_OF(TFontStyle)

enum TFontPitch { fpDefault, fpVariable, fpFixed };

class TFont : public TObject {
public:
    TFont() = default;
    TFont(const TFont& other) = delete;
    TFont& operator=(const TFont& other) = delete;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    // Points, from the height at 96 pixels to the inch.
    int Size() const;
    void SetSize(int points);
    int Height() const { return height_; }
    void SetHeight(int pixels);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch pitch);

    // Copies name, height, style, colour and pitch; runs OnChange once when anything differs.
    void Assign(const TFont& source);
    bool SameAs(const TFont& other) const;

    // Runs after every change; the control or canvas that owns the font redraws with it.
    TNotifyEvent OnChange;

private:
    void Changed();
    std::string name_ = "MS Sans Serif";
    int height_ = -11;  // 8 points
    TFontStyles style_;
    TColor color_ = clWindowText;
    TFontPitch pitch_ = fpDefault;
};
