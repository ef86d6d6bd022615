// Fill stage selection: once per drawing call, after the edges are built, the current fill (its kind,
// transparency type and the fill setters' description), the target format and the scan mode choose
// the stages of the call's Pipeline. A clip region wraps the chosen stages with its own. Fills that
// have no renderer in the current mode, or need a 32-bit target, end the call here with the error.
//
// Also here: the row stages shared by most fills (the first row address and its advance) and the
// hit-test stages.
#pragma once

#include <cstdint>

#include "raster/Pipeline.h"

class RasterContext;

class StageSelection {
public:
    // `SelectFillStages`: checks the target, dispatches on the fill kind, wraps for a clip region.
    static void SelectFillStages(RasterContext& context, Pipeline& p, bool subpixel);

    // `FillRowFirst` and `FillRowNext`.
    static void FillRowFirst(Pipeline& p, std::int32_t row);
    static void FillRowNext(Pipeline& p, std::int32_t row);
    // `HitTestRowFirst` and `HitTestSpan`: the first span that reaches a pixel ends the call.
    static void HitTestRowFirst(Pipeline& p, std::int32_t row);
    [[noreturn]] static void HitTestSpan(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y,
                                         std::uint8_t* row);

private:
    static void SelectKindStages(RasterContext& context, Pipeline& p, bool subpixel);
    static void SelectKindAliased(RasterContext& context, Pipeline& p);
    static void SelectKindAntialiased(RasterContext& context, Pipeline& p);
    static void SelectPreparedFillStages(RasterContext& context, Pipeline& p, bool subpixel);
    static void WrapForClipRegion(Pipeline& p, bool subpixel);
};
