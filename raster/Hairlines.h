// Hairlines: a stroke of width 0 draws every chord of the path one pixel wide, whatever the matrix,
// without anti-aliasing. Each row, each chord covers the pixels from where it enters the row to where
// it leaves it, widened by half a pixel on both sides and kept within its own x extent, at least one
// pixel; the pieces of all chords in a row are merged before they are drawn, so that no pixel of a
// row is drawn twice (an exclusive-or fill stays intact at the vertices).
#pragma once

#include <cstdint>

#include "raster/EdgeStore.h"
#include "raster/HairlineEdge.h"
#include "raster/Pipeline.h"
#include "raster/Transform.h"
#include "raster/WorkArray.h"

class HairlineRenderer {
public:
    explicit HairlineRenderer(const WorkAllocator& allocator) : chords_(allocator), spans_(allocator) {}

    void Begin(const RastixRect& clipDevice);
    void AddChord(DevicePoint a, DevicePoint b);
    // The device bounds rounded down at the minimum and up by one pixel at the maximum, clipped.
    RastixRect PixelBounds(const RastixRect& clip) const;
    void Render(Pipeline& p, const RastixRect& pixelBounds, const RastixRect& clip);
    void Release()
    {
        chords_.Release();
        spans_.Release();
    }

private:
    RecordStore<RastixHitEdge> chords_;
    WorkArray<SubSpan, 256> spans_;
    std::int32_t clipTop_ = 0, clipBottom_ = 0;
    RastixRect bounds_ = RastixEmptyRect;
};
