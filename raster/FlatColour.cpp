/*
 * Turns a flat colour into four pattern words for each target format. ConvertFlatColour dithers
 * with the 4 x 4 tables on 1-, 4- and 8-bit targets, or with a 2 x 2 order on 16-bit ones.
 * ReduceFlatColour picks one undithered value. Both end in Pack or RepeatPixel, which place pixel
 * values at the bit offsets PixelShift gives. Luminance comes from the GreyWeights tables, which
 * Set rebuilds only for a non-zero weight sum.
 */
#include "raster/FlatColour.h"

namespace {

// The ordered-dither matrix M, rows y = 0..3, columns x = 0..3.
constexpr int Dither[4][4] = {{0, 12, 3, 15}, {8, 4, 11, 7}, {2, 14, 1, 13}, {10, 6, 9, 5}};
// The grey dither offsets D and the cube thresholds C of 8-bit palette targets.
constexpr int GreyDither[4][4] = {{16, 3, 13, 0}, {7, 12, 4, 9}, {14, 1, 15, 2}, {5, 10, 6, 11}};
constexpr int CubeThreshold[4][4] = {{2, 40, 12, 50}, {28, 15, 37, 24}, {8, 47, 5, 44}, {34, 21, 31, 18}};

struct Channels {
    int r, g, b;
};

// Red is byte 0, green byte 1 and blue byte 2; the top byte is ignored here, and only the 32-bit
// cases carry it over.
Channels Split(RastixColour colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

// The 16-bit layouts by target mode: width and position of red, green and blue.
struct Layout16 {
    int redBits, redShift, greenBits, greenShift, blueBits, blueShift;
};

// Mode 0 is 5-6-5 with red at bit 11, mode 1 is 6-5-5 and mode 3 is 6-6-4. Every other mode, 2
// included, is 5-5-5 with red at bit 10.
Layout16 LayoutForMode(std::uint32_t mode)
{
    switch (mode) {
    case 0: return {5, 11, 6, 5, 5, 0};
    case 1: return {6, 10, 5, 5, 5, 0};
    case 3: return {6, 10, 6, 4, 4, 0};
    default: return {5, 10, 5, 5, 5, 0};
    }
}

// Below 8 bits, the first pixel of each byte takes its highest bits. For example, at 4 bits pixel
// 0 shifts by 4, pixel 1 by 0 and pixel 2 by 12. From 8 bits on, pixel p starts at p x bits.
std::uint32_t PixelShift(int bits, int p)
{
    if (bits >= 8) return static_cast<std::uint32_t>(p * bits);
    const int perByte = 8 / bits;
    return static_cast<std::uint32_t>((p / perByte) * 8 + 8 - bits - (p % perByte) * bits);
}

// Packs a base pattern of period 4 (or 2) into the pattern words: target pixel (x, y) takes base
// column (x - originX) mod period and row (y + originY) mod period.
template <class Base>
PatternWords Pack(int bits, int period, const FlatColourTarget& target, Base base)
{
    PatternWords words{};
    // A word holds 32 pixels at 1 bit, 8 at 4 bits, 4 at 8 bits and 2 at 16 bits. The masks below
    // need a power-of-two period, and they turn a negative offset into a column within the period:
    // (0 - 1) & 3 = 3.
    const int perWord = 32 / bits;
    for (int r = 0; r < 4; ++r) {
        std::uint32_t word = 0;
        const int row = (r + target.ditherOriginY) & (period - 1);
        for (int p = 0; p < perWord; ++p) {
            const int column = (p - target.ditherOriginX) & (period - 1);
            word |= static_cast<std::uint32_t>(base(column, row)) << PixelShift(bits, p);
        }
        words.rows[r] = word;
    }
    return words;
}

// λ(v): the 4-bit conversion's level of a channel value, 0..16 below 128 and 16..48 from 128 on.
int Level16(int v) { return v <= 127 ? (v + 4) / 8 : 16 + (v - 126) / 4; }

// A threshold of 0..15 sets each bit where the level exceeds it. Greys with k 0..16 dither between
// black 0 and grey 7, 17..32 between 7 and 8, and higher between 8 and 15. For example, grey 200
// gives k = 34, so 2 of the 16 positions take 15 and the rest take 8.
int FourBitPixel(Channels c, int threshold)
{
    if (c.r == c.g && c.g == c.b) {
        const int k = Level16(c.r);
        if (k <= 16) return k > threshold ? 7 : 0;
        if (k <= 32) return k - 16 > threshold ? 8 : 7;
        return k - 32 > threshold ? 15 : 8;
    }
    // Blue wins ties with red or green, and green wins ties with red.
    const int largest = c.r > c.g && c.r > c.b ? c.r : (c.g > c.b ? c.g : c.b);
    auto bitOf = [&](int v) { return Level16(v) > threshold; };
    if (largest <= 128) return bitOf(c.r) * 1 + bitOf(c.g) * 2 + bitOf(c.b) * 4;
    // In brighter colours the dominant channel's bit is always set and the bright bit is dithered
    // on the excess over 128. Each other channel is reduced first: with largest 200 the excess is
    // 72, so 180 becomes 108 and 100 becomes 50.
    const int excess = largest - 128;
    auto reduced = [excess](int v) { return v > 2 * excess ? v - excess : v / 2; };
    int index = bitOf(excess) ? 8 : 0;
    const int largestBit = c.r > c.g && c.r > c.b ? 1 : (c.g > c.b ? 2 : 4);
    index |= largestBit;
    if (largestBit != 1 && bitOf(reduced(c.r))) index |= 1;
    if (largestBit != 2 && bitOf(reduced(c.g))) index |= 2;
    if (largestBit != 4 && bitOf(reduced(c.b))) index |= 4;
    return index;
}

// Rounds v x 31 / 255, so 255 gives 31. The key holds red in bits 0-4, green in 5-9 and blue in
// 10-14.
int FiveBit(int v) { return (31 * v + 127) / 255; }

int InverseMapKey(Channels c) { return FiveBit(c.b) << 10 | FiveBit(c.g) << 5 | FiveBit(c.r); }

std::uint32_t Luminance(const FlatColourTarget& target, Channels c) { return target.weights->Luminance(c.r, c.g, c.b); }

// round(v x (2^bits - 1) / 255), halves up.
int RoundToBits(int v, int bits) { return (2 * v * ((1 << bits) - 1) + 255) / 510; }

std::uint32_t Pack16(const Layout16& layout, int r, int g, int b)
{
    return static_cast<std::uint32_t>(r << layout.redShift | g << layout.greenShift | b << layout.blueShift);
}

}  // namespace

void GreyWeights::Set(std::uint32_t wr, std::uint32_t wg, std::uint32_t wb)
{
    const std::uint64_t sum = std::uint64_t{wr} + wg + wb;
    // All-zero weights would divide by zero; the tables then keep the weights they had.
    if (sum == 0) return;
    auto build = [sum](std::uint32_t* table, std::uint32_t weight) {
        // The factor is floored and 255 x 0x1010101 = 0xFFFFFFFF, so the luminance of white stays
        // within 32 bits.
        const auto factor = static_cast<std::uint32_t>(std::uint64_t{weight} * 0x1010101u / sum);
        std::uint32_t value = 0;
        for (int i = 0; i < 256; ++i, value += factor) table[i] = value;
    };
    build(red_, wr);
    build(green_, wg);
    build(blue_, wb);
}

int FormatBits(std::uint32_t format)
{
    switch (format) {
    case TargetFormat1Bit: return 1;
    case TargetFormat4Bit: return 4;
    case TargetFormat8BitPalette:
    case TargetFormat8BitGrey: return 8;
    case TargetFormat16Bit: return 16;
    // Any format not listed counts as 32 bits.
    default: return 32;
    }
}

PatternWords RepeatPixel(std::uint32_t pixel, std::uint32_t format)
{
    const int bits = FormatBits(format);
    std::uint32_t word = 0;
    // The pixel must fit in the format's bits, or its high bits would land in the neighbouring
    // pixel. For example, 8-bit 0x2A gives 0x2A2A2A2A.
    for (int p = 0; p < 32 / bits; ++p) word |= pixel << PixelShift(bits, p);
    return {{word, word, word, word}};
}

PatternWords ConvertFlatColour(RastixColour colour, const FlatColourTarget& target)
{
    const Channels c = Split(colour);
    switch (target.format) {
    case TargetFormat1Bit: {
        // The top 24 bits of the luminance are scaled to 0..16. White gives 17 x 0xFFFFFF >> 24 =
        // 16, which exceeds every matrix value, so all pixels are set. Level 8 sets 8 of the 16
        // pixels.
        const int level = static_cast<int>((17 * (Luminance(target, c) >> 8)) >> 24);
        return Pack(1, 4, target, [level](int x, int y) { return level > Dither[y][x] ? 1 : 0; });
    }
    case TargetFormat4Bit:
        return Pack(4, 4, target, [c](int x, int y) { return FourBitPixel(c, Dither[y][(x + 2) & 3]); });
    case TargetFormat8BitPalette: {
        const PaletteTables& tables = *target.tables;
        // Dither types from 4 on skip dithering and look the colour up through the inverse map.
        if (target.ditherType >= 4) return RepeatPixel(tables.inverseMap[InverseMapKey(c)], target.format);
        // Greys index map entries 216 to 246: r = 0 with any offset gives 216, and r = 255 with
        // offset 16 gives 216 + 526 / 17 = 246.
        if (target.ditherType >= 2 && c.r == c.g && c.g == c.b) {
            return Pack(8, 4, target, [&](int x, int y) {
                return tables.map[216 + (2 * c.r + GreyDither[y][x]) / 17];
            });
        }
        return Pack(8, 4, target, [&](int x, int y) {
            // Each channel gets a level of 0..5, giving the cube index 0..215. For example, v =
            // 100 is 1 with a remainder of 49, so it is 2 wherever the threshold is 47 or less,
            // which is 15 of the 16 positions.
            auto level = [&](int v) { return v / 51 + (v % 51 >= CubeThreshold[y][x] ? 1 : 0); };
            return tables.map[level(c.r) + 6 * level(c.g) + 36 * level(c.b)];
        });
    }
    case TargetFormat8BitGrey: return RepeatPixel(Luminance(target, c) >> 24, target.format);
    case TargetFormat16Bit: {
        const Layout16 layout = LayoutForMode(target.mode);
        // t quarters of a level: floor(t / 4) everywhere, the next level at t mod 4 positions of the
        // 2 x 2 block, in the order (0, 0), (1, 1), (0, 1), (1, 0).
        auto quarters = [](int v, int bits) {
            // These scales make a value of 255 give exactly four times the top level: 60 for 4
            // bits, 124 for 5 and 252 for 6. White therefore takes the top level at every
            // position.
            return bits == 4 ? 11 * v / 46 : (bits == 5 ? 124 * v / 253 : 126 * v / 127);
        };
        const int tr = quarters(c.r, layout.redBits), tg = quarters(c.g, layout.greenBits),
                  tb = quarters(c.b, layout.blueBits);
        return Pack(16, 2, target, [&](int x, int y) {
            // With t mod 4 = 1, only (0, 0) gets the next level; with 2, (1, 1) gets it too.
            const int order = x == y ? (x == 0 ? 0 : 1) : (x == 0 ? 2 : 3);
            auto at = [order](int t) { return t / 4 + (order < t % 4 ? 1 : 0); };
            return static_cast<int>(Pack16(layout, at(tr), at(tg), at(tb)));
        });
    }
    default: {
        // The top byte passes through, red moves to bits 16-23 and blue to bits 0-7.
        const std::uint32_t pixel = (colour & 0xFF000000u) | static_cast<std::uint32_t>(c.r) << 16 |
                                    static_cast<std::uint32_t>(c.g) << 8 | static_cast<std::uint32_t>(c.b);
        return {{pixel, pixel, pixel, pixel}};
    }
    }
}

int QuantiseTo16Colours(int red, int green, int blue, int d)
{
    auto threshold = [d](int v) {
        const int i = d + 2 * v;
        return i < 255 ? 0 : (i < 510 ? 1 : 8);
    };
    // A grey below 128 is black or grey 7 by whether d + 2g reaches 255. Above that, e = d + 4(g -
    // 128) picks 7, 8 from 255 on, or 15 from 510 on. For example, d = 128 and g = 64 give 256, so
    // the result is 7.
    if (red == green && green == blue) {
        const int g = red;
        if (g < 128) return d + 2 * g >= 255 ? 7 : 0;
        const int e = d + 4 * (g - 128);
        return e >= 510 ? 15 : (e >= 255 ? 8 : 7);
    }
    int largestBit, largest;
    if (red > green && red > blue) {
        largestBit = 1;
        largest = red;
    } else if (green > blue) {
        largestBit = 2;
        largest = green;
    } else {
        largestBit = 4;
        largest = blue;
    }
    if (largest < 128) return threshold(red) + 2 * threshold(green) + 4 * threshold(blue);
    const int excess = largest - 128;
    auto reduced = [excess](int v) { return v > 2 * excess ? v - excess : v / 2; };
    int index = 8 * threshold(excess) + largestBit;
    if (largestBit != 1) index += threshold(reduced(red));
    if (largestBit != 2) index += 2 * threshold(reduced(green));
    if (largestBit != 4) index += 4 * threshold(reduced(blue));
    return index;
}

PatternWords ReduceFlatColour(RastixColour colour, std::uint32_t depth, std::uint32_t variant,
                              const FlatColourTarget& target)
{
    const Channels c = Split(colour);
    const std::uint32_t luminance = Luminance(target, c);
    // When all three channels are at least 128, the sum picks grey 7 below 480, grey 8 below 672
    // and white 15 above that: (200, 200, 200) sums to 600, giving 8. Any other colour goes to the
    // quantiser with the fixed middle value 128.
    auto fourBit = [&] {
        if (c.r >= 128 && c.g >= 128 && c.b >= 128) {
            const int sum = c.r + c.g + c.b;
            return sum < 480 ? 7 : (sum < 672 ? 8 : 15);
        }
        return QuantiseTo16Colours(c.r, c.g, c.b, 128);
    };
    switch (target.format) {
    // The pixel is white when the luminance reaches 2^31.
    case TargetFormat1Bit: return RepeatPixel(luminance >> 31, target.format);
    case TargetFormat4Bit: return RepeatPixel(static_cast<std::uint32_t>(fourBit()), target.format);
    case TargetFormat8BitPalette: return RepeatPixel(target.tables->inverseMap[InverseMapKey(c)], target.format);
    case TargetFormat8BitGrey: return RepeatPixel(luminance >> 24, target.format);
    case TargetFormat16Bit: {
        const Layout16 layout = LayoutForMode(target.mode);
        return RepeatPixel(Pack16(layout, RoundToBits(c.r, layout.redBits), RoundToBits(c.g, layout.greenBits),
                                  RoundToBits(c.b, layout.blueBits)),
                           target.format);
    }
    default: break;
    }
    // 32-bit targets: reduced as a target of the given depth would show it.
    Rgb shown{c.r, c.g, c.b};
    switch (depth) {
    case 1: shown = luminance >> 31 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; break;
    case 4: shown = Colour16(fourBit()); break;
    case 8:
        if (variant == 0) {
            // The host palette's entry for the index the inverse map gives.
            const PALETTEENTRY e = target.tables->hostPalette.palPalEntry[target.tables->inverseMap[InverseMapKey(c)]];
            shown = {e.peRed, e.peGreen, e.peBlue};
        } else {
            const int grey = static_cast<int>(luminance >> 24);
            shown = {grey, grey, grey};
        }
        break;
    case 16: {
        // Variants above 3 use layout 2, which is 5-5-5.
        const Layout16 layout = LayoutForMode(variant > 3 ? 2 : variant);
        // Scales the reduced value back to 0..255 with rounding: 16 at 5 bits gives 8,191 / 62 =
        // 132.
        auto widen = [](int v, int bits) { return (2 * v * 255 + (1 << bits) - 1) / (2 * ((1 << bits) - 1)); };
        shown = {widen(RoundToBits(c.r, layout.redBits), layout.redBits),
                 widen(RoundToBits(c.g, layout.greenBits), layout.greenBits),
                 widen(RoundToBits(c.b, layout.blueBits), layout.blueBits)};
        break;
    }
    default: break;
    }
    // Packed as in ConvertFlatColour's 32-bit case, with the top byte carried over.
    const std::uint32_t pixel = (colour & 0xFF000000u) | static_cast<std::uint32_t>(shown.red) << 16 |
                                static_cast<std::uint32_t>(shown.green) << 8 | static_cast<std::uint32_t>(shown.blue);
    return {{pixel, pixel, pixel, pixel}};
}
