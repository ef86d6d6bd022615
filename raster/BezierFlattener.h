// Curve flattening: a cubic Bezier segment is split in halves until both control points lie close
// enough to the thirds of the chord, and the chord end points are emitted in order (the start point is
// not). Fills and bounds flatten in user space before the transform, the stroker in its own scaled
// space; all of them come here.
//
// The recursion is guarded as the original's was by its stack: one subdivision level counts 36 bytes,
// and a split that would go past the allowance fails with RastixErrorStackLimit. The guard is
// process-wide: relative (an allowance below the starting point, 16,384 bytes by default) or absolute
// (a lowest stack address).
#pragma once

#include <cstdint>
#include <cstdlib>

#include "raster/RasterFailure.h"
#include "raster/RastixTypes.h"

class StackGuard {
public:
    void SetAllowance(std::uint32_t bytes)
    {
        absolute_ = false;
        value_ = bytes;
    }
    void SetLimitAddress(std::uintptr_t address)
    {
        absolute_ = true;
        value_ = address + 64;
    }

    // The bytes that one flattening started at stackPosition may use: a split at depth d fails when
    // 36·d reaches this budget.
    std::int64_t Budget(std::uintptr_t stackPosition) const
    {
        if (!absolute_) return static_cast<std::int64_t>(value_) - 64;
        return static_cast<std::int64_t>(stackPosition) - static_cast<std::int64_t>(value_);
    }

private:
    bool absolute_ = false;
    std::uintptr_t value_ = 16384;
};

// One subdivision level, in the original's stack bytes.
constexpr std::int64_t BezierLevelBytes = 36;

namespace detail {

struct BezierPoint {
    std::int32_t x;
    std::int32_t y;
};

// |dx| + |dy| + 2·max(|dx|, |dy|): about three times the Euclidean length.
inline std::int64_t BezierDistance(std::int64_t dx, std::int64_t dy)
{
    dx = std::llabs(dx);
    dy = std::llabs(dy);
    return dx + dy + 2 * (dx > dy ? dx : dy);
}

template <class Emit>
void FlattenBezierLevel(BezierPoint p0, BezierPoint p1, BezierPoint p2, BezierPoint p3, std::int32_t tolerance,
                        std::int64_t budget, std::int64_t depth, Emit& emit)
{
    const std::int64_t d1 = BezierDistance(3 * std::int64_t{p1.x} - 2 * std::int64_t{p0.x} - p3.x,
                                           3 * std::int64_t{p1.y} - 2 * std::int64_t{p0.y} - p3.y);
    if (d1 < tolerance) {
        const std::int64_t d2 = BezierDistance(3 * std::int64_t{p2.x} - p0.x - 2 * std::int64_t{p3.x},
                                               3 * std::int64_t{p2.y} - p0.y - 2 * std::int64_t{p3.y});
        if (d2 < tolerance) {
            emit(p3.x, p3.y);
            return;
        }
    }
    if (BezierLevelBytes * depth >= budget) RasterFail(RastixErrorStackLimit);

    // Halves by integer sums and arithmetic shifts (rounding down); the sums need 64 bits.
    auto half = [](std::int64_t a, std::int64_t b) { return static_cast<std::int32_t>((a + b) >> 1); };
    auto quarter = [](std::int64_t a, std::int64_t b, std::int64_t c) {
        return static_cast<std::int32_t>((a + 2 * b + c) >> 2);
    };
    auto eighth = [](std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
        return static_cast<std::int32_t>((a + 3 * b + 3 * c + d) >> 3);
    };
    const BezierPoint l1{half(p0.x, p1.x), half(p0.y, p1.y)};
    const BezierPoint l2{quarter(p0.x, p1.x, p2.x), quarter(p0.y, p1.y, p2.y)};
    const BezierPoint m{eighth(p0.x, p1.x, p2.x, p3.x), eighth(p0.y, p1.y, p2.y, p3.y)};
    const BezierPoint r1{quarter(p1.x, p2.x, p3.x), quarter(p1.y, p2.y, p3.y)};
    const BezierPoint r2{half(p2.x, p3.x), half(p2.y, p3.y)};
    FlattenBezierLevel(p0, l1, l2, m, tolerance, budget, depth + 1, emit);
    FlattenBezierLevel(m, r1, r2, p3, tolerance, budget, depth + 1, emit);
}

}  // namespace detail

// `RastixFlattenBezier`: emit(x, y) receives the end point of every chord in order.
template <class Emit>
void FlattenBezier(RastixPoint p0, RastixPoint p1, RastixPoint p2, RastixPoint p3, std::int32_t tolerance,
                   const StackGuard& guard, Emit&& emit)
{
    char position;
    const std::int64_t budget = guard.Budget(reinterpret_cast<std::uintptr_t>(&position));
    detail::FlattenBezierLevel({p0.x, p0.y}, {p1.x, p1.y}, {p2.x, p2.y}, {p3.x, p3.y}, tolerance, budget, 0, emit);
}
