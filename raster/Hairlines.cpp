/*
 * Builds one edge record per hairline chord and draws the chords row by row. Begin empties the
 * chord store and records the clip's vertical range. AddChord drops chords outside that range,
 * grows the device bounds, and precomputes each chord's per-row step, x window and starting x.
 * PixelBounds turns the bounds into clipped pixel bounds. Render walks the rows with an active
 * list kept inside the index array, and merges each row's pieces before calling the span stage.
 * Chords added since the last Begin are the ones Render draws.
 */
#include "raster/Hairlines.h"

#include <algorithm>

namespace {

// Device coordinates are 18.14 fixed point, so one pixel is 1 << 14 units.
constexpr std::int32_t OnePixel = 0x4000;
constexpr std::int32_t HalfPixel = 0x2000;

// Saturates 64-bit intermediates so that half-pixel widening and step products near the coordinate
// limits cannot wrap.
std::int32_t Clamp32(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void HairlineRenderer::Begin(const RastixRect& clipDevice)
{
    chords_.Reset();
    clipTop_ = clipDevice.minY;
    clipBottom_ = clipDevice.maxY;
    bounds_ = RastixEmptyRect;
}

void HairlineRenderer::AddChord(DevicePoint a, DevicePoint b)
{
    if (a.y > b.y) std::swap(a, b);
    // The arithmetic shift floors, so y = -1 falls in row -1, not row 0.
    const std::int32_t firstRow = a.y >> 14, lastRow = b.y >> 14;
    // clipBottom_ is exclusive, so a chord whose upper end lies on the bottom clip row is dropped;
    // dropped chords leave bounds_ untouched.
    if (lastRow < (clipTop_ >> 14) || firstRow >= (clipBottom_ >> 14)) return;
    bounds_ = {std::min({bounds_.minX, a.x, b.x}), std::min(bounds_.minY, a.y), std::max({bounds_.maxX, a.x, b.x}),
               std::max(bounds_.maxY, b.y)};
    RastixHitEdge e{};
    e.firstRow = firstRow;
    e.lastRow = lastRow;
    e.minX = Clamp32(std::int64_t{std::min(a.x, b.x)} - HalfPixel);
    e.maxX = Clamp32(std::int64_t{std::max(a.x, b.x)} + HalfPixel);
    if (firstRow == lastRow) {
        // Inside one row: its horizontal extent plus one pixel.
        e.step = 0;
        e.extent = e.maxX - e.minX;
        e.x = e.minX;
    } else {
        const std::int64_t dx = std::int64_t{b.x} - a.x, dy = std::int64_t{b.y} - a.y;
        // dy is positive here, because the rows differ after the swap. For example, a = (0, 0) and
        // b = (3, 2) pixels give dx = 49152 and dy = 32768, so step = 24576, or 1.5 pixels per
        // row.
        e.step = Clamp32(dx * OnePixel / dy);
        e.extent = std::max(std::abs(e.step), OnePixel);
        // x at the centre of the first row, moved left by half the row's extent.
        const std::int64_t centre = std::int64_t{firstRow} * OnePixel + HalfPixel;
        // Continuing the example: centre = 8192, so x = 0 + 24576 · 8192 / 16384 − 12288 = 0, and
        // the piece of row 0 starts at the chord's left end.
        e.x = Clamp32(a.x + std::int64_t{e.step} * (centre - a.y) / OnePixel - e.extent / 2);
    }
    chords_.Add(e);
}

RastixRect HairlineRenderer::PixelBounds(const RastixRect& clip) const
{
    // With no chord kept, an empty rectangle at the clip's corner is returned.
    if (bounds_.minX > bounds_.maxX) return {clip.minX, clip.minY, clip.minX, clip.minY};
    return {std::max(FloorToPixel(bounds_.minX), clip.minX), std::max(FloorToPixel(bounds_.minY), clip.minY),
            std::min(FloorToPixel(bounds_.maxX) + 1, clip.maxX), std::min(FloorToPixel(bounds_.maxY) + 1, clip.maxY)};
}

void HairlineRenderer::Render(Pipeline& p, const RastixRect& pixelBounds, const RastixRect& clip)
{
    std::uint32_t* indices = chords_.SortedIndices();
    // Slots [0, pending) hold chords not yet reached, and [begin, end) the active ones. Both lists
    // start empty at the end of the array.
    std::uint32_t pending = chords_.Count(), begin = pending, end = pending;
    p.stageFillStart(p, pixelBounds.minY);
    for (std::int32_t row = pixelBounds.minY; row < pixelBounds.maxY; ++row) {
        p.stageRowStart(p, row);
        // Chords whose last row has passed leave; those whose first row is reached join, moved
        // along when they start above the rows drawn.
        std::uint32_t kept = begin;
        // Chords that stay active advance by one step. Chords joined below get their x computed
        // directly, so they are not advanced twice.
        for (std::uint32_t i = begin; i < end; ++i) {
            RastixHitEdge& e = chords_[indices[i]];
            if (e.lastRow < row) continue;
            e.runningX = Clamp32(std::int64_t{e.runningX} + e.step);
            indices[kept++] = indices[i];
        }
        end = kept;
        while (pending > 0 && chords_[indices[pending - 1]].firstRow <= row) {
            const std::uint32_t index = indices[--pending];
            RastixHitEdge& e = chords_[index];
            if (e.lastRow < row) continue;
            // Chords that start above the first row drawn are moved along directly. For example,
            // firstRow 2 joining at row 5 gives x + 3 · step.
            e.runningX = Clamp32(e.x + std::int64_t{e.step} * (row - e.firstRow));
            // begin never falls below pending, so the slot written is either the one just read or
            // one already vacated.
            indices[--begin] = index;
        }
        // The pixels of every chord in this row, merged.
        spans_.Clear();
        for (std::uint32_t i = begin; i < end; ++i) {
            const RastixHitEdge& e = chords_[indices[i]];
            // Each piece is kept within the chord's own x window, so a row never reaches past the
            // chord's ends plus half a pixel.
            const std::int32_t lo = std::max(e.runningX, e.minX);
            const std::int32_t hi = Clamp32(std::min<std::int64_t>(std::int64_t{e.runningX} + e.extent, e.maxX));
            std::int32_t x0 = RoundToPixel(lo), x1 = RoundToPixel(hi);
            if (x1 <= x0) {
                // Always at least the pixel under the chord.
                const std::int64_t middle = std::int64_t{e.runningX} + e.extent / 2;
                x0 = FloorToPixel(Clamp32(std::clamp<std::int64_t>(middle, e.minX + HalfPixel, e.maxX - HalfPixel)));
                x1 = x0 + 1;
            }
            x0 = std::max(x0, clip.minX);
            x1 = std::min(x1, clip.maxX);
            if (x0 < x1) spans_.Push({x0, x1});
        }
        // Sorted by left edge, runs that overlap or touch (left <= x1) merge, and each merged run
        // is passed to the span stage once.
        std::sort(spans_.Data(), spans_.Data() + spans_.Size(), [](SubSpan a, SubSpan b) { return a.left < b.left; });
        for (std::uint32_t i = 0; i < spans_.Size();) {
            std::int32_t x0 = spans_[i].left, x1 = spans_[i].right;
            for (++i; i < spans_.Size() && spans_[i].left <= x1; ++i) x1 = std::max(x1, spans_[i].right);
            p.stageSpan(p, x0, x1, row, p.rowAddress);
        }
        p.stageRowEnd(p, row);
    }
    p.stageFillEnd(p);
}
