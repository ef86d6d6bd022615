// A stand-in for the designer's rasteriser in the image exporter's tests and benchmark: the
// entry points of RastixServices.h over a context of its own, converting 32-bit pictures onto a
// palette by nearest colour, a 4 x 4 ordered dither or Floyd-Steinberg error diffusion, and to
// 24 bits. It records every conversion mode it is asked for, so that tests can see which one
// the exporter chose.
#pragma once

#include <vector>

#include "imageexporter/RastixServices.h"

struct RastixContext {
    static constexpr DWORD Magic = 0xC90FDAA2;

    DWORD magic = Magic;
    LOGPALETTE plotPalette{};
    bool hasPlotPalette = false;
    int errorClamp = 0;  // min(n, 256) x 16; 0 leaves the carried error unlimited
    int builtInPalette = 1;
    std::vector<int> modes;  // one entry per RastixPlotBitmap call
};
