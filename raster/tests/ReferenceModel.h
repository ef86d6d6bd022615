// A slow, plain model of the flat fills, written from the rasteriser's description and sharing none
// of its scan conversion: every pixel (or sub-row position) is decided on its own by counting the
// edge crossings left of it, coverage is summed per pixel, and each target format's blend is the
// formula itself. The differential tests compare the library with it bit for bit on random shapes.
#pragma once

#include <cstdint>
#include <vector>

#include "RasterTestSupport.h"
#include "raster/RastixState.h"

struct ModelFill {
    std::uint32_t rule = 1;          // 0 even-odd, 1 non-zero
    bool antialias = false;
    RastixMatrix matrix{};
    std::int32_t flatness = RastixDefaultFlatness;
    RastixRect clip{};               // pixels
    std::uint32_t format = 0;
    std::uint32_t mode = 0;
    std::vector<std::uint8_t> tile;  // the pixel pattern (RastixGetPixelPattern), 8 rows
    std::uint32_t flatPixel = 0;     // 32-bit targets: the fill pixel with its top byte
    const PaletteTables* tables = nullptr;
};

// Draws the path into the bitmap as the description says, and returns the pixel bounds it changed
// (empty when nothing).
RastixRect ModelFillPath(TargetBitmap& bitmap, const TestPath& path, const ModelFill& fill);
