// Rastix, the document engine's build of the rasteriser: flat entries on one process-wide state.
// The document engine reaches them through its context wrapper, which serialises every call and
// swaps the state per render region with RastixSaveContext / RastixRestoreContext; the library
// itself takes no lock.
//
// Conventions: entries return 0 on success and -1 on failure with the code kept for
// RastixGetLastError (unless listed with another result); a failure abandons the whole operation;
// work buffers come only from the callbacks of RastixSetMemoryHandlers. Paths are three arguments:
// points, one verb byte per point, the count (RastixTypes.h). The entries of fills, ramps, bitmaps and
// bitmap conversion that later parts of this build add follow the same conventions.
#pragma once

#include <cstdint>

#include "raster/RastixTypes.h"
#include "win/WinGdi.h"

// State, saved contexts, memory and errors.
int RastixSetMemoryHandlers(RastixAllocate allocate, RastixRelease release);
int RastixTerminate();
std::uint32_t RastixGetVersion();
int RastixGetContextSize();
int RastixSaveContext(void* buffer);
int RastixRestoreContext(const void* buffer);
int RastixGetLastError();
int RastixClearError();
int RastixReservedEntry();

// Target bitmap, clipping and changed area.
int RastixSetTargetDib(const BITMAPINFOHEADER* header, void* pixels, std::uint32_t mode);
int RastixSetTargetDibUpsideDown(const BITMAPINFOHEADER* header, void* pixels, std::uint32_t mode);
int RastixGetMaxWidth();
int RastixGetMaxHeight();
int RastixSetAntialias(int flag);
int RastixSetClipFromPoints(const RastixPoint* points);
int RastixSetClipFromPixels(const RastixRect* rect);
int RastixGetClipRect(RastixRect* rect);
int RastixSetClipRegion(const void* region);
const void* RastixGetClipRegion();
int RastixClearChangedRect();
int RastixGetChangedRect(RastixRect* rect);
int RastixSetChangedRect(const RastixRect* rect);

// Transform, flatness and curve flattening.
int RastixSetMatrix(const RastixMatrix* matrix);
int RastixTransformPoints(const RastixPoint* in, RastixPoint* out, std::int32_t count, const RastixMatrix* matrix);
std::int32_t RastixGetCoordinateLimit(const RastixMatrix* a, const RastixMatrix* b);
int RastixSetFlatness(std::int32_t tolerance);
int RastixSetStackSize(std::uint32_t bytes);
int RastixSetStackLimit(std::uintptr_t address);
int RastixSetFloatPrecision(int flag);

// Path filling, scan conversion, hit tests and regions.
int RastixGetPathBounds(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, RastixRect* rect,
                        int exact);
int RastixFillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule);
int RastixTestFillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule);
int RastixFillRectangle(const RastixPoint* points);
int RastixFillPoint(const RastixPoint* point);
int RastixMeasurePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule,
                      void* record);
int RastixMakeRegion(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule,
                     void* buffer, std::int32_t size);
int RastixMakeRegionUnclipped(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                              std::uint32_t rule, void* buffer, std::int32_t size);

// Strokes: a width of 0 is a hairline; caps 0 butt, 1 round, 2 square; joins 0 mitre, 1 round,
// 2 bevel; the dash pattern is count, phase and count lengths (null or count 0: solid).
int RastixStrokePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, int closed,
                     std::int32_t width, std::uint32_t cap, std::uint32_t join, const std::int32_t* dash);
int RastixTestStrokePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, int closed,
                         std::int32_t width, std::uint32_t cap, std::uint32_t join, const std::int32_t* dash);
int RastixStrokePathToPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                           RastixPoint* outPoints, std::uint8_t* outVerbs, std::int32_t capacity, int closed,
                           std::int32_t width, std::uint32_t cap, std::uint32_t join, const std::int32_t* dash);
int RastixGetStrokeBounds(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, RastixRect* rect,
                          int closed, std::int32_t width, std::uint32_t cap, std::uint32_t join,
                          const std::int32_t* dash);
int RastixSetMitreLimit(std::int32_t limit);
int RastixSetDashFitting(int flag);
int RastixSetStrokeHinting(int flag);

// Flat colours, palettes and dithering.
int RastixSetSolidColour(RastixColour colour);
int RastixSetColour(RastixColour colour, std::uint32_t transparency);
int RastixSetXorValue(std::uint32_t word);
int RastixSetPixelPattern(std::uint32_t word);
int RastixSetReducedColour(RastixColour colour, std::uint32_t depth, std::uint32_t variant);
const void* RastixGetPixelPattern();
const LOGPALETTE* RastixSelectPalette(std::uint32_t number);
int RastixSetPalette(const LOGPALETTE* palette);
int RastixSetDitherOrigin(std::int32_t x, std::int32_t y);
int RastixSetDitherType(std::uint32_t value);
int RastixSetGreyWeights(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
int RastixSetChannelCombineTable(const std::uint8_t* table);
