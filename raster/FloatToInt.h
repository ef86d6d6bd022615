// Floating-point to integer conversion as the processor does it. The rasteriser's floating-point
// set-ups (mitre corners, stroke thresholds, gradient and bitmap steps) end in a conversion whose
// result on overflow is fixed: the most negative integer (0x80000000, or 0x8000000000000000 for a
// 64-bit result), also for NaN and the infinities. A plain C++ cast is undefined there, so every such
// conversion in this library goes through this one helper.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

enum class FloatRounding {
    Nearest,   // to the nearest integer, ties to even (the processor's default mode)
    Truncate,  // towards zero
    Floor,     // towards minus infinity
};

template <class Int>
Int FloatToInt(double value, FloatRounding rounding = FloatRounding::Nearest)
{
    static_assert(std::is_same_v<Int, std::int32_t> || std::is_same_v<Int, std::int64_t>);
    double whole;
    switch (rounding) {
    case FloatRounding::Nearest: whole = std::nearbyint(value); break;
    case FloatRounding::Truncate: whole = std::trunc(value); break;
    default: whole = std::floor(value); break;
    }
    // Both bounds are powers of two and so exact doubles; NaN fails both comparisons.
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double beyond = -lowest;
    if (!(whole >= lowest && whole < beyond)) return std::numeric_limits<Int>::min();
    return static_cast<Int>(whole);
}
