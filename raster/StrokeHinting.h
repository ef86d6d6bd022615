// Stroke hinting (`RastixSnapPath`): before a hinted stroke is drawn, the vertical and horizontal
// runs of a copy of its points are moved so that a line of an odd number of pixels lies on pixel
// centres and one of an even number on pixel edges. Only a matrix without rotation or skew is
// snapped.
#pragma once

#include <cstdint>

#include "raster/RastixTypes.h"

void RastixSnapPath(RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, bool closed,
                    std::int32_t width, const RastixMatrix& matrix);
