// The edge record of a hairline (a stroke of width 0): one per chord of the path.
#pragma once

#include <cstdint>

struct RastixHitEdge {
    std::int32_t x;         // device x (18.14) where the chord enters its first row
    std::int32_t step;      // change of x per row
    std::int32_t firstRow;  // the row of the upper end
    std::int32_t lastRow;   // the row of the lower end
    std::int32_t runningX;  // x where the chord enters the current row
    std::int32_t minX;      // the chord's leftmost x less half a pixel
    std::int32_t maxX;      // its rightmost x plus half a pixel
    std::int32_t extent;    // the x covered per row: the absolute step, at least one pixel
};
static_assert(sizeof(RastixHitEdge) == 32);
