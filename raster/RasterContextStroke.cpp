// The stroke entries of RasterContext: stroking with the current fill, the hit test, the outline as
// a path and its bounds, and the stroke options. The stroker (Stroker.h) writes its outline into one
// of the three sinks below.
#include <algorithm>
#include <cstring>

#include "raster/PathVerbs.h"
#include "raster/RasterContext.h"
#include "raster/RegionFormat.h"
#include "raster/StrokeHinting.h"

namespace {

// Outline to edges: the stroker's points go to device space through the matrix,
// ((x'·a + y'·c) >> s) + (C·a + C·c + e), then >> 16, and curves are flattened in the scaled space.
class EdgeSink final : public StrokeSink {
public:
    // The centre's matrix terms are accumulated once here, so each outline point only adds its own
    // scaled product. The sink keeps references to the converter, matrix, space and guard, so it
    // must not outlive the call that builds it.
    EdgeSink(ScanConverter& scan, const RastixMatrix& m, const StrokeSpace& space, std::int32_t tolerance,
             const StackGuard& guard)
        : scan_(scan), m_(m), scale_(space.scale), tolerance_(tolerance), guard_(guard),
          centreX_(AccumulateX(m, space.centre.x, space.centre.y)),
          centreY_(AccumulateY(m, space.centre.x, space.centre.y))
    {
    }

    void MoveTo(StrokePoint p) override
    {
        // The start is kept both in the stroker's units and in device units: the first lets Close
        // reset the curve start, the second lets it add the closing edge without converting again.
        start_ = current_ = p;
        startDevice_ = currentDevice_ = Device(p);
    }
    void LineTo(StrokePoint p) override
    {
        // Each point is converted once, and its device value becomes the next edge's start, so
        // consecutive edges share exactly the same endpoint.
        const DevicePoint d = Device(p);
        scan_.AddLine(currentDevice_, d);
        current_ = p;
        currentDevice_ = d;
    }
    void CurveTo(StrokePoint c1, StrokePoint c2, StrokePoint p) override
    {
        // Flattening works on the stroker's coordinates cut to 32-bit integers with the stroker's
        // own tolerance, not the state's flatness. Every emitted point goes back through LineTo,
        // so device conversion and edge adding happen in one place.
        auto point = [](StrokePoint q) { return RastixPoint{static_cast<std::int32_t>(q.x), static_cast<std::int32_t>(q.y)}; };
        FlattenBezier(point(current_), point(c1), point(c2), point(p), tolerance_, guard_,
                      [this](std::int32_t x, std::int32_t y) { LineTo({x, y}); });
        // LineTo left current_ at the last integer point emitted; this puts back p itself, which
        // can differ from it.
        current_ = p;
    }
    void Close() override
    {
        // Moving back to the start lets a later LineTo with no MoveTo continue from the figure's
        // first point.
        scan_.AddLine(currentDevice_, startDevice_);
        current_ = start_;
        currentDevice_ = startDevice_;
    }

private:
    DevicePoint Device(StrokePoint p) const
    {
        // Products are summed as 64-bit values, shifted right by the space's scale, offset by the
        // centre term, then shifted right by 16 to whole device units. For example, with scale 2
        // and a summed product of 0x40000, the shift gives 0x10000; with a zero centre term that
        // is device 1.
        const auto x = static_cast<std::uint64_t>(p.x * m_.a) + static_cast<std::uint64_t>(p.y * m_.c);
        const auto y = static_cast<std::uint64_t>(p.x * m_.b) + static_cast<std::uint64_t>(p.y * m_.d);
        const auto X = (static_cast<std::int64_t>(x) >> scale_) + centreX_;
        const auto Y = (static_cast<std::int64_t>(y) >> scale_) + centreY_;
        return {static_cast<std::int32_t>(X >> 16), static_cast<std::int32_t>(Y >> 16)};
    }

    ScanConverter& scan_;
    const RastixMatrix& m_;
    int scale_;
    std::int32_t tolerance_;
    const StackGuard& guard_;
    std::int64_t centreX_, centreY_;
    StrokePoint start_{}, current_{};
    DevicePoint startDevice_{}, currentDevice_{};
};

// Outline to the caller's path arrays, in user units.
class PathSink final : public StrokeSink {
public:
    // At most capacity points are written; the caller's point and verb arrays must both hold that
    // many entries.
    PathSink(const StrokeSpace& space, RastixPoint* points, std::uint8_t* verbs, std::int32_t capacity)
        : space_(space), points_(points), verbs_(verbs), capacity_(capacity)
    {
    }
    // Points written so far; StrokePathToPath returns this number.
    std::int32_t Count() const { return count_; }

    void MoveTo(StrokePoint p) override { Put(p, RastixVerbMove); }
    void LineTo(StrokePoint p) override { Put(p, RastixVerbLine); }
    void CurveTo(StrokePoint c1, StrokePoint c2, StrokePoint p) override
    {
        // A curve takes three entries, each tagged with the curve verb: two control points, then
        // the end point.
        Put(c1, RastixVerbCurve);
        Put(c2, RastixVerbCurve);
        Put(p, RastixVerbCurve);
    }
    // Closing adds no entry: the close flag is ORed into the verb of the last point written.
    void Close() override { verbs_[count_ - 1] |= RastixVerbClose; }

private:
    void Put(StrokePoint p, std::uint8_t verb)
    {
        // The capacity check comes before any write, so no entry lands past capacity; Guarded
        // turns the failure into -1 and keeps the overflow code.
        if (count_ >= capacity_) RasterFail(RastixErrorOverflow);
        points_[count_] = space_.User(p);
        verbs_[count_] = verb;
        ++count_;
    }

    const StrokeSpace& space_;
    RastixPoint* points_;
    std::uint8_t* verbs_;
    std::int32_t capacity_;
    std::int32_t count_ = 0;
};

// Outline to its bounds: every point, control points included.
class BoundsSink final : public StrokeSink {
public:
    // Control points are included, so the box can be larger than the curve itself but never
    // smaller.
    void MoveTo(StrokePoint p) override { Grow(p); }
    void LineTo(StrokePoint p) override { Grow(p); }
    void CurveTo(StrokePoint c1, StrokePoint c2, StrokePoint p) override
    {
        Grow(c1);
        Grow(c2);
        Grow(p);
    }
    void Close() override {}

    bool empty = true;
    StrokePoint min{}, max{};

private:
    void Grow(StrokePoint p)
    {
        // The first point sets both corners. If the stroker writes nothing, empty stays true, and
        // GetStrokeBounds then leaves the empty rectangle in place.
        if (empty) {
            min = max = p;
            empty = false;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

}  // namespace

StrokeStyle RasterContext::Style(int closed, std::int32_t width, std::uint32_t cap, std::uint32_t join,
                                 const std::int32_t* dash) const
{
    // The call's arguments are joined with the saved stroke options and float precision into one
    // value for the stroker. Any nonzero closed counts as closed.
    StrokeStyle style;
    style.closed = closed != 0;
    style.width = width;
    style.cap = cap;
    style.join = join;
    style.dash = dash;
    style.mitreLimit = state_.mitreLimit;
    style.flatness = state_.flatness;
    style.dashFitting = state_.dashFitting != 0;
    style.floatPrecision = floatPrecision_;
    return style;
}

const RastixPoint* RasterContext::HintedPoints(const RastixPoint* points, const std::uint8_t* verbs,
                                               std::int32_t count, const StrokeStyle& style)
{
    // Hinting is used only when it is on and the width is nonzero; otherwise the caller's points
    // are used as they are.
    if (!state_.strokeHinting || style.width == 0) return points;
    // The snapping works on a copy, 8 bytes per point (two 32-bit coordinates), so the caller's
    // array is left untouched. For example, count 5 copies 40 bytes.
    hintedCopy_ = static_cast<RastixPoint*>(allocator_.Allocate(static_cast<std::uint32_t>(8 * count)));
    std::memcpy(hintedCopy_, points, 8 * static_cast<std::size_t>(count));
    RastixSnapPath(hintedCopy_, verbs, count, style.closed, style.width, state_.matrix);
    return hintedCopy_;
}

int RasterContext::DrawHairlines(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                 bool closed)
{
    // Hairlines are whole pixels: a sub-pixel region cannot clip them.
    if (state_.clipRegion && ReadRegionHeader(state_.clipRegion).format == RegionSubpixel)
        RasterFail(RastixErrorNotInThisMode);
    // Width-zero strokes bypass the stroker: each figure becomes one-pixel chords in device space.
    const RastixMatrix& m = state_.matrix;
    hairlines_.Begin(state_.clipRectDevice);
    std::int32_t i = 0;
    while (i < count) {
        // Each figure must start with a move. It ends at the next move, at the end of the verbs,
        // or at a verb carrying the close flag.
        if (ClassifyVerb(verbs[i]) != VerbKind::Move) RasterFail(RastixErrorBadPath);
        const DevicePoint start = ToDevice(m, points[i]);
        DevicePoint current = start;
        bool figureClosed = ClosesFigure(verbs[i]);
        for (++i; i < count && !figureClosed && ClassifyVerb(verbs[i]) != VerbKind::Move;) {
            if (ClassifyVerb(verbs[i]) == VerbKind::Line) {
                const DevicePoint next = ToDevice(m, points[i]);
                hairlines_.AddChord(current, next);
                current = next;
                figureClosed = ClosesFigure(verbs[i]);
                ++i;
                continue;
            }
            // A curve needs three entries starting at i, while its start point is points[i - 1].
            if (count - i < 3) RasterFail(RastixErrorBadPath);
            // Curves are flattened in user space with the state's flatness, and each point is then
            // mapped to device space.
            FlattenBezier(points[i - 1], points[i], points[i + 1], points[i + 2], state_.flatness, stackGuard_,
                          [&](std::int32_t x, std::int32_t y) {
                              const DevicePoint next = ToDevice(m, x, y);
                              hairlines_.AddChord(current, next);
                              current = next;
                          });
            figureClosed = ClosesFigure(verbs[i + 2]);
            i += 3;
        }
        // A figure is closed back to its start when its own verbs say so or the call asks for
        // closed strokes. No chord is added when the figure already ends at its start.
        if ((figureClosed || closed) && (current.x != start.x || current.y != start.y))
            hairlines_.AddChord(current, start);
        // After a closing verb only a move may follow; for example, move, line with close, then
        // line fails here.
        if (figureClosed && i < count && ClassifyVerb(verbs[i]) != VerbKind::Move) RasterFail(RastixErrorBadPath);
    }
    const RastixRect bounds = hairlines_.PixelBounds(state_.clipRect);
    // When the chords fall outside the clip, nothing is drawn and the changed area stays as it
    // was.
    if (bounds.minX >= bounds.maxX || bounds.minY >= bounds.maxY) return 0;
    GrowChangedRect(bounds);
    Pipeline p = SelectStages(false, bounds);
    hairlines_.Render(p, bounds, state_.clipRect);
    return 0;
}

int RasterContext::StrokeWithCurrentKind(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                         const StrokeStyle& style)
{
    // Validation comes before the hairline branch, so bad input fails either way. The scan
    // converter must begin before the sink adds edges, and DrawEdges then fills what the outline
    // built.
    Stroker::Validate(points, verbs, count, style);
    if (style.width == 0) return DrawHairlines(points, verbs, count, style.closed);
    const RastixPoint* source = HintedPoints(points, verbs, count, style);
    const StrokeSpace space = stroker_.Prepare(source, count, style);
    scan_.Begin(SubpixelMode(), state_.clipRectDevice);
    EdgeSink sink(scan_, state_.matrix, space, stroker_.Tolerance(), stackGuard_);
    stroker_.Outline(source, verbs, count, sink, stackGuard_);
    return DrawEdges(1);
}

int RasterContext::StrokePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, int closed,
                              std::int32_t width, std::uint32_t cap, std::uint32_t join, const std::int32_t* dash)
{
    return Guarded([&] { return StrokeWithCurrentKind(points, verbs, count, Style(closed, width, cap, join, dash)); });
}

int RasterContext::TestStrokePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                  int closed, std::int32_t width, std::uint32_t cap, std::uint32_t join,
                                  const std::int32_t* dash)
{
    return Guarded([&] {
        // In the hit-test kind, drawing reports a hit by throwing RasterHitFound. Catching it
        // inside WithFillKind lets the previous kind be restored and gives 1; finishing with no
        // hit gives 0. Other failures pass on to Guarded.
        return WithFillKind(FillKindHitTest, [&] {
            try {
                StrokeWithCurrentKind(points, verbs, count, Style(closed, width, cap, join, dash));
            } catch (const RasterHitFound&) {
                return 1;
            }
            return 0;
        });
    });
}

int RasterContext::StrokePathToPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                    RastixPoint* outPoints, std::uint8_t* outVerbs, std::int32_t capacity,
                                    int closed, std::int32_t width, std::uint32_t cap, std::uint32_t join,
                                    const std::int32_t* dash)
{
    // No scan conversion happens here: the outline goes to the caller's arrays in user units, and
    // the result is the number of points. Hinting applies, so the outline follows the snapped
    // points.
    return Guarded([&] {
        const StrokeStyle style = Style(closed, width, cap, join, dash);
        Stroker::Validate(points, verbs, count, style);
        // This check comes after validation, so a bad path reports its own code before a missing
        // output array does.
        if (!outPoints || !outVerbs) RasterFail(RastixErrorBadArgument);
        const RastixPoint* source = HintedPoints(points, verbs, count, style);
        const StrokeSpace space = stroker_.Prepare(source, count, style);
        PathSink sink(space, outPoints, outVerbs, capacity);
        stroker_.Outline(source, verbs, count, sink, stackGuard_);
        return sink.Count();
    });
}

int RasterContext::GetStrokeBounds(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                   RastixRect* rect, int closed, std::int32_t width, std::uint32_t cap,
                                   std::uint32_t join, const std::int32_t* dash)
{
    return Guarded([&] {
        // rect is set to empty before stroking, so it stays empty when the outline has no points
        // or a later step fails.
        if (!rect) RasterFail(RastixErrorBadArgument);
        *rect = RastixEmptyRect;
        const StrokeStyle style = Style(closed, width, cap, join, dash);
        Stroker::Validate(points, verbs, count, style);
        // This uses the caller's points without hinting, so the bounds come from the unsnapped
        // path.
        const StrokeSpace space = stroker_.Prepare(points, count, style);
        BoundsSink sink;
        stroker_.Outline(points, verbs, count, sink, stackGuard_);
        if (!sink.empty) {
            // The two corners are converted back to user units separately.
            const RastixPoint lo = space.User(sink.min), hi = space.User(sink.max);
            *rect = {lo.x, lo.y, hi.x, hi.y};
        }
        return 0;
    });
}

int RasterContext::SetMitreLimit(std::int32_t limit)
{
    // The value is kept in the state, so it is saved with the context and read by Style on every
    // later stroke.
    state_.mitreLimit = limit;
    return 0;
}

int RasterContext::SetDashFitting(int flag)
{
    // Any nonzero flag is stored as 1.
    state_.dashFitting = flag != 0;
    return 0;
}

int RasterContext::SetStrokeHinting(int flag)
{
    // This takes effect through HintedPoints on later draws and outlines.
    state_.strokeHinting = flag != 0;
    return 0;
}
