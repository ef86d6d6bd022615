// Target selection for every format, the clip rectangle and region bounds, the changed area.
#include <cstring>
#include <vector>

#include "RasterTestSupport.h"
#include "raster/RastixState.h"

namespace {

using TargetTest = RasterTest;

TEST_F(TargetTest, FormatAndStrideFollowTheHeaderAndMode)
{
    // Each case gives the header width, the bit count, the compression and the mode passed to
    // RastixSetTargetDib, followed by the format, the row stride in bytes and the mode the state
    // should hold.
    struct Case {
        int width, bits;
        std::uint32_t compression, mode;
        std::uint32_t format;
        int stride;
        std::uint32_t storedMode;
    };
    // Strides are row bytes rounded up to a multiple of four: 33 one-bit pixels need 5 bytes and
    // get 8, five 4-bit pixels need 3 and get 4, three 16-bit pixels need 6 and get 8. Mode 1
    // makes an 8-bit target grey, mode 7 on 16 bits is stored as 2, and compression 0x80000001
    // selects the transparent 32-bit format.
    const Case cases[] = {
        {33, 1, 0, 0, TargetFormat1Bit, 8, 0},
        {5, 4, 0, 0, TargetFormat4Bit, 4, 0},
        {5, 8, 0, 0, TargetFormat8BitPalette, 8, 0},
        {5, 8, 0, 1, TargetFormat8BitGrey, 8, 1},
        {3, 16, 0, 0, TargetFormat16Bit, 8, 0},
        {3, 16, 0, 7, TargetFormat16Bit, 8, 2},
        {3, 32, 0, 0, TargetFormat32Bit, 12, 0},
        {3, 32, 0x80000001u, 0, TargetFormat32BitTransparent, 12, 0},
    };
    for (const Case& c : cases) {
        TargetBitmap target(c.width, 4, c.bits, c.compression);
        ASSERT_EQ(RastixSetTargetDib(&target.header, target.pixels.data(), c.mode), 0);
        const RastixState s = CurrentState();
        EXPECT_EQ(s.targetFormat, c.format) << c.bits << " bits, mode " << c.mode;
        EXPECT_EQ(s.targetStride, c.stride) << c.bits << " bits";
        EXPECT_EQ(s.targetMode, c.storedMode);
        // The device width is 16384 units per pixel.
        EXPECT_EQ(s.targetWidthDevice, c.width * 16384);
    }
}

TEST_F(TargetTest, HeadersBeyondTheLimitsAreRefusedAndChangeNothing)
{
    TargetBitmap target(10, 10, 32);
    target.Select();
    RastixSetSolidColour(0xFF);
    EXPECT_EQ(RastixGetMaxWidth(), 4096);
    EXPECT_EQ(RastixGetMaxHeight(), 16384);

    BITMAPINFOHEADER header = target.header;
    header.biWidth = 4096;
    header.biHeight = 16384;
    // The largest allowed header, 4096 by 16384, is accepted even with a null pixel pointer; the
    // real target is then selected again.
    EXPECT_EQ(RastixSetTargetDib(&header, nullptr, 0), 0);  // the pixels are not looked at
    target.Select();
    RastixSetSolidColour(0xFF);

    struct Case {
        int width, height, planes, bits;
    };
    // A width that is too large, a negative height, two planes and 24 bits per pixel are each
    // refused with RastixErrorBadBitmap.
    for (const Case c : {Case{4097, 10, 1, 32}, Case{10, -1, 1, 32}, Case{10, 10, 2, 32}, Case{10, 10, 1, 24}}) {
        header = target.header;
        header.biWidth = c.width;
        header.biHeight = c.height;
        header.biPlanes = static_cast<WORD>(c.planes);
        header.biBitCount = static_cast<WORD>(c.bits);
        EXPECT_EQ(RastixSetTargetDib(&header, target.pixels.data(), 0), -1);
        EXPECT_EQ(RastixGetLastError(), RastixErrorBadBitmap);
    }
    EXPECT_EQ(RastixSetTargetDib(nullptr, nullptr, 0), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);
    // The previous target and its fill are still in force.
    EXPECT_EQ(Fill(TestPath().Rectangle(0, 0, 1, 1)), 0);
    // The solid colour 0xFF reads back as 0xFF0000 in the 32-bit pixel.
    EXPECT_EQ(target.Pixel(0, 0), 0xFF0000u);
}

TEST_F(TargetTest, AntialiasingStaysOffOnOneBitTargets)
{
    TargetBitmap mono(8, 8, 1);
    mono.Select();
    RastixSetAntialias(1);
    // The request is dropped on a 1-bit target and kept on a 32-bit one.
    EXPECT_EQ(CurrentState().antialias, 0);
    TargetBitmap colour(8, 8, 32);
    colour.Select();
    RastixSetAntialias(1);
    EXPECT_EQ(CurrentState().antialias, 1);
}

TEST_F(TargetTest, ClipFromPixelsIsOrderedAndClampedToTheTarget)
{
    TargetBitmap target(100, 50, 32);
    target.Select();
    // Both corner orders give the same clip, because the corners are put in order and then clamped
    // to 0..100 by 0..50.
    for (const RastixRect given : {RastixRect{-5, -5, 10000, 20000}, RastixRect{10000, 20000, -5, -5}}) {
        ASSERT_EQ(RastixSetClipFromPixels(&given), 0);
        RastixRect clip{};
        RastixGetClipRect(&clip);
        EXPECT_EQ(clip.minX, 0);
        EXPECT_EQ(clip.minY, 0);
        EXPECT_EQ(clip.maxX, 100);
        EXPECT_EQ(clip.maxY, 50);
    }
    // A null output rectangle is refused with -1.
    EXPECT_EQ(RastixGetClipRect(nullptr), -1);
}

TEST_F(TargetTest, ClipFromPointsOnlyShrinks)
{
    TargetBitmap target(100, 50, 32);
    target.Select();
    const RastixPoint first[2] = {{Px(30.2), Px(40)}, {Px(5), Px(2.5)}};
    const RastixPoint second[2] = {{Px(10), Px(0)}, {Px(90), Px(20)}};
    // The first pair, given in reverse order, clips to x 5..30 and y 3..40 (30.2 rounds to 30 and
    // 2.5 to 3). The second pair, x 10..90 by y 0..20, can only narrow that clip, which leaves
    // 10..30 by 3..20.
    RastixSetClipFromPoints(first);
    RastixSetClipFromPoints(second);
    RastixRect clip{};
    RastixGetClipRect(&clip);
    EXPECT_EQ(clip.minX, 10);
    EXPECT_EQ(clip.minY, 3);  // 2.5 rounds half up
    EXPECT_EQ(clip.maxX, 30);
    EXPECT_EQ(clip.maxY, 20);
}

TEST_F(TargetTest, ChangedAreaStaysEmptyForDrawingOutsideTheClip)
{
    TargetBitmap target(20, 20, 32);
    target.Select();
    RastixSetSolidColour(0xFFFFFF);
    // The changed area starts empty, and a fill lying wholly outside the 20-pixel target keeps it
    // empty.
    RastixClearChangedRect();
    ASSERT_EQ(Fill(TestPath().Rectangle(30, 2, 40, 8)), 0);
    const RastixRect changed = ChangedRect();
    EXPECT_EQ(changed.minX, RastixEmptyRect.minX);
    EXPECT_EQ(changed.maxX, RastixEmptyRect.maxX);
    ASSERT_EQ(Fill(TestPath().Rectangle(2, 3, 4, 5)), 0);
    ASSERT_EQ(Fill(TestPath().Rectangle(10, 1, 12, 2)), 0);
    // The two inside fills, 2..4 by 3..5 and 10..12 by 1..2, are merged into one rectangle.
    const RastixRect grown = ChangedRect();
    EXPECT_EQ(grown.minX, 2);
    EXPECT_EQ(grown.minY, 1);
    EXPECT_EQ(grown.maxX, 12);
    EXPECT_EQ(grown.maxY, 5);
}

TEST_F(TargetTest, UpsideDownTargetsDrawRowZeroLastInMemory)
{
    TargetBitmap target(4, 4, 8);
    // On an upside-down target, the device row 0 filled here lands in the last row as read by
    // Pixel.
    ASSERT_EQ(RastixSetTargetDibUpsideDown(&target.header, target.pixels.data(), 1), 0);
    UseDeviceMatrix();
    RastixSetSolidColour(0xFFFFFF);
    ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 4, 1)), 0);
    EXPECT_EQ(target.Pixel(0, 3), 255u);
    EXPECT_EQ(target.Pixel(0, 0), 0u);
}

// Shapes beyond every edge of the widest target are clipped to it, aliased and anti-aliased.
TEST_F(TargetTest, DrawingIsClippedAtEveryEdgeOfTheTarget)
{
    for (const int antialias : {0, 1}) {
        TargetBitmap target(4096, 3, 32);
        target.Select();
        RastixSetAntialias(antialias);
        RastixSetSolidColour(0xFFFFFF);
        // The rectangle overhangs all four edges, so every pixel is written and the changed area
        // equals the whole 4096 by 3 target.
        ASSERT_EQ(Fill(TestPath().Rectangle(-10.5, -7.25, 5000.5, 9.75)), 0);
        for (const int x : {0, 1, 2048, 4094, 4095}) EXPECT_EQ(target.Pixel(x, 0), 0xFFFFFFu) << x;
        EXPECT_EQ(target.Pixel(4095, 2), 0xFFFFFFu);
        const RastixRect changed = ChangedRect();
        EXPECT_EQ(changed.minX, 0);
        EXPECT_EQ(changed.minY, 0);
        EXPECT_EQ(changed.maxX, 4096);
        EXPECT_EQ(changed.maxY, 3);
    }
}

// A region's bounds are the caller's data; drawing through a region can never leave the bitmap.
TEST_F(TargetTest, ClipRegionBoundsAreKeptInsideTheTarget)
{
    TargetBitmap target(8, 8, 32);
    target.Select();
    const std::int32_t region[] = {0, -100, -100, 100000, 100000};
    ASSERT_EQ(RastixSetClipRegion(region), 0);
    // The region pointer is kept as given, while the clip rectangle taken from the region's bounds
    // is clamped to the 8 by 8 target.
    EXPECT_EQ(RastixGetClipRegion(), region);
    RastixRect clip{};
    RastixGetClipRect(&clip);
    EXPECT_EQ(clip.minX, 0);
    EXPECT_EQ(clip.minY, 0);
    EXPECT_EQ(clip.maxX, 8);
    EXPECT_EQ(clip.maxY, 8);
}

}  // namespace
