// The PNG writer, read back with libpng: the header, the palette and its transparency chunk,
// the pixels, and the compression level of paletted files.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "RastixDouble.h"
#include "TestImages.h"
#include "imageexporter/PngExporter.h"
#include "testing/TestWorld.h"

using namespace ImageExporter;
using TestImages::Picture;
using TestImages::Rgb;

namespace {

// A pixel whose top byte is all ones; once alpha transparency is enabled on a paletted writer,
// such pixels decode with alpha 0 whatever their low 24 bits hold, as the paletted test below
// checks.
constexpr DWORD Transparent = 0xFF000000;

// Builds a gradient with red rising along x and green rising down y, blue fixed at 0x40, and `top`
// ORed into the top byte. The divisions keep each channel under 256: x = 52 of 53 gives red 52 *
// 255 / 53 = 250.
Picture Button(int width, int height, DWORD top)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.At(x, y) = top | DWORD(x * 255 / width) << 16 | DWORD(y * 255 / height) << 8 | 0x40;
    return picture;
}

class PngTest : public testing::Test {
protected:
    // Binds the fixture's writer to the fixture's context before any test body runs, so the
    // conversions it asks for reach this context.
    PngTest() { png.SetRastixContext(&rastix); }

    // Opens, writes and closes with the fixture's writer under whatever settings the test gave it.
    // The checks are non-fatal, so the path is returned even after a failed step.
    std::string Write(const char* name, Picture& picture)
    {
        const std::string path = TestWorld::Path(name);
        EXPECT_EQ(png.Open(path), Success);
        const BITMAP bitmap = picture.Bitmap();
        EXPECT_EQ(png.Write(bitmap, nullptr, nullptr), Success);
        EXPECT_EQ(png.Close(), Success);
        return path;
    }

    RastixContext rastix;
    PngExporter png;
};

// The form a pixel written without alpha takes once decoded: its RGB kept and its alpha forced to
// 255.
std::uint32_t Opaque(DWORD p) { return 0xFF000000u | (p & 0xFFFFFF); }

}  // namespace

TEST_F(PngTest, TrueColourFiles)
{
    struct Case {
        const char* name;
        int depth;
        bool alpha, interlaced;
        int colourType;
    };
    const Case cases[] = {
        {"32 bits with alpha", 32, true, false, PNG_COLOR_TYPE_RGB_ALPHA},
        {"32 bits, fourth byte dropped", 32, false, false, PNG_COLOR_TYPE_RGB},
        {"32 bits interlaced", 32, false, true, PNG_COLOR_TYPE_RGB},
        {"24 bits from a 32-bit picture", 24, false, false, PNG_COLOR_TYPE_RGB},
    };
    // Each case gets a fresh writer, so depth, alpha and interlacing from one case cannot carry
    // into the next; every case writes and then reads the same path in turn.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PngExporter writer;
        writer.SetRastixContext(&rastix);
        ASSERT_EQ(writer.SetBitsPerPixel(c.depth), Success);
        if (c.alpha) writer.EnableAlphaTransparency();
        writer.interlaced = c.interlaced;
        // The caller hands alpha over as it wants it written: here 0xFF is opaque, 0x80 half.
        Picture picture = Button(53, 17, 0xFF000000);
        // Row 3 carries alpha 0x80, so only the alpha case can tell a written alpha channel from a
        // dropped fourth byte.
        for (int x = 0; x < 53; ++x) picture.At(x, 3) = (picture.At(x, 3) & 0xFFFFFF) | 0x80000000;
        const std::string path = TestWorld::Path("true.png");
        ASSERT_EQ(writer.Open(path), Success);
        const BITMAP bitmap = picture.Bitmap();
        ASSERT_EQ(writer.Write(bitmap, nullptr, nullptr), Success);
        ASSERT_EQ(writer.Close(), Success);

        const TestImages::Png decoded = TestImages::DecodePng(path);
        EXPECT_EQ(decoded.width, 53);
        EXPECT_EQ(decoded.height, 17);
        EXPECT_EQ(decoded.bitDepth, 8);
        EXPECT_EQ(decoded.colourType, c.colourType);
        EXPECT_EQ(decoded.interlace, c.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE);
        EXPECT_EQ(decoded.zlibLevelField, 2) << "libpng's default level";
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 53; ++x) {
                const DWORD p = picture.At(x, y);
                // With alpha on, the word must come back unchanged, its top byte read as alpha;
                // otherwise the fourth byte must be gone and the pixel opaque.
                const std::uint32_t expected = c.alpha ? p : Opaque(p);
                ASSERT_EQ(decoded.rgba[static_cast<std::size_t>(y) * 53 + x], expected) << x << "," << y;
            }
    }
}

TEST_F(PngTest, PalettedFilesWithATransparencyChunk)
{
    ASSERT_EQ(png.SetBitsPerPixel(8), Success);
    png.EnableAlphaTransparency();
    Picture picture(40, 12, 0x3366CC);
    // Every pixel of the top row is marked transparent but keeps a different blue, 0 to 195 in
    // steps of 5; all of them must still collapse into one palette slot.
    for (int x = 0; x < 40; ++x) picture.At(x, 0) = Transparent | DWORD(x * 5);
    for (int x = 10; x < 30; ++x) picture.At(x, 6) = 0xFFFFFF;
    const TestImages::Png decoded = TestImages::DecodePng(Write("paletted.png", picture));

    EXPECT_EQ(decoded.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(decoded.bitDepth, 8);
    // Two opaque colours, then the transparent slot last, holding black as its colour.
    EXPECT_EQ(decoded.palette, (std::vector<Rgb>{{0x33, 0x66, 0xCC}, {255, 255, 255}, {0, 0, 0}}));
    EXPECT_EQ(decoded.transparency, (std::vector<BYTE>{255, 255, 0})) << "as long as the palette, 0 at the slot";
    EXPECT_EQ(decoded.zlibLevelField, 3) << "level 9";
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t got = decoded.rgba[static_cast<std::size_t>(y) * 40 + x];
            // The transparent slot's colour is not checked, only that its alpha decodes as 0.
            if (y == 0) EXPECT_EQ(got >> 24, 0u);
            else EXPECT_EQ(got, Opaque(picture.At(x, y))) << "an opaque pixel decodes with alpha 255";
        }
}

TEST_F(PngTest, PalettedDepthsDecodeToThePicture)
{
    for (const int depth : {1, 4, 8}) {
        SCOPED_TRACE(depth);
        PngExporter writer;
        writer.SetRastixContext(&rastix);
        ASSERT_EQ(writer.SetBitsPerPixel(depth), Success);
        // Only the 4-bit file is interlaced, so the Adam7 path is covered for one paletted depth
        // as well.
        writer.interlaced = depth == 4;
        // Black, with white wherever (x * y) % 3 == 1, such as (1, 1) and (2, 2); two colours fit
        // even the 1-bit depth.
        Picture picture(13, 9, 0x000000);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 13; ++x)
                if ((x * y) % 3 == 1) picture.At(x, y) = 0xFFFFFF;
        const std::string path = TestWorld::Path("depth.png");
        ASSERT_EQ(writer.Open(path), Success);
        const BITMAP bitmap = picture.Bitmap();
        ASSERT_EQ(writer.Write(bitmap, nullptr, nullptr), Success);
        ASSERT_EQ(writer.Close(), Success);
        const TestImages::Png decoded = TestImages::DecodePng(path);
        EXPECT_EQ(decoded.bitDepth, depth);
        // Alpha transparency is never enabled here, so no tRNS chunk may appear.
        EXPECT_TRUE(decoded.transparency.empty());
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 13; ++x) ASSERT_EQ(decoded.rgba[static_cast<std::size_t>(y) * 13 + x], Opaque(picture.At(x, y)));
    }
}

TEST_F(PngTest, RowsFromARowSourceGiveTheSamePicture)
{
    for (const bool interlaced : {false, true}) {
        PngExporter writer;
        // This writer gets no rasteriser context, so the test expects a 32-bit write at 32 bits to
        // succeed without one.
        ASSERT_EQ(writer.SetBitsPerPixel(32), Success);
        writer.interlaced = interlaced;
        Picture picture = Button(31, 23, 0);
        const std::string path = TestWorld::Path("rows.png");
        ASSERT_EQ(writer.Open(path), Success);
        BITMAP noBits = picture.Bitmap();
        // With bmBits cleared, the pixels can reach the writer only through the row source.
        noBits.bmBits = nullptr;
        // Returns storage row `row` of the bottom-up pixel array; for the decoded image to match
        // the picture, the writer's row numbers must count in that same storage order.
        const RowSource rows = [](void* user, int row) -> const void* {
            Picture& source = *static_cast<Picture*>(user);
            return source.pixels.data() + static_cast<std::size_t>(row) * source.width;
        };
        ASSERT_EQ(writer.Write(noBits, rows, &picture), Success);
        ASSERT_EQ(writer.Close(), Success);
        const TestImages::Png decoded = TestImages::DecodePng(path);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 31; ++x) ASSERT_EQ(decoded.rgba[static_cast<std::size_t>(y) * 31 + x], Opaque(picture.At(x, y)));
    }
}

TEST_F(PngTest, RefusesWhatItCannotWrite)
{
    // Each of these depths must be refused with BadValue.
    for (const int depth : {2, 15, 16}) EXPECT_EQ(png.SetBitsPerPixel(depth), BadValue) << depth;
    Picture picture(8, 8, 0x102030);
    const BITMAP bitmap = picture.Bitmap();
    // Writing before Open must fail with FileNotOpen.
    EXPECT_EQ(png.Write(bitmap, nullptr, nullptr), FileNotOpen);
    ASSERT_EQ(png.Open(TestWorld::Path("refused.png")), Success);

    LOGPALETTE palette;
    palette.palVersion = PaletteVersion;
    // Twenty entries, more than the sixteen a 4-bit index can address.
    palette.palNumEntries = 20;
    std::fill(std::begin(palette.palPalEntry), std::end(palette.palPalEntry), PALETTEENTRY{1, 2, 3, 0});
    // Yields no rows; each write below is expected to be refused before any row would be read.
    const RowSource rows = [](void*, int) -> const void* { return nullptr; };
    TestImages::Indexed indexed(8, 8, 4);
    const BITMAP fourBit = indexed.Bitmap();

    ASSERT_EQ(png.SetBitsPerPixel(4), Success);
    EXPECT_EQ(png.WriteWithPalette(fourBit, &palette, nullptr, nullptr), UnsupportedImage) << "20 entries at 4 bits";
    EXPECT_EQ(png.WriteWithPalette(fourBit, nullptr, nullptr, nullptr), BadArgument) << "no palette";
    // Turning a 32-bit bitmap into 4-bit indices needs a conversion, and a row source may not be
    // combined with one.
    EXPECT_EQ(png.WriteWithPalette(bitmap, &palette, rows, nullptr), BadArgument) << "a row source with a conversion";
    ASSERT_EQ(png.SetBitsPerPixel(24), Success);
    EXPECT_EQ(png.WriteWithPalette(bitmap, &palette, nullptr, nullptr), BadArgument) << "a palette at 24 bits";
    EXPECT_EQ(png.Write(bitmap, rows, nullptr), BadArgument) << "a row source with a conversion";
}
