// The rasteriser's context: one drawing state with everything the entries need beside it. The
// document engine's build (Rastix.h) keeps one process-wide instance and its flat entries forward to
// it; this is that build's face of the core.
//
// The core is built to carry more than one face. The kernels below the context (scan conversion and
// the edge store, the span writers, coverage rows and resolves, region formats, the stroker, flat
// colour conversion and palettes) take their inputs explicitly and keep no globals, so the designer's
// re-entrant build (its own context block, error numbering and entries) and the 3D library can put
// thin interfaces of their own over the same kernels where their descriptions fix the same results.
// Only what is specified identically is shared.
//
// The saved part of the context is `RastixState` and, once a host palette is set, the palette table
// block (RastixState.h); the rest (work areas, the allocator, the stack guard, the colour cache, the
// grey weights) is what the original kept process-wide, outside the saved context.
#pragma once

#include <cstdint>

#include "raster/RasterFailure.h"

#include "raster/CoverageRow.h"
#include "raster/FlatColour.h"
#include "raster/Hairlines.h"
#include "raster/BezierFlattener.h"
#include "raster/Pipeline.h"
#include "raster/RastixState.h"
#include "raster/RegionCapture.h"
#include "raster/RegionClip.h"
#include "raster/ScanConverter.h"
#include "raster/Stroker.h"
#include "raster/WorkAllocator.h"

class RasterContext {
public:
    RasterContext();
    ~RasterContext();
    RasterContext(const RasterContext&) = delete;
    RasterContext& operator=(const RasterContext&) = delete;

    // State, saved contexts, memory and errors.
    int SetMemoryHandlers(RastixAllocate allocate, RastixRelease release);
    int Terminate();
    int GetContextSize() const;
    int SaveContext(void* buffer);
    int RestoreContext(const void* buffer);
    int GetLastError() const { return state_.lastError; }
    int ClearError();
    int Fail(RastixError code);

    // Target, clip and changed area.
    int SetTargetDib(const BITMAPINFOHEADER* header, void* pixels, std::uint32_t mode);
    int SetTargetDibUpsideDown(const BITMAPINFOHEADER* header, void* pixels, std::uint32_t mode);
    int SetAntialias(int flag);
    int SetClipFromPoints(const RastixPoint* points);
    int SetClipFromPixels(const RastixRect* rect);
    int GetClipRect(RastixRect* rect);
    int SetClipRegion(const void* region);
    const void* GetClipRegion() const { return state_.clipRegion; }
    int ClearChangedRect();
    int GetChangedRect(RastixRect* rect);
    int SetChangedRect(const RastixRect* rect);

    // Transform and flattening.
    int SetMatrix(const RastixMatrix* matrix);
    int TransformPoints(const RastixPoint* in, RastixPoint* out, std::int32_t count, const RastixMatrix* matrix);
    static std::int32_t GetCoordinateLimit(const RastixMatrix* a, const RastixMatrix* b);
    int SetFlatness(std::int32_t value);
    int SetStackSize(std::uint32_t bytes);
    int SetStackLimit(std::uintptr_t address);
    int SetFloatPrecision(int flag);

    // Filling, measuring and regions.
    int GetPathBounds(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, RastixRect* rect,
                      int exact);
    int FillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule);
    int TestFillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule);
    int FillRectangle(const RastixPoint* points);
    int FillPoint(const RastixPoint* point);
    int MeasurePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule,
                    void* record);
    int MakeRegion(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule,
                   void* buffer, std::int32_t size);
    int MakeRegionUnclipped(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                            std::uint32_t rule, void* buffer, std::int32_t size);

    // Strokes.
    int StrokePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, int closed,
                   std::int32_t width, std::uint32_t cap, std::uint32_t join, const std::int32_t* dash);
    int TestStrokePath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, int closed,
                       std::int32_t width, std::uint32_t cap, std::uint32_t join, const std::int32_t* dash);
    int StrokePathToPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                         RastixPoint* outPoints, std::uint8_t* outVerbs, std::int32_t capacity, int closed,
                         std::int32_t width, std::uint32_t cap, std::uint32_t join, const std::int32_t* dash);
    int GetStrokeBounds(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, RastixRect* rect,
                        int closed, std::int32_t width, std::uint32_t cap, std::uint32_t join,
                        const std::int32_t* dash);
    int SetMitreLimit(std::int32_t limit);
    int SetDashFitting(int flag);
    int SetStrokeHinting(int flag);

    // Flat colours and palettes.
    int SetSolidColour(RastixColour colour);
    int SetColour(RastixColour colour, std::uint32_t transparency);
    int SetXorValue(std::uint32_t word);
    int SetPixelPattern(std::uint32_t word);
    int SetReducedColour(RastixColour colour, std::uint32_t depth, std::uint32_t variant);
    const void* GetPixelPattern();
    const LOGPALETTE* SelectPalette(std::uint32_t number);
    int SetPalette(const LOGPALETTE* palette);
    int SetDitherOrigin(std::int32_t x, std::int32_t y);
    int SetDitherType(std::uint32_t value);
    int SetGreyWeights(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
    int SetChannelCombineTable(const std::uint8_t* table);

    // For tests and the hosts' diagnostics.
    const RastixState& State() const { return state_; }
    const PaletteTables& ActiveTables() const;

private:
    friend class StageSelection;

    // Runs an entry body: a RasterFailure becomes -1 with the code kept, and the per-call work
    // buffers are released either way.
    template <class Body>
    int Guarded(Body&& body);
    void ReleaseWorkBuffers();

    FlatColourTarget ColourTarget() const;
    // The palette blend table of anti-aliased 8-bit palette targets, built on first use.
    const std::uint32_t* PaletteBlendTable();
    void ClearColourCache() { colourCacheValid_ = false; }
    void SetPatternWords(const PatternWords& words);

    // Walks a fill path into edges (`Path walk`).
    void WalkFillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count);
    // Scan mode of a drawing call: anti-aliased when the flag asks for it on a target above 1 bit, or
    // when a sub-pixel clip region is selected.
    bool SubpixelMode() const;
    // The common part of the drawing entries once the edges are built: bounds, changed area, stages,
    // row loop. Returns 0.
    int DrawEdges(std::uint32_t rule);
    // Fills a path with the current fill kind (the body of RastixFillPath).
    int FillPathWithCurrentKind(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                std::uint32_t rule);
    // Fills a rectangle of whole pixels, already clipped (RastixFillRectangle, RastixFillPoint).
    int FillPixels(const RastixRect& rect);
    // Strokes: the style of a call, the body of RastixStrokePath, hairlines, and the outline of a
    // stroke (of the hinted copy of the points when hinting applies).
    StrokeStyle Style(int closed, std::int32_t width, std::uint32_t cap, std::uint32_t join,
                      const std::int32_t* dash) const;
    int StrokeWithCurrentKind(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                              const StrokeStyle& style);
    int DrawHairlines(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, bool closed);
    const RastixPoint* HintedPoints(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                    const StrokeStyle& style);
    // Runs body with a temporary fill kind, restoring the caller's kind afterwards, also on failure.
    template <class Body>
    int WithFillKind(std::uint32_t kind, Body&& body);
    // The changed area grows by what a drawing call is about to draw.
    void GrowChangedRect(const RastixRect& drawn);
    // Builds the stage chain of this call into a fresh pipeline.
    Pipeline SelectStages(bool subpixel, const RastixRect& bounds);

    RastixState state_;
    PaletteTables tables_{};  // in use while state_.defaultTables is 0

    // Process-wide settings and caches of the original.
    WorkAllocator allocator_;
    StackGuard stackGuard_;
    bool floatPrecision_ = true;
    bool colourCacheValid_ = false;
    RastixColour cachedColour_ = 0;
    std::uint32_t patternRows_[4]{};  // flatPatternRows
    std::uint32_t xorPixelWord_ = 0;
    const std::uint8_t* channelCombineTable_ = nullptr;
    GreyWeights greyWeights_;
    std::uint32_t* paletteBlendTable_ = nullptr;  // from the allocator, kept until Terminate

    // Work areas of one call.
    ScanConverter scan_;
    CoverageRow coverage_;
    alignas(16) std::uint8_t spanBuffer_[4 * 4096];
    alignas(16) std::uint8_t patternTile_[8 * 32];
    RegionCapture capture_;
    RegionClip clip_;
    Stroker stroker_;
    HairlineRenderer hairlines_;
    RastixPoint* hintedCopy_ = nullptr;  // from the allocator for one hinted stroke
};

template <class Body>
inline int RasterContext::Guarded(Body&& body)
{
    int result;
    try {
        result = body();
    } catch (const RasterFailure& failure) {
        ReleaseWorkBuffers();
        return Fail(failure.code);
    }
    ReleaseWorkBuffers();
    return result;
}

template <class Body>
inline int RasterContext::WithFillKind(std::uint32_t kind, Body&& body)
{
    struct Restore {
        std::uint32_t& fillKind;
        std::uint32_t saved;
        ~Restore() { fillKind = saved; }
    } restore{state_.fillKind, state_.fillKind};
    state_.fillKind = kind;
    return body();
}
