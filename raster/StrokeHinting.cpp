#include "raster/StrokeHinting.h"

#include <cstdlib>
#include <vector>

#include "raster/PathVerbs.h"
#include "raster/Transform.h"

namespace {

constexpr std::int64_t Pixel = std::int64_t{1} << 30;  // one device pixel in the accumulator

// The accumulator value snapped to a pixel edge (nearest) or a pixel centre (the one below).
std::int64_t Snap(std::int64_t value, bool centres)
{
    if (centres) return (value >> 30 << 30) + (Pixel >> 1);
    return (value + (Pixel >> 1)) >> 30 << 30;
}

// One axis: x with a and e (vertical runs), or y with d and f (horizontal runs).
struct Axis {
    std::int32_t RastixPoint::*coordinate;
    std::int32_t factor;
    std::int64_t offset;
};

// Snaps the runs of one figure [first, end) on one axis. A run is a maximal chain of on-curve
// points joined by lines with equal coordinates; a curve's first control point moves with the point
// before the curve and its second with the curve's end, when they share the run's coordinate.
void SnapFigure(RastixPoint* points, const std::uint8_t* verbs, std::int32_t first, std::int32_t end, bool closed,
                const Axis& axis, bool centres)
{
    struct OnCurve {
        std::int32_t index;
        bool lineBefore;  // joined to the previous on-curve point by a line
        std::int32_t before = -1, after = -1;  // attached control points
    };
    std::vector<OnCurve> on;
    for (std::int32_t i = first; i < end; ++i) {
        if (ClassifyVerb(verbs[i]) == VerbKind::Curve) {
            if (!on.empty()) on.back().after = i;
            on.push_back({i + 2, false, i + 1, -1});
            i += 2;
            continue;
        }
        on.push_back({i, i > first, -1, -1});
    }
    const std::size_t n = on.size();
    if (n < 2) return;
    auto value = [&](std::size_t k) { return points[on[k].index].*axis.coordinate; };
    auto joined = [&](std::size_t k) {  // k joined to k - 1 (the first to the last when closed)
        return (k == 0 ? closed && on[0].index != on[n - 1].index : on[k].lineBefore) && value(k) == value((k + n - 1) % n);
    };
    // Start at a point that does not continue a run, so that a run across the closing line is whole.
    std::size_t start = 0;
    while (start < n && joined(start)) ++start;
    if (start == n) start = 0;  // every point on one run
    for (std::size_t step = 0; step < n;) {
        const std::size_t runStart = (start + step) % n;
        std::size_t length = 1;
        while (step + length < n && joined((runStart + length) % n)) ++length;
        if (length >= 2) {
            const std::int32_t v = value(runStart);
            const std::int64_t accumulator = std::int64_t{v} * axis.factor + axis.offset;
            const auto snapped = static_cast<std::int32_t>((Snap(accumulator, centres) - axis.offset) / axis.factor);
            for (std::size_t k = 0; k < length; ++k) {
                const OnCurve& p = on[(runStart + k) % n];
                points[p.index].*axis.coordinate = snapped;
                for (const std::int32_t c : {p.before, p.after})
                    if (c >= 0 && points[c].*axis.coordinate == v) points[c].*axis.coordinate = snapped;
            }
        }
        step += length;
    }
}

}  // namespace

void RastixSnapPath(RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, bool closed,
                    std::int32_t width, const RastixMatrix& matrix)
{
    const DevicePoint wx = VectorToDevice(matrix, width, 0);
    const DevicePoint wy = VectorToDevice(matrix, 0, width);
    if (wx.y != 0 || wy.x != 0 || wx.x == 0 || wy.y == 0) return;
    // Centres when either device width is an odd number of pixels when rounded.
    auto even = [](std::int32_t w) { return ((std::llabs(std::llabs(std::int64_t{w}) - 0x2000) >> 14) & 1) == 0; };
    const bool centres = even(wx.x) || even(wy.y);
    const Axis axes[2] = {{&RastixPoint::x, matrix.a, matrix.e}, {&RastixPoint::y, matrix.d, matrix.f}};
    for (const Axis& axis : axes) {
        std::int32_t first = 0;
        while (first < count) {
            std::int32_t end = first + 1;
            bool figureClosed = closed;
            for (; end < count && ClassifyVerb(verbs[end]) != VerbKind::Move; ++end) {
                if (ClosesFigure(verbs[end])) {
                    figureClosed = true;
                    ++end;
                    break;
                }
            }
            SnapFigure(points, verbs, first, end, figureClosed, axis, centres);
            first = end;
        }
    }
}
