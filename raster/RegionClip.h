// Region clipping: while a clip region is selected, stage selection wraps the fill's own stages with
// these, so that every span (or, in anti-aliased rendering, every sub-row span) is intersected with
// the region's spans of its row before it reaches the fill. Spans arrive in increasing x, so each row
// walks its region spans once.
#pragma once

#include <cstdint>

#include "raster/Pipeline.h"
#include "raster/WorkArray.h"

class RegionClip {
public:
    explicit RegionClip(const WorkAllocator& allocator) : list_(allocator) {}

    void Begin(const void* region) { region_ = static_cast<const std::uint8_t*>(region); }
    void Release() { list_.Release(); }

    // Format 0 (whole-pixel) stages.
    static void ClipRegionStart(Pipeline& p, std::int32_t firstRow);
    static void ClipRegionRow(Pipeline& p, std::int32_t row);
    static void ClipRegionSpan(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
    // Format 1 (sub-pixel) stages.
    static void ClipRegionStartSubpixel(Pipeline& p, std::int32_t firstRow);
    static void ClipRegionSubRow(Pipeline& p, std::int32_t subRow);
    static void ClipRegionCoverage(Pipeline& p, std::int32_t xl, std::int32_t xr);

private:
    void ReadSubRowRecord();

    const std::uint8_t* region_ = nullptr;
    // Format 0: the next row word and the current span of the row (null past its last span).
    const std::uint8_t* rowWord_ = nullptr;
    const std::uint8_t* span_ = nullptr;
    // Format 1: the next record, the current sub-row's spans, the pending repeat of the last record.
    const std::uint8_t* record_ = nullptr;
    SpanScratch list_;
    std::uint32_t pending_ = 0;
    const std::uint8_t* pendingDeltas_ = nullptr;  // null for an empty run
    std::uint32_t current_ = 0;
};
