// The document-engine build's entries: each forwards to the one process-wide RasterContext.
#include "raster/Rastix.h"

#include "raster/RasterContext.h"

namespace {

// The entries that use state all reach it through this function, so they act on one RasterContext
// for the whole process, and a setting stays in force for later calls until it is changed or
// restored.
RasterContext& Context()
{
    // C++ builds this local static once, on the first call that needs it, and makes concurrent
    // first callers wait; later calls reach it without any lock.
    static RasterContext context;
    return context;
}

}  // namespace

int RastixSetMemoryHandlers(RastixAllocate allocate, RastixRelease release)
{
    // Set these before any entry that needs work buffers, since per Rastix.h those buffers come
    // from no other source.
    return Context().SetMemoryHandlers(allocate, release);
}
int RastixTerminate() { return Context().Terminate(); }
// Answers from the constant RastixVersion, so it neither needs nor builds the context.
std::uint32_t RastixGetVersion() { return RastixVersion; }
// Call this before RastixSaveContext, and again after a palette change. RastixState.h gives two
// sizes: 4 + sizeof(RastixState), or that plus the 43,032-byte table block, which is saved only
// while defaultTables is 0.
int RastixGetContextSize() { return Context().GetContextSize(); }
int RastixSaveContext(void* buffer) { return Context().SaveContext(buffer); }
// A buffer that does not begin with RastixContextMagic brings back the load-time defaults rather
// than its own bytes.
int RastixRestoreContext(const void* buffer) { return Context().RestoreContext(buffer); }
// The code belongs to the last failure of any entry on the shared context, so read it straight
// after the -1 of interest.
int RastixGetLastError() { return Context().GetLastError(); }
int RastixClearError() { return Context().ClearError(); }
// Goes through the context's failure path with RastixErrorNotSupported, so the caller sees the
// same failure result as from any other entry and the code stays for RastixGetLastError.
int RastixReservedEntry() { return Context().Fail(RastixErrorNotSupported); }

int RastixSetTargetDib(const BITMAPINFOHEADER* header, void* pixels, std::uint32_t mode)
{
    return Context().SetTargetDib(header, pixels, mode);
}
// Differs from RastixSetTargetDib only in row order; the state records an upside-down target as a
// negative targetStride.
int RastixSetTargetDibUpsideDown(const BITMAPINFOHEADER* header, void* pixels, std::uint32_t mode)
{
    return Context().SetTargetDibUpsideDown(header, pixels, mode);
}
// Fixed limits of 4096 by 16384 pixels from RastixState.h, not the current target's size, and no
// context is built to answer.
int RastixGetMaxWidth() { return RastixMaxWidth; }
int RastixGetMaxHeight() { return RastixMaxHeight; }
int RastixSetAntialias(int flag) { return Context().SetAntialias(flag); }
int RastixSetClipFromPoints(const RastixPoint* points) { return Context().SetClipFromPoints(points); }
int RastixSetClipFromPixels(const RastixRect* rect) { return Context().SetClipFromPixels(rect); }
int RastixGetClipRect(RastixRect* rect) { return Context().GetClipRect(rect); }
int RastixSetClipRegion(const void* region) { return Context().SetClipRegion(region); }
const void* RastixGetClipRegion() { return Context().GetClipRegion(); }
int RastixClearChangedRect() { return Context().ClearChangedRect(); }
int RastixGetChangedRect(RastixRect* rect) { return Context().GetChangedRect(rect); }
int RastixSetChangedRect(const RastixRect* rect) { return Context().SetChangedRect(rect); }

// The load-time matrix is all zero, which sends every point to the origin, so set one before
// drawing. With a = d = 0x10000 and the rest 0, user x = 1 gives X = 65536: 1/16384 of a 2^30-unit
// pixel, which is one 18.14 device unit.
int RastixSetMatrix(const RastixMatrix* matrix) { return Context().SetMatrix(matrix); }
int RastixTransformPoints(const RastixPoint* in, RastixPoint* out, std::int32_t count, const RastixMatrix* matrix)
{
    return Context().TransformPoints(in, out, count, matrix);
}
std::int32_t RastixGetCoordinateLimit(const RastixMatrix* a, const RastixMatrix* b)
{
    // Static: the limit comes from the two matrices alone, without touching or building the shared
    // state.
    return RasterContext::GetCoordinateLimit(a, b);
}
int RastixSetFlatness(std::int32_t tolerance) { return Context().SetFlatness(tolerance); }
int RastixSetStackSize(std::uint32_t bytes) { return Context().SetStackSize(bytes); }
int RastixSetStackLimit(std::uintptr_t address) { return Context().SetStackLimit(address); }
int RastixSetFloatPrecision(int flag) { return Context().SetFloatPrecision(flag); }

int RastixGetPathBounds(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, RastixRect* rect,
                        int exact)
{
    return Context().GetPathBounds(points, verbs, count, rect, exact);
}
int RastixFillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule)
{
    return Context().FillPath(points, verbs, count, rule);
}
// Per RasterFailure.h the span stage leaves by throwing at the first covered pixel, so a hit ends
// the scan early instead of converting the whole shape.
int RastixTestFillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule)
{
    return Context().TestFillPath(points, verbs, count, rule);
}
int RastixFillRectangle(const RastixPoint* points) { return Context().FillRectangle(points); }
int RastixFillPoint(const RastixPoint* point) { return Context().FillPoint(point); }
int RastixMeasurePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule,
                      void* record)
{
    return Context().MeasurePath(points, verbs, count, rule, record);
}
int RastixMakeRegion(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule,
                     void* buffer, std::int32_t size)
{
    return Context().MakeRegion(points, verbs, count, rule, buffer, size);
}
int RastixMakeRegionUnclipped(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                              std::uint32_t rule, void* buffer, std::int32_t size)
{
    return Context().MakeRegionUnclipped(points, verbs, count, rule, buffer, size);
}

// A dash of {2, 0, 30, 10} reads as two lengths at phase 0: 30 user units on, then 10 off,
// repeating along the path.
int RastixStrokePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, int closed,
                     std::int32_t width, std::uint32_t cap, std::uint32_t join, const std::int32_t* dash)
{
    return Context().StrokePath(points, verbs, count, closed, width, cap, join, dash);
}
int RastixTestStrokePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, int closed,
                         std::int32_t width, std::uint32_t cap, std::uint32_t join, const std::int32_t* dash)
{
    return Context().TestStrokePath(points, verbs, count, closed, width, cap, join, dash);
}
int RastixStrokePathToPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                           RastixPoint* outPoints, std::uint8_t* outVerbs, std::int32_t capacity, int closed,
                           std::int32_t width, std::uint32_t cap, std::uint32_t join, const std::int32_t* dash)
{
    return Context().StrokePathToPath(points, verbs, count, outPoints, outVerbs, capacity, closed, width, cap, join,
                                      dash);
}
int RastixGetStrokeBounds(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, RastixRect* rect,
                          int closed, std::int32_t width, std::uint32_t cap, std::uint32_t join,
                          const std::int32_t* dash)
{
    return Context().GetStrokeBounds(points, verbs, count, rect, closed, width, cap, join, dash);
}
// The state's mitreLimit is 16.16, so the load-time 0xA0000 is 10.0.
int RastixSetMitreLimit(std::int32_t limit) { return Context().SetMitreLimit(limit); }
int RastixSetDashFitting(int flag) { return Context().SetDashFitting(flag); }
int RastixSetStrokeHinting(int flag) { return Context().SetStrokeHinting(flag); }

// RastixColour is 0x00BBGGRR, so pure red is 0x000000FF and pure blue is 0x00FF0000.
int RastixSetSolidColour(RastixColour colour) { return Context().SetSolidColour(colour); }
int RastixSetColour(RastixColour colour, std::uint32_t transparency)
{
    return Context().SetColour(colour, transparency);
}
int RastixSetXorValue(std::uint32_t word) { return Context().SetXorValue(word); }
int RastixSetPixelPattern(std::uint32_t word) { return Context().SetPixelPattern(word); }
int RastixSetReducedColour(RastixColour colour, std::uint32_t depth, std::uint32_t variant)
{
    return Context().SetReducedColour(colour, depth, variant);
}
const void* RastixGetPixelPattern() { return Context().GetPixelPattern(); }
const LOGPALETTE* RastixSelectPalette(std::uint32_t number) { return Context().SelectPalette(number); }
int RastixSetPalette(const LOGPALETTE* palette) { return Context().SetPalette(palette); }
int RastixSetDitherOrigin(std::int32_t x, std::int32_t y) { return Context().SetDitherOrigin(x, y); }
int RastixSetDitherType(std::uint32_t value) { return Context().SetDitherType(value); }
int RastixSetGreyWeights(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return Context().SetGreyWeights(red, green, blue);
}
int RastixSetChannelCombineTable(const std::uint8_t* table) { return Context().SetChannelCombineTable(table); }
