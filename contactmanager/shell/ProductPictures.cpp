// The drawn pictures of ProductPictures.h.
#include "shell/ProductPictures.h"

#include <algorithm>

#include "vcl/Graphic.h"

namespace {

// The shared palette: card fill and outline, the page's ruling and the ribbon.
constexpr TColor CardBlue = RGB(38, 84, 156);
constexpr TColor CardEdge = RGB(20, 48, 98);
constexpr TColor PageRule = RGB(170, 190, 225);
constexpr TColor Ribbon = RGB(214, 64, 52);

// A diary page with rules and a ribbon, in the square (x, y, size).
void DrawPage(TCanvas& canvas, int x, int y, int size)
{
    canvas.Pen()->SetColor(CardEdge);
    canvas.Brush()->SetColor(clWhite);
    // The page is portrait: size wide and 5/4 of size tall, so size 40 gives 40 by 50.
    canvas.Rectangle(x, y, x + size, y + size * 5 / 4);
    canvas.Pen()->SetColor(PageRule);
    for (int line = 1; line <= 5; ++line) {
        // Five rules spaced in sixths of the page height, evaluated left to right with integer
        // division. For size 40 they fall at y+8, 16, 25, 33 and 41, inset 5 pixels on each side.
        const int ly = y + line * size * 5 / 4 / 6;
        canvas.MoveTo(x + size / 8, ly);
        canvas.LineTo(x + size - size / 8, ly);
    }
    canvas.Pen()->SetColor(Ribbon);
    canvas.Brush()->SetColor(Ribbon);
    // The ribbon hangs from the top edge three quarters across: a strip size/8 wide and size/2
    // long, notched up to 3/8 at its middle.
    const int rx = x + size * 3 / 4;
    canvas.Polygon({{rx, y}, {rx + size / 8, y}, {rx + size / 8, y + size / 2}, {rx + size / 16, y + size * 3 / 8},
                    {rx, y + size / 2}});
}

// The card's rounded corners are in the colour that the picture leaves out (its bottom-left pixel).
constexpr TColor Background = clFuchsia;

// Fills the whole bitmap with the left-out colour first, so the corners outside the rounded
// rectangle keep that colour and show through once transparency is on.
void DrawCard(TBitmap& bitmap, TCanvas& canvas, int width, int height)
{
    canvas.Brush()->SetColor(Background);
    canvas.FillRect(Rect(0, 0, width, height));
    bitmap.SetTransparent(true);
    canvas.Pen()->SetColor(CardEdge);
    canvas.Brush()->SetColor(CardBlue);
    canvas.RoundRect(0, 0, width, height, 16, 16);
}

// The text in white, centred, as large as `pixels` allows within the width.
void CentredText(TCanvas& canvas, const char* text, int width, int y, int pixels)
{
    TFont* font = canvas.Font();
    font->SetName("Comic Sans MS");
    font->SetStyle(TFontStyles(fsBold));
    font->SetColor(clWhite);
    // Shrinks one pixel at a time until the text fits with 8 pixels to spare on each side,
    // stopping at 6 pixels. The negative height asks for the character height in pixels.
    for (font->SetHeight(-pixels); pixels > 6 && canvas.TextWidth(text) > width - 16; font->SetHeight(-pixels))
        --pixels;
    // A clear brush draws the text over the card with no box behind it; solid is restored for
    // later fills.
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut((width - canvas.TextWidth(text)) / 2, y, text);
    canvas.Brush()->SetStyle(bsSolid);
}

}  // namespace

void DrawProductLogo(TBitmap& bitmap, int width, int height)
{
    bitmap.SetSize(width, height);
    TCanvas& canvas = *bitmap.Canvas();
    DrawCard(bitmap, canvas, width, height);
    // The page is half the smaller side. A 120 by 100 logo gets a page of 50 at x 35, y 10, with
    // 16-pixel text at y 73.
    const int page = std::min(width, height) / 2;
    DrawPage(canvas, (width - page) / 2, height / 10, page);
    CentredText(canvas, "Marnova", width, height - height / 4 - 2, std::max(10, height / 6));
}

void DrawNewWorkgroupPicture(TBitmap& bitmap, int width, int height)
{
    bitmap.SetSize(width, height);
    TCanvas& canvas = *bitmap.Canvas();
    DrawCard(bitmap, canvas, width, height);
    // Here the page follows only the height, so a wide button keeps the page size its height
    // gives.
    const int page = height / 2;
    const int x = (width - page) / 2;
    DrawPage(canvas, x, height / 12, page);
    // The plus sign on the page: something new.
    canvas.Pen()->SetColor(CardBlue);
    canvas.Pen()->SetWidth(4);
    // The plus sits a tenth of the page left of the page's middle and 5/8 down, with arms page/5
    // each way. The pen goes back to width 1 afterwards.
    const int cx = x + page / 2 - page / 10;
    const int cy = height / 12 + page * 5 / 8;
    canvas.MoveTo(cx - page / 5, cy);
    canvas.LineTo(cx + page / 5, cy);
    canvas.MoveTo(cx, cy - page / 5);
    canvas.LineTo(cx, cy + page / 5);
    canvas.Pen()->SetWidth(1);
    // Starts smaller than the logo's text: height/9, at least 10.
    CentredText(canvas, "Create A New Workgroup", width, height - height / 4, std::max(10, height / 9));
}
