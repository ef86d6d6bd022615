// Flat colours: the conversion per target format, dithering and its origin, the colour cache,
// transparency types, reduced colours and the pixel pattern.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "RasterTestSupport.h"
#include "raster/FlatColour.h"
#include "raster/RastixState.h"

namespace {

using FlatColourTest = RasterTest;

// Fills a whole target with the current colour and returns its pixels.
std::vector<std::uint32_t> Painted(TargetBitmap& target, RastixColour colour, std::uint32_t mode = 0)
{
    target.Select(mode);
    RastixSetSolidColour(colour);
    EXPECT_EQ(Fill(TestPath().Rectangle(0, 0, target.header.biWidth, target.header.biHeight)), 0);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < target.header.biHeight; ++y)
        for (int x = 0; x < target.header.biWidth; ++x) out.push_back(target.Pixel(x, y));
    return out;
}

std::string Bits4x4(const std::vector<std::uint32_t>& pixels)
{
    std::string s;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) s += pixels[4 * y + x] ? '#' : '.';
        s += '/';
    }
    return s;
}

TEST_F(FlatColourTest, OneBitTargetsDitherByLuminance)
{
    TargetBitmap target(4, 4, 1);
    EXPECT_EQ(Bits4x4(Painted(target, 0x000000)), "..../..../..../..../");
    EXPECT_EQ(Bits4x4(Painted(target, 0xFFFFFF)), "####/####/####/####/");
    EXPECT_EQ(Bits4x4(Painted(target, 0x808080)), "#.#./.#.#/#.#./.#.#/");
    // Level 1 sets the top-left pixel only.
    EXPECT_EQ(Bits4x4(Painted(target, 0x101010)), "#.../..../..../..../");
}

TEST_F(FlatColourTest, TheDitherOriginShiftsPatternsConvertedAfterIt)
{
    TargetBitmap target(4, 4, 1);
    const std::string plain = Bits4x4(Painted(target, 0x101010));
    RastixSetDitherOrigin(1, 0);
    // The same colour again keeps the alignment it was converted with.
    RastixSetSolidColour(0x101010);
    ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 4, 4)), 0);
    std::vector<std::uint32_t> kept;
    for (int i = 0; i < 16; ++i) kept.push_back(target.Pixel(i % 4, i / 4));
    EXPECT_EQ(Bits4x4(kept), plain);
    // Another colour first, then the colour again: the new origin, one pixel to the right.
    RastixSetSolidColour(0x202020);
    RastixSetSolidColour(0x101010);
    target.Fill(0);
    ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 4, 4)), 0);
    std::vector<std::uint32_t> shifted;
    for (int i = 0; i < 16; ++i) shifted.push_back(target.Pixel(i % 4, i / 4));
    EXPECT_EQ(Bits4x4(shifted), ".#../..../..../..../");
}

TEST_F(FlatColourTest, SixteenBitTargetsDitherTwoByTwo)
{
    TargetBitmap target(2, 2, 16);
    for (const std::uint32_t pixel : Painted(target, 0xFFFFFF, 0)) EXPECT_EQ(pixel, 0xFFFFu);
    // (4, 0, 0) on 5-6-5: t = 1, so one pixel of the block has red level 1.
    const auto low = Painted(target, 0x000004, 0);
    EXPECT_EQ(low[0], 1u << 11);
    EXPECT_EQ(low[1], 0u);
    EXPECT_EQ(low[2], 0u);
    EXPECT_EQ(low[3], 0u);
    // Layouts by mode: 5-5-5 puts full green at bits 5-9, 6-6-4 at bits 4-9.
    EXPECT_EQ(Painted(target, 0x00FF00, 2)[0], 0x03E0u);
    EXPECT_EQ(Painted(target, 0x00FF00, 3)[0], 0x03F0u);
}

TEST_F(FlatColourTest, FourBitTargetsUseTheSixteenColours)
{
    TargetBitmap target(4, 4, 4);
    struct Case {
        RastixColour colour;
        std::uint32_t everywhere;
    };
    for (const Case c : {Case{0x808080, 7}, Case{0xC0C0C0, 8}, Case{0xFFFFFF, 15}, Case{0x000000, 0},
                         Case{0x0000FF, 9}, Case{0x008000, 2}}) {
        for (const std::uint32_t pixel : Painted(target, c.colour)) EXPECT_EQ(pixel, c.everywhere) << std::hex << c.colour;
    }
    // Dark red at half level: the red bit at half the positions.
    int set = 0;
    for (const std::uint32_t pixel : Painted(target, 0x000040)) set += pixel == 1;
    EXPECT_EQ(set, 8);
}

TEST_F(FlatColourTest, EightBitPaletteTargetsDitherOntoTheCubeAndTheGreys)
{
    TargetBitmap target(4, 4, 8);
    const LOGPALETTE& host = *RastixSelectPalette(1);
    auto colourAt = [&](std::uint32_t index) {
        const PALETTEENTRY e = host.palPalEntry[index];
        return std::uint32_t{e.peRed} | std::uint32_t{e.peGreen} << 8 | std::uint32_t{e.peBlue} << 16;
    };
    // Cube colours and greys of the internal palette land on the host entry that holds them.
    for (const RastixColour exact : {0x000000u, 0xFFFFFFu, 0x3399CCu, 0x888888u, 0x0000FFu}) {
        for (const std::uint32_t pixel : Painted(target, exact)) EXPECT_EQ(colourAt(pixel), exact) << std::hex << exact;
    }
    // A colour between two cube levels mixes both.
    std::vector<std::uint32_t> seen;
    for (const std::uint32_t pixel : Painted(target, 0x00001A)) seen.push_back(colourAt(pixel));
    EXPECT_NE(std::count(seen.begin(), seen.end(), 0x000033u), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), 0x000000u), 0);
    // Dither type 4: the nearest colour, undithered.
    RastixSetDitherType(4);
    const auto nearest = Painted(target, 0x00001A);
    for (const std::uint32_t pixel : nearest) EXPECT_EQ(pixel, nearest[0]);
}

TEST_F(FlatColourTest, EightBitGreyTargetsTakeTheLuminance)
{
    TargetBitmap target(4, 4, 8);
    EXPECT_EQ(Painted(target, 0xFFFFFF, 1)[0], 255u);
    EXPECT_EQ(Painted(target, 0x0000FF, 1)[0], 76u);  // 77 / 256 of white
    RastixSetGreyWeights(1, 0, 0);
    EXPECT_EQ(Painted(target, 0x0000FF, 1)[5], 255u);
}

TEST_F(FlatColourTest, TheSameColourIsConvertedOnce)
{
    TargetBitmap target(4, 4, 32);
    target.Select();
    RastixSetSolidColour(0x123456);
    RastixSetPixelPattern(0xABCDEF);
    RastixSetSolidColour(0x123456);  // the pattern replaced the cached colour: converted again
    ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 1, 1)), 0);
    EXPECT_EQ(target.Pixel(0, 0), 0x563412u);
}

TEST_F(FlatColourTest, TransparencyTypesChooseTheFillKindOnTrueColourTargets)
{
    TargetBitmap deep(4, 4, 32);
    deep.Select();
    ASSERT_EQ(RastixSetColour(0x00112233, 0x8004), 0);
    EXPECT_EQ(CurrentState().fillKind, 4u);
    EXPECT_EQ(CurrentState().transparencyType, 4u);
    const std::uint32_t* tile = static_cast<const std::uint32_t*>(RastixGetPixelPattern());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile[0], 0x00332211u);  // the tile leaves out the level byte

    struct Case {
        std::uint32_t type, kind;
    };
    for (const Case c : {Case{0, 2}, Case{7, 5}, Case{12, 28}, Case{15, 11}, Case{35, 24}, Case{36, 25}}) {
        ASSERT_EQ(RastixSetColour(0x00112233, c.type), 0);
        EXPECT_EQ(CurrentState().fillKind, c.kind) << c.type;
    }
    EXPECT_EQ(RastixSetColour(0x00112233, 37), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadTransparencyType);
    EXPECT_EQ(CurrentState().fillKind, 25u);  // the previous fill stays

    TargetBitmap palette(4, 4, 8);
    palette.Select();
    ASSERT_EQ(RastixSetColour(0x00112233, 0x8004), 0);
    EXPECT_EQ(CurrentState().fillKind, FillKindFlat);
}

// The transparency plotters come with the transparency fills; until then those kinds fail cleanly,
// and types 34-36 have no flat renderer at all.
TEST_F(FlatColourTest, FlatTransparenciesWithoutARendererFailCleanly)
{
    TargetBitmap deep(4, 4, 32);
    deep.Select();
    for (const std::uint32_t type : {1u, 13u, 34u}) {
        RastixSetColour(0x00112233, type);
        EXPECT_EQ(Fill(TestPath().Rectangle(0, 0, 2, 2)), -1);
        EXPECT_EQ(RastixGetLastError(), RastixErrorNotInThisMode) << type;
    }
    EXPECT_EQ(deep.Pixel(0, 0), 0u);
}

TEST_F(FlatColourTest, ReducedColoursAreUndithered)
{
    TargetBitmap mono(4, 4, 1);
    mono.Select();
    RastixSetReducedColour(0x808080, 1, 0);
    ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 4, 4)), 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(mono.Pixel(i % 4, i / 4), 1u);

    TargetBitmap nibbles(4, 4, 4);
    nibbles.Select();
    struct Case {
        RastixColour colour;
        std::uint32_t index;
    };
    for (const Case c : {Case{0x909090, 7}, Case{0xD0D0D0, 8}, Case{0xF0F0F0, 15}, Case{0x0000C0, 9},
                         Case{0x000040, 1}, Case{0x000030, 0}}) {
        RastixSetReducedColour(c.colour, 4, 0);
        ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 4, 4)), 0);
        EXPECT_EQ(nibbles.Pixel(3, 2), c.index) << std::hex << c.colour;
    }

    TargetBitmap deep(2, 2, 32);
    deep.Select();
    RastixSetReducedColour(0x0000C0, 4, 0);
    ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 2, 2)), 0);
    EXPECT_EQ(deep.Pixel(1, 1), 0xFF0000u);  // shown as the 4-bit bright red
    RastixSetReducedColour(0x000084, 16, 0);
    ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 2, 2)), 0);
    EXPECT_EQ(deep.Pixel(1, 1), 0x840000u);  // 132 -> 5-bit 16 -> 132
}

TEST_F(FlatColourTest, SelectPaletteClampsItsNumber)
{
    const LOGPALETTE* first = RastixSelectPalette(7);
    EXPECT_EQ(CurrentState().paletteIndex, 1);
    EXPECT_EQ(first, RastixSelectPalette(0));
    EXPECT_EQ(first->palVersion, 0x300);
    EXPECT_EQ(first->palNumEntries, 256);
    EXPECT_EQ(first->palPalEntry[10].peRed, 136);
    EXPECT_EQ(first->palPalEntry[248].peGreen, 128);
}

}  // namespace
