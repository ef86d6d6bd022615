/*
 * Intersects a fill's spans with a stored region (formats in RegionFormat.h) before passing them
 * to the fill's inner stages. The start stage positions a cursor at the region data for the first
 * drawn row; each row or sub-row stage then loads that row's region spans, and the span or
 * coverage stage clips each incoming span against them. Spans arrive in increasing x, so the row's
 * region cursor only moves forward.
 */
#include "raster/RegionClip.h"

#include <algorithm>

#include "raster/RegionFormat.h"

void RegionClip::ClipRegionStart(Pipeline& p, std::int32_t firstRow)
{
    RegionClip& c = *p.clip;
    const RegionHeader header = ReadRegionHeader(c.region_);
    // Row words are 2 bytes each from the region's top, so the first drawn row's word is found
    // directly.
    c.rowWord_ = c.region_ + RegionHeaderBytes + 2 * (firstRow - header.top);
    c.span_ = nullptr;
    p.stageClipInnerStart(p, firstRow);
}

void RegionClip::ClipRegionRow(Pipeline& p, std::int32_t row)
{
    RegionClip& c = *p.clip;
    const std::uint16_t word = ReadRegionValue<std::uint16_t>(c.rowWord_);
    // The word counts 2-byte units from itself: a word of 5 at address A puts the span list at A +
    // 10.
    c.span_ = word == 0 ? nullptr : c.rowWord_ + 2 * word;
    c.rowWord_ += 2;
    p.stageClipInnerRow(p, row);
}

void RegionClip::ClipRegionSpan(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row)
{
    RegionClip& c = *p.clip;
    while (c.span_) {
        const std::uint16_t leftWord = ReadRegionValue<std::uint16_t>(c.span_);
        const std::int32_t regionLeft = leftWord & ~RegionLastSpanBit;
        const std::int32_t regionRight = ReadRegionValue<std::uint16_t>(c.span_ + 2);
        const std::int32_t left = std::max(x0, regionLeft);
        // The region span is kept when the fill span ends inside it, since the next fill span may
        // overlap it too. Example: fill [3, 12) against [0, 5), [8, 20) emits [3, 5), then [8,
        // 12), and stays on [8, 20).
        if (x1 <= regionRight) {
            if (left < x1) p.stageClipInnerSpan(p, left, x1, y, row);
            return;
        }
        if (left < regionRight) p.stageClipInnerSpan(p, left, regionRight, y, row);
        c.span_ = leftWord & RegionLastSpanBit ? nullptr : c.span_ + 4;
    }
}

void RegionClip::ReadSubRowRecord()
{
    current_ = 0;
    if (pending_ > 0) {
        --pending_;
        // Each repeat reapplies the deltas to the list as it stands, so positions accumulate from
        // sub-row to sub-row.
        if (!pendingDeltas_) return;  // an empty run: the list stays empty
        for (std::uint32_t i = 0; i < list_.Size(); ++i) {
            list_[i].left += ReadRegionValue<std::int32_t>(pendingDeltas_ + 8 * i);
            list_[i].right += ReadRegionValue<std::int32_t>(pendingDeltas_ + 8 * i + 4);
        }
        return;
    }
    const std::uint32_t head = ReadRegionValue<std::uint32_t>(record_);
    if ((head & RegionRecordKindMask) == RegionEmptyRun) {
        list_.Clear();
        pending_ = head & ~RegionRecordKindMask;
        pendingDeltas_ = nullptr;
        record_ += 4;
    } else if ((head & RegionRecordKindMask) == RegionDeltaRecord) {
        pending_ = head & ~RegionRecordKindMask;
        pendingDeltas_ = record_ + 4;
        // The delta count equals the previous sub-row's span count, so the record's length comes
        // from list_.
        record_ += 4 + 8 * list_.Size();
        // This sub-row is itself the first of the n + 1 sub-rows, so the recursive call consumes
        // one repeat and applies the deltas.
        ++pending_;
        ReadSubRowRecord();
    } else {
        list_.Clear();
        for (;;) {
            const std::int32_t left = ReadRegionValue<std::int32_t>(record_);
            const std::uint32_t right = ReadRegionValue<std::uint32_t>(record_ + 4);
            record_ += 8;
            list_.Push({left, static_cast<std::int32_t>(right & ~RegionLastPairBit)});
            if (right & RegionLastPairBit) break;
        }
        pending_ = 0;
    }
}

void RegionClip::ClipRegionStartSubpixel(Pipeline& p, std::int32_t firstRow)
{
    RegionClip& c = *p.clip;
    const RegionHeader header = ReadRegionHeader(c.region_);
    c.record_ = c.region_ + RegionHeaderBytes;
    c.list_.Clear();
    c.pending_ = 0;
    c.pendingDeltas_ = nullptr;
    // Reads and discards 5 records per pixel row above firstRow, so that runs and deltas are
    // accumulated correctly; firstRow = top + 2 reads 10.
    for (std::int64_t skip = 5 * (std::int64_t{firstRow} - header.top); skip > 0; --skip) c.ReadSubRowRecord();
    p.stageClipInnerStart(p, firstRow);
}

void RegionClip::ClipRegionSubRow(Pipeline& p, std::int32_t subRow)
{
    p.clip->ReadSubRowRecord();
    // The inner sub-row stage may be absent.
    if (p.stageClipInnerSubRow) p.stageClipInnerSubRow(p, subRow);
}

void RegionClip::ClipRegionCoverage(Pipeline& p, std::int32_t xl, std::int32_t xr)
{
    RegionClip& c = *p.clip;
    while (c.current_ < c.list_.Size()) {
        const SubSpan s = c.list_[c.current_];
        const std::int32_t left = std::max(xl, s.left);
        if (xr <= s.right) {
            if (left < xr) p.stageClipInnerCoverage(p, left, xr);
            return;
        }
        if (left < s.right) p.stageClipInnerCoverage(p, left, s.right);
        ++c.current_;
    }
}
