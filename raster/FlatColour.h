// The conversion of a flat colour into the repeating pattern of target pixels that the span writers
// store: a 4 x 4 ordered dither on 1-, 4- and 8-bit targets, a 2 x 2 dither on 16-bit targets, the
// plain pixel on 32-bit targets. The result is four pattern words, one per target row modulo 4, each
// holding one row of the pattern for as many pixels as a word holds, already aligned to the dither
// origin. Also the luminance weights of grey and 1-bit targets, and the 16-colour quantiser that the
// reduced colours share with the span conversions.
#pragma once

#include <cstdint>

#include "raster/RastixState.h"

// The three luminance tables: entry i of the red table is i x (wr x 0x1010101 / (wr + wg + wb)), and
// likewise green and blue; L(r, g, b) = red[r] + green[g] + blue[b] is a 32-bit fraction of white.
class GreyWeights {
public:
    GreyWeights() { Set(77, 151, 28); }
    void Set(std::uint32_t wr, std::uint32_t wg, std::uint32_t wb);
    std::uint32_t Luminance(int r, int g, int b) const { return red_[r] + green_[g] + blue_[b]; }

private:
    std::uint32_t red_[256];
    std::uint32_t green_[256];
    std::uint32_t blue_[256];
};

// What the conversion needs to know of the target and the palette state.
struct FlatColourTarget {
    std::uint32_t format;      // RastixTargetFormat
    std::uint32_t mode;        // 16-bit layout (0-3)
    std::uint8_t ditherType;
    std::int32_t ditherOriginX;
    std::int32_t ditherOriginY;
    const PaletteTables* tables;
    const GreyWeights* weights;
};

struct PatternWords {
    std::uint32_t rows[4];
};

// `RastixSetSolidColour`'s conversion of (r, g, b) (and the top byte on 32-bit targets).
PatternWords ConvertFlatColour(RastixColour colour, const FlatColourTarget& target);

// `RastixSetReducedColour`: the nearest value the target can show, undithered. On 32-bit targets the
// colour is reduced as a target of the given depth (1, 4, 8 or 16; for 8 the variant chooses palette
// (0) or grey (non-zero), for 16 it is the layout) would show it and stored as a 32-bit pixel.
PatternWords ReduceFlatColour(RastixColour colour, std::uint32_t depth, std::uint32_t variant,
                              const FlatColourTarget& target);

// One pixel value repeated over the pattern words of a target format.
PatternWords RepeatPixel(std::uint32_t pixel, std::uint32_t format);

// `QuantiseTo16Colours`: a pixel plus a dither value d to a 16-colour index (bit 0 red, bit 1 green,
// bit 2 blue, bit 3 bright; 7 the mid grey, 8 the light grey).
int QuantiseTo16Colours(int red, int green, int blue, int d);

// The 16-colour palette of 4-bit targets, as (red, green, blue): bit 0 red, bit 1 green, bit 2 blue at
// 128, or at 255 with bit 3; index 7 is the mid grey (128, 128, 128) and 8 the light grey (192, 192, 192).
struct Rgb {
    int red, green, blue;
};
constexpr Rgb Colour16(int index)
{
    if (index == 7) return {128, 128, 128};
    if (index == 8) return {192, 192, 192};
    const int level = index & 8 ? 255 : 128;
    return {index & 1 ? level : 0, index & 2 ? level : 0, index & 4 ? level : 0};
}

// Bits per pixel of a target format.
int FormatBits(std::uint32_t format);
