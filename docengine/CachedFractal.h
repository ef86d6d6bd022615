// An entry of the document's fractal cache: a generated 8-bit fractal bitmap (256-entry colour
// table) with the key it was made for, so that fills with equal parameters share one bitmap.
#pragma once

#include <cstdint>

#include "docengine/Bitmap.h"
#include "docengine/ListItem.h"

class CachedFractal : public ListItem {
    CC_DECLARE_CLASS(CachedFractal)

public:
    static constexpr std::int32_t Plasma = 0;
    static constexpr std::int32_t Noise = 1;

    Bitmap bitmap;
    std::uint32_t seed = 63933;
    double parameters[3] = {5.0, 0.0, 0.0};
    std::int32_t resolution = 96;
    std::int32_t generatorFlag = 0;
    std::int32_t kind = Plasma;
    std::int32_t size = 0;  // width = height, in pixels
};

CC_DEFINE_CLASS(CachedFractal, ListItem)
