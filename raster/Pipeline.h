// The stage chain of one drawing call. The original patched its inner loops and wrote global routine
// slots at the start of every call; here stage selection (StageSelection.h) fills a fresh Pipeline per
// call instead: the slots are plain function pointers chosen once, and the per-fill constants (pattern
// words, table addresses, the row address) live beside them in the same record. Nothing survives the
// call, so no stale slot of an earlier fill can be reached.
//
// The scan converter calls the slots: in aliased mode the span stage per run of pixels; in
// anti-aliased mode the coverage of every sub-row span (the plain accumulators directly, a region's
// stages through their slot), then per pixel row the span stage (into the span buffer) and the
// resolve. No stage is called per pixel; the span writers and resolves are templates over the
// target format and fill family, so the per-pixel code decides nothing.
#pragma once

#include <cstdint>

#include "raster/RastixTypes.h"

struct Pipeline;
class CoverageRow;

// The scale of the plain coverage accumulators, which the row loop then calls directly.
enum class CoverageScale : std::uint8_t { Stage, Fine, Coarse };
class RegionCapture;
class RegionClip;
struct PaletteTables;

using FillStartStage = void (*)(Pipeline&, std::int32_t firstRow);
using RowStage = void (*)(Pipeline&, std::int32_t row);
using SpanStage = void (*)(Pipeline&, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
using FillEndStage = void (*)(Pipeline&);
using CoverageStage = void (*)(Pipeline&, std::int32_t xl, std::int32_t xr);
using SubRowStage = void (*)(Pipeline&, std::int32_t subRow);
using RowsResolveStage = void (*)(Pipeline&, std::int32_t x0, std::int32_t x1, std::int32_t y, std::int32_t rows);

void NoFillStart(Pipeline&, std::int32_t);
void NoRowStage(Pipeline&, std::int32_t);
void NoSpan(Pipeline&, std::int32_t, std::int32_t, std::int32_t, std::uint8_t*);
void NoFillEnd(Pipeline&);

struct Pipeline {
    // The slots the row loops call.
    FillStartStage stageFillStart = NoFillStart;
    RowStage stageRowStart = NoRowStage;
    SpanStage stageSpan = NoSpan;
    RowStage stageRowEnd = NoRowStage;
    FillEndStage stageFillEnd = NoFillEnd;
    // Anti-aliased rendering: per sub-row span, and per pixel row after the span stage.
    CoverageStage stageCoverage = nullptr;
    CoverageScale coverageScale = CoverageScale::Stage;  // not Stage: stageCoverage is that accumulator
    SpanStage stageResolve = NoSpan;
    // Resolves the rows [y, y + rows) of one coverage row, the first at rowAddress and each a stride
    // below the one before; the row loop then moves rowAddress past them. Only fills whose rows
    // need nothing but the resolve (the plain row stages, no span stage) set it; null otherwise.
    RowsResolveStage stageResolveRows = nullptr;
    // Called around every sub-row when a sub-pixel region clips or captures (null otherwise).
    SubRowStage stageSubRowStart = nullptr;
    SubRowStage stageSubRowEnd = nullptr;
    // The fill's own stages while a clip region wraps them.
    FillStartStage stageClipInnerStart = NoFillStart;
    RowStage stageClipInnerRow = NoRowStage;
    SpanStage stageClipInnerSpan = NoSpan;
    CoverageStage stageClipInnerCoverage = nullptr;
    SubRowStage stageClipInnerSubRow = nullptr;
    SubRowStage stageClipInnerSubRowEnd = nullptr;

    // Target rows: the first-row stage sets the address, the row-end stage advances it.
    std::uint8_t* targetBits = nullptr;
    std::int32_t targetStride = 0;
    std::uint8_t* rowAddress = nullptr;
    // The pixel bounds of this call, clipped; set before the first-row stage runs.
    RastixRect bounds{};
    bool subpixel = false;
    // Anti-aliased rows: pixels [fullFrom, fullTo) of the row being resolved are fully covered on
    // every sub-row; the row loop did not write their coverage bytes, and the resolves take them
    // as full.
    std::int32_t fullFrom = 0;
    std::int32_t fullTo = 0;

    // Per-fill constants.
    std::uint32_t patternRows[4]{};   // the flat colour for pattern rows y mod 4 (flatPatternRows)
    std::uint32_t xorPixelWord = 0;
    std::uint32_t targetMode = 0;
    const PaletteTables* paletteTables = nullptr;
    const std::uint32_t* paletteBlendTable = nullptr;

    // Work areas of the context that the stages use.
    CoverageRow* coverage = nullptr;
    std::uint8_t* spanBuffer = nullptr;
    RegionCapture* capture = nullptr;
    RegionClip* clip = nullptr;
};
