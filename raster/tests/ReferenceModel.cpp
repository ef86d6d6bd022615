/*
 * Models flat path fills pixel by pixel, independently of the library's scan conversion.
 * DeviceSegments flattens curves, closes figures and turns the path into device-space segments in
 * 1/16384 pixel. Edges culls those segments against the clip rows, gathers their device bounds and
 * turns each survivor into a per-row edge; with anti-aliasing the rows are fifths of a pixel.
 * ModelFillPath then tests each pixel centre against the row's crossings, or sums span coverage
 * over five sub-rows and merges it through Blend with the pattern pixel and the pixel already in
 * the bitmap.
 */
#include "ReferenceModel.h"

#include <algorithm>
#include <cmath>

#include "raster/BezierFlattener.h"
#include "raster/Transform.h"

namespace {

struct Segment {
    DevicePoint a, b;
};

// Lines of the path in device space, figures closed, curves flattened in user space.
std::vector<Segment> DeviceSegments(const TestPath& path, const ModelFill& fill)
{
    std::vector<Segment> segments;
    std::vector<RastixPoint> figure;
    // Closes the current figure: consecutive points are joined and the last is joined back to the
    // first. A one-point figure gives a zero-length segment, which Edges drops. Points are
    // transformed only here, so curves are flattened in user space.
    auto flush = [&] {
        for (std::size_t i = 0; i + 1 < figure.size(); ++i)
            segments.push_back({ToDevice(fill.matrix, figure[i]), ToDevice(fill.matrix, figure[i + 1])});
        if (!figure.empty())
            segments.push_back({ToDevice(fill.matrix, figure.back()), ToDevice(fill.matrix, figure.front())});
        figure.clear();
    };
    StackGuard guard;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        const std::uint8_t verb = path.verbs[i];
        // Verb bit 2 marks a single point, and bit 4 with it starts a new figure, so the previous
        // one is closed first. Any other verb starts a cubic: this point and the next two are its
        // rest, and the previous point is its start.
        if (verb & 2) {
            if (verb & 4) flush();
            figure.push_back(path.points[i]);
        } else {
            RastixPoint before = path.points[i - 1];
            std::vector<RastixPoint> chords;
            FlattenBezier(before, path.points[i], path.points[i + 1], path.points[i + 2], fill.flatness, guard,
                          [&](std::int32_t x, std::int32_t y) { chords.push_back({x, y}); });
            // The chord ends are what the device sees; keep them as user points of the figure.
            for (const RastixPoint c : chords) figure.push_back(c);
            // Skips the curve's other two points, so the close test below reads the flags of the
            // curve's last point.
            i += 2;
        }
        // Bit 1 closes the figure after this point, so the next point begins a fresh figure even
        // without bit 4.
        if (path.verbs[i] & 1) flush();
    }
    // The last figure is closed even when its final verb has no close flag.
    flush();
    return segments;
}

// One edge in row units: the rows whose centres it crosses and the x at each.
struct ModelEdge {
    // Rows first to last inclusive; x0 is the device x at the first row's centre and slope is the
    // change in x per row. Direction is +1 for a segment drawn downward and -1 for one drawn
    // upward.
    std::int64_t first, last;
    std::int64_t x0, slope;
    int direction;
    std::int32_t XAt(std::int64_t row) const { return static_cast<std::int32_t>(x0 + slope * (row - first)); }
};

// Floors for positive b where / truncates: FloorDiv(-1, 4) is -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::vector<ModelEdge> Edges(const std::vector<Segment>& segments, bool antialias, const RastixRect& clip,
                             RastixRect& bounds)
{
    std::vector<ModelEdge> edges;
    bounds = RastixEmptyRect;
    // Clip rows in device units. Segments wholly above the top, or wholly at or below the bottom,
    // are dropped before they reach the bounds.
    const std::int64_t top = std::int64_t{clip.minY} * 16384, bottom = std::int64_t{clip.maxY} * 16384;
    for (Segment s : segments) {
        if (s.a.x == s.b.x && s.a.y == s.b.y) continue;
        if ((s.a.y < top && s.b.y < top) || (s.a.y >= bottom && s.b.y >= bottom)) continue;
        int direction = 1;
        // Edges are stored top-down, and direction keeps the drawn sense for the winding sum.
        if (s.a.y > s.b.y) {
            std::swap(s.a, s.b);
            direction = -1;
        }
        // The bounds take whole segment extents, even parts outside the clip or segments that
        // cross no row centre.
        bounds.minX = std::min({bounds.minX, s.a.x, s.b.x});
        bounds.maxX = std::max({bounds.maxX, s.a.x, s.b.x});
        bounds.minY = std::min(bounds.minY, s.a.y);
        bounds.maxY = std::max(bounds.maxY, s.b.y);
        // Rows of one pixel, or sub-rows of a fifth after scaling y by 1.25.
        const std::int64_t unit = antialias ? 4096 : 16384;
        std::int64_t ay = s.a.y, by = s.b.y;
        if (antialias) {
            // Scaling y by 1.25 makes a pixel of 16384 into 20480, which is 5 units of 4096, so
            // sub-row k lies in the fifth k mod 5 of pixel row k / 5. For example, ay = 16384
            // becomes 20480, the top of sub-row 5.
            ay = ay + FloorDiv(ay, 4);
            by = by + FloorDiv(by, 4);
        }
        // Rows whose centre (row + 1/2) lies strictly below the upper end and at or above the lower.
        const std::int64_t first = FloorDiv(ay - unit / 2, unit) + 1;
        // With ay = 0, by = 16384 and unit 16384: first = floor(-8192 / 16384) + 1 = 0 and last =
        // floor(8192 / 16384) = 0, so only row 0, with centre 8192, is crossed.
        const std::int64_t last = FloorDiv(by - unit / 2, unit);
        // A horizontal segment gets last = first - 1 and is skipped here, so by > ay in the
        // division below.
        if (last < first || last < 0) continue;
        const std::int64_t dx = std::int64_t{s.b.x} - s.a.x;
        // For dx = 16384 over by - ay = 32768 with unit 16384, slope = 8192: half a pixel per row.
        std::int64_t slope = dx * unit / (by - ay);
        // When the slope does not fit in 32 bits, dx itself, clamped to 32 bits, is used instead.
        if (slope > INT32_MAX || slope < INT32_MIN) slope = std::clamp<std::int64_t>(dx, INT32_MIN, INT32_MAX);
        const std::int64_t centre = first * unit + unit / 2;
        // In the same example, the centre is 8192, so x0 = 0 + floor(8192 x 8192 / 16384) = 4096,
        // and row 1 gets 12288.
        const std::int64_t x0 = s.a.x + FloorDiv(slope * (centre - ay), unit);
        edges.push_back({first, last, static_cast<std::int32_t>(x0), static_cast<std::int32_t>(slope), direction});
    }
    return edges;
}

struct Crossing {
    std::int32_t x;
    int direction;
};

std::vector<Crossing> CrossingsAt(const std::vector<ModelEdge>& edges, std::int64_t row)
{
    std::vector<Crossing> out;
    for (const ModelEdge& e : edges)
        if (e.first <= row && row <= e.last) out.push_back({e.XAt(row), e.direction});
    return out;
}

// Inside at x: an odd number of crossings left of x (even-odd), or a non-zero sum of their
// directions (non-zero winding).
bool Inside(const std::vector<Crossing>& crossings, std::int64_t x, std::uint32_t rule)
{
    int count = 0, winding = 0;
    for (const Crossing& c : crossings) {
        // Only crossings strictly left of x count; one exactly at x does not.
        if (c.x < x) {
            ++count;
            winding += c.direction;
        }
    }
    return rule == 0 ? (count & 1) : winding != 0;
}

std::uint32_t PatternPixel(const ModelFill& fill, int bits, int x, int y)
{
    // Tiles repeat every 8 rows. A row is 4 bytes for 1- and 4-bit targets (32 or 8 pixels),
    // otherwise 8 pixels of bits / 8 bytes.
    const std::uint8_t* row = fill.tile.data() + (y & 7) * (bits <= 4 ? 4 : 8 * bits / 8);
    // 1-bit pixels are read from the top bit down, 4-bit pixels take the high nibble for even x,
    // and 16-bit pixels are little-endian. Other depths use flatPixel and ignore the tile.
    switch (bits) {
    case 1: return (row[(x & 31) / 8] >> (7 - (x & 7))) & 1;
    case 4: return (row[(x & 7) / 2] >> ((x & 1) ? 0 : 4)) & 15;
    case 8: return row[x & 7];
    case 16: return row[2 * (x & 7)] | row[2 * (x & 7) + 1] << 8;
    default: return fill.flatPixel;
    }
}

int Bits(std::uint32_t format)
{
    // Maps the format number to bits per pixel; the format must be 0 to 6.
    static const int bits[] = {1, 4, 8, 8, 16, 32, 32};
    return bits[format];
}

// round(c x (s - d) / 255), halves up.
int RoundedShare(int c, int difference) { return static_cast<int>(std::floor(c * difference / 255.0 + 0.5)); }

// For example, Mix(129, 31, 0) = round(15.68) = 16.
int Mix(int c, int s, int d) { return d + RoundedShare(c, s - d); }

struct Colour {
    int r, g, b;
};

Colour Sixteen(int index)
{
    // Sixteen fixed colours: bits 0 to 2 select red, green and blue at level 128, or 255 when bit
    // 3 is set. Indices 7 and 8 are the greys 128 and 192 instead.
    if (index == 7) return {128, 128, 128};
    if (index == 8) return {192, 192, 192};
    const int level = index & 8 ? 255 : 128;
    return {index & 1 ? level : 0, index & 2 ? level : 0, index & 4 ? level : 0};
}

int NearestSixteen(int c, int s, int d)
{
    const Colour cs = Sixteen(s), cd = Sixteen(d);
    // The weights are c out of 25, the full coverage of a coarse anti-aliased pixel in
    // ModelFillPath.
    const double mix[3] = {(c * cs.r + (25 - c) * cd.r) / 25.0, (c * cs.g + (25 - c) * cd.g) / 25.0,
                           (c * cs.b + (25 - c) * cd.b) / 25.0};
    int best = 0;
    double bestDistance = 1e30;
    for (int n = 0; n < 16; ++n) {
        const Colour p = Sixteen(n);
        const double distance = (mix[0] - p.r) * (mix[0] - p.r) + (mix[1] - p.g) * (mix[1] - p.g) +
                                (mix[2] - p.b) * (mix[2] - p.b);
        // The 1e-9 margin lets the lower index win a tie.
        if (distance < bestDistance - 1e-9) {
            bestDistance = distance;
            best = n;
        }
    }
    return best;
}

// The built-in colour n scaled by c in its three 10-bit fields (blue, red, green from the top).
std::uint32_t Scaled(int c, int n)
{
    // Built-in numbers of 247 and above contribute nothing to the sum.
    if (n >= 247) return 0;
    if (n >= 216) {
        // Numbers from 216 to 246 give the same value in all three fields.
        const int m = n - 216;
        const auto field = static_cast<std::uint32_t>(((m + 1) / 2 * 3031740ull + m / 2 * 2694880ull) * c >> 21);
        return field << 20 | field << 10 | field;
    }
    auto level = [c](int v) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) * c * 17179860u >> 21); };
    // The n / 36 level goes in the top (blue) field, n % 6 in the middle (red) field and n / 6 % 6
    // in the low (green) field.
    return level(n / 36) << 20 | level(n % 6) << 10 | level(n / 6 % 6);
}

int PaletteMix(const ModelFill& fill, int c, int s, int d)
{
    // reverseMap turns each palette index into its built-in number, and the parts weighted c and
    // 25 - c are added field by field.
    const std::uint32_t sum = Scaled(c, fill.tables->reverseMap[s]) + Scaled(25 - c, fill.tables->reverseMap[d]);
    // The top five bits of each 10-bit field form a 15-bit inverseMap index, with blue high, green
    // in the middle and red low.
    const int blue = (sum >> 25) & 31, red = (sum >> 15) & 31, green = (sum >> 5) & 31;
    return fill.tables->inverseMap[blue << 10 | green << 5 | red];
}

std::uint32_t Blend(const ModelFill& fill, int c, std::uint32_t s, std::uint32_t d)
{
    switch (fill.format) {
    case TargetFormat4Bit: return c == 25 ? s : static_cast<std::uint32_t>(NearestSixteen(c, s, d));
    case TargetFormat8BitPalette: return c == 25 ? s : static_cast<std::uint32_t>(PaletteMix(fill, c, s, d));
    case TargetFormat8BitGrey: return static_cast<std::uint32_t>(Mix(c, s, d));
    case TargetFormat16Bit: {
        if (c == 255) return s;
        struct Field {
            std::uint32_t mask;
            int shift;
        };
        // One row per mode. The masks split a 16-bit pixel as 5-6-5, 6-5-5, 5-5-5 with the top bit
        // unused, and 6-6-4.
        static const Field layouts[4][3] = {{{0xF800, 11}, {0x07E0, 5}, {0x001F, 0}},
                                            {{0xFC00, 10}, {0x03E0, 5}, {0x001F, 0}},
                                            {{0x7C00, 10}, {0x03E0, 5}, {0x001F, 0}},
                                            {{0xFC00, 10}, {0x03F0, 4}, {0x000F, 0}}};
        std::uint32_t out = 0;
        for (const Field f : layouts[fill.mode]) {
            const int merged = Mix(c, static_cast<int>((s & f.mask) >> f.shift), static_cast<int>((d & f.mask) >> f.shift));
            // Masking after the shift keeps a merged value inside its own field.
            out |= (static_cast<std::uint32_t>(merged) << f.shift) & f.mask;
        }
        return out;
    }
    default: {
        // At full coverage the source is copied, top byte included.
        if (c == 255) return s;
        std::uint32_t out = 0;
        for (int shift = 0; shift < 24; shift += 8)
            out |= static_cast<std::uint32_t>(Mix(c, (s >> shift) & 0xFF, (d >> shift) & 0xFF)) << shift;
        const int t = static_cast<int>(d >> 24);
        // The transparent format lowers the level by round(c x t / 255); for example, c = 51 and t
        // = 255 give 204. Other 32-bit targets keep the destination's top byte.
        const int level = fill.format == TargetFormat32BitTransparent ? t - RoundedShare(c, t) : t;
        return out | static_cast<std::uint32_t>(level) << 24;
    }
    }
}

// Position of x in 1/S pixel, rounded to the nearest with halves up.
std::int64_t Position(std::int32_t x, int s) { return std::int64_t{x >> 16} * 4 * s + ((s * (x & 0xFFFF) + 0x2000) >> 14); }

}  // namespace

RastixRect ModelFillPath(TargetBitmap& bitmap, const TestPath& path, const ModelFill& fill)
{
    const std::vector<Segment> segments = DeviceSegments(path, fill);
    RastixRect device;
    const std::vector<ModelEdge> edges = Edges(segments, fill.antialias, fill.clip, device);
    // The bounds are still empty when no segment survived the culling in Edges.
    if (device.minX > device.maxX) return RastixEmptyRect;
    auto roundHalfUp = [](std::int32_t v) { return static_cast<std::int32_t>(FloorDiv(std::int64_t{v} + 8192, 16384)); };
    auto floorPixel = [](std::int32_t v) { return static_cast<std::int32_t>(FloorDiv(v, 16384)); };
    auto ceilPixel = [](std::int32_t v) { return static_cast<std::int32_t>(FloorDiv(std::int64_t{v} + 16383, 16384)); };
    // Anti-aliased bounds take every pixel touched; whole-pixel bounds round each edge to the
    // nearest pixel boundary.
    RastixRect bounds = fill.antialias ? RastixRect{floorPixel(device.minX), floorPixel(device.minY),
                                                    ceilPixel(device.maxX), ceilPixel(device.maxY)}
                                       : RastixRect{roundHalfUp(device.minX), roundHalfUp(device.minY),
                                                    roundHalfUp(device.maxX), roundHalfUp(device.maxY)};
    bounds = {std::max(bounds.minX, fill.clip.minX), std::max(bounds.minY, fill.clip.minY),
              std::min(bounds.maxX, fill.clip.maxX), std::min(bounds.maxY, fill.clip.maxY)};
    if (bounds.minX >= bounds.maxX || bounds.minY >= bounds.maxY) return RastixEmptyRect;

    const int bits = Bits(fill.format);
    for (std::int32_t y = bounds.minY; y < bounds.maxY; ++y) {
        if (!fill.antialias) {
            const std::vector<Crossing> crossings = CrossingsAt(edges, y);
            // The whole clip width is scanned, not just the bounds, and each pixel is sampled at
            // its centre.
            for (std::int32_t x = fill.clip.minX; x < fill.clip.maxX; ++x)
                if (Inside(crossings, std::int64_t{x} * 16384 + 8192, fill.rule))
                    bitmap.SetPixel(x, y, PatternPixel(fill, bits, x, y));
            continue;
        }
        const bool coarse = fill.format == TargetFormat4Bit || fill.format == TargetFormat8BitPalette;
        // Full coverage is 5 sub-rows x 17 positions x 3 = 255, or 5 x 5 x 1 = 25 for the
        // palette-style formats, matching the full values Blend tests for.
        const int s = coarse ? 5 : 17, u = coarse ? 1 : 3;
        // Indexed by absolute x, so the vector spans from 0 to the clip's right edge.
        std::vector<int> coverage(static_cast<std::size_t>(fill.clip.maxX) + 1, 0);
        for (std::int64_t sub = 5 * std::int64_t{y}; sub < 5 * std::int64_t{y} + 5; ++sub) {
            std::vector<Crossing> crossings = CrossingsAt(edges, sub);
            std::vector<std::int32_t> xs;
            for (const Crossing& c : crossings) xs.push_back(c.x);
            std::sort(xs.begin(), xs.end());
            // Equal crossings would make an empty interval, so duplicates are removed.
            xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
            // Between consecutive distinct crossings the rule holds or does not.
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                // No crossing lies strictly inside the interval, so the rule tested just right of
                // its left end holds across all of it.
                if (!Inside(crossings, std::int64_t{xs[i]} + 1, fill.rule)) continue;
                const std::int32_t left = std::max(xs[i], fill.clip.minX * 16384);
                const std::int32_t right = std::min(xs[i + 1], fill.clip.maxX * 16384);
                if (left >= right) continue;
                const std::int64_t ql = Position(left, s), qr = Position(right, s);
                for (std::int32_t p = fill.clip.minX; p < fill.clip.maxX; ++p) {
                    // The overlap of the quantised interval [ql, qr) with pixel p's s slots [s p,
                    // s (p + 1)).
                    const std::int64_t run = std::min<std::int64_t>(qr, s * (p + 1)) - std::max<std::int64_t>(ql, s * p);
                    if (run > 0) coverage[p] += u * static_cast<int>(run);
                }
            }
        }
        for (std::int32_t x = fill.clip.minX; x < fill.clip.maxX; ++x) {
            // Pixels with no coverage keep their contents.
            if (coverage[x] == 0) continue;
            bitmap.SetPixel(x, y, Blend(fill, coverage[x], PatternPixel(fill, bits, x, y), bitmap.Pixel(x, y)));
        }
    }
    // Returns the clipped segment bounds, which can include pixels the fill left unchanged.
    return bounds;
}
