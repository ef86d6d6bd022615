// The forms in which the rasteriser applies its matrix (`RastixMatrix`): a user point to device 18.14
// or 22.10, a vector without the offset, and the stroker's scaled points. The accumulators are 64-bit
// with 32 x 32 -> 64-bit products; their sums wrap as the processor's additions do.
#pragma once

#include <cstdint>

#include "raster/RastixTypes.h"

struct DevicePoint {
    std::int32_t x;
    std::int32_t y;
};

// X = x·a + y·c + e and Y = x·b + y·d + f, one device pixel being 2^30.
inline std::int64_t AccumulateX(const RastixMatrix& m, std::int32_t x, std::int32_t y)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(std::int64_t{x} * m.a) +
                                     static_cast<std::uint64_t>(std::int64_t{y} * m.c) +
                                     static_cast<std::uint64_t>(m.e));
}

inline std::int64_t AccumulateY(const RastixMatrix& m, std::int32_t x, std::int32_t y)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(std::int64_t{x} * m.b) +
                                     static_cast<std::uint64_t>(std::int64_t{y} * m.d) +
                                     static_cast<std::uint64_t>(m.f));
}

// Point, device 18.14: X >> 16, Y >> 16 (arithmetic shifts, kept to 32 bits).
inline DevicePoint ToDevice(const RastixMatrix& m, std::int32_t x, std::int32_t y)
{
    return {static_cast<std::int32_t>(AccumulateX(m, x, y) >> 16),
            static_cast<std::int32_t>(AccumulateY(m, x, y) >> 16)};
}

inline DevicePoint ToDevice(const RastixMatrix& m, RastixPoint p) { return ToDevice(m, p.x, p.y); }

// Vector, device 18.14: the same without the offsets.
inline DevicePoint VectorToDevice(const RastixMatrix& m, std::int32_t x, std::int32_t y)
{
    const auto X = static_cast<std::uint64_t>(std::int64_t{x} * m.a) + static_cast<std::uint64_t>(std::int64_t{y} * m.c);
    const auto Y = static_cast<std::uint64_t>(std::int64_t{x} * m.b) + static_cast<std::uint64_t>(std::int64_t{y} * m.d);
    return {static_cast<std::int32_t>(static_cast<std::int64_t>(X) >> 16),
            static_cast<std::int32_t>(static_cast<std::int64_t>(Y) >> 16)};
}

// Device 18.14 to pixels, round half up: the shift right by 14 plus the last bit shifted out.
inline std::int32_t RoundToPixel(std::int32_t v) { return static_cast<std::int32_t>((std::int64_t{v} + 0x2000) >> 14); }
// The pixel holding v, and the pixel after the one holding v - 1 (outward rounding of bounds).
inline std::int32_t FloorToPixel(std::int32_t v) { return v >> 14; }
inline std::int32_t CeilToPixel(std::int32_t v) { return static_cast<std::int32_t>((std::int64_t{v} + 0x3FFF) >> 14); }

// n / d truncated towards zero, for d > 0 and |n|, d below 2^52: the quotient of the floating-point
// division, corrected by one where its rounding crossed a whole number. Exactly the integer
// division, at a fraction of its cost (the edge set-up divides once per edge).
inline std::int64_t TruncatingDivide(std::int64_t n, std::int64_t d)
{
    auto q = static_cast<std::int64_t>(static_cast<double>(n) / static_cast<double>(d));
    const std::int64_t r = n - q * d;
    if (n >= 0) {
        if (r < 0) --q;
        else if (r >= d) ++q;
    } else {
        if (r > 0) ++q;
        else if (r <= -d) --q;
    }
    return q;
}

// The matrix that a new target sets: 16.16 pixels, y up from the bottom edge.
inline RastixMatrix TargetMatrix(std::int32_t height)
{
    return {0x4000, 0, 0, -0x4000, 0, std::int64_t{height} << 30};
}
