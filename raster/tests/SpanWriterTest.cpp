// The flat and exclusive-or span writers on every target depth.
#include <vector>

#include "RasterTestSupport.h"
#include "raster/SpanWriters.h"

namespace {

using SpanWriterTest = RasterTest;

// Writes [x0, x1) over a row of 0x5A bytes and returns which bytes changed.
template <int Bits>
std::vector<std::uint8_t> Written(int x0, int x1, std::uint32_t pattern)
{
    std::vector<std::uint8_t> row(64, 0x5A);
    FlatSpanPattern<Bits>(x0, x1, row.data(), pattern);
    return row;
}

TEST_F(SpanWriterTest, PartialWordsKeepTheirOtherPixels)
{
    // One pixel of a 1-bit row: exactly one bit.
    const auto one = Written<1>(13, 14, 0xFFFFFFFF);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(one[i], i == 1 ? (0x5A | 0x04) : 0x5A) << i;
    // Pixels 3 to 12 of an 8-bit row: bytes 3 to 12 only.
    const auto bytes = Written<8>(3, 13, 0x11111111);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(bytes[i], i >= 3 && i <= 12 ? 0x11 : 0x5A) << i;
    // 4-bit pixels: the even pixel is the high nibble.
    const auto nibbles = Written<4>(1, 4, 0xFFFFFFFF);
    EXPECT_EQ(nibbles[0], 0x5F);
    EXPECT_EQ(nibbles[1], 0xFF);
    EXPECT_EQ(nibbles[2], 0x5A);
    // A span ending on a word boundary leaves the next word alone.
    const auto boundary = Written<16>(1, 4, 0x12345678);
    EXPECT_EQ(boundary[2], 0x34);
    EXPECT_EQ(boundary[7], 0x12);
    EXPECT_EQ(boundary[8], 0x5A);
    EXPECT_EQ(boundary[0], 0x5A);
}

TEST_F(SpanWriterTest, ExclusiveOrTwiceRestoresEveryDepth)
{
    for (const int bits : {1, 4, 8, 16, 32}) {
        TargetBitmap target(37, 9, bits);
        for (std::size_t i = 0; i < target.pixels.size(); ++i) target.pixels[i] = static_cast<std::uint8_t>(i * 37);
        const std::vector<std::uint8_t> before = target.pixels;
        target.Select();
        RastixSetXorValue(0xA5C3F00F);
        TestPath shape;
        shape.Polygon({{0.3, 0.2}, {36.7, 3.1}, {20.2, 8.9}, {3.3, 6.6}});
        ASSERT_EQ(Fill(shape), 0);
        EXPECT_NE(target.pixels, before) << bits;
        ASSERT_EQ(Fill(shape), 0);
        EXPECT_EQ(target.pixels, before) << bits;
    }
}

TEST_F(SpanWriterTest, SixteenBitPatternsAlternateByRowAndThirtyTwoBitOnesDoNot)
{
    TargetBitmap wide(4, 4, 16);
    wide.Select();
    RastixSetSolidColour(0x000080);  // a red between two 5-bit levels
    ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 4, 4)), 0);
    EXPECT_NE(wide.Pixel(0, 0), wide.Pixel(0, 1));
    EXPECT_EQ(wide.Pixel(0, 0), wide.Pixel(0, 2));
    EXPECT_EQ(wide.Pixel(0, 0), wide.Pixel(2, 0));

    TargetBitmap deep(4, 4, 32);
    deep.Select();
    RastixSetSolidColour(0x000080);
    ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 4, 4)), 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(deep.Pixel(x, y), 0x800000u);
}

}  // namespace
