// Region capture (fill kind 30): the spans that a filled path covers are written into the caller's
// buffer in the formats of RegionFormat.h, whole-pixel spans in aliased mode and sub-row spans in
// anti-aliased mode. Identical consecutive rows (format 0) and sub-rows that move by the same amounts
// (format 1) are stored once. A buffer that fills up, or row distances that do not fit their 16-bit
// words, fail with RastixErrorOverflow.
#pragma once

#include <cstdint>

#include "raster/Pipeline.h"
#include "raster/WorkArray.h"

class RegionCapture {
public:
    explicit RegionCapture(const WorkAllocator& allocator) : current_(allocator), previous_(allocator) {}

    // The entry names the buffer before the fill runs.
    void Begin(void* buffer, std::int32_t size);
    // Bytes written by the end stage (0 when the fill drew nothing).
    std::int32_t BytesUsed() const { return bytesUsed_; }
    void Release();

    // Format 0 stages.
    static void RegionCaptureStart(Pipeline& p, std::int32_t firstRow);
    static void RegionCaptureRow(Pipeline& p, std::int32_t row);
    static void RegionCaptureSpan(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row);
    static void RegionCaptureRowEnd(Pipeline& p, std::int32_t row);
    static void RegionCaptureEnd(Pipeline& p);
    // Format 1 stages.
    static void RegionCaptureStartSubpixel(Pipeline& p, std::int32_t firstRow);
    static void RegionCaptureSubRow(Pipeline& p, std::int32_t subRow);
    static void RegionCaptureSubSpan(Pipeline& p, std::int32_t xl, std::int32_t xr);
    static void RegionCaptureSubRowEnd(Pipeline& p, std::int32_t subRow);
    static void RegionCaptureEndSubpixel(Pipeline& p);

private:
    enum class Record { None, List, Delta, Empty };

    void WriteHeader(std::uint32_t format, const RastixRect& bounds);
    std::uint8_t* Reserve(std::int32_t bytes);

    std::uint8_t* buffer_ = nullptr;
    std::uint8_t* end_ = nullptr;
    std::uint8_t* write_ = nullptr;
    std::int32_t bytesUsed_ = 0;
    // Format 0: the row words, the current row's list, the previous row's word.
    std::int32_t top_ = 0;
    std::uint8_t* rowList_ = nullptr;
    std::uint16_t previousWord_ = 0;
    // Format 1: this and the previous sub-row's spans, and the last record written.
    SpanScratch current_;
    SpanScratch previous_;
    std::int64_t previousCount_ = -1;
    std::uint8_t* lastRecord_ = nullptr;
    Record lastKind_ = Record::None;
};
