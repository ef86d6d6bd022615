// The engine's affine transform: four floating-point factors and two integer offsets. A point
// (x, y) maps to (a·x + c·y + e, b·x + d·y + f), each result truncated to 32 bits.
#pragma once

#include <cstdint>

struct Matrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    std::int32_t e = 0;
    std::int32_t f = 0;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};
