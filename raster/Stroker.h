// The stroker: a path, a width, a cap, a join, the mitre limit and an optional dash pattern become
// the outline of the stroked line, written as closed figures (moves, lines, cubic Beziers) into a
// StrokeSink: the scan converter's edges for RastixStrokePath and the hit test, the caller's path
// arrays for RastixStrokePathToPath, a rectangle for RastixGetStrokeBounds. The outline is meant to
// be filled with the non-zero rule.
//
// All geometry is done in scaled integers centred on the path (StrokeSpace): coordinates relative to
// the centre of the control-point bounds, doubled up to 15 times so that they keep about 27
// significant bits whatever the path's position. Only the mitre factor, the round-join input and
// (optionally) lengths use floating point.
//
// Each figure is stroked as pieces (the whole figure, or one dash): a left side (offset by the left
// normal of each segment) and a right side, joined at every vertex (mitre, round or bevel on the outer
// side; the inner side meets at the offset lines' intersection or runs through the vertex), and
// closed by caps at open ends. A closed figure gives two loops of opposite direction.
#pragma once

#include <cstdint>

#include "raster/BezierFlattener.h"
#include "raster/RastixTypes.h"
#include "raster/WorkArray.h"

struct StrokePoint {
    std::int64_t x;
    std::int64_t y;
};

// Where the outline goes; points are in the stroker's scaled space.
class StrokeSink {
public:
    virtual void MoveTo(StrokePoint p) = 0;
    virtual void LineTo(StrokePoint p) = 0;
    virtual void CurveTo(StrokePoint c1, StrokePoint c2, StrokePoint p) = 0;
    virtual void Close() = 0;

protected:
    ~StrokeSink() = default;
};

struct StrokeStyle {
    bool closed = false;                // every figure is closed
    std::int32_t width = 0;             // user units; 0 is a hairline
    std::uint32_t cap = 0;              // 0 butt, 1 round, 2 square
    std::uint32_t join = 0;             // 0 mitre, 1 round, 2 bevel
    const std::int32_t* dash = nullptr; // count, phase, lengths
    std::int32_t mitreLimit = 0xA0000;  // 16.16
    std::int32_t flatness = 0x20000;
    bool dashFitting = false;
    bool floatPrecision = true;
};

// The stroker's space: user points relative to the centre, times 2^scale.
struct StrokeSpace {
    RastixPoint centre{};
    int scale = 0;

    StrokePoint Scaled(RastixPoint p) const
    {
        return {(std::int64_t{p.x} - centre.x) * (std::int64_t{1} << scale),
                (std::int64_t{p.y} - centre.y) * (std::int64_t{1} << scale)};
    }
    // Back to user units: (v >> scale, adding the last bit shifted out) + centre. A point beyond the
    // 32-bit range fails with RastixErrorBadArgument.
    RastixPoint User(StrokePoint p) const;
};

class Stroker {
public:
    explicit Stroker(const WorkAllocator& allocator) : left_(allocator), right_(allocator) {}

    // Checks the arguments: cap and join (low byte) at most 2, at most 8 dash lengths and none
    // negative, a path that starts with a move.
    static void Validate(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                         const StrokeStyle& style);
    // Sets up the space, the width, the thresholds and the dash state for a path.
    StrokeSpace Prepare(const RastixPoint* points, std::int32_t count, const StrokeStyle& style);
    // The curve tolerance in the scaled space.
    std::int32_t Tolerance() const { return tolerance_; }
    // Writes the outline of the prepared path into the sink.
    void Outline(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, StrokeSink& sink,
                 const StackGuard& guard);

    void Release()
    {
        left_.Release();
        right_.Release();
    }

private:
    struct Element {
        StrokePoint c1, c2, p;
        bool curve;
    };
    using Side = WorkArray<Element, 256>;

    // One piece of the outline: ranges of the two sides and what its caps and joins need.
    struct Piece {
        bool active = false;
        bool startsFigure = false;
        bool hasSegment = false;
        std::uint32_t leftBegin = 0, rightBegin = 0, leftEnd = 0, rightEnd = 0;
        StrokePoint leftStart{}, rightStart{};
        StrokePoint startVertex{}, startU{};
        StrokePoint lastVertex{}, lastU{};
        std::int64_t lastLength = 0;
    };

    void Figure(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::int32_t& i,
                StrokeSink& sink, const StackGuard& guard);
    void Segment(StrokePoint to, bool insideCurve, std::int64_t curveFit, StrokeSink& sink);
    StrokePoint HalfWidthVector(std::int64_t dx, std::int64_t dy, std::int64_t length) const;
    std::int64_t Length(std::int64_t dx, std::int64_t dy) const;
    std::int64_t FitFactor(std::int64_t length) const;

    void BeginPiece(StrokePoint at, StrokePoint u, bool startsFigure);
    void PieceSegment(StrokePoint to, StrokePoint u, std::int64_t length);
    void Join(StrokePoint vertex, StrokePoint u1, std::int64_t length1, StrokePoint u2, std::int64_t length2,
              bool innerMayMeet);
    void EndPiece(StrokeSink& sink);
    void FinishFigure(bool closed, StrokeSink& sink);

    void EmitSide(StrokeSink& sink, const Side& side, std::uint32_t begin, std::uint32_t end);
    void EmitSideReversed(StrokeSink& sink, const Side& side, std::uint32_t begin, std::uint32_t end,
                          StrokePoint start);
    void EmitCap(StrokeSink& sink, StrokePoint at, StrokePoint outward, StrokePoint from);
    void EmitOpenPiece(StrokeSink& sink, const Piece& piece);

    // Style and set-up.
    StrokeStyle style_;
    StrokeSpace space_;
    std::int64_t width_ = 0;      // scaled
    double halfWidth_ = 0;
    std::int64_t halfWidthSquared_ = 0;
    std::int64_t mitreThreshold_ = 0;
    std::int32_t tolerance_ = 0;
    // Dashes, scaled; the state at the start of every figure and as it runs.
    std::uint32_t dashCount_ = 0;
    std::int64_t dashLengths_[8]{};
    std::int64_t dashPeriod_ = 0;
    std::uint32_t startIndex_ = 0;
    bool startOn_ = true;
    std::int64_t startRemaining_ = 0;
    std::uint32_t dashIndex_ = 0;
    bool dashOn_ = true;
    std::int64_t dashRemaining_ = 0;  // in pattern units

    // The figure being walked.
    StrokePoint figureStart_{}, current_{};
    bool figureHasSegment_ = false;
    Piece piece_, held_;
    Side left_, right_;
};
