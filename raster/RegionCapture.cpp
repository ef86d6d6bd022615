/*
 * Writes the spans of a scan-converted shape into a caller's buffer as a region, in whole-pixel or
 * subpixel form. The whole-pixel stages lay down a header, then one 16-bit word per row, then
 * per-row lists of 4-byte spans; a row can reuse the list of an identical row above it. The
 * subpixel stages follow the header with one record per row: a full pair list, a delta against the
 * row above, or an empty run, with repeats counted in the record already written. Begin must
 * precede a Start stage. Space is taken through Reserve, which throws RastixErrorOverflow when the
 * buffer is full, and only the End stages set bytesUsed_.
 */
#include "raster/RegionCapture.h"

#include "raster/RasterFailure.h"
#include "raster/RegionFormat.h"

void RegionCapture::Begin(void* buffer, std::int32_t size)
{
    buffer_ = static_cast<std::uint8_t*>(buffer);
    end_ = buffer_ + size;
    write_ = buffer_;
    bytesUsed_ = 0;
}

void RegionCapture::Release()
{
    current_.Release();
    previous_.Release();
}

// Fails before writing, so nothing is placed past end_; a request equal to the room left still
// fits.
std::uint8_t* RegionCapture::Reserve(std::int32_t bytes)
{
    if (end_ - write_ < bytes) RasterFail(RastixErrorOverflow);
    std::uint8_t* at = write_;
    write_ += bytes;
    return at;
}

void RegionCapture::WriteHeader(std::uint32_t format, const RastixRect& bounds)
{
    // Rewinds to the buffer start, so the header always lands at offset 0 whatever was written
    // before.
    write_ = buffer_;
    std::uint8_t* at = Reserve(RegionHeaderBytes);
    WriteRegionValue(at, RegionHeader{format, bounds.minX, bounds.minY, bounds.maxX, bounds.maxY});
}

void RegionCapture::RegionCaptureStart(Pipeline& p, std::int32_t)
{
    RegionCapture& c = *p.capture;
    c.WriteHeader(RegionWholePixel, p.bounds);
    c.top_ = p.bounds.minY;
    const std::int32_t rows = p.bounds.maxY - p.bounds.minY;
    c.Reserve(2 * rows);
    // Pads so that span lists start at a 4-byte offset. For example, 3 rows take 6 bytes, which
    // after a header of whole 4-byte units leaves the offset at 2 mod 4, so 2 more bytes are
    // added.
    if ((c.write_ - c.buffer_) & 2) c.Reserve(2);
    c.previousWord_ = 0;
}

void RegionCapture::RegionCaptureRow(Pipeline& p, std::int32_t row)
{
    RegionCapture& c = *p.capture;
    c.rowList_ = c.write_;
    std::uint8_t* word = c.buffer_ + RegionHeaderBytes + 2 * (row - c.top_);
    // Each row word holds the distance, in 16-bit units, from the word itself to its span list: a
    // list 10 bytes past the word stores 5.
    const std::int64_t distance = (c.write_ - word) / 2;
    // Offsets beyond 16 bits would wrap and point the row at the wrong spans.
    if (distance > 0xFFFF) RasterFail(RastixErrorOverflow);
    WriteRegionValue(word, static_cast<std::uint16_t>(distance));
}

void RegionCapture::RegionCaptureSpan(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t*)
{
    RegionCapture& c = *p.capture;
    std::uint8_t* at = c.Reserve(4);
    WriteRegionValue(at, static_cast<std::uint16_t>(x0));
    WriteRegionValue(at + 2, static_cast<std::uint16_t>(x1));
}

void RegionCapture::RegionCaptureRowEnd(Pipeline& p, std::int32_t row)
{
    RegionCapture& c = *p.capture;
    std::uint8_t* wordAt = c.buffer_ + RegionHeaderBytes + 2 * (row - c.top_);
    if (c.write_ == c.rowList_) {
        WriteRegionValue<std::uint16_t>(wordAt, 0);
        c.previousWord_ = 0;
        return;
    }
    std::uint8_t* lastLeft = c.write_ - 4;
    WriteRegionValue<std::uint16_t>(lastLeft, ReadRegionValue<std::uint16_t>(lastLeft) | RegionLastSpanBit);
    std::uint16_t word = ReadRegionValue<std::uint16_t>(wordAt);
    if (row != c.top_ && c.previousWord_ != 0) {
        // The previous row's list runs up to and including its span with the end bit.
        const std::uint8_t* previous = wordAt - 2 + 2 * c.previousWord_;
        const std::int64_t length = c.write_ - c.rowList_;
        bool same = true;
        // Compares 32-bit span pairs. Both lists mark their last span with the end bit, so a
        // previous list of another length stops matching at its own last span or at this row's.
        for (std::int64_t i = 0; i < length && same; i += 4) {
            if (ReadRegionValue<std::uint32_t>(previous + i) != ReadRegionValue<std::uint32_t>(c.rowList_ + i)) same = false;
            else if (i + 4 < length && (ReadRegionValue<std::uint16_t>(previous + i) & RegionLastSpanBit)) same = false;
        }
        if (same) {
            c.write_ = c.rowList_;
            // Drops the copy and points this word, which sits 2 bytes further on, at the same
            // list: a previous word of 40 becomes 39.
            word = static_cast<std::uint16_t>(c.previousWord_ - 1);
            WriteRegionValue(wordAt, word);
        }
    }
    c.previousWord_ = word;
}

void RegionCapture::RegionCaptureEnd(Pipeline& p)
{
    RegionCapture& c = *p.capture;
    c.bytesUsed_ = static_cast<std::int32_t>(c.write_ - c.buffer_);
}

void RegionCapture::RegionCaptureStartSubpixel(Pipeline& p, std::int32_t)
{
    RegionCapture& c = *p.capture;
    c.WriteHeader(RegionSubpixel, p.bounds);
    // -1 matches no row's count, so the first row always starts a new record.
    c.previousCount_ = -1;
    c.previous_.Clear();
    c.lastRecord_ = nullptr;
    c.lastKind_ = Record::None;
}

void RegionCapture::RegionCaptureSubRow(Pipeline& p, std::int32_t) { p.capture->current_.Clear(); }

void RegionCapture::RegionCaptureSubSpan(Pipeline& p, std::int32_t xl, std::int32_t xr)
{
    p.capture->current_.Push({xl, xr});
}

void RegionCapture::RegionCaptureSubRowEnd(Pipeline& p, std::int32_t)
{
    RegionCapture& c = *p.capture;
    const std::uint32_t n = c.current_.Size();
    auto bumpLastRecord = [&c] {
        WriteRegionValue(c.lastRecord_, ReadRegionValue<std::uint32_t>(c.lastRecord_) + 1);
    };
    if (n == 0) {
        // A run of empty rows is one record whose word is incremented for each extra row, so five
        // empty rows add 4 to RegionEmptyRun.
        if (c.previousCount_ == 0 && c.lastKind_ == Record::Empty) {
            bumpLastRecord();
        } else {
            c.lastRecord_ = c.Reserve(4);
            WriteRegionValue(c.lastRecord_, RegionEmptyRun);
            c.lastKind_ = Record::Empty;
        }
    } else if (n != c.previousCount_) {
        c.lastRecord_ = c.Reserve(static_cast<std::int32_t>(8 * n));
        for (std::uint32_t i = 0; i < n; ++i) {
            const SubSpan s = c.current_[i];
            const std::uint32_t right = static_cast<std::uint32_t>(s.right) | (i + 1 == n ? RegionLastPairBit : 0);
            WriteRegionValue(c.lastRecord_ + 8 * i, s.left);
            WriteRegionValue(c.lastRecord_ + 8 * i + 4, right);
        }
        c.lastKind_ = Record::List;
    } else {
        // Only a delta record can be extended, so a row after a full list writes a new delta
        // record. For example, spans (10,20) then (12,23) give the delta (2,3); a next row at
        // (14,26) matches it and only bumps the count.
        bool repeat = c.lastKind_ == Record::Delta;
        for (std::uint32_t i = 0; i < n && repeat; ++i) {
            const std::uint8_t* d = c.lastRecord_ + 4 + 8 * i;
            repeat = ReadRegionValue<std::int32_t>(d) == c.current_[i].left - c.previous_[i].left &&
                     ReadRegionValue<std::int32_t>(d + 4) == c.current_[i].right - c.previous_[i].right;
        }
        if (repeat) {
            bumpLastRecord();
        } else {
            c.lastRecord_ = c.Reserve(static_cast<std::int32_t>(4 + 8 * n));
            WriteRegionValue(c.lastRecord_, RegionDeltaRecord);
            for (std::uint32_t i = 0; i < n; ++i) {
                WriteRegionValue(c.lastRecord_ + 4 + 8 * i, c.current_[i].left - c.previous_[i].left);
                WriteRegionValue(c.lastRecord_ + 8 + 8 * i, c.current_[i].right - c.previous_[i].right);
            }
            c.lastKind_ = Record::Delta;
        }
    }
    c.previousCount_ = n;
    // previous_ must hold this row, empty or not, for the next row's count check and deltas.
    c.previous_.CopyFrom(c.current_);
}

void RegionCapture::RegionCaptureEndSubpixel(Pipeline& p)
{
    RegionCapture& c = *p.capture;
    c.bytesUsed_ = static_cast<std::int32_t>(c.write_ - c.buffer_);
}
