#include "raster/Stroker.h"

#include <algorithm>
#include <cmath>

#include "raster/FloatToInt.h"
#include "raster/PathVerbs.h"
#include "raster/RasterFailure.h"
#include "raster/RoundJoinTable.h"

namespace {

StrokePoint Plus(StrokePoint a, StrokePoint b) { return {a.x + b.x, a.y + b.y}; }
StrokePoint Minus(StrokePoint a, StrokePoint b) { return {a.x - b.x, a.y - b.y}; }
StrokePoint Negated(StrokePoint a) { return {-a.x, -a.y}; }
bool Same(StrokePoint a, StrokePoint b) { return a.x == b.x && a.y == b.y; }
// The offset to the left of a direction u: (u.y, -u.x).
StrokePoint Left(StrokePoint u) { return {u.y, -u.x}; }

StrokePoint Times(StrokePoint u, double k)
{
    return {FloatToInt<std::int64_t>(static_cast<double>(u.x) * k), FloatToInt<std::int64_t>(static_cast<double>(u.y) * k)};
}

// A point at distance `at` of `length` along a to b.
StrokePoint Between(StrokePoint a, StrokePoint b, std::int64_t at, std::int64_t length)
{
    return {a.x + (b.x - a.x) * at / length, a.y + (b.y - a.y) * at / length};
}

std::uint64_t IntegerSquareRoot(std::uint64_t n)
{
    auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

constexpr std::int64_t CoordinateLimit = std::int64_t{1} << 30;

}  // namespace

RastixPoint StrokeSpace::User(StrokePoint p) const
{
    auto back = [this](std::int64_t v, std::int32_t c) {
        std::int64_t r = scale == 0 ? v : (v >> scale) + ((v >> (scale - 1)) & 1);
        r += c;
        if (r < INT32_MIN || r > INT32_MAX) RasterFail(RastixErrorBadArgument);
        return static_cast<std::int32_t>(r);
    };
    return {back(p.x, centre.x), back(p.y, centre.y)};
}

void Stroker::Validate(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                       const StrokeStyle& style)
{
    if ((style.cap & 0xFF) > 2 || (style.join & 0xFF) > 2) RasterFail(RastixErrorBadArgument);
    if (style.dash) {
        // Only eight lengths are held; a negative length would never advance the pattern.
        const auto lengths = static_cast<std::uint32_t>(style.dash[0]);
        if (lengths > 8) RasterFail(RastixErrorBadArgument);
        for (std::uint32_t i = 0; i < lengths; ++i)
            if (style.dash[2 + i] < 0) RasterFail(RastixErrorBadArgument);
    }
    if (count <= 0) RasterFail(RastixErrorBadPath);
    if (!points || !verbs) RasterFail(RastixErrorBadArgument);
    if (ClassifyVerb(verbs[0]) != VerbKind::Move) RasterFail(RastixErrorBadPath);
}

StrokeSpace Stroker::Prepare(const RastixPoint* points, std::int32_t count, const StrokeStyle& style)
{
    style_ = style;
    style_.cap &= 0xFF;
    style_.join &= 0xFF;
    std::int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
    for (std::int32_t i = 0; i < count; ++i) {
        minX = std::min<std::int64_t>(minX, points[i].x);
        maxX = std::max<std::int64_t>(maxX, points[i].x);
        minY = std::min<std::int64_t>(minY, points[i].y);
        maxY = std::max<std::int64_t>(maxY, points[i].y);
    }
    StrokeSpace& space = space_;
    space = StrokeSpace{};
    space.centre = {static_cast<std::int32_t>((minX + maxX) >> 1), static_cast<std::int32_t>((minY + maxY) >> 1)};

    // The scale: enough doublings (at most 15) to bring the width at the mitre limit plus the
    // bounds, and the tolerance, to 2^27.
    const std::int64_t width = std::llabs(std::int64_t{style.width});
    const std::int64_t extent = width * std::max(style.mitreLimit, 0x10000) >> 16;
    const std::int64_t v = (extent + (maxX - minX)) | (extent + (maxY - minY)) | std::max(style.flatness, 0);
    int s = 0;
    while (s < 15 && (v << s) < (std::int64_t{1} << 27)) ++s;
    space.scale = s;
    const std::int64_t reach = std::max({maxX - space.centre.x, space.centre.x - minX, maxY - space.centre.y,
                                         space.centre.y - minY}) + extent;
    // Beyond this the scaled products would leave 64 bits.
    if ((reach << s) > CoordinateLimit) RasterFail(RastixErrorBadArgument);

    width_ = width << s;
    halfWidth_ = static_cast<double>(width_) * 0.5;
    halfWidthSquared_ = FloatToInt<std::int64_t>(halfWidth_ * halfWidth_);
    // A mitre is drawn while hw² + u1·u2 reaches 2 hw² / limit²; a limit of 0 or less allows none.
    const double limit = style.mitreLimit / 65536.0;
    mitreThreshold_ = style.mitreLimit > 0 ? FloatToInt<std::int64_t>(2.0 * halfWidthSquared_ / (limit * limit)) : INT64_MAX;
    tolerance_ = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{std::max(style.flatness, 16)} << s, INT32_MAX));

    // Dashes: a pattern of zero lengths would never advance and strokes solid.
    dashCount_ = 0;
    dashPeriod_ = 0;
    if (style.dash && style.dash[0] > 0) {
        const auto n = static_cast<std::uint32_t>(style.dash[0]);
        std::int64_t sum = 0;
        for (std::uint32_t i = 0; i < n; ++i) {
            dashLengths_[i] = std::int64_t{style.dash[2 + i]} << s;
            sum += dashLengths_[i];
        }
        if (sum > 0) {
            dashCount_ = n;
            dashPeriod_ = n % 2 ? 2 * sum : sum;
            // The phase walks the lengths until the remainder turns negative; a phase outside one
            // period is taken modulo the period first (a negative one counts backwards).
            std::int64_t phase = (std::int64_t{style.dash[1]} << s) % dashPeriod_;
            if (phase < 0) phase += dashPeriod_;
            std::uint32_t index = 0;
            bool on = true;
            for (;;) {
                const std::int64_t rest = phase - dashLengths_[index];
                if (rest < 0) {
                    startRemaining_ = -rest;
                    break;
                }
                phase = rest;
                on = !on;
                index = (index + 1) % n;
            }
            startIndex_ = index;
            startOn_ = on;
        }
    }
    return space;
}

std::int64_t Stroker::Length(std::int64_t dx, std::int64_t dy) const
{
    if (style_.floatPrecision)
        return FloatToInt<std::int64_t>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    return static_cast<std::int64_t>(IntegerSquareRoot(static_cast<std::uint64_t>(dx * dx + dy * dy)));
}

// u = (dx, dy) x width / (2 L): the direction scaled to half the width.
StrokePoint Stroker::HalfWidthVector(std::int64_t dx, std::int64_t dy, std::int64_t length) const
{
    if (length == 0) length = 1;
    if (style_.floatPrecision) {
        const double k = halfWidth_ / static_cast<double>(length);
        return {FloatToInt<std::int64_t>(dx * k), FloatToInt<std::int64_t>(dy * k)};
    }
    return {dx * width_ / (2 * length), dy * width_ / (2 * length)};
}

// Dash fitting: the 16.16 factor that stretches the pattern to a whole number of periods over
// the length (0x10000 when fitting is off or less than half a period fits).
std::int64_t Stroker::FitFactor(std::int64_t length) const
{
    if (!style_.dashFitting || dashCount_ == 0) return 0x10000;
    const std::int64_t periods = (2 * length + dashPeriod_) / (2 * dashPeriod_);
    if (periods == 0) return 0x10000;
    return (length << 16) / (periods * dashPeriod_);
}

void Stroker::Outline(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, StrokeSink& sink,
                      const StackGuard& guard)
{
    left_.Clear();
    right_.Clear();
    std::int32_t i = 0;
    while (i < count) Figure(points, verbs, count, i, sink, guard);
}

// One figure from the move at i; i ends at the next figure's move.
void Stroker::Figure(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::int32_t& i,
                     StrokeSink& sink, const StackGuard& guard)
{
    if (ClassifyVerb(verbs[i]) != VerbKind::Move) RasterFail(RastixErrorBadPath);
    const StrokeSpace& space = space_;
    figureStart_ = current_ = space.Scaled(points[i]);
    figureHasSegment_ = false;
    piece_ = Piece{};
    held_ = Piece{};
    dashIndex_ = startIndex_;
    dashOn_ = startOn_;
    dashRemaining_ = startRemaining_;
    bool closed = verbs[i] & RastixVerbClose;
    ++i;
    while (i < count && !closed) {
        const VerbKind kind = ClassifyVerb(verbs[i]);
        if (kind == VerbKind::Move) break;
        if (kind == VerbKind::Line) {
            Segment(space.Scaled(points[i]), false, 0, sink);
            closed = verbs[i] & RastixVerbClose;
            ++i;
            continue;
        }
        if (count - i < 3) RasterFail(RastixErrorBadPath);
        const StrokePoint p1 = space.Scaled(points[i]), p2 = space.Scaled(points[i + 1]), p3 = space.Scaled(points[i + 2]);
        auto asPoint = [](StrokePoint p) { return RastixPoint{static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)}; };
        const RastixPoint q0 = asPoint(current_), q1 = asPoint(p1), q2 = asPoint(p2), q3 = asPoint(p3);
        // Dash fitting measures the whole curve first and stretches the pattern over it.
        std::int64_t fit = 0;
        if (style_.dashFitting && dashCount_) {
            std::int64_t length = 0;
            StrokePoint from = current_;
            FlattenBezier(q0, q1, q2, q3, tolerance_, guard, [&](std::int32_t x, std::int32_t y) {
                length += Length(x - from.x, y - from.y);
                from = {x, y};
            });
            fit = FitFactor(length);
        }
        FlattenBezier(q0, q1, q2, q3, tolerance_, guard,
                      [&](std::int32_t x, std::int32_t y) { Segment({x, y}, true, fit, sink); });
        closed = verbs[i + 2] & RastixVerbClose;
        i += 3;
    }
    FinishFigure(closed || style_.closed, sink);
    if (closed && i < count && ClassifyVerb(verbs[i]) != VerbKind::Move) RasterFail(RastixErrorBadPath);
}

void Stroker::Segment(StrokePoint to, bool insideCurve, std::int64_t curveFit, StrokeSink& sink)
{
    if (Same(to, current_)) return;
    const StrokePoint from = current_;
    const std::int64_t dx = to.x - from.x, dy = to.y - from.y;
    const std::int64_t length = std::max<std::int64_t>(Length(dx, dy), 1);
    const StrokePoint u = HalfWidthVector(dx, dy, length);
    current_ = to;
    figureHasSegment_ = true;

    if (dashCount_ == 0) {
        if (!piece_.active) BeginPiece(from, u, true);
        PieceSegment(to, u, length);
        return;
    }
    // Dash lengths and what is left of the current dash, stretched by the fitting factor.
    const std::int64_t fit = insideCurve ? (curveFit ? curveFit : 0x10000) : FitFactor(length);
    auto fitted = [fit](std::int64_t v) { return v * fit >> 16; };
    std::int64_t at = 0;
    std::int64_t remaining = fitted(dashRemaining_);
    for (;;) {
        if (remaining <= length - at) {
            at += remaining;
            const StrokePoint boundary = Between(from, to, at, length);
            if (dashOn_) {
                if (!piece_.active) BeginPiece(from, u, true);
                PieceSegment(boundary, u, at);
                EndPiece(sink);
            } else {
                BeginPiece(boundary, u, false);
            }
            dashOn_ = !dashOn_;
            dashIndex_ = (dashIndex_ + 1) % dashCount_;
            remaining = fitted(dashLengths_[dashIndex_]);
            continue;
        }
        remaining -= length - at;
        if (dashOn_) {
            if (!piece_.active) BeginPiece(from, u, true);
            PieceSegment(to, u, length - at);
        }
        break;
    }
    dashRemaining_ = fit == 0x10000 ? remaining : (remaining << 16) / fit;
}

void Stroker::BeginPiece(StrokePoint at, StrokePoint u, bool startsFigure)
{
    piece_ = Piece{};
    piece_.active = true;
    piece_.startsFigure = startsFigure && Same(at, figureStart_);
    piece_.leftBegin = left_.Size();
    piece_.rightBegin = right_.Size();
    piece_.leftStart = Plus(at, Left(u));
    piece_.rightStart = Minus(at, Left(u));
    piece_.startVertex = piece_.lastVertex = at;
    piece_.startU = piece_.lastU = u;
}

void Stroker::PieceSegment(StrokePoint to, StrokePoint u, std::int64_t length)
{
    if (Same(to, piece_.lastVertex)) return;
    if (piece_.hasSegment) {
        Join(piece_.lastVertex, piece_.lastU, piece_.lastLength, u, length, true);
    } else {
        // A piece that began on a vertex takes its start from its first segment.
        piece_.leftStart = Plus(piece_.startVertex, Left(u));
        piece_.rightStart = Minus(piece_.startVertex, Left(u));
        piece_.startU = u;
    }
    left_.Push({{}, {}, Plus(to, Left(u)), false});
    right_.Push({{}, {}, Minus(to, Left(u)), false});
    piece_.lastVertex = to;
    piece_.lastU = u;
    piece_.lastLength = length;
    piece_.hasSegment = true;
}

void Stroker::Join(StrokePoint vertex, StrokePoint u1, std::int64_t length1, StrokePoint u2, std::int64_t length2,
                   bool innerMayMeet)
{
    const std::int64_t cross = u2.x * u1.y - u2.y * u1.x;
    const std::int64_t dot = u1.x * u2.x + u1.y * u2.y;
    if (cross == 0 && dot >= 0) return;  // straight on
    // The outer corner lies on the side whose offsets move apart.
    const bool outerLeft = cross < 0;
    const StrokePoint o1 = outerLeft ? Left(u1) : Negated(Left(u1));
    const StrokePoint o2 = outerLeft ? Left(u2) : Negated(Left(u2));
    Side& outer = outerLeft ? left_ : right_;
    Side& inner = outerLeft ? right_ : left_;
    const std::int64_t denominator = halfWidthSquared_ + dot;
    const double k = denominator > 0 ? static_cast<double>(cross < 0 ? -cross : cross) / static_cast<double>(denominator) : 0.0;

    if (style_.join == 0 && denominator > 0 && denominator >= mitreThreshold_) {
        outer.Push({{}, {}, Plus(Plus(vertex, o1), Times(u1, k)), false});
        outer.Push({{}, {}, Plus(vertex, o2), false});
    } else if (style_.join == 1 && halfWidthSquared_ > 0) {
        // One arc centred on the vertex, its handles hw x g(cos θ) along the two directions.
        const std::int64_t cosine = FloatToInt<std::int64_t>(static_cast<double>(dot) * 65536.0 / static_cast<double>(halfWidthSquared_));
        const double g = RoundJoinHandle(cosine) / 268435456.0;
        const StrokePoint start = Plus(vertex, o1), end = Plus(vertex, o2);
        outer.Push({Plus(start, Times(u1, g)), Minus(end, Times(u2, g)), end, true});
    } else {
        outer.Push({{}, {}, Plus(vertex, o2), false});
    }

    // The inner offset lines meet short of the vertex unless that point lies too far back along
    // either segment; then the inner side runs through the vertex.
    const double pullBack = 2.0 * k * halfWidth_;
    if (innerMayMeet && denominator > 0 && pullBack <= static_cast<double>(length1) &&
        pullBack <= static_cast<double>(length2)) {
        inner.Back().p = Minus(Minus(vertex, o1), Times(u1, k));
    } else {
        inner.Push({{}, {}, vertex, false});
        inner.Push({{}, {}, Minus(vertex, o2), false});
    }
}

void Stroker::EmitSide(StrokeSink& sink, const Side& side, std::uint32_t begin, std::uint32_t end)
{
    for (std::uint32_t k = begin; k < end; ++k) {
        const Element& e = side[k];
        if (e.curve) sink.CurveTo(e.c1, e.c2, e.p);
        else sink.LineTo(e.p);
    }
}

// From the side's last point back to its start.
void Stroker::EmitSideReversed(StrokeSink& sink, const Side& side, std::uint32_t begin, std::uint32_t end,
                               StrokePoint start)
{
    for (std::uint32_t k = end; k > begin; --k) {
        const Element& e = side[k - 1];
        const StrokePoint target = k - 1 == begin ? start : side[k - 2].p;
        if (e.curve) sink.CurveTo(e.c2, e.c1, target);
        else sink.LineTo(target);
    }
}

// A cap at `at` facing `outward` (half the width long), from at + from round to at - from.
void Stroker::EmitCap(StrokeSink& sink, StrokePoint at, StrokePoint outward, StrokePoint from)
{
    const StrokePoint to = Minus(at, from);
    switch (style_.cap) {
    case 2:
        sink.LineTo(Plus(Plus(at, from), outward));
        sink.LineTo(Plus(to, outward));
        sink.LineTo(to);
        break;
    case 1: {
        const double k = QuarterCircleHandle / 268435456.0;
        const StrokePoint tip = Plus(at, outward);
        sink.CurveTo(Plus(Plus(at, from), Times(outward, k)), Plus(tip, Times(from, k)), tip);
        sink.CurveTo(Minus(tip, Times(from, k)), Plus(to, Times(outward, k)), to);
        break;
    }
    default: sink.LineTo(to); break;
    }
}

void Stroker::EmitOpenPiece(StrokeSink& sink, const Piece& piece)
{
    sink.MoveTo(piece.leftStart);
    EmitSide(sink, left_, piece.leftBegin, piece.leftEnd);
    EmitCap(sink, piece.lastVertex, piece.lastU, Left(piece.lastU));
    EmitSideReversed(sink, right_, piece.rightBegin, piece.rightEnd, piece.rightStart);
    EmitCap(sink, piece.startVertex, Negated(piece.startU), Negated(Left(piece.startU)));
    sink.Close();
}

void Stroker::EndPiece(StrokeSink& sink)
{
    piece_.leftEnd = left_.Size();
    piece_.rightEnd = right_.Size();
    piece_.active = false;
    // The first dash of a figure waits: if the figure closes with the pen down, the last dash runs
    // on into it through a join.
    if (piece_.startsFigure && dashCount_ && !held_.active) {
        held_ = piece_;
        held_.active = true;
        return;
    }
    EmitOpenPiece(sink, piece_);
    left_.Resize(piece_.leftBegin);
    right_.Resize(piece_.rightBegin);
}

void Stroker::FinishFigure(bool closed, StrokeSink& sink)
{
    if (closed && figureHasSegment_) Segment(figureStart_, false, 0, sink);
    if (!piece_.active) {
        if (held_.active) EmitOpenPiece(sink, held_);
    } else if (closed && piece_.startsFigure && piece_.hasSegment) {
        // The pen never lifted: two loops, the join at the start vertex closing both.
        Join(figureStart_, piece_.lastU, piece_.lastLength, piece_.startU, 0, false);
        sink.MoveTo(piece_.leftStart);
        EmitSide(sink, left_, piece_.leftBegin, left_.Size());
        sink.Close();
        const StrokePoint rightEnd = right_.Size() > piece_.rightBegin ? right_.Back().p : piece_.rightStart;
        sink.MoveTo(rightEnd);
        EmitSideReversed(sink, right_, piece_.rightBegin, right_.Size(), piece_.rightStart);
        sink.Close();
    } else if (closed && held_.active && Same(piece_.lastVertex, figureStart_)) {
        // The last dash runs through the start vertex into the first.
        Join(figureStart_, piece_.lastU, piece_.lastLength, held_.startU, 0, false);
        sink.MoveTo(piece_.leftStart);
        EmitSide(sink, left_, piece_.leftBegin, left_.Size());
        EmitSide(sink, left_, held_.leftBegin, held_.leftEnd);
        EmitCap(sink, held_.lastVertex, held_.lastU, Left(held_.lastU));
        EmitSideReversed(sink, right_, held_.rightBegin, held_.rightEnd, held_.rightStart);
        EmitSideReversed(sink, right_, piece_.rightBegin, right_.Size(), piece_.rightStart);
        EmitCap(sink, piece_.startVertex, Negated(piece_.startU), Negated(Left(piece_.startU)));
        sink.Close();
    } else {
        piece_.leftEnd = left_.Size();
        piece_.rightEnd = right_.Size();
        EmitOpenPiece(sink, piece_);
        if (held_.active) EmitOpenPiece(sink, held_);
    }
    piece_ = Piece{};
    held_ = Piece{};
    left_.Clear();
    right_.Clear();
}
