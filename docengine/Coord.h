// A point in document units: signed 32-bit x, then y (72000 units to the inch, y upwards).
#pragma once

#include <cstdint>

struct Coord {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Coord&, const Coord&) = default;
};

// Document arithmetic on coordinates wraps at 32 bits, as the stored values do.
inline std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
