// A rectangle in document units: x0, y0, x1, y1 (empty when x0 >= x1 or y0 >= y1; all zero when
// cleared).
#pragma once

#include <cstdint>

struct Rect {
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};
