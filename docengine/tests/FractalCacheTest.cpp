// The document's fractal cache: the sizes chosen for a fill's extent and resolution, and one
// bitmap for fills with equal parameters.
#include <cmath>

#include <gtest/gtest.h>

#include "docengine/CachedFractal.h"
#include "docengine/Document.h"

namespace {

// Holds the two out-parameters that GetPlasmaFractal and GetNoiseFractal fill in. Both start null,
// so a failed call shows as a null header.
struct Fractal {
    BITMAPINFOHEADER* header = nullptr;
    std::uint8_t* bits = nullptr;
};

// Fixes every argument but the seed, the resolution and the two extent ends. The start point is
// the origin. The call's result is dropped, and callers check `header` instead.
Fractal Plasma(Document& document, std::uint32_t seed, std::int32_t resolution, Coord end, Coord secondEnd)
{
    Fractal fractal;
    document.GetPlasmaFractal(seed, 5.0, 0.0, 0.0, resolution, 0, {0, 0}, end, secondEnd, fractal.header, fractal.bits);
    return fractal;
}

}  // namespace

TEST(FractalCache, PlasmaSizeIsAPowerOfTwoBetween4And256)
{
    // Each case gives the expected square size and the resolution stored in the cache entry, which
    // is size × 72000 / largest extent in units. For example, 3 pixels (2250 units) round up to
    // size 4, stored as 4 × 72000 / 2250 = 128. Five pixels by sixteen give 16, which is already
    // the pixel count, so 96 is kept.
    struct Case {
        std::int32_t resolution;
        Coord end;
        Coord secondEnd;
        std::int32_t size;
        std::int32_t effectiveResolution;
    };
    // At 96 pixels to the inch a pixel is 750 units.
    const Case cases[] = {
        {96, {750 * 3, 0}, {0, 750}, 4, 4 * 72000 / 2250},
        {96, {750 * 5, 0}, {0, 750 * 16}, 16, 96},
        {96, {750 * 17, 0}, {0, 0}, 32, 32 * 72000 / 12750},
        {96, {72000 * 100, 0}, {0, 0}, 256, 256 * 72000 / 7200000},
        {200000, {3, 0}, {0, 0}, 4, 96000},  // resolutions above 72000 count as 72000
        {96, {0, 0}, {0, 0}, 4, 96},         // no extent at all
    };
    // A fresh Document per case means the cache head is always the entry this case made.
    for (const Case& c : cases) {
        Document document;
        const Fractal fractal = Plasma(document, 1, c.resolution, c.end, c.secondEnd);
        ASSERT_NE(fractal.header, nullptr) << c.size;
        EXPECT_EQ(fractal.header->biWidth, c.size);
        EXPECT_EQ(fractal.header->biHeight, c.size);
        EXPECT_EQ(fractal.header->biBitCount, 8);
        const auto& entry = static_cast<const CachedFractal&>(*document.GetFractalCache().GetHead());
        EXPECT_EQ(entry.resolution, c.effectiveResolution) << c.size;
        // Pixels per inch become pixels per metre through × 10000 / 254. For example, 96 gives
        // 3779.53, which lround makes 3780.
        EXPECT_EQ(fractal.header->biXPelsPerMeter, static_cast<LONG>(std::lround(c.effectiveResolution * 10000.0 / 254)));
    }
}

TEST(FractalCache, EqualParametersShareOneBitmap)
{
    Document document;
    const Fractal first = Plasma(document, 7, 96, {7500, 0}, {0, 7500});
    // The ends are swapped, yet this call gets the first call's bits, so the order of the two
    // extents does not make a new cache entry.
    const Fractal second = Plasma(document, 7, 96, {0, 7500}, {7500, 0});
    const Fractal otherSeed = Plasma(document, 8, 96, {7500, 0}, {0, 7500});
    EXPECT_EQ(first.bits, second.bits);
    EXPECT_NE(first.bits, otherSeed.bits);
    // Two entries, one per seed: the repeated parameters added none.
    EXPECT_EQ(document.GetFractalCache().GetCount(), 2);

    Fractal noise;
    Fractal sameNoise;
    // The extents are 7500 units (10 pixels) and 2250 units (3 pixels) at 96 per inch. The width
    // is 10, not a power of two as plasma sizes are.
    ASSERT_TRUE(document.GetNoiseFractal(2.0, 7, 96, 0, {0, 0}, {7500, 0}, {0, 750 * 3}, noise.header, noise.bits));
    ASSERT_TRUE(document.GetNoiseFractal(2.0, 7, 96, 0, {0, 0}, {7500, 0}, {0, 750 * 3}, sameNoise.header, sameNoise.bits));
    EXPECT_EQ(noise.bits, sameNoise.bits);
    EXPECT_EQ(noise.header->biWidth, 10);  // the larger extent itself
    // The noise bitmap is the third entry; the repeated call added none.
    EXPECT_EQ(document.GetFractalCache().GetCount(), 3);
}

TEST(FractalCache, FractalsThatCannotBeHadGiveNoBitmap)
{
    Document document;
    Fractal fractal;
    // A noise fractal over a huge area at a high resolution would be millions of pixels a side.
    EXPECT_FALSE(document.GetNoiseFractal(1.0, 1, 72000, 0, {0, 0}, {INT32_MAX, 0}, {0, INT32_MAX}, fractal.header,
                                          fractal.bits));
    // The failed call leaves the header null.
    EXPECT_EQ(fractal.header, nullptr);
    // A resolution of 0 makes the plasma call fail.
    EXPECT_FALSE(document.GetPlasmaFractal(1, 5, 0, 0, 0, 0, {0, 0}, {750, 0}, {0, 750}, fractal.header, fractal.bits));
    // Neither failed call leaves an entry in the cache.
    EXPECT_EQ(document.GetFractalCache().GetCount(), 0);
}
