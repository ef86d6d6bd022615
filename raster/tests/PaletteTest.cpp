// Host palettes and their tables: the built-in palettes, the maps, the inverse colour map, and what
// a palette change does to colours already converted.
#include <cstring>
#include <memory>
#include <vector>

#include "RasterTestSupport.h"
#include "raster/Palettes.h"
#include "raster/RastixState.h"

namespace {

using PaletteTest = RasterTest;

TEST_F(PaletteTest, TheHostPaletteHoldsEveryInternalColour)
{
    const LOGPALETTE& host = HostPalette();
    const PALETTEENTRY* internal = InternalPalette();
    for (int i = 0; i < InternalPaletteSize; ++i) {
        int found = 0;
        for (int h = 0; h < 256; ++h) {
            const PALETTEENTRY e = host.palPalEntry[h];
            found += e.peRed == internal[i].peRed && e.peGreen == internal[i].peGreen && e.peBlue == internal[i].peBlue;
        }
        EXPECT_EQ(found, 1) << "internal colour " << i;
    }
    EXPECT_EQ(internal[216 + 1].peRed, 9);
    EXPECT_EQ(internal[216 + 30].peRed, 255);
    EXPECT_EQ(host.palPalEntry[255].peBlue, 255);
    EXPECT_EQ(host.palPalEntry[11].peGreen, 255);
}

TEST_F(PaletteTest, CubePaletteMapsEveryInternalColourOntoItsHostEntry)
{
    RastixSelectPalette(2);
    ASSERT_EQ(RastixSetPalette(&HostPalette()), 0);
    const PaletteTables t = CurrentTables();
    const PALETTEENTRY* internal = InternalPalette();
    for (int i = 0; i < InternalPaletteSize; ++i) {
        const PALETTEENTRY e = HostPalette().palPalEntry[t.map[i]];
        EXPECT_EQ(e.peRed, internal[i].peRed) << i;
        EXPECT_EQ(e.peBlue, internal[i].peBlue) << i;
    }
    EXPECT_EQ(t.map[216 + 15], 248);  // grey 128
    // The inverse map of palette 2 searches the cube only: white's key gives white.
    EXPECT_EQ(t.inverseMap[0x7FFF], 255);
    // The grey dither rows hold four host indices of grey level v per row.
    EXPECT_EQ(t.greyDitherRows[0][255] & 0xFF, 255u);
    EXPECT_EQ(t.greyLevels[0], t.map[216]);
}

TEST_F(PaletteTest, OnlyTheGivenEntriesAreReadAndSearched)
{
    // A palette of four entries, allocated no larger than its count.
    const std::size_t bytes = 4 + 4 * sizeof(PALETTEENTRY);
    std::unique_ptr<std::uint8_t[]> storage(new std::uint8_t[bytes]);
    auto* small = reinterpret_cast<LOGPALETTE*>(storage.get());
    small->palVersion = 0x300;
    small->palNumEntries = 4;
    const PALETTEENTRY entries[4] = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 0, 255, 0x80}, {255, 255, 255, 0}};
    std::memcpy(small->palPalEntry, entries, sizeof entries);
    RastixSelectPalette(1);
    ASSERT_EQ(RastixSetPalette(small), 0);
    const PaletteTables t = CurrentTables();
    for (int key = 0; key < 32768; key += 97) EXPECT_LT(t.inverseMap[key], 4) << key;
    EXPECT_EQ(t.inverseMap[0], 0);           // black stays black although zeroed entries follow
    EXPECT_EQ(t.inverseMap[31 << 10], 0);    // pure blue: entry 2 is flagged, black is nearer than white
    EXPECT_EQ(t.inverseMap[0x7FFF], 3);
    EXPECT_EQ(t.hostPalette.palPalEntry[4].peRed, 0);
}

TEST_F(PaletteTest, ChangingOneEntryRebuildsTheInverseMap)
{
    LOGPALETTE palette = HostPalette();
    RastixSelectPalette(1);
    ASSERT_EQ(RastixSetPalette(&palette), 0);
    const int key = 4 << 10 | 24 << 5 | 1;  // (8, 198, 33) on the 5-bit grid
    EXPECT_NE(CurrentTables().inverseMap[key], 200);
    palette.palPalEntry[200] = {10, 200, 30, 0};
    ASSERT_EQ(RastixSetPalette(&palette), 0);
    const PaletteTables t = CurrentTables();
    EXPECT_EQ(t.inverseMap[key], 200);
    EXPECT_EQ(t.builtFrom[200].peGreen, 200);
}

// A host entry that no internal colour maps to is blended as the internal colour nearest to it.
TEST_F(PaletteTest, TheReverseMapNamesTheNearestInternalColour)
{
    LOGPALETTE palette = HostPalette();
    palette.palPalEntry[7] = {190, 190, 190, 0};  // near the internal grey 187
    RastixSelectPalette(0);
    ASSERT_EQ(RastixSetPalette(&palette), 0);
    const PaletteTables t = CurrentTables();
    const PALETTEENTRY* internal = InternalPalette();
    EXPECT_EQ(internal[t.reverseMap[7]].peRed, 187);
    EXPECT_EQ(t.reverseMap[255], 246);  // white: the internal grey 255 (the highest index of a tie)
    for (int h = 0; h < 256; ++h) {
        const PALETTEENTRY e = palette.palPalEntry[h];
        const PALETTEENTRY n = internal[t.reverseMap[h]];
        const int d = (e.peRed - n.peRed) * (e.peRed - n.peRed) + (e.peGreen - n.peGreen) * (e.peGreen - n.peGreen) +
                      (e.peBlue - n.peBlue) * (e.peBlue - n.peBlue);
        EXPECT_LE(d, 3 * 26 * 26) << h;
    }
}

// A colour converted for one palette (or context) is never drawn with another's indices.
TEST_F(PaletteTest, PaletteChangesAndRestoresClearTheColourCache)
{
    TargetBitmap target(4, 4, 8);
    target.Select();
    RastixSetDitherType(4);
    RastixSelectPalette(1);
    RastixSetPalette(&HostPalette());
    RastixSetSolidColour(0x0000FF);
    ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 1, 1)), 0);
    EXPECT_EQ(target.Pixel(0, 0), 249u);

    LOGPALETTE moved = HostPalette();
    std::swap(moved.palPalEntry[249], moved.palPalEntry[100]);
    RastixSetPalette(&moved);
    RastixSetSolidColour(0x0000FF);
    ASSERT_EQ(Fill(TestPath().Rectangle(1, 0, 2, 1)), 0);
    EXPECT_EQ(target.Pixel(1, 0), 100u);

    std::vector<std::uint8_t> saved(static_cast<std::size_t>(RastixGetContextSize()));
    RastixSaveContext(saved.data());
    RastixSetPalette(&HostPalette());
    RastixSetSolidColour(0x0000FF);
    RastixRestoreContext(saved.data());
    RastixSetSolidColour(0x0000FF);
    ASSERT_EQ(Fill(TestPath().Rectangle(2, 0, 3, 1)), 0);
    EXPECT_EQ(target.Pixel(2, 0), 100u);
}

}  // namespace
