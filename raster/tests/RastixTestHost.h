// A stand-in for the document engine's wrapper of one rasteriser context: every member takes one
// process-wide lock, makes its context current (saving the previous owner's state into that owner's
// buffer and restoring its own) and forwards to the entry. It lets the tests drive several drawing
// contexts through the one process-wide state as the engine does.
#pragma once

#include <cstdint>
#include <vector>

#include "raster/Rastix.h"

class RastixTestHost {
public:
    RastixTestHost();
    ~RastixTestHost();
    RastixTestHost(const RastixTestHost&) = delete;
    RastixTestHost& operator=(const RastixTestHost&) = delete;

    bool Init();
    bool MakeCurrent();

    // Builds the bitmap header (40 bytes, planes 1, 1,000 pixels per metre, compression 0x80000001
    // for a 32-bit target with alpha) and clears the changed area.
    bool SetTargetDib(int width, int height, int bits, void* pixels, std::uint32_t mode, bool alpha);
    bool SetMatrix(const RastixMatrix& matrix);
    bool SetAntialias(int flag);
    bool SetColour(RastixColour colour, std::uint32_t transparency);
    bool FillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule);
    int TestFillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count, std::uint32_t rule);
    bool GetChangedRect(RastixRect* rect);

    std::size_t SavedBytes() const { return saved_.size(); }

private:
    std::vector<std::uint8_t> saved_;  // empty until the first switch away from this context
};
