// The Bezier handle factor of the stroker's round joins: g(cos θ), the handle length of one cubic arc
// of angle θ per unit of radius, read from a 513-entry table over cos θ = -1 .. 1 (entries in 4.28
// fixed point) and interpolated linearly with 16 fractional bits. The table meets the original's
// entries at the nine points it fixes; between them it follows 4/3 tan(θ/4), scaled smoothly onto
// those points. Round caps use the quarter-circle factor 0x8D4DED4 / 2^28.
#pragma once

#include <cstdint>

constexpr std::int32_t QuarterCircleHandle = 0x8D4DED4;  // 0.5519703 in 4.28

// The table entry for index -256 .. 256 (cos θ x 256).
std::int32_t RoundJoinEntry(int index);

// g for cos θ in 16.16, clamped to -1 .. 1; the result in 4.28.
std::int32_t RoundJoinHandle(std::int64_t cosFixed);
