// The rounded product of a level and a signed difference, round(c x d / 255) with halves rounded up,
// for c = 0..255 and d = -255..255. The original kept it as `productTable`, 256 rows of 512 signed
// bytes (P[c][d + 255]); a division by a constant computes the same values for the whole input range
// (ProductTableTest checks every entry), without a 128 KB table in the cache.
#pragma once

#include <cstdint>

// floor(c·d / 255 + 1/2) = floor((2cd + 255) / 510); the offset of 256 rows keeps the dividend
// positive so that the division rounds down.
constexpr int Product(int c, int d)
{
    return static_cast<int>((static_cast<std::uint32_t>(2 * c * d + 255 + 510 * 256)) / 510u) - 256;
}
