// Scan conversion: line segments in device space become edge records (EdgeStore.h), and the row loops
// turn the active edges of every row into spans for the pipeline's stages.
//
// Aliased mode: a row belongs to an edge when its centre lies strictly below the upper end and at or
// above the lower end; a pixel is inside a span when left < centre <= right. Anti-aliased mode: y is
// scaled by 1.25 and taken with 12 fractional bits, so every pixel row has five sub-rows; the
// sub-row spans stay in 18.14 and go to the coverage stage, and once per pixel row the span stage
// and the resolve run over the touched pixels (CoverageRow.h, Resolve.h).
//
// Fill rules: 0 even-odd (crossings in pairs), 1 non-zero winding (a span runs until the sum of the
// edge directions returns to 0). Fills, the stroker and region capture all come here.
#pragma once

#include <cstdint>

#include "raster/CoverageRow.h"
#include "raster/EdgeStore.h"
#include "raster/Pipeline.h"
#include "raster/Transform.h"
#include "raster/WorkArray.h"

class ScanConverter {
public:
    explicit ScanConverter(const WorkAllocator& allocator)
        : edges_(allocator), active_(allocator), pairs_(allocator)
    {
    }

    // Starts a call: no edges, empty bounds. clipDevice is the clip rectangle times 16,384.
    void Begin(bool subpixel, const RastixRect& clipDevice);
    bool Subpixel() const { return subpixel_; }

    // `Adding an edge`: nothing for a point, or for a segment wholly above or below the clip rows.
    void AddLine(DevicePoint a, DevicePoint b);

    // The device bounds (18.14) of the edges added, grown by both ends of each.
    const RastixRect& DeviceBounds() const { return bounds_; }
    // The pixel bounds of what will be drawn, clipped: rounded half up in aliased mode, outwards in
    // anti-aliased mode. Empty (min >= max) when nothing is drawn.
    RastixRect PixelBounds(const RastixRect& clip) const;

    // Runs the row loop of the mode over pixelBounds with the fill rule (0 or 1).
    void Render(Pipeline& p, int rule, const RastixRect& pixelBounds, const RastixRect& clipDevice,
                CoverageRow& coverage);

    // Fills a pixel rectangle, one span per row (or with full-width sub-spans in anti-aliased mode).
    void RenderRectangle(Pipeline& p, const RastixRect& rect, CoverageRow& coverage);

    // Gives the edge blocks back; the entries call it at the end of every call and on failure.
    void Release()
    {
        edges_.Release();
        active_.Release();
        pairs_.Release();
    }
    EdgeStore& Edges() { return edges_; }

private:
    // An edge while it is active: its crossing of the current row, kept beside the others so that the
    // row loops sort and walk them without going back to the store.
    struct ActiveEdge {
        std::int32_t x;
        std::int32_t step;
        std::int32_t last;
        std::int32_t direction;
    };
    // The edges not reached yet: indices sorted by first row, descending, the next at the end, and
    // the first row of that next one.
    struct Pending {
        std::uint32_t* indices;
        std::uint32_t count;
        std::int32_t nextRow;
    };
    Pending StartPending();

    // Moves the active list to the row; true when an edge joined or left it.
    bool Step(Pending& pending, std::int32_t row);
    // True when nothing changes over the rows from `row` to `row + rows - 1`: every active edge is
    // vertical and lasts, and no edge starts.
    bool Steady(const Pending& pending, std::int32_t row, std::int32_t rows);
    // True when over the rows from `row` to `row + rows - 1` no edge joins or leaves and none
    // passes another.
    bool Coherent(const Pending& pending, std::int32_t row, std::int32_t rows);
    // Pairs the crossings by the fill rule: emit(i, j) for the active edges that open and close a
    // span, or emit(left x, right x); emit returns false to end the row.
    template <bool NonZero, class Emit>
    void WalkPairs(Emit&& emit);
    template <bool NonZero, class Emit>
    void Walk(Emit&& emit);
    template <bool NonZero>
    void RenderAliased(Pipeline& p, const RastixRect& pixelBounds, const RastixRect& clipDevice);
    template <class Scale>
    void AccumulateCoherentRow(Pipeline& p, CoverageRow& coverage, std::int32_t clipLeft, std::int32_t clipRight);
    template <bool NonZero, class Accumulator>
    void RenderSubpixel(Pipeline& p, const RastixRect& pixelBounds, const RastixRect& clipDevice,
                        CoverageRow& coverage);

    EdgeStore edges_;
    // Room for the active edges of any path whose edges fit the fixed edge area, so that such paths
    // need no allocation at all.
    WorkArray<ActiveEdge, 2048> active_;
    WorkArray<SubSpan, 64> pairs_;  // the active edges that open and close each span
    bool subpixel_ = false;
    std::int32_t clipTop_ = 0;     // device
    std::int32_t clipBottom_ = 0;  // device
    RastixRect bounds_ = RastixEmptyRect;
};

// The per-pixel-row part of the anti-aliased protocol, shared by every anti-aliased loop: after the
// five sub-rows, the row-start stage, then the span stage and the resolve over the touched pixels,
// then the row-end stage.
void FinishSubpixelRow(Pipeline& p, std::int32_t row, CoverageRow& coverage);
