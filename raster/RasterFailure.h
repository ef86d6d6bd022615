// The rasteriser's non-local exit. An inner routine that meets a bad argument, a full list, a failed
// allocation or the recursion limit throws; each entry is the catch point, stores the code as the last
// error, releases its work buffers and returns -1, so that a failure anywhere abandons the whole
// operation at once. The hit test leaves the same way when it finds its first pixel.
#pragma once

#include "raster/RastixTypes.h"

struct RasterFailure {
    RastixError code;
};

[[noreturn]] inline void RasterFail(RastixError code) { throw RasterFailure{code}; }

// Thrown by the hit-test span stage: the shape touches a pixel, and nothing more needs doing.
struct RasterHitFound {};
