/*
 * Builds a 247-colour internal palette once, derives a 256-entry host palette from it, and builds
 * lookup tables for a realised host palette by nearest-colour search. BuildPaletteTables copies
 * the host entries and maps each internal colour to its nearest host entry, or to itself under
 * palette index 1. It then maps each host entry back to its nearest internal colour and fills the
 * grey and dither tables from the forward map. It rebuilds the 32,768-entry inverse map only when
 * the palette index or the entries change. BuiltInPaletteTables makes one such build from
 * HostPalette under index 0.
 */
#include "raster/Palettes.h"

#include <array>
#include <cstring>

namespace {

std::array<PALETTEENTRY, InternalPaletteSize> MakeInternalPalette()
{
    std::array<PALETTEENTRY, InternalPaletteSize> entries{};
    // The six cube levels are 0, 51, 102, 153, 204 and 255, with red varying fastest in the index.
    for (int b = 0; b < 6; ++b)
        for (int g = 0; g < 6; ++g)
            for (int r = 0; r < 6; ++r)
                entries[r + 6 * g + 36 * b] = {static_cast<BYTE>(51 * r), static_cast<BYTE>(51 * g),
                                               static_cast<BYTE>(51 * b), 0};
    for (int k = 0; k <= 30; ++k) {
        // For example, k = 1 gives 9, k = 15 gives 128 and k = 30 gives 255.
        const auto level = static_cast<BYTE>((17 * k + 1) / 2);  // floor(k x 8.5 + 0.5)
        entries[InternalGreyBase + k] = {level, level, level, 0};
    }
    return entries;
}

const std::array<PALETTEENTRY, InternalPaletteSize> Internal = MakeInternalPalette();

// Among byte values, exactly the six cube levels are multiples of 51.
bool IsCubeLevel(int v) { return v % 51 == 0; }

LOGPALETTE MakeHostPalette()
{
    LOGPALETTE palette{};
    palette.palVersion = 0x300;
    palette.palNumEntries = 256;
    const PALETTEENTRY low[10] = {{0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},   {128, 128, 0, 0},
                                  {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0}, {192, 192, 192, 0},
                                  {192, 220, 192, 0}, {166, 202, 240, 0}};
    const PALETTEENTRY high[10] = {{255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},
                                   {0, 255, 0, 0},     {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},
                                   {0, 255, 255, 0},   {255, 255, 255, 0}};
    const PALETTEENTRY tints[4] = {{230, 255, 230, 0}, {255, 255, 238, 0}, {255, 230, 230, 0}, {255, 255, 230, 0}};
    // The system colours occupy 0-9 and 246-255; the tints at 11-14 and grey 136 at 10 follow.
    for (int i = 0; i < 10; ++i) {
        palette.palPalEntry[i] = low[i];
        palette.palPalEntry[246 + i] = high[i];
    }
    for (int i = 0; i < 4; ++i) palette.palPalEntry[11 + i] = tints[i];
    palette.palPalEntry[10] = {136, 136, 136, 0};
    // The cube colours that are not system colours (all channels 0 or 255), in cube order, then the
    // greys that are neither cube levels nor 128 (136 already stands at index 10).
    int next = 15;
    // Eight of the 216 cube colours have every channel at 0 or 255, so 208 colours land at 15-222.
    for (int i = 0; i < 216; ++i) {
        const PALETTEENTRY e = Internal[i];
        auto extreme = [](BYTE v) { return v == 0 || v == 255; };
        if (extreme(e.peRed) && extreme(e.peGreen) && extreme(e.peBlue)) continue;
        palette.palPalEntry[next++] = e;
    }
    // Six greys (k = 0, 6, 12, 18, 24, 30) are cube levels, and k = 15 and 16 give 128 and 136.
    // The other 23 fill 223-245, so next ends at 246.
    for (int k = 0; k <= 30; ++k) {
        const PALETTEENTRY e = Internal[InternalGreyBase + k];
        if (IsCubeLevel(e.peRed) || e.peRed == 128 || e.peRed == 136) continue;
        palette.palPalEntry[next++] = e;
    }
    return palette;
}

int Distance(const PALETTEENTRY& a, int r, int g, int b)
{
    const int dr = a.peRed - r, dg = a.peGreen - g, db = a.peBlue - b;
    return dr * dr + dg * dg + db * db;
}

// The nearest of count entries by the sum of squared channel differences, searched from the last to
// the first, skipping entries flagged with bit 7; only a strictly smaller distance replaces the best,
// so the highest index wins a tie. No candidate at all gives 0.
int Nearest(const PALETTEENTRY* entries, int count, int r, int g, int b)
{
    int best = 0;
    int bestDistance = 0x7FFFFFFF;
    for (int i = count - 1; i >= 0; --i) {
        if (entries[i].peFlags & 0x80) continue;
        const int distance = Distance(entries[i], r, g, b);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Grey dither offsets D[y][x]: pixel (x, y) of grey v is internal grey floor((2v + D) / 17).
constexpr int GreyDither[4][4] = {{16, 3, 13, 0}, {7, 12, 4, 9}, {14, 1, 15, 2}, {5, 10, 6, 11}};

}  // namespace

const PALETTEENTRY* InternalPalette() { return Internal.data(); }

const LOGPALETTE& HostPalette()
{
    static const LOGPALETTE palette = MakeHostPalette();
    return palette;
}

void BuildPaletteTables(PaletteTables& tables, const LOGPALETTE& palette, std::uint8_t paletteIndex,
                        std::uint8_t& builtPaletteIndex)
{
    // The copy holds at most 256 entries. The memset zeroes those past count, so the channel
    // tables read black for entries the host did not supply.
    const int count = palette.palNumEntries < 256 ? palette.palNumEntries : 256;
    tables.hostPalette.palVersion = palette.palVersion;
    tables.hostPalette.palNumEntries = palette.palNumEntries;
    std::memset(tables.hostPalette.palPalEntry, 0, sizeof tables.hostPalette.palPalEntry);
    std::memcpy(tables.hostPalette.palPalEntry, palette.palPalEntry, count * sizeof(PALETTEENTRY));
    const PALETTEENTRY* host = tables.hostPalette.palPalEntry;

    for (int i = 0; i < 256; ++i) {
        tables.red[i] = host[i].peRed;
        tables.green[i] = host[i].peGreen;
        tables.blue[i] = host[i].peBlue;
    }
    // Under palette index 1, internal index i is taken to be host entry i.
    if (paletteIndex == 1) {
        for (int i = 0; i < 256; ++i) tables.map[i] = static_cast<std::uint8_t>(i);
    } else {
        // Otherwise, map entries 247-255 stay 0, and each internal colour takes its nearest host
        // entry among the first count.
        std::memset(tables.map, 0, sizeof tables.map);
        for (int i = 0; i < InternalPaletteSize; ++i)
            tables.map[i] = static_cast<std::uint8_t>(
                Nearest(host, count, Internal[i].peRed, Internal[i].peGreen, Internal[i].peBlue));
    }
    // The blends of anti-aliased palette targets read a host pixel as the internal colour nearest to
    // it (a host entry that no internal colour maps to is not black).
    std::memset(tables.reverseMap, 0, sizeof tables.reverseMap);
    // Only host entries below count get a reverse entry; the others stay 0.
    for (int h = 0; h < count; ++h)
        tables.reverseMap[h] = static_cast<std::uint8_t>(
            Nearest(Internal.data(), InternalPaletteSize, host[h].peRed, host[h].peGreen, host[h].peBlue));

    // Byte i holds the host entry of internal grey i / 17. For example, bytes 34-50 hold grey 2.
    for (int m = 0; m <= 30; ++m)
        std::memset(tables.greyLevels + 17 * m, tables.map[InternalGreyBase + m], 17);
    for (int y = 0; y < 4; ++y) {
        for (int v = 0; v < 256; ++v) {
            std::uint32_t pixels = 0;
            for (int x = 0; x < 4; ++x)
                pixels |= std::uint32_t{tables.map[InternalGreyBase + (2 * v + GreyDither[y][x]) / 17]} << (8 * x);
            tables.greyDitherRows[y][v] = pixels;
        }
    }

    if (paletteIndex != builtPaletteIndex ||
        std::memcmp(tables.builtFrom, host, sizeof tables.builtFrom) != 0) {
        // Index 1 searches the host entries (map is the identity there). Index 2 searches only the
        // 216 cube colours, and index 0 searches all 247 internal colours. The result goes through
        // map to a host index.
        const PALETTEENTRY* candidates = paletteIndex == 1 ? host : Internal.data();
        const int candidateCount = paletteIndex == 1 ? count : (paletteIndex == 2 ? 216 : InternalPaletteSize);
        for (int key = 0; key < 32768; ++key) {
            // A key holds red in its low 5 bits, green in the next 5 and blue in the top 5. expand
            // turns a 5-bit field into a byte: 0 gives 0, 16 gives 132 and 31 gives 255.
            auto expand = [](int k) { return static_cast<int>((static_cast<std::uint64_t>(k) * 0x8421084u) >> 24); };
            const int r = expand(key & 31), g = expand((key >> 5) & 31), b = expand(key >> 10);
            tables.inverseMap[key] = tables.map[Nearest(candidates, candidateCount, r, g, b)];
        }
        // Recording the inputs lets the next call with the same index and entries skip this loop.
        std::memcpy(tables.builtFrom, host, sizeof tables.builtFrom);
        builtPaletteIndex = paletteIndex;
    }
}

const PaletteTables& BuiltInPaletteTables()
{
    // Built on first use, with a local built index that forces the inverse map to be built.
    static const PaletteTables tables = [] {
        PaletteTables built{};
        std::uint8_t builtIndex = RastixNoBuiltPalette;
        BuildPaletteTables(built, HostPalette(), 0, builtIndex);
        return built;
    }();
    return tables;
}
