// The anti-aliasing resolves: at the end of every pixel row of an anti-aliased fill, the resolve in
// `stageResolve` merges the fill's pixels of the row (in the span buffer, in the target's own layout)
// into the target row, weighted by the coverage row. Full coverage copies the fill pixel, zero leaves
// the target, anything between blends: linearly per channel on grey, 16- and 32-bit targets, through
// the nibble blend table on 4-bit targets, and through the palette blend table and the inverse colour
// map on 8-bit palette targets. The two flat resolves take the colour straight from the pipeline's
// pattern words and need no span stage; they also come in a form for several rows that share one
// coverage row.
//
// Also here: the coverage-to-level routines that the transparency stages use to turn coverage into a
// per-pixel level (0 opaque, 255 invisible).
#pragma once

#include <cstdint>

#include "raster/Pipeline.h"
#include "raster/WorkAllocator.h"

void ResolveCoverage4(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveCoverage8Palette(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveCoverage8PaletteFlat(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveCoverage8Grey(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveCoverage565(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveCoverage655(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveCoverage555(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveCoverage664(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveCoverage32(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveCoverage32Transparent(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveFlat32(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
void ResolveFlat32Transparent(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
// The flat resolves of rows that share one coverage row (Pipeline::stageResolveRows).
void ResolveFlat32Rows(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::int32_t rows);
void ResolveFlat32TransparentRows(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::int32_t rows);

// The 16-bit resolve of a target mode (values above 3 have already become 2).
SpanStage Resolve16ForMode(std::uint32_t targetMode);

// `nibbleBlendTable`[c][16s + d]: the 16-colour index nearest to the mix of c/25 of colour s and
// (25 - c)/25 of colour d.
std::uint8_t NibbleBlend(int coverage, int fill, int target);

// `paletteBlendTable`: 24 rows (coverage 1..24) of 256 entries, the built-in palette colour scaled by
// the coverage in three 10-bit fields. Built into a buffer of the host's allocator (24,576 bytes).
constexpr std::uint32_t PaletteBlendTableBytes = 24 * 256 * 4;
void BuildPaletteBlendTable(std::uint32_t* table);

// The coverage-to-level routines, for the span buffer pixels [x0, x1) of a 32-bit fill; each writes
// the level byte (byte 3) of every pixel from its coverage c:
//   CoverageToLevelFlat / CoverageToLevelFill: 255 - round((255 - t) x c / 255), t the level byte of
//     the flat colour or the fill level;
//   CoverageToLevelFillMasked: the same, but 255 where the pixel's level already has its top bit set;
//   CoverageToLevelSpan: 255 - round((255 - s) x c / 255), s the pixel's own level.
void CoverageToLevelFlat(const std::uint8_t* coverage, std::uint8_t* spanBuffer, std::int32_t x0, std::int32_t x1,
                         std::uint8_t flatLevel);
inline void CoverageToLevelFill(const std::uint8_t* coverage, std::uint8_t* spanBuffer, std::int32_t x0,
                                std::int32_t x1, std::uint8_t fillLevel)
{
    CoverageToLevelFlat(coverage, spanBuffer, x0, x1, fillLevel);
}
void CoverageToLevelFillMasked(const std::uint8_t* coverage, std::uint8_t* spanBuffer, std::int32_t x0,
                               std::int32_t x1, std::uint8_t fillLevel);
void CoverageToLevelSpan(const std::uint8_t* coverage, std::uint8_t* spanBuffer, std::int32_t x0, std::int32_t x1);
