// TCanvas: the drawing surface of the original library, with its pen, brush and font and its
// Windows drawing rules: rectangles include their left and top edges and exclude their right and
// bottom ones, a line excludes its end point, text is placed by the top-left corner of its cell and
// is drawn on the brush colour unless the brush is clear.
//
// A control's canvas draws while the control paints (in OnPaint, OnDrawCell, OnDrawItem, Paint);
// outside that it only measures text. A bitmap's canvas draws into the bitmap at any time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rtl/Object.h"
#include "vcl/Brush.h"
#include "vcl/Colors.h"
#include "vcl/Font.h"
#include "vcl/Pen.h"
#include "vcl/Types.h"

class TGraphic;
struct CanvasTarget;  // what the canvas draws on (form layer internals)

struct TSize {
    int cx = 0;
    int cy = 0;
};

class TCanvas : public TObject {
public:
    TCanvas();
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont* Font() { return &font_; }
    TPen* Pen() { return &pen_; }
    TBrush* Brush() { return &brush_; }
    void SetFont(const TFont& font) { font_.Assign(font); }

    // Text of one line; CR and LF are drawn as they are measured, not as line breaks.
    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& rect, int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    TSize TextExtent(const std::string& text);

    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }
    void SetPenPos(TPoint position) { penPos_ = position; }
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    // The dotted frame of a focused item.
    void DrawFocusRect(const TRect& rect);

    // The picture at its own size with its top-left corner at (x, y); transparent pictures keep
    // what is behind their transparent pixels.
    void Draw(int x, int y, TGraphic* graphic);
    void StretchDraw(const TRect& rect, TGraphic* graphic);
    void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // The area drawing reaches; empty when the canvas cannot draw now.
    TRect ClipRect() const;
    // Whether drawing reaches anything now.
    bool CanDraw() const;

    // For the form layer: binds the canvas to a surface for the time of one paint, or for good.
    void Bind(CanvasTarget* target);
    CanvasTarget* Target() const { return target_; }

private:
    TFont font_;
    TPen pen_;
    TBrush brush_;
    TPoint penPos_;
    CanvasTarget* target_ = nullptr;
};
