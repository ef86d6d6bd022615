// The rasteriser's shared types: points, rectangles, the transform, colours, paths and the error
// codes that every entry reports. The document engine's build (Rastix.h) passes them across its
// entries; the kernels below it (scan conversion, span writers, coverage, stroker) use them too, so
// that the designer's re-entrant build and the 3D library can put their own entries over the same
// kernels.
//
// Coordinates: user space is signed 32-bit; the matrix maps it to device space, 18.14 fixed point
// (one pixel is 0x4000). Device-to-pixel rounding is round half up: (v + 0x2000) >> 14.
#pragma once

#include <cstdint>

struct RastixPoint {
    std::int32_t x;
    std::int32_t y;
};

// Device rectangles in pixels have an inclusive minimum and an exclusive maximum.
struct RastixRect {
    std::int32_t minX;
    std::int32_t minY;
    std::int32_t maxX;
    std::int32_t maxY;
};

// The empty rectangle: a union with it yields the other operand.
constexpr RastixRect RastixEmptyRect{0x7FFFFFFF, 0x7FFFFFFF, std::int32_t(0x80000000u), std::int32_t(0x80000000u)};

// a, b, c, d are 16.16 factors, e and f 64-bit offsets: X = x·a + y·c + e, Y = x·b + y·d + f, with one
// device pixel 2^30 accumulator units.
struct RastixMatrix {
    std::int32_t a;
    std::int32_t b;
    std::int32_t c;
    std::int32_t d;
    std::int64_t e;
    std::int64_t f;
};
static_assert(sizeof(RastixMatrix) == 32);

// 0x00BBGGRR, red in the low byte; the top byte is a transparency level where a transparency type
// takes one from the colour.
using RastixColour = std::uint32_t;

// Path verbs: one byte per point.
constexpr std::uint8_t RastixVerbMove = 6;
constexpr std::uint8_t RastixVerbLine = 2;
constexpr std::uint8_t RastixVerbCurve = 4;
constexpr std::uint8_t RastixVerbClose = 1;

// A stroke's dash pattern is passed as a pointer to 32-bit words: the count (unsigned), the phase
// (user units), then count lengths (user units), alternately on and off, starting with on.

enum RastixError : std::uint8_t {
    RastixErrorNone = 0,
    RastixErrorBadBitmap = 1,
    RastixErrorBadFillStyle = 2,
    RastixErrorBadRamp = 3,
    RastixErrorBadTiling = 4,
    RastixErrorBadTransparencyType = 5,
    RastixErrorBadArgument = 6,
    RastixErrorBadPath = 7,
    RastixErrorUnpairedEdge = 8,
    RastixErrorSizeMismatch = 9,
    RastixErrorRegionNotAntialiased = 10,
    RastixErrorNotInThisMode = 11,
    RastixErrorNoTarget = 12,
    RastixErrorNeedsTrueColour = 13,
    RastixErrorNoMemory = 14,
    RastixErrorOverflow = 15,
    RastixErrorStackLimit = 16,
    RastixErrorNoFill = 17,
    RastixErrorNoAllocator = 18,
    RastixErrorNotSupported = 19,
};

// The allocate and release callbacks of the host, through which every work buffer comes and goes.
using RastixAllocate = void* (*)(std::uint32_t size);
using RastixRelease = void (*)(void* block);
