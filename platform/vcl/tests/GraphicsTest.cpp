// Canvases, pictures, image lists and fonts.
#include <gtest/gtest.h>

#include <memory>

#include "testing/TestWorld.h"
#include "vcl/Canvas.h"
#include "vcl/Graphic.h"
#include "vcl/ImageList.h"
#include "vcl/Picture.h"
#include "vcl/qt/Convert.h"

namespace {

// The caller owns the bitmap through the returned unique_ptr. Only the size is set, no fill; the
// tests below read untouched pixels as clWhite, so a freshly sized bitmap starts white.
std::unique_ptr<TBitmap> WhiteBitmap(int width, int height)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width, height);
    return bitmap;
}

TEST(Canvas, FillsAndOutlinesFollowTheWindowsEdgeRules)
{
    auto bitmapHolder = WhiteBitmap(20, 20);
    TBitmap& bitmap = *bitmapHolder;
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(clRed);
    // FillRect leaves out the right and bottom edges, so Rect(2, 2, 6, 6) paints columns and rows
    // 2 to 5; that is why (5, 5) is red and (6, 6) stays white.
    canvas->FillRect(Rect(2, 2, 6, 6));
    EXPECT_EQ(canvas->Pixel(2, 2), clRed);
    EXPECT_EQ(canvas->Pixel(5, 5), clRed);
    EXPECT_EQ(canvas->Pixel(6, 6), clWhite);
    canvas->Pen()->SetColor(clBlue);
    canvas->Brush()->SetColor(clLime);
    // The pen draws the outline on the first and last covered pixels, 10 and 14, and the brush
    // fills inside. Pixel 15 is outside, just as FillRect leaves out its far edges.
    canvas->Rectangle(10, 10, 15, 15);
    EXPECT_EQ(canvas->Pixel(10, 10), clBlue);
    EXPECT_EQ(canvas->Pixel(14, 14), clBlue);
    EXPECT_EQ(canvas->Pixel(12, 12), clLime);
    EXPECT_EQ(canvas->Pixel(15, 15), clWhite);
    // A line leaves out its end point.
    canvas->Pen()->SetColor(clBlack);
    canvas->MoveTo(0, 18);
    canvas->LineTo(5, 18);
    EXPECT_EQ(canvas->Pixel(4, 18), clBlack);
    EXPECT_EQ(canvas->Pixel(5, 18), clWhite);
    // After LineTo the pen position is the end point, even though that pixel was not drawn.
    EXPECT_EQ(canvas->PenPos(), Point(5, 18));
}

TEST(Canvas, TextStandsOnTheBrushUnlessTheBrushIsClear)
{
    auto bitmapHolder = WhiteBitmap(100, 30);
    TBitmap& bitmap = *bitmapHolder;
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(clYellow);
    canvas->TextOut(2, 2, "Wg");
    const int width = canvas->TextWidth("Wg");
    EXPECT_GT(width, 8);
    // TextOut moves the pen position to the right by the text's width, so it stands where the next
    // text would begin.
    EXPECT_EQ(canvas->PenPos(), Point(2 + width, 2));
    // The last column of the text's cell shows the yellow brush as background, because the solid
    // brush fills the whole cell behind the glyphs.
    EXPECT_EQ(canvas->Pixel(2 + width - 1, 2), clYellow);
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(50, 2, "Wg");
    // With a clear brush only the glyphs are drawn, so the same cell column keeps the bitmap's
    // white.
    EXPECT_EQ(canvas->Pixel(50 + width - 1, 2), clWhite);
    // Giving a clear brush a colour makes it solid again.
    canvas->Brush()->SetColor(clAqua);
    EXPECT_EQ(canvas->Brush()->Style(), bsSolid);
}

TEST(Canvas, ATransparentBitmapLeavesItsBottomLeftColourOut)
{
    auto glyphHolder = WhiteBitmap(4, 4);
    TBitmap& glyph = *glyphHolder;
    glyph.Canvas()->Brush()->SetColor(clFuchsia);
    glyph.Canvas()->FillRect(Rect(0, 0, 4, 4));
    glyph.Canvas()->SetPixel(1, 1, clNavy);
    // The transparent colour comes from the bottom-left pixel (0, 3), which is fuchsia. Every
    // fuchsia pixel is then skipped when drawing, and only the navy pixel lands on the target.
    glyph.SetTransparent(true);
    auto targetHolder = WhiteBitmap(10, 10);
    TBitmap& target = *targetHolder;
    target.Canvas()->Draw(3, 3, &glyph);
    // The glyph's navy pixel (1, 1) is offset by the draw origin (3, 3), so it lands at (4, 4).
    // The glyph's fuchsia corner at (3, 3) lets the target's white show through.
    EXPECT_EQ(target.Canvas()->Pixel(4, 4), clNavy);
    EXPECT_EQ(target.Canvas()->Pixel(3, 3), clWhite);
}

TEST(Pictures, FilesAreReadByTheirContentsAndWrittenInTheirKind)
{
    auto bitmapHolder = WhiteBitmap(8, 6);
    TBitmap& bitmap = *bitmapHolder;
    bitmap.Canvas()->SetPixel(2, 3, clRed);
    const std::string bmp = TestWorld::Path("pictures/logo.BMP");
    bitmap.SaveToFile(bmp);
    TPicture picture;
    // The name as the program writes it, in another case, finds the file.
    picture.LoadFromFile(TestWorld::Path("pictures/") + "Logo.bmp");
    // The picture's graphic class is chosen from the file's bytes, so a file holding a bitmap
    // yields a TBitmap.
    ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 8);
    EXPECT_EQ(picture.Bitmap()->Canvas()->Pixel(2, 3), clRed);
    TPNGImage png;
    png.Assign(*picture.Graphic());
    const std::string pngFile = TestWorld::Path("pictures/logo.png");
    png.SaveToFile(pngFile);
    picture.LoadFromFile(pngFile);
    EXPECT_NE(dynamic_cast<TPNGImage*>(picture.Graphic()), nullptr);
    TJPEGImage jpeg;
    // The JPEG is built from the PNG, and the PNG from the loaded bitmap, so the 8 by 6 size
    // passes through each conversion to the final Height check.
    jpeg.Assign(png);
    const std::string jpegFile = TestWorld::Path("pictures/back.jpeg");
    jpeg.SaveToFile(jpegFile);
    picture.LoadFromFile(jpegFile);
    EXPECT_NE(dynamic_cast<TJPEGImage*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Height(), 6);
}

TEST(Pictures, AGifIsWrittenAgainAsItsOwnBytesButNotMadeFromPixels)
{
    // A 1 by 1 GIF.
    const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                          "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                          43);
    TPicture picture;
    picture.LoadFromBytes(gif);
    ASSERT_NE(dynamic_cast<TGIFImage*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 1);
    const std::string file = TestWorld::Path("diary.gif");
    picture.SaveToFile(file);
    // A loaded GIF saves its stored bytes unchanged, so the file equals the input exactly.
    EXPECT_EQ(TestWorld::ReadFile(file), gif);
    TGIFImage fromPixels;
    auto bitmapHolder = WhiteBitmap(2, 2);
    TBitmap& bitmap = *bitmapHolder;
    fromPixels.Assign(bitmap);
    // A GIF assigned from pixels has no stored bytes to write out, so saving it throws
    // EInvalidGraphic.
    EXPECT_THROW(fromPixels.SaveToBytes(), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromBytes("not a picture"), EInvalidGraphic);
    // Bytes in no known format raise EInvalidGraphic, while a file that cannot be opened raises
    // EFOpenError.
    EXPECT_THROW(picture.LoadFromFile(TestWorld::Path("missing.bmp")), EFOpenError);
}

TEST(ImageLists, MaskedPicturesLoseTheirMaskColourAndStreamWhole)
{
    TImageList list(nullptr);
    list.SetWidth(4);
    list.SetHeight(4);
    auto stripHolder = WhiteBitmap(8, 4);
    TBitmap& strip = *stripHolder;
    strip.Canvas()->Brush()->SetColor(clFuchsia);
    strip.Canvas()->FillRect(Rect(0, 0, 8, 4));
    strip.Canvas()->SetPixel(5, 1, clGreen);
    // An 8 by 4 strip in a list of 4 by 4 images splits into two images. AddMasked returns the
    // index of the first one added, which is 0.
    EXPECT_EQ(list.AddMasked(&strip, clFuchsia), 0);
    EXPECT_EQ(list.Count(), 2);
    auto targetHolder = WhiteBitmap(4, 4);
    TBitmap& target = *targetHolder;
    list.Draw(target.Canvas(), 0, 0, 1);
    // The strip's green pixel (5, 1) falls in image 1 at (5 - 4, 1) = (1, 1). Fuchsia is the mask
    // colour, so the rest of image 1 leaves the target white.
    EXPECT_EQ(target.Canvas()->Pixel(1, 1), clGreen);
    EXPECT_EQ(target.Canvas()->Pixel(0, 0), clWhite);
    TImageList copy(nullptr);
    // WriteData and ReadData round-trip the image count, the image size and the pixels, as the
    // checks on the copy show.
    copy.ReadData(list.WriteData());
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Width(), 4);
    TBitmap out;
    copy.GetBitmap(1, &out);
    EXPECT_EQ(out.Canvas()->Pixel(1, 1), clGreen);
    EXPECT_THROW(copy.ReadData("garbage"), EInvalidGraphic);
}

TEST(Fonts, WindowsFontsThatAreNotInstalledHaveStandIns)
{
    struct Case {
        const char* name;
        const char* family;
    };
    for (const Case& c : {Case{"Arial", "Liberation Sans"}, Case{"Times New Roman", "Liberation Serif"},
                          Case{"Courier New", "Liberation Mono"}, Case{"Comic Sans MS", "DejaVu Sans"},
                          Case{"Verdana", "DejaVu Sans"}, Case{"Unheard Of Font", "DejaVu Sans"}})
        EXPECT_EQ(FromQt(FamilyFor(c.name)), c.family) << c.name;
    // Tahoma and MS Sans Serif take the narrow DejaVu face.
    EXPECT_NE(FromQt(FamilyFor("Tahoma")).find("DejaVu Sans"), std::string::npos);
    TFont font;
    font.SetSize(8);
    // These numbers fit 96 pixels per inch. 8 points times 96/72 is 10.67, rounded to 11; the
    // negative sign means a character height. Going back, 29 times 72/96 is 21.75, rounded to 22
    // points.
    EXPECT_EQ(font.Height(), -11);
    font.SetHeight(-29);
    EXPECT_EQ(font.Size(), 22);
}

TEST(Colours, SystemColoursAndNamesResolve)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(212, 208, 200));
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    EXPECT_EQ(ColorToRGB(0x80000008), clBlack);
    // A plain RGB value passes through ColorToRGB unchanged; only system colours are looked up.
    EXPECT_EQ(ColorToRGB(14606046), TColor(14606046));
    EXPECT_EQ(StringToColor("clRed"), clRed);
    // A TColor stores its bytes in blue, green, red order, so $00FF0000 sets the blue byte and
    // equals clBlue.
    EXPECT_EQ(StringToColor("$00FF0000"), clBlue);
    EXPECT_EQ(ColorToString(clTeal), "clTeal");
    EXPECT_THROW(StringToColor("not a colour"), EConvertError);
}

}  // namespace
