#include "raster/ScanConverter.h"

#include <algorithm>
#include <type_traits>

#include "raster/RasterFailure.h"

namespace {

// The anti-aliased loop's way to the coverage: through the pipeline's stage.
struct StageCoverageTag {};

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
    std::int64_t slope = TruncatingDivide(dx * unit, dy);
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

ScanConverter::Pending ScanConverter::StartPending()
{
    Pending pending{edges_.SortedIndices(), edges_.Count(), INT32_MAX};
    if (pending.count) pending.nextRow = edges_[pending.indices[pending.count - 1]].firstRow;
    active_.Clear();
    return pending;
}

bool ScanConverter::Step(Pending& pending, std::int32_t row)
{
    // Edges active on the previous row advance by their step; those whose last row has passed drop out.
    // Whether the list is still in x order is noted on the way: the sort below runs only when an edge
    // has passed another or one has joined.
    ActiveEdge* a = active_.Data();
    const std::uint32_t n = active_.Size();
    bool expired = false;
    bool sorted = true;
    std::int32_t previous = INT32_MIN;
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::int32_t x = AddWrapping(a[i].x, a[i].step);
        a[i].x = x;
        expired |= a[i].last < row;
        sorted &= previous <= x;
        previous = x;
    }
    bool changed = expired;
    if (expired) {
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < n; ++i)
            if (a[i].last >= row) a[kept++] = a[i];
        active_.Resize(kept);
    }
    // Edges whose first row is reached join, moved along when they start above the first row drawn.
    while (pending.nextRow <= row) {
        const RastixEdge& e = edges_[pending.indices[--pending.count]];
        pending.nextRow = pending.count ? edges_[pending.indices[pending.count - 1]].firstRow : INT32_MAX;
        if (e.LastRow() < row) continue;
        const std::int32_t x = row > e.firstRow ? Wrap32(e.x + std::int64_t{e.step} * (row - e.firstRow)) : e.x;
        active_.Push({x, e.step, e.LastRow(), e.Direction()});
        changed = true;
        sorted = false;
    }
    if (sorted) return changed;
    // Insertion sort by x: the order barely changes from row to row.
    a = active_.Data();
    for (std::uint32_t i = 1; i < active_.Size(); ++i) {
        if (a[i - 1].x <= a[i].x) continue;
        const ActiveEdge e = a[i];
        std::uint32_t j = i;
        while (j > 0 && a[j - 1].x > e.x) {
            a[j] = a[j - 1];
            --j;
        }
        a[j] = e;
    }
    return changed;
}

bool ScanConverter::Steady(const Pending& pending, std::int32_t row, std::int32_t rows)
{
    const std::int32_t last = row + rows - 1;
    if (pending.nextRow <= last) return false;
    for (std::uint32_t i = 0; i < active_.Size(); ++i)
        if (active_[i].step != 0 || active_[i].last < last) return false;
    return true;
}

// Pairs the crossings of the active list by the fill rule; emit(left, right) returns false to end
// the row.
template <bool NonZero, class Emit>
void ScanConverter::WalkPairs(Emit&& emit)
{
    const ActiveEdge* a = active_.Data();
    const std::uint32_t n = active_.Size();
    if constexpr (!NonZero) {
        if (n & 1) RasterFail(RastixErrorUnpairedEdge);
        for (std::uint32_t i = 0; i < n; i += 2)
            if (!emit(i, i + 1)) return;
    } else {
        std::uint32_t i = 0;
        while (i < n) {
            const std::uint32_t start = i;
            std::int32_t sum = a[i++].direction;
            while (sum != 0) {
                if (i == n) RasterFail(RastixErrorUnpairedEdge);
                sum += a[i++].direction;
            }
            if (!emit(start, i - 1)) return;
        }
    }
}

template <bool NonZero, class Emit>
void ScanConverter::Walk(Emit&& emit)
{
    const ActiveEdge* a = active_.Data();
    WalkPairs<NonZero>([&](std::uint32_t i, std::uint32_t j) { return emit(a[i].x, a[j].x); });
}

bool ScanConverter::Coherent(const Pending& pending, std::int32_t row, std::int32_t rows)
{
    const std::int32_t last = row + rows - 1;
    if (pending.nextRow <= last) return false;
    const ActiveEdge* a = active_.Data();
    const std::uint32_t n = active_.Size();
    std::int64_t previous = INT64_MIN;
    for (std::uint32_t i = 0; i < n; ++i) {
        if (a[i].last < last) return false;
        const std::int64_t end = std::int64_t{a[i].x} + std::int64_t{a[i].step} * (rows - 1);
        if (end < INT32_MIN || end > INT32_MAX || end < previous) return false;
        previous = end;
    }
    return true;
}

template <bool NonZero>
void ScanConverter::RenderAliased(Pipeline& p, const RastixRect& pixelBounds, const RastixRect& clipDevice)
{
    const std::int32_t clipLeft = clipDevice.minX >> 14;
    const std::int32_t clipRight = clipDevice.maxX >> 14;
    Pending pending = StartPending();
    p.stageFillStart(p, pixelBounds.minY);
    for (std::int32_t row = pixelBounds.minY; row < pixelBounds.maxY; ++row) {
        p.stageRowStart(p, row);
        Step(pending, row);
        Walk<NonZero>([&](std::int32_t left, std::int32_t right) {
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
    if (p.stageRowStart != NoRowStage) p.stageRowStart(p, row);
    const std::int32_t px0 = coverage.minX >> 14;
    const std::int32_t px1 = CeilToPixel(coverage.maxX);
    if (px0 < px1) {
        if (p.stageSpan != NoSpan) p.stageSpan(p, px0, px1, row, p.spanBuffer);
        p.stageResolve(p, px0, px1, row, p.rowAddress);
    }
    p.stageRowEnd(p, row);
}

namespace {

// Rows that share the coverage row: at once where the fill resolves several rows in one call.
void FinishSubpixelRows(Pipeline& p, std::int32_t row, std::int32_t rows, CoverageRow& coverage)
{
    if (!p.stageResolveRows || rows == 1) {
        for (std::int32_t end = row + rows; row < end; ++row) FinishSubpixelRow(p, row, coverage);
        return;
    }
    const std::int32_t px0 = coverage.minX >> 14;
    const std::int32_t px1 = CeilToPixel(coverage.maxX);
    if (px0 < px1) p.stageResolveRows(p, px0, px1, row, rows);
    p.rowAddress += static_cast<std::ptrdiff_t>(rows) * p.targetStride;
}

}  // namespace

template <class Scale>
struct DirectCoverage {
    using Fine = Scale;
};

// The sub-row spans of a pixel row wait until the row ends: if every sub-row had one span they go to
// CoverageRow::AccumulateSingleSpans, otherwise each is accumulated. More spans than the collector
// holds are accumulated as it fills.
template <class Scale>
struct RowCollector {
    CoverageRow& coverage;
    Pipeline& p;
    SubSpan spans[64]{};
    int count = 0;
    int inSubRow = 0;
    bool single = true;

    void Start()
    {
        count = 0;
        inSubRow = 0;
        single = true;
    }
    template <int Times>
    void Take(std::int32_t xl, std::int32_t xr)
    {
        if (count == std::ssize(spans)) {
            coverage.AccumulateSpans<Scale, Times>(spans, count);
            count = 0;
            single = false;
        }
        spans[count++] = {xl, xr};
        ++inSubRow;
    }
    void EndSubRow()
    {
        single = single && inSubRow == 1;
        inSubRow = 0;
    }
    template <int Times>
    void EndRow()
    {
        p.fullFrom = p.fullTo = 0;
        if (single) return coverage.AccumulateSingleSpans<Scale, Times>(spans, p.fullFrom, p.fullTo);
        coverage.AccumulateSpans<Scale, Times>(spans, count);
    }
};

// The anti-aliased row loop. With the plain accumulator (DirectCoverage) the sub-row spans of a pixel
// row are collected first: where every sub-row has one span, the pixels that all five cover wholly
// are not accumulated but handed to the resolve as a full run; and a pixel row whose five sub-rows
// cross the same vertical edges is walked once and counted five times, the next such row with the
// same edges finding its coverage row already right. Otherwise (regions clip or capture the
// sub-rows) every sub-row span goes to the pipeline's coverage stage.
template <bool NonZero, class Accumulator>
void ScanConverter::RenderSubpixel(Pipeline& p, const RastixRect& pixelBounds, const RastixRect& clipDevice,
                                   CoverageRow& coverage)
{
    const std::int32_t clipLeft = clipDevice.minX;
    const std::int32_t clipRight = clipDevice.maxX;
    Pending pending = StartPending();
    p.stageFillStart(p, pixelBounds.minY);
    auto walk = [&](auto&& take) {
        Walk<NonZero>([&](std::int32_t left, std::int32_t right) {
            if (left >= clipRight) return false;
            const std::int32_t xl = std::max(left, clipLeft);
            const std::int32_t xr = std::min(right, clipRight);
            if (xl < xr) take(xl, xr);
            return true;
        });
    };
    if constexpr (std::is_same_v<Accumulator, StageCoverageTag>) {
        for (std::int32_t row = pixelBounds.minY; row < pixelBounds.maxY; ++row) {
            coverage.StartRow();
            for (std::int32_t sub = 5 * row; sub < 5 * row + 5; ++sub) {
                if (p.stageSubRowStart) p.stageSubRowStart(p, sub);
                Step(pending, sub);
                walk([&](std::int32_t xl, std::int32_t xr) { p.stageCoverage(p, xl, xr); });
                if (p.stageSubRowEnd) p.stageSubRowEnd(p, sub);
            }
            FinishSubpixelRow(p, row, coverage);
        }
    } else {
        using Scale = typename Accumulator::Fine;
        RowCollector<Scale> collector{coverage, p};
        auto subRow = [&]<int Times>() {
            walk([&](std::int32_t xl, std::int32_t xr) { collector.template Take<Times>(xl, xr); });
            collector.EndSubRow();
        };

        bool steadyRow = false;
        for (std::int32_t row = pixelBounds.minY; row < pixelBounds.maxY; ++row) {
            const bool changed = Step(pending, 5 * row);
            const bool steady = Steady(pending, 5 * row, 5);
            if (steady) {
                // A pixel row whose five sub-rows cross the same vertical edges: walked once and
                // counted five times; the rows after it stay the same until an edge ends or starts,
                // and keep its coverage row.
                if (!steadyRow || changed) {
                    coverage.StartRow();
                    collector.Start();
                    subRow.template operator()<5>();
                    collector.template EndRow<5>();
                }
                steadyRow = true;
                std::int32_t until = pixelBounds.maxY;
                if (pending.nextRow != INT32_MAX) until = std::min(until, pending.nextRow / 5);
                for (std::uint32_t i = 0; i < active_.Size(); ++i) until = std::min(until, (active_[i].last + 1) / 5);
                FinishSubpixelRows(p, row, until - row, coverage);
                row = until - 1;
                continue;
            }
            steadyRow = false;
            coverage.StartRow();
            if (active_.Size() <= 128 && Coherent(pending, 5 * row, 5)) {
                // Nothing joins, leaves or changes places over the five sub-rows: the spans pair the
                // same edges on all of them, each edge moving by its step.
                pairs_.Clear();
                WalkPairs<NonZero>([&](std::uint32_t i, std::uint32_t j) {
                    pairs_.Push({static_cast<std::int32_t>(i), static_cast<std::int32_t>(j)});
                    return true;
                });
                AccumulateCoherentRow<Scale>(p, coverage, clipLeft, clipRight);
                ActiveEdge* a = active_.Data();
                for (std::uint32_t i = 0; i < active_.Size(); ++i)
                    a[i].x = static_cast<std::int32_t>(a[i].x + 4 * std::int64_t{a[i].step});
            } else {
                collector.Start();
                subRow.template operator()<1>();
                for (std::int32_t sub = 5 * row + 1; sub < 5 * row + 5; ++sub) {
                    Step(pending, sub);
                    subRow.template operator()<1>();
                }
                collector.template EndRow<1>();
            }
            FinishSubpixelRow(p, row, coverage);
        }
        p.fullFrom = p.fullTo = 0;
    }
    p.stageFillEnd(p);
}

// The five sub-rows of a coherent pixel row (pairs_ holds the edges that open and close each span),
// straight into the coverage row. Edges are copied out first: the coverage stores could otherwise
// alias them.
template <class Scale>
void ScanConverter::AccumulateCoherentRow(Pipeline& p, CoverageRow& coverage, std::int32_t clipLeft,
                                          std::int32_t clipRight)
{
    const ActiveEdge* a = active_.Data();
    const std::uint32_t count = pairs_.Size();
    auto at = [](const ActiveEdge& e, int k) { return static_cast<std::int32_t>(e.x + std::int64_t{k} * e.step); };
    p.fullFrom = p.fullTo = 0;
    if (count == 1) {
        // One span a sub-row: the case of a full run.
        const ActiveEdge l = a[pairs_[0].left], r = a[pairs_[0].right];
        SubSpan spans[5];
        int n = 0;
        for (int k = 0; k < 5; ++k) {
            const std::int32_t left = at(l, k);
            if (left >= clipRight) continue;
            const SubSpan span{std::max(left, clipLeft), std::min(at(r, k), clipRight)};
            if (span.left < span.right) spans[n++] = span;
        }
        if (n == 5) return coverage.AccumulateSingleSpans<Scale, 1>(spans, p.fullFrom, p.fullTo);
        for (int i = 0; i < n; ++i) coverage.Accumulate<Scale>(spans[i].left, spans[i].right);
        return;
    }
    struct Pair {
        ActiveEdge l, r;
    };
    Pair pairs[64];
    for (std::uint32_t n = 0; n < count; ++n) pairs[n] = {a[pairs_[n].left], a[pairs_[n].right]};
    SubSpan spans[64];
    for (int k = 0; k < 5; ++k) {
        int n = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::int32_t left = at(pairs[i].l, k);
            if (left >= clipRight) break;
            const SubSpan span{std::max(left, clipLeft), std::min(at(pairs[i].r, k), clipRight)};
            if (span.left < span.right) spans[n++] = span;
        }
        coverage.AccumulateSpans<Scale>(spans, n);
    }
}

void ScanConverter::Render(Pipeline& p, int rule, const RastixRect& pixelBounds, const RastixRect& clipDevice,
                           CoverageRow& coverage)
{
    if (subpixel_) {
        // The plain accumulators are called directly; anything else through the stage.
        const bool stages = p.stageSubRowStart || p.stageSubRowEnd;
        if (!stages && p.coverageScale == CoverageScale::Fine) {
            if (rule == 1) RenderSubpixel<true, DirectCoverage<CoverageFine>>(p, pixelBounds, clipDevice, coverage);
            else RenderSubpixel<false, DirectCoverage<CoverageFine>>(p, pixelBounds, clipDevice, coverage);
        } else if (!stages && p.coverageScale == CoverageScale::Coarse) {
            if (rule == 1) RenderSubpixel<true, DirectCoverage<CoverageCoarse>>(p, pixelBounds, clipDevice, coverage);
            else RenderSubpixel<false, DirectCoverage<CoverageCoarse>>(p, pixelBounds, clipDevice, coverage);
        } else {
            if (rule == 1) RenderSubpixel<true, StageCoverageTag>(p, pixelBounds, clipDevice, coverage);
            else RenderSubpixel<false, StageCoverageTag>(p, pixelBounds, clipDevice, coverage);
        }
    } else {
        if (rule == 1) RenderAliased<true>(p, pixelBounds, clipDevice);
        else RenderAliased<false>(p, pixelBounds, clipDevice);
    }
}

void ScanConverter::RenderRectangle(Pipeline& p, const RastixRect& rect, CoverageRow& coverage)
{
    p.stageFillStart(p, rect.minY);
    if (!subpixel_) {
        for (std::int32_t row = rect.minY; row < rect.maxY; ++row) {
            p.stageRowStart(p, row);
            p.stageSpan(p, rect.minX, rect.maxX, row, p.rowAddress);
            p.stageRowEnd(p, row);
        }
    } else {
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
