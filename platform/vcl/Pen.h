// TPen and the pen styles: how a canvas draws lines and outlines.
#pragma once

#include "rtl/Object.h"
#include "vcl/Colors.h"
#include "vcl/Events.h"

// psClear and psInsideFrame are kept alongside the dash styles; the pen only stores the choice.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmCopy, pmNot, pmXor, pmNotXor };

class TPen : public TObject {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Width() const { return width_; }
    void SetWidth(int width);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style);
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode mode);
    void Assign(const TPen& source);

    // Runs with the pen as sender after a setter changes a value, and after every Assign.
    TNotifyEvent OnChange;

private:
    void Changed();
    // A new pen is black, one unit wide, solid and in copy mode.
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};
