#include "raster/ScanConverter.h"

#include <algorithm>

#include "raster/RasterFailure.h"

namespace {

std::int32_t Wrap32(std::int64_t v) { return static_cast<std::int32_t>(v); }

std::int32_t AddWrapping(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void ScanConverter::Begin(bool subpixel, const RastixRect& clipDevice)
{
    edges_.Reset();
    subpixel_ = subpixel;
    clipTop_ = clipDevice.minY;
    clipBottom_ = clipDevice.maxY;
    bounds_ = RastixEmptyRect;
}

void ScanConverter::AddLine(DevicePoint a, DevicePoint b)
{
    if (a.x == b.x && a.y == b.y) return;
    if ((a.y < clipTop_ && b.y < clipTop_) || (a.y >= clipBottom_ && b.y >= clipBottom_)) return;
    std::int32_t direction = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        direction = -1;
    }
    bounds_.minX = std::min({bounds_.minX, a.x, b.x});
    bounds_.maxX = std::max({bounds_.maxX, a.x, b.x});
    bounds_.minY = std::min(bounds_.minY, a.y);
    bounds_.maxY = std::max(bounds_.maxY, b.y);

    // Rows of 2^14 (aliased) or sub-rows of 2^12 after the 1.25 scale (anti-aliased).
    std::int64_t ay = a.y, by = b.y;
    int shift = 14;
    if (subpixel_) {
        ay += ay >> 2;
        by += by >> 2;
        shift = 12;
    }
    const std::int64_t unit = std::int64_t{1} << shift;
    const std::int64_t half = unit >> 1;
    const std::int64_t first = (ay + half) >> shift;
    const std::int64_t last = (by - half) >> shift;
    if (last < first || last < 0) return;

    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = by - ay;
    std::int64_t slope = dx * unit / dy;
    if (slope > INT32_MAX || slope < INT32_MIN) slope = std::clamp<std::int64_t>(dx, INT32_MIN, INT32_MAX);
    const std::int64_t centre = first * unit + half;
    const std::int64_t x = a.x + ((slope * (centre - ay)) >> shift);

    edges_.Add({Wrap32(x), Wrap32(slope), Wrap32(first),
                (static_cast<std::uint32_t>(last) & 0xFFFFFF) | static_cast<std::uint32_t>(direction) << 24});
}

RastixRect ScanConverter::PixelBounds(const RastixRect& clip) const
{
    if (bounds_.minX > bounds_.maxX) return {clip.minX, clip.minY, clip.minX, clip.minY};
    RastixRect r;
    if (subpixel_) {
        r = {FloorToPixel(bounds_.minX), FloorToPixel(bounds_.minY), CeilToPixel(bounds_.maxX),
             CeilToPixel(bounds_.maxY)};
    } else {
        r = {RoundToPixel(bounds_.minX), RoundToPixel(bounds_.minY), RoundToPixel(bounds_.maxX),
             RoundToPixel(bounds_.maxY)};
    }
    r.minX = std::max(r.minX, clip.minX);
    r.minY = std::max(r.minY, clip.minY);
    r.maxX = std::min(r.maxX, clip.maxX);
    r.maxY = std::min(r.maxY, clip.maxY);
    return r;
}

void ScanConverter::Step(ActiveList& list, std::int32_t row)
{
    // Edges active on the previous row advance by their step; those whose last row has passed drop out.
    std::uint32_t kept = list.begin;
    for (std::uint32_t i = list.begin; i < list.end; ++i) {
        RastixEdge& e = edges_[list.indices[i]];
        if (e.LastRow() < row) continue;
        e.x = AddWrapping(e.x, e.step);
        list.indices[kept++] = list.indices[i];
    }
    list.end = kept;
    // Edges whose first row is reached join, moved along when they start above the first row drawn.
    while (list.pending > 0) {
        const std::uint32_t index = list.indices[list.pending - 1];
        RastixEdge& e = edges_[index];
        if (e.firstRow > row) break;
        --list.pending;
        if (e.LastRow() < row) continue;
        if (row > e.firstRow) e.x = Wrap32(e.x + std::int64_t{e.step} * (row - e.firstRow));
        list.indices[--list.begin] = index;
    }
    // Insertion sort by x: the order barely changes from row to row.
    for (std::uint32_t i = list.begin + 1; i < list.end; ++i) {
        const std::uint32_t index = list.indices[i];
        const std::int32_t x = edges_[index].x;
        std::uint32_t j = i;
        while (j > list.begin && edges_[list.indices[j - 1]].x > x) {
            list.indices[j] = list.indices[j - 1];
            --j;
        }
        list.indices[j] = index;
    }
}

// Pairs the crossings of the active list by the fill rule; emit(left, right) returns false to end
// the row.
template <bool NonZero, class Emit>
void ScanConverter::Walk(const ActiveList& list, Emit&& emit)
{
    if constexpr (!NonZero) {
        if ((list.end - list.begin) & 1) RasterFail(RastixErrorUnpairedEdge);
        for (std::uint32_t i = list.begin; i < list.end; i += 2)
            if (!emit(edges_[list.indices[i]].x, edges_[list.indices[i + 1]].x)) return;
    } else {
        std::uint32_t i = list.begin;
        while (i < list.end) {
            const RastixEdge& start = edges_[list.indices[i++]];
            std::int32_t sum = start.Direction();
            while (sum != 0) {
                if (i == list.end) RasterFail(RastixErrorUnpairedEdge);
                sum += edges_[list.indices[i++]].Direction();
            }
            if (!emit(start.x, edges_[list.indices[i - 1]].x)) return;
        }
    }
}

template <bool NonZero>
void ScanConverter::RenderAliased(Pipeline& p, const RastixRect& pixelBounds, const RastixRect& clipDevice)
{
    const std::int32_t clipLeft = clipDevice.minX >> 14;
    const std::int32_t clipRight = clipDevice.maxX >> 14;
    ActiveList list{edges_.SortedIndices(), edges_.Count(), edges_.Count(), edges_.Count()};
    p.stageFillStart(p, pixelBounds.minY);
    for (std::int32_t row = pixelBounds.minY; row < pixelBounds.maxY; ++row) {
        p.stageRowStart(p, row);
        Step(list, row);
        Walk<NonZero>(list, [&](std::int32_t left, std::int32_t right) {
            std::int32_t l = RoundToPixel(left);
            if (l >= clipRight) return false;
            if (l < clipLeft) l = clipLeft;
            std::int32_t r = RoundToPixel(right);
            if (r >= clipRight) {
                if (l < clipRight) p.stageSpan(p, l, clipRight, row, p.rowAddress);
                return false;
            }
            if (l < r) p.stageSpan(p, l, r, row, p.rowAddress);
            return true;
        });
        p.stageRowEnd(p, row);
    }
    p.stageFillEnd(p);
}

void FinishSubpixelRow(Pipeline& p, std::int32_t row, CoverageRow& coverage)
{
    p.stageRowStart(p, row);
    const std::int32_t px0 = coverage.minX >> 14;
    const std::int32_t px1 = CeilToPixel(coverage.maxX);
    if (px0 < px1) {
        p.stageSpan(p, px0, px1, row, p.spanBuffer);
        p.stageResolve(p, px0, px1, row, p.rowAddress);
    }
    p.stageRowEnd(p, row);
}

template <bool NonZero>
void ScanConverter::RenderSubpixel(Pipeline& p, const RastixRect& pixelBounds, const RastixRect& clipDevice,
                                   CoverageRow& coverage)
{
    const std::int32_t clipLeft = clipDevice.minX;
    const std::int32_t clipRight = clipDevice.maxX;
    ActiveList list{edges_.SortedIndices(), edges_.Count(), edges_.Count(), edges_.Count()};
    coverage.StartFill(clipLeft, clipRight);
    p.stageFillStart(p, pixelBounds.minY);
    for (std::int32_t row = pixelBounds.minY; row < pixelBounds.maxY; ++row) {
        coverage.StartRow();
        for (std::int32_t subRow = 5 * row; subRow < 5 * row + 5; ++subRow) {
            if (p.stageSubRowStart) p.stageSubRowStart(p, subRow);
            Step(list, subRow);
            Walk<NonZero>(list, [&](std::int32_t left, std::int32_t right) {
                if (left >= clipRight) return false;
                const std::int32_t xl = std::max(left, clipLeft);
                const std::int32_t xr = std::min(right, clipRight);
                if (xl < xr) p.stageCoverage(p, xl, xr);
                return true;
            });
            if (p.stageSubRowEnd) p.stageSubRowEnd(p, subRow);
        }
        FinishSubpixelRow(p, row, coverage);
    }
    p.stageFillEnd(p);
}

void ScanConverter::Render(Pipeline& p, int rule, const RastixRect& pixelBounds, const RastixRect& clipDevice,
                           CoverageRow& coverage)
{
    if (subpixel_) {
        if (rule == 1) RenderSubpixel<true>(p, pixelBounds, clipDevice, coverage);
        else RenderSubpixel<false>(p, pixelBounds, clipDevice, coverage);
    } else {
        if (rule == 1) RenderAliased<true>(p, pixelBounds, clipDevice);
        else RenderAliased<false>(p, pixelBounds, clipDevice);
    }
}

void ScanConverter::RenderRectangle(Pipeline& p, const RastixRect& rect, const RastixRect& clipDevice,
                                    CoverageRow& coverage)
{
    p.stageFillStart(p, rect.minY);
    if (!subpixel_) {
        for (std::int32_t row = rect.minY; row < rect.maxY; ++row) {
            p.stageRowStart(p, row);
            p.stageSpan(p, rect.minX, rect.maxX, row, p.rowAddress);
            p.stageRowEnd(p, row);
        }
    } else {
        coverage.StartFill(clipDevice.minX, clipDevice.maxX);
        for (std::int32_t row = rect.minY; row < rect.maxY; ++row) {
            coverage.StartRow();
            for (std::int32_t subRow = 5 * row; subRow < 5 * row + 5; ++subRow) {
                if (p.stageSubRowStart) p.stageSubRowStart(p, subRow);
                p.stageCoverage(p, rect.minX << 14, rect.maxX << 14);
                if (p.stageSubRowEnd) p.stageSubRowEnd(p, subRow);
            }
            FinishSubpixelRow(p, row, coverage);
        }
    }
    p.stageFillEnd(p);
}
