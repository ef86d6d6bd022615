// The anti-aliasing resolves per target format, their tables, and anti-aliased flat fills drawn
// whole.
#include <memory>
#include <vector>

#include "RasterTestSupport.h"
#include "raster/CoverageRow.h"
#include "raster/Palettes.h"
#include "raster/ProductTable.h"
#include "raster/Resolve.h"

namespace {

using ResolveTest = RasterTest;

// The definition of the original's table: P[c][k] = floor(c x (k - 255) / 255 + 1/2).
TEST_F(ResolveTest, ProductMatchesTheTableOverItsWholeRange)
{
    for (int c = 0; c <= 255; ++c) {
        for (int d = -255; d <= 255; ++d) {
            const long twice = 2L * c * d + 255;  // 510 x (c·d/255 + 1/2)
            const long floor = twice >= 0 ? twice / 510 : -((-twice + 509) / 510);
            ASSERT_EQ(Product(c, d), floor) << c << " x " << d;
        }
    }
}

TEST_F(ResolveTest, NibbleBlendTableKeepsItsSymmetries)
{
    for (int s = 0; s < 16; ++s) {
        for (int d = 0; d < 16; ++d) {
            EXPECT_EQ(NibbleBlend(0, s, d), d);
            EXPECT_EQ(NibbleBlend(25, s, d), s);
            EXPECT_EQ(NibbleBlend(1, s, d), d);
            EXPECT_EQ(NibbleBlend(24, s, d), s);
            for (int c = 0; c <= 25; ++c) EXPECT_EQ(NibbleBlend(c, s, d), NibbleBlend(25 - c, d, s));
        }
    }
    EXPECT_EQ(NibbleBlend(6, 15, 0), 0);
    EXPECT_EQ(NibbleBlend(12, 15, 0), 7);
    EXPECT_EQ(NibbleBlend(18, 15, 0), 8);
    EXPECT_EQ(NibbleBlend(13, 9, 0), 1);
}

TEST_F(ResolveTest, PaletteBlendTableScalesTheBuiltInColours)
{
    std::vector<std::uint32_t> table(PaletteBlendTableBytes / 4);
    BuildPaletteBlendTable(table.data());
    auto entry = [&](int c, int n) { return table[(c - 1) * 256 + n]; };
    // Level 5 of blue at c = 24 gives 983 in X; white at 25 parts (12 + 13) stays below 1024 per field.
    EXPECT_EQ(entry(24, 36 * 5) >> 20, 983u);
    const std::uint32_t white = entry(12, 215) + entry(13, 215);
    EXPECT_EQ(white >> 20, white >> 10 & 0x3FF);
    EXPECT_LE(white >> 20, 1023u);
    EXPECT_EQ(entry(12, 216 + 30), entry(12, 215));  // the grey 255 is the cube's white
    EXPECT_EQ(entry(7, 250), 0u);
}

// A pipeline over one row: coverage in, the span buffer as the fill, the resolve under test.
struct ResolveRig {
    ResolveRig()
    {
        p.coverage = coverage.get();
        p.spanBuffer = span.data();
    }
    void SetCoverage(int x, int c) { coverage->Bytes()[x] = static_cast<std::uint8_t>(c); }

    std::unique_ptr<CoverageRow> coverage = std::make_unique<CoverageRow>();
    std::vector<std::uint8_t> span = std::vector<std::uint8_t>(4 * 4096);
    std::vector<std::uint8_t> row = std::vector<std::uint8_t>(4 * 4096);
    Pipeline p;
};

std::uint32_t Word(const std::vector<std::uint8_t>& bytes, int x)
{
    return bytes[4 * x] | bytes[4 * x + 1] << 8 | bytes[4 * x + 2] << 16 | std::uint32_t{bytes[4 * x + 3]} << 24;
}

void SetWord(std::vector<std::uint8_t>& bytes, int x, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) bytes[4 * x + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST_F(ResolveTest, ThirtyTwoBitPixelsBlendLinearly)
{
    ResolveRig rig;
    for (int x = 0; x < 4; ++x) {
        SetWord(rig.span, x, 0x7F3080FF);
        SetWord(rig.row, x, 0x10204060);
    }
    rig.SetCoverage(0, 255);
    rig.SetCoverage(1, 3);
    rig.SetCoverage(2, 129);
    ResolveCoverage32(rig.p, 0, 4, 0, rig.row.data());
    EXPECT_EQ(Word(rig.row, 0), 0x7F3080FFu);  // full coverage copies, byte 3 too
    // One sub-row step moves a channel by round(3 x (s - d) / 255): 0 below a difference of 43.
    // Here blue moves by 2, green by 1, red not at all.
    EXPECT_EQ(Word(rig.row, 1), 0x10204162u);
    EXPECT_EQ(Word(rig.row, 2), 0x102860B0u);
    EXPECT_EQ(Word(rig.row, 3), 0x10204060u);  // no coverage, untouched

    // With a transparency byte, a partly covered pixel's level t becomes t - round(c x t / 255).
    ResolveRig transparent;
    SetWord(transparent.span, 0, 0x00FFFFFF);
    SetWord(transparent.row, 0, 0xFF000000);
    transparent.SetCoverage(0, 51);
    ResolveCoverage32Transparent(transparent.p, 0, 1, 0, transparent.row.data());
    EXPECT_EQ(Word(transparent.row, 0), 0xCC333333u);

    // The flat resolve takes the colour from the pattern word and gives the same results.
    ResolveRig flat;
    flat.p.patternRows[0] = 0x7F3080FF;
    SetWord(flat.row, 1, 0x10204060);
    SetWord(flat.row, 2, 0x10204060);
    flat.SetCoverage(1, 3);
    flat.SetCoverage(2, 129);
    ResolveFlat32(flat.p, 1, 3, 0, flat.row.data());
    EXPECT_EQ(Word(flat.row, 1), 0x10204162u);
    EXPECT_EQ(Word(flat.row, 2), 0x102860B0u);
}

TEST_F(ResolveTest, SixteenBitFieldsBlendEachInItsWidth)
{
    ResolveRig rig;
    const std::uint16_t red = 31 << 11;
    rig.span[0] = red & 0xFF;
    rig.span[1] = red >> 8;
    rig.SetCoverage(0, 129);
    ResolveCoverage565(rig.p, 0, 1, 0, rig.row.data());
    EXPECT_EQ((rig.row[0] | rig.row[1] << 8) >> 11, 16);  // 129 x 31 / 255 = 15.68
}

TEST_F(ResolveTest, FourBitPixelsBlendThroughTheNibbleTable)
{
    ResolveRig rig;
    rig.span[0] = 0xFF;
    rig.span[1] = 0xF9;
    rig.SetCoverage(0, 6);
    rig.SetCoverage(1, 12);
    rig.SetCoverage(2, 18);
    rig.SetCoverage(3, 13);
    ResolveCoverage4(rig.p, 0, 4, 0, rig.row.data());
    EXPECT_EQ(rig.row[0], 0x07);
    EXPECT_EQ(rig.row[1], 0x81);
}

TEST_F(ResolveTest, PalettePixelsTakeTheNearestColourOfTheMix)
{
    PaletteTables tables{};
    std::uint8_t built = 0xC9;
    BuildPaletteTables(tables, HostPalette(), 0, built);
    std::vector<std::uint32_t> blend(PaletteBlendTableBytes / 4);
    BuildPaletteBlendTable(blend.data());
    ResolveRig rig;
    rig.p.paletteTables = &tables;
    rig.p.paletteBlendTable = blend.data();
    rig.span[0] = rig.span[1] = rig.span[2] = 255;  // white over black (host index 0)
    rig.span[3] = 100;                               // not a built-in colour: copied as it is
    rig.SetCoverage(0, 25);
    rig.SetCoverage(1, 12);
    rig.SetCoverage(3, 25);
    ResolveCoverage8Palette(rig.p, 0, 4, 0, rig.row.data());
    EXPECT_EQ(rig.row[0], 255);
    EXPECT_EQ(rig.row[2], 0);
    EXPECT_EQ(rig.row[3], 100);
    // 12/25 of white is 122: on the 5-bit grid 123, whose nearest internal colour is the grey 119.
    const PALETTEENTRY mid = HostPalette().palPalEntry[rig.row[1]];
    EXPECT_EQ(mid.peRed, 119);
    EXPECT_EQ(mid.peBlue, 119);
}

TEST_F(ResolveTest, AntialiasedEdgesOnEveryFormatLieBetweenFillAndTarget)
{
    struct Case {
        int bits;
        std::uint32_t compression, mode;
    };
    for (const Case c : {Case{4, 0, 0}, Case{8, 0, 0}, Case{8, 0, 1}, Case{16, 0, 0}, Case{16, 0, 1}, Case{16, 0, 2},
                         Case{16, 0, 3}, Case{32, 0, 0}, Case{32, 0x80000001u, 0}}) {
        TargetBitmap target(8, 8, c.bits, c.compression);
        target.Select(c.mode);
        RastixSetAntialias(1);
        RastixSetSolidColour(0xFFFFFF);
        ASSERT_EQ(Fill(TestPath().Rectangle(1, 1, 6.5, 7)), 0) << c.bits;
        EXPECT_NE(target.Pixel(2, 2), 0u) << c.bits << " bits, mode " << c.mode;
        EXPECT_EQ(target.Pixel(7, 2), 0u);
        EXPECT_NE(target.Pixel(6, 2), target.Pixel(2, 2)) << "the half-covered column differs, " << c.bits;
        EXPECT_NE(target.Pixel(6, 2), 0u) << c.bits;
    }
}

}  // namespace
