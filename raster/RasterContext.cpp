// The entries of RasterContext: state and saved contexts, target and clip, transform, filling,
// regions, flat colours and palettes. Each entry that can fail runs its body through Guarded, the
// catch point of the non-local exit (RasterFailure.h).
#include "raster/RasterContext.h"

#include <algorithm>
#include <cstring>

#include "raster/Palettes.h"
#include "raster/PathVerbs.h"
#include "raster/RasterFailure.h"
#include "raster/RegionFormat.h"
#include "raster/Resolve.h"
#include "raster/StageSelection.h"
#include "raster/Transform.h"

namespace {

// Rectangles are half-open, so zero or negative width or height counts as empty, including the
// inverted result of intersecting disjoint rectangles.
bool IsEmpty(const RastixRect& r) { return r.minX >= r.maxX || r.minY >= r.maxY; }

// Disjoint inputs give min > max; callers test the result with IsEmpty.
RastixRect Intersect(const RastixRect& a, const RastixRect& b)
{
    return {std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX), std::min(a.maxY, b.maxY)};
}

// Converts pixels to 18.14 device units; the shift runs on the unsigned value, so negative
// coordinates shift too. For example, 3 becomes 49152.
RastixRect TimesDevice(const RastixRect& r)
{
    auto scale = [](std::int32_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << 14); };
    return {scale(r.minX), scale(r.minY), scale(r.maxX), scale(r.maxY)};
}

// The fill kind and level source of each transparency type of a flat colour.
struct TransparencyKind {
    // Becomes state_.fillKind when the type is selected.
    std::uint8_t kind;
    // Only 1 is examined in this file: with it, the colour's top byte is replaced by bits 8-15 of
    // the transparency argument.
    std::uint8_t levelSource;
};

constexpr TransparencyKind FlatTransparencyKinds[37] = {
    {2, 0},                                                          // 0
    {4, 0},  {6, 0},  {8, 0},  {4, 1},  {6, 1},  {8, 1},             // 1-6
    {5, 2},  {7, 2},  {9, 2},                                        // 7-9
    {26, 1}, {27, 1}, {28, 0},                                       // 10-12
    {10, 0}, {10, 1}, {11, 2}, {12, 0}, {12, 1}, {13, 2},            // 13-18
    {14, 0}, {14, 1}, {15, 2}, {16, 0}, {16, 1}, {17, 2},            // 19-24
    {18, 0}, {18, 1}, {19, 2}, {20, 0}, {20, 1}, {21, 2},            // 25-30
    {22, 0}, {22, 1}, {23, 2}, {24, 0}, {24, 1}, {25, 2},            // 31-36
};

// Rows are padded to a multiple of 4 bytes. For a width of 10, the strides are 4, 8, 12, 20 and 40
// bytes for 1, 4, 8, 16 and 32 bits.
std::uint32_t TargetStride(std::uint32_t bits, std::int32_t width)
{
    const auto w = static_cast<std::uint32_t>(width);
    switch (bits) {
    case 1: return ((w + 31) & ~31u) / 8;
    case 4: return ((w + 7) & ~7u) / 2;
    case 8: return (w + 3) & ~3u;
    case 16: return ((w + 1) & ~1u) * 2;
    default: return w * 4;
    }
}

}  // namespace

// Fields not set here start at zero; a nonzero defaultTables means the built-in palette tables are
// in use.
RastixState RastixInitialState()
{
    RastixState s{};
    s.defaultTables = 0xFF;
    s.ditherType = RastixDefaultDitherType;
    s.paletteIndex = RastixDefaultPaletteIndex;
    s.builtPaletteIndex = RastixNoBuiltPalette;
    s.flatness = RastixDefaultFlatness;
    s.mitreLimit = RastixDefaultMitreLimit;
    return s;
}

RasterContext::RasterContext()
    : state_(RastixInitialState()),
      scan_(allocator_),
      capture_(allocator_),
      clip_(allocator_),
      stroker_(allocator_),
      hairlines_(allocator_)
{
}

// The host's callbacks are not called from here: at process exit they may no longer be there. Work
// buffers go back at the end of every call, the cached table with RastixTerminate.
RasterContext::~RasterContext() = default;

// paletteBlendTable_ survives this release; it goes only with Terminate.
void RasterContext::ReleaseWorkBuffers()
{
    scan_.Release();
    capture_.Release();
    clip_.Release();
    stroker_.Release();
    hairlines_.Release();
    allocator_.Release(hintedCopy_);
    hintedCopy_ = nullptr;
}

// The error convention of entries that do not run through Guarded: record the code and return -1.
int RasterContext::Fail(RastixError code)
{
    state_.lastError = code;
    return -1;
}

int RasterContext::ClearError()
{
    state_.lastError = RastixErrorNone;
    return 0;
}

// --- State, saved contexts and memory ---------------------------------------------------------

int RasterContext::SetMemoryHandlers(RastixAllocate allocate, RastixRelease release)
{
    allocator_.SetHandlers(allocate, release);
    return 0;
}

// The blend table is released only when the allocator can release. The handlers are cleared last,
// after the releases that use them.
int RasterContext::Terminate()
{
    ReleaseWorkBuffers();
    if (allocator_.CanRelease() && paletteBlendTable_) {
        allocator_.Release(paletteBlendTable_);
        paletteBlendTable_ = nullptr;
    }
    allocator_.SetHandlers(nullptr, nullptr);
    return 0;
}

// The small size holds the magic and the state. A context with its own palette tables
// (defaultTables 0) also needs room for them, matching what SaveContext writes.
int RasterContext::GetContextSize() const
{
    return static_cast<int>(state_.defaultTables ? RastixSavedContextSmall : RastixSavedContextLarge);
}

// Layout: 4 bytes of magic, the state at offset 4, and the tables at RastixSavedContextSmall only
// when this context owns its tables. The buffer must be GetContextSize bytes.
int RasterContext::SaveContext(void* buffer)
{
    if (!buffer) return Fail(RastixErrorBadArgument);
    auto* out = static_cast<std::uint8_t*>(buffer);
    const std::uint32_t magic = RastixContextMagic;
    std::memcpy(out, &magic, 4);
    std::memcpy(out + 4, &state_, sizeof state_);
    if (state_.defaultTables == 0) std::memcpy(out + RastixSavedContextSmall, &tables_, sizeof tables_);
    return 0;
}

int RasterContext::RestoreContext(const void* buffer)
{
    if (!buffer) return Fail(RastixErrorBadArgument);
    const auto* in = static_cast<const std::uint8_t*>(buffer);
    std::uint32_t magic;
    std::memcpy(&magic, in, 4);
    // Without the magic, the buffer counts as a fresh context rather than an error.
    if (magic == RastixContextMagic) {
        std::memcpy(&state_, in + 4, sizeof state_);
        if (state_.defaultTables == 0) std::memcpy(&tables_, in + RastixSavedContextSmall, sizeof tables_);
    } else {
        // A fresh (zeroed) context: the defaults, keeping the target, changed area, clip, matrix and
        // transparency type.
        const RastixState d = RastixInitialState();
        state_.defaultTables = d.defaultTables;
        state_.lastError = d.lastError;
        state_.ditherType = d.ditherType;
        state_.paletteIndex = d.paletteIndex;
        state_.builtPaletteIndex = d.builtPaletteIndex;
        state_.antialias = d.antialias;
        state_.dashFitting = d.dashFitting;
        state_.strokeHinting = d.strokeHinting;
        state_.bitmapSmoothing = d.bitmapSmoothing;
        state_.bitmapFiltering = d.bitmapFiltering;
        state_.targetBits = nullptr;
        state_.ditherOriginX = 0;
        state_.ditherOriginY = 0;
        state_.clipRegion = nullptr;
        state_.flatness = d.flatness;
        state_.mitreLimit = d.mitreLimit;
        state_.bitmapBias = d.bitmapBias;
        std::copy(std::begin(d.sourceTables), std::end(d.sourceTables), std::begin(state_.sourceTables));
        state_.sourceTableOption = d.sourceTableOption;
    }
    // No fill is selected after a restore, whichever branch ran.
    state_.fillKind = FillKindNone;
    // The colour cache was converted for whatever context was loaded before.
    ClearColourCache();
    return 0;
}

// --- Target, clip and changed area -------------------------------------------------------------

int RasterContext::SetTargetDib(const BITMAPINFOHEADER* header, void* pixels, std::uint32_t mode)
{
    if (!header) return Fail(RastixErrorBadArgument);
    // The casts to unsigned make a negative width or height exceed the limits, so a negative
    // biHeight is rejected here.
    if (header->biPlanes != 1 || static_cast<std::uint32_t>(header->biWidth) > RastixMaxWidth ||
        static_cast<std::uint32_t>(header->biHeight) > RastixMaxHeight)
        return Fail(RastixErrorBadBitmap);
    std::uint32_t format;
    switch (header->biBitCount) {
    case 1: format = TargetFormat1Bit; break;
    case 4: format = TargetFormat4Bit; break;
    // An 8-bit target is a palette target only in mode 0; any other mode makes it grey.
    case 8: format = mode == 0 ? TargetFormat8BitPalette : TargetFormat8BitGrey; break;
    case 16: format = TargetFormat16Bit; break;
    // That biCompression value selects the 32-bit format with transparency.
    case 32: format = header->biCompression == 0x80000001u ? TargetFormat32BitTransparent : TargetFormat32Bit; break;
    default: return Fail(RastixErrorBadBitmap);
    }
    const std::int32_t width = header->biWidth;
    const std::int32_t height = header->biHeight;
    state_.targetWidth = width;
    state_.targetWidthDevice = width * 16384;
    state_.targetHeight = height;
    state_.targetHeightDevice = height * 16384;
    state_.targetFormat = format;
    state_.targetStride = static_cast<std::int32_t>(TargetStride(header->biBitCount, width));
    state_.fillKind = FillKindNone;
    ClearColourCache();
    // A new target resets the clip to the whole bitmap, drops any clip region, rebuilds the matrix
    // from the height and empties the changed area.
    state_.clipRect = {0, 0, width, height};
    state_.clipRectDevice = TimesDevice(state_.clipRect);
    state_.clipRegion = nullptr;
    state_.matrix = TargetMatrix(height);
    state_.changedRect = RastixEmptyRect;
    state_.targetBits = static_cast<std::uint8_t*>(pixels);
    // Modes above 3 become 2.
    state_.targetMode = mode > 3 ? 2 : mode;
    return 0;
}

int RasterContext::SetTargetDibUpsideDown(const BITMAPINFOHEADER* header, void* pixels, std::uint32_t mode)
{
    if (SetTargetDib(header, pixels, mode) != 0) return -1;
    if (state_.targetBits && state_.targetHeight > 0) {
        // Row 0 then lies at the end of the buffer and rows run backwards. A failed SetTargetDib
        // has already returned, and a null buffer is left as it is.
        state_.targetBits += static_cast<std::ptrdiff_t>(state_.targetHeight - 1) * state_.targetStride;
        state_.targetStride = -state_.targetStride;
    }
    return 0;
}

int RasterContext::SetAntialias(int flag)
{
    // A 1-bit target never anti-aliases, whatever the flag.
    state_.antialias = flag != 0 && state_.targetFormat != TargetFormat1Bit;
    return 0;
}

int RasterContext::SetClipFromPoints(const RastixPoint* points)
{
    if (!points) return Fail(RastixErrorBadArgument);
    const DevicePoint a = ToDevice(state_.matrix, points[0]);
    const DevicePoint b = ToDevice(state_.matrix, points[1]);
    // The two corners may come in any order after the transform; each is rounded to a pixel edge.
    const RastixRect given{RoundToPixel(std::min(a.x, b.x)), RoundToPixel(std::min(a.y, b.y)),
                           RoundToPixel(std::max(a.x, b.x)), RoundToPixel(std::max(a.y, b.y))};
    // Intersected with the current clip, so this can only shrink the clip. The clip region is left
    // in place.
    state_.clipRect = Intersect(state_.clipRect, given);
    state_.clipRectDevice = TimesDevice(state_.clipRect);
    return 0;
}

int RasterContext::SetClipFromPixels(const RastixRect* rect)
{
    if (!rect) return Fail(RastixErrorBadArgument);
    state_.clipRegion = nullptr;
    // Normalises the corners and keeps them inside the target, replacing the clip. For example,
    // {5, 8, −2, 3} on a 100-pixel target gives {0, 3, 5, 8}.
    state_.clipRect = {std::max(std::min(rect->minX, rect->maxX), 0), std::max(std::min(rect->minY, rect->maxY), 0),
                       std::min(std::max(rect->minX, rect->maxX), state_.targetWidth),
                       std::min(std::max(rect->minY, rect->maxY), state_.targetHeight)};
    state_.clipRectDevice = TimesDevice(state_.clipRect);
    return 0;
}

int RasterContext::GetClipRect(RastixRect* rect)
{
    if (!rect) return Fail(RastixErrorBadArgument);
    *rect = state_.clipRect;
    return 0;
}

int RasterContext::SetClipRegion(const void* region)
{
    state_.clipRegion = region;
    // A null region removes the region but leaves the clip rectangle as it was.
    if (region) {
        // The region's bounds are the caller's data: kept within the target, so that drawing through
        // any region stays inside the bitmap.
        const RegionHeader header = ReadRegionHeader(region);
        state_.clipRect = Intersect({header.left, header.top, header.right, header.bottom},
                                    {0, 0, state_.targetWidth, state_.targetHeight});
        state_.clipRectDevice = TimesDevice(state_.clipRect);
    }
    return 0;
}

int RasterContext::ClearChangedRect()
{
    state_.changedRect = RastixEmptyRect;
    return 0;
}

int RasterContext::GetChangedRect(RastixRect* rect)
{
    if (!rect) return Fail(RastixErrorBadArgument);
    *rect = state_.changedRect;
    return 0;
}

int RasterContext::SetChangedRect(const RastixRect* rect)
{
    if (!rect) return Fail(RastixErrorBadArgument);
    state_.changedRect = *rect;
    return 0;
}

void RasterContext::GrowChangedRect(const RastixRect& drawn)
{
    const std::uint32_t kind = state_.fillKind;
    // Measuring, region capture and hit testing write no pixels, so they leave the changed area
    // alone.
    if (kind == FillKindStatistics || kind == FillKindRegionCapture || kind == FillKindHitTest) return;
    RastixRect& c = state_.changedRect;
    c = {std::min(c.minX, drawn.minX), std::min(c.minY, drawn.minY), std::max(c.maxX, drawn.maxX),
         std::max(c.maxY, drawn.maxY)};
}

// --- Transform and flattening ------------------------------------------------------------------

int RasterContext::SetMatrix(const RastixMatrix* matrix)
{
    if (!matrix) return Fail(RastixErrorBadArgument);
    state_.matrix = *matrix;
    return 0;
}

int RasterContext::TransformPoints(const RastixPoint* in, RastixPoint* out, std::int32_t count,
                                   const RastixMatrix* matrix)
{
    // The points go through the given matrix, not the context's, and each transformed point is
    // stored in full device units.
    if (!matrix || !in || !out || count <= 0) return Fail(RastixErrorBadArgument);
    for (std::int32_t i = 0; i < count; ++i) {
        const DevicePoint d = ToDevice(*matrix, in[i]);
        out[i] = {d.x, d.y};
    }
    return 0;
}

std::int32_t RasterContext::GetCoordinateLimit(const RastixMatrix* a, const RastixMatrix* b)
{
    // Null matrices return 0 without recording an error.
    if (!a || !b) return 0;
    auto magnitude = [](std::int64_t v) { return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v); };
    // m is the distance of the offset's magnitude from 2^50, and k the larger factor magnitude. A
    // candidate counts only when m / k is below about 2^32. For example, offset 0 with a factor of
    // 2^20 gives 2^50 / 2^20 = 2^30. A factor of 2^16 gives no candidate, leaving 0x7FFFFFFF.
    auto candidate = [&](std::int64_t offset, std::int32_t f1, std::int32_t f2, std::uint64_t& best) {
        const std::uint64_t o = magnitude(offset), range = std::uint64_t{1} << 50;
        const std::uint64_t m = o > range ? o - range : range - o;
        const std::uint64_t k = std::max(magnitude(f1), magnitude(f2));
        if (k > m >> 32) best = std::min(best, m / k);
    };
    std::uint64_t best = 0x7FFFFFFF;
    candidate(a->e, b->a, b->c, best);
    candidate(a->f, b->b, b->d, best);
    return static_cast<std::int32_t>(best);
}

int RasterContext::SetFlatness(std::int32_t value)
{
    // 8 x value, saturated rather than wrapped for values beyond the 32-bit range.
    state_.flatness = static_cast<std::int32_t>(std::clamp<std::int64_t>(8 * std::int64_t{value}, 16, INT32_MAX));
    return 0;
}

int RasterContext::SetStackSize(std::uint32_t bytes)
{
    stackGuard_.SetAllowance(bytes);
    return 0;
}

int RasterContext::SetStackLimit(std::uintptr_t address)
{
    stackGuard_.SetLimitAddress(address);
    return 0;
}

int RasterContext::SetFloatPrecision(int flag)
{
    floatPrecision_ = flag != 0;
    return 0;
}

// --- Filling, measuring and regions -----------------------------------------------------------

int RasterContext::GetPathBounds(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                 RastixRect* rect, int exact)
{
    return Guarded([&] {
        if (!rect) RasterFail(RastixErrorBadArgument);
        *rect = RastixEmptyRect;
        // An empty path succeeds with the empty rectangle.
        if (count == 0) return 0;
        if (count < 0 || !points) RasterFail(RastixErrorBadArgument);
        auto grow = [rect](std::int32_t x, std::int32_t y) {
            *rect = {std::min(rect->minX, x), std::min(rect->minY, y), std::max(rect->maxX, x),
                     std::max(rect->maxY, y)};
        };
        // The quick bounds take every control point, so curves may give a larger rectangle than
        // the exact bounds.
        if (!exact) {
            for (std::int32_t i = 0; i < count; ++i) grow(points[i].x, points[i].y);
            return 0;
        }
        if (!verbs) RasterFail(RastixErrorBadArgument);
        // A curve segment starts at the point before its first control point, so a path cannot
        // open with a curve.
        if (ClassifyVerb(verbs[0]) == VerbKind::Curve) RasterFail(RastixErrorBadPath);
        for (std::int32_t i = 0; i < count; ++i) {
            if (ClassifyVerb(verbs[i]) != VerbKind::Curve) {
                grow(points[i].x, points[i].y);
                continue;
            }
            // A curve consumes three points (two control points and an end), and all of them must
            // be present.
            if (count - i < 3) RasterFail(RastixErrorBadPath);
            FlattenBezier(points[i - 1], points[i], points[i + 1], points[i + 2], state_.flatness, stackGuard_, grow);
            i += 2;
        }
        return 0;
    });
}

void RasterContext::WalkFillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count)
{
    if (count <= 0) RasterFail(RastixErrorBadPath);
    if (!points || !verbs) RasterFail(RastixErrorBadArgument);
    if (ClassifyVerb(verbs[0]) != VerbKind::Move) RasterFail(RastixErrorBadPath);
    const RastixMatrix& m = state_.matrix;
    DevicePoint start = ToDevice(m, points[0]);
    DevicePoint current = start;
    // A close flag on the opening move already demands a move next.
    bool needMove = verbs[0] & RastixVerbClose;
    for (std::int32_t i = 1; i < count; ++i) {
        const VerbKind kind = ClassifyVerb(verbs[i]);
        // After a figure is closed, only a move may follow.
        if (needMove && kind != VerbKind::Move) RasterFail(RastixErrorBadPath);
        needMove = false;
        std::int32_t last = i;
        if (kind == VerbKind::Move) {
            // Starting a new figure first closes the previous one back to its start.
            scan_.AddLine(current, start);
            start = current = ToDevice(m, points[i]);
        } else if (kind == VerbKind::Line) {
            const DevicePoint next = ToDevice(m, points[i]);
            scan_.AddLine(current, next);
            current = next;
        } else {
            if (count - i < 3) RasterFail(RastixErrorBadPath);
            FlattenBezier(points[i - 1], points[i], points[i + 1], points[i + 2], state_.flatness, stackGuard_,
                          [&](std::int32_t x, std::int32_t y) {
                              const DevicePoint next = ToDevice(m, x, y);
                              scan_.AddLine(current, next);
                              current = next;
                          });
            // The close flag is read from the curve's end point, the last of its three.
            last = i + 2;
        }
        if (verbs[last] & RastixVerbClose) {
            scan_.AddLine(current, start);
            current = start;
            needMove = true;
        }
        i = last;
    }
    // The last figure is closed implicitly, whether or not its verb had the close flag.
    scan_.AddLine(current, start);
}

bool RasterContext::SubpixelMode() const
{
    const bool antialias = state_.antialias && state_.targetFormat != TargetFormat1Bit;
    if (!state_.clipRegion) return antialias;
    const bool subpixelRegion = ReadRegionHeader(state_.clipRegion).format == RegionSubpixel;
    // Anti-aliasing through a clip region needs a sub-pixel region. A sub-pixel region makes the
    // fill sub-pixel even without anti-aliasing.
    if (antialias && !subpixelRegion) RasterFail(RastixErrorRegionNotAntialiased);
    return antialias || subpixelRegion;
}

Pipeline RasterContext::SelectStages(bool subpixel, const RastixRect& bounds)
{
    Pipeline p;
    StageSelection::SelectFillStages(*this, p, subpixel);
    p.bounds = bounds;
    return p;
}

int RasterContext::DrawEdges(std::uint32_t rule)
{
    const RastixRect bounds = scan_.PixelBounds(state_.clipRect);
    // An empty result draws nothing and leaves the changed area unchanged.
    if (IsEmpty(bounds)) return 0;
    GrowChangedRect(bounds);
    Pipeline p = SelectStages(scan_.Subpixel(), bounds);
    scan_.Render(p, static_cast<int>(rule), bounds, state_.clipRectDevice, coverage_);
    return 0;
}

int RasterContext::FillPathWithCurrentKind(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                           std::uint32_t rule)
{
    // Rules 0-3 pass this check, but the path is walked before rules 2 and 3 are refused. A bad
    // path therefore reports RastixErrorBadPath first.
    if (rule > 3) RasterFail(RastixErrorBadArgument);
    scan_.Begin(SubpixelMode(), state_.clipRectDevice);
    WalkFillPath(points, verbs, count);
    if (rule >= 2) RasterFail(RastixErrorNotSupported);
    return DrawEdges(rule);
}

int RasterContext::FillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                            std::uint32_t rule)
{
    return Guarded([&] { return FillPathWithCurrentKind(points, verbs, count, rule); });
}

int RasterContext::TestFillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                std::uint32_t rule)
{
    // The hit-test stages signal the first hit with RasterHitFound, which ends the fill and gives
    // 1. A fill that completes gives 0, and other failures reach Guarded.
    return Guarded([&] {
        return WithFillKind(FillKindHitTest, [&] {
            try {
                FillPathWithCurrentKind(points, verbs, count, rule);
            } catch (const RasterHitFound&) {
                return 1;
            }
            return 0;
        });
    });
}

int RasterContext::FillPixels(const RastixRect& rect)
{
    // The rectangle arrives already clipped.
    if (IsEmpty(rect)) return 0;
    // Rectangles are whole pixels; only a sub-pixel clip region needs the anti-aliased row loop.
    const bool subpixel = state_.clipRegion && ReadRegionHeader(state_.clipRegion).format == RegionSubpixel;
    GrowChangedRect(rect);
    Pipeline p = SelectStages(subpixel, rect);
    scan_.Begin(subpixel, state_.clipRectDevice);
    scan_.RenderRectangle(p, rect, coverage_);
    return 0;
}

int RasterContext::FillRectangle(const RastixPoint* points)
{
    return Guarded([&] {
        if (!points) RasterFail(RastixErrorBadArgument);
        const DevicePoint a = ToDevice(state_.matrix, points[0]);
        const DevicePoint b = ToDevice(state_.matrix, points[1]);
        // Corners are rounded to pixel edges and may come in any order.
        const std::int32_t x0 = RoundToPixel(a.x), x1 = RoundToPixel(b.x);
        const std::int32_t y0 = RoundToPixel(a.y), y1 = RoundToPixel(b.y);
        return FillPixels(Intersect({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)},
                                    state_.clipRect));
    });
}

int RasterContext::FillPoint(const RastixPoint* point)
{
    return Guarded([&] {
        if (!point) RasterFail(RastixErrorBadArgument);
        const DevicePoint d = ToDevice(state_.matrix, *point);
        // The single pixel that contains the transformed point.
        const std::int32_t x = FloorToPixel(d.x), y = FloorToPixel(d.y);
        return FillPixels(Intersect({x, y, x + 1, y + 1}, state_.clipRect));
    });
}

int RasterContext::MeasurePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                               std::uint32_t rule, void* record)
{
    return Guarded([&] {
        if (!record) RasterFail(RastixErrorBadArgument);
        // The statistics fill kind does the measuring; only the fill's return value comes back.
        return WithFillKind(FillKindStatistics, [&] { return FillPathWithCurrentKind(points, verbs, count, rule); });
    });
}

int RasterContext::MakeRegion(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                              std::uint32_t rule, void* buffer, std::int32_t size)
{
    return Guarded([&] {
        if (!buffer) RasterFail(RastixErrorBadArgument);
        // The buffer must hold at least the region header; on success, the number of bytes written
        // is returned.
        if (size < RegionHeaderBytes) RasterFail(RastixErrorOverflow);
        return WithFillKind(FillKindRegionCapture, [&] {
            capture_.Begin(buffer, size);
            FillPathWithCurrentKind(points, verbs, count, rule);
            return capture_.BytesUsed();
        });
    });
}

int RasterContext::MakeRegionUnclipped(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                       std::uint32_t rule, void* buffer, std::int32_t size)
{
    // The destructor puts back the caller's clip rectangle and region on every return from this
    // function.
    struct Restore {
        RastixState& s;
        RastixRect clip = s.clipRect;
        RastixRect clipDevice = s.clipRectDevice;
        const void* region = s.clipRegion;
        ~Restore()
        {
            s.clipRect = clip;
            s.clipRectDevice = clipDevice;
            s.clipRegion = region;
        }
    } restore{state_};
    // The clip widens to the largest allowed target, so the region is cut by nothing but those
    // limits.
    state_.clipRect = {0, 0, RastixMaxWidth, RastixMaxHeight};
    state_.clipRectDevice = TimesDevice(state_.clipRect);
    state_.clipRegion = nullptr;
    return MakeRegion(points, verbs, count, rule, buffer, size);
}

// --- Flat colours and palettes -------------------------------------------------------------------

const PaletteTables& RasterContext::ActiveTables() const
{
    // A nonzero defaultTables selects the shared built-in tables, and zero selects this context's
    // own.
    return state_.defaultTables ? BuiltInPaletteTables() : tables_;
}

FlatColourTarget RasterContext::ColourTarget() const
{
    return {state_.targetFormat,
            state_.targetMode,
            state_.ditherType,
            state_.ditherOriginX,
            state_.ditherOriginY,
            state_.targetFormat == TargetFormat8BitPalette ? &ActiveTables() : nullptr,
            &greyWeights_};
}

void RasterContext::SetPatternWords(const PatternWords& words)
{
    std::copy(std::begin(words.rows), std::end(words.rows), std::begin(patternRows_));
}

const std::uint32_t* RasterContext::PaletteBlendTable()
{
    // Allocated and built on first use, then kept across calls until Terminate.
    if (!paletteBlendTable_) {
        auto* table = static_cast<std::uint32_t*>(allocator_.Allocate(PaletteBlendTableBytes));
        BuildPaletteBlendTable(table);
        paletteBlendTable_ = table;
    }
    return paletteBlendTable_;
}

int RasterContext::SetSolidColour(RastixColour colour)
{
    // Converting again is skipped only when the same colour was the last one converted.
    if (!colourCacheValid_ || cachedColour_ != colour) {
        SetPatternWords(ConvertFlatColour(colour, ColourTarget()));
        cachedColour_ = colour;
        colourCacheValid_ = true;
    }
    state_.fillKind = FillKindFlat;
    return 0;
}

int RasterContext::SetColour(RastixColour colour, std::uint32_t transparency)
{
    // Targets other than 32-bit ignore the transparency and take the solid-colour path.
    if (state_.targetFormat != TargetFormat32Bit && state_.targetFormat != TargetFormat32BitTransparent)
        return SetSolidColour(colour);
    const std::uint32_t type = transparency & 0xFF;
    if (type > 36) return Fail(RastixErrorBadTransparencyType);
    const TransparencyKind entry = FlatTransparencyKinds[type];
    state_.transparencyType = type;
    // For example, colour 0x00112233 with transparency 0x8004 has type 4, whose entry is {4, 1},
    // so the colour becomes 0x80112233.
    if (entry.levelSource == 1) colour = (colour & 0x00FFFFFFu) | (transparency & 0xFF00u) << 16;
    // Swaps the red and blue bytes: 0x80112233 becomes the pixel 0x80332211.
    const std::uint32_t pixel = (colour & 0xFF00FF00u) | (colour & 0xFF) << 16 | (colour >> 16 & 0xFF);
    SetPatternWords({{pixel, pixel, pixel, pixel}});
    cachedColour_ = colour;
    colourCacheValid_ = true;
    state_.fillKind = entry.kind;
    return 0;
}

int RasterContext::SetXorValue(std::uint32_t word)
{
    xorPixelWord_ = word;
    state_.fillKind = FillKindXor;
    return 0;
}

int RasterContext::SetPixelPattern(std::uint32_t word)
{
    SetPatternWords({{word, word, word, word}});
    // The pattern no longer comes from a colour, so the next SetSolidColour converts again.
    ClearColourCache();
    state_.fillKind = FillKindFlat;
    return 0;
}

int RasterContext::SetReducedColour(RastixColour colour, std::uint32_t depth, std::uint32_t variant)
{
    SetPatternWords(ReduceFlatColour(colour, depth, variant, ColourTarget()));
    ClearColourCache();
    state_.fillKind = FillKindFlat;
    return 0;
}

const void* RasterContext::GetPixelPattern()
{
    if (!state_.targetBits) return nullptr;
    const int bits = FormatBits(state_.targetFormat);
    // A row is 8 pixels: one word at 1 and 4 bits, and 2, 4 or 8 words at 8, 16 and 32 bits.
    const int wordsPerRow = bits <= 4 ? 1 : bits / 4;  // 8 pixels a row, 32 for 1 bit
    std::uint8_t* out = patternTile_;
    for (int row = 0; row < 8; ++row) {
        std::uint32_t word = patternRows_[row & 3];
        // The top byte of each 32-bit pixel is cleared in the tile.
        if (bits == 32) word &= 0x00FFFFFF;
        for (int w = 0; w < wordsPerRow; ++w, out += 4) std::memcpy(out, &word, 4);
    }
    // The tile lives in the context and is rewritten by the next call.
    return patternTile_;
}

const LOGPALETTE* RasterContext::SelectPalette(std::uint32_t number)
{
    ClearColourCache();
    // Numbers above 2 select index 1.
    state_.paletteIndex = static_cast<std::uint8_t>(number > 2 ? 1 : number);
    return &HostPalette();
}

int RasterContext::SetPalette(const LOGPALETTE* palette)
{
    if (!palette) return Fail(RastixErrorBadArgument);
    // Tables this context does not own yet may have been built for another context's palette.
    if (state_.defaultTables) state_.builtPaletteIndex = RastixNoBuiltPalette;
    BuildPaletteTables(tables_, *palette, state_.paletteIndex, state_.builtPaletteIndex);
    // From now on, ActiveTables returns tables_, and SaveContext stores them.
    state_.defaultTables = 0;
    ClearColourCache();
    return 0;
}

int RasterContext::SetDitherOrigin(std::int32_t x, std::int32_t y)
{
    state_.ditherOriginX = x;
    state_.ditherOriginY = y;
    return 0;
}

int RasterContext::SetDitherType(std::uint32_t value)
{
    state_.ditherType = static_cast<std::uint8_t>(value);
    return 0;
}

int RasterContext::SetGreyWeights(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    greyWeights_.Set(red, green, blue);
    return 0;
}

int RasterContext::SetChannelCombineTable(const std::uint8_t* table)
{
    channelCombineTable_ = table;
    return 0;
}
