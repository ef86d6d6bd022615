// DRJpegRef: an embedded JPEG bitmap (tag 67), or one with a palette of its own (tag 71): after
// the name, a byte n and n + 1 palette entries of three bytes, then the JPEG data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "docengine/DRBmpRef.h"

class DRJpegRef : public DRBmpRef {
    CC_DECLARE_CLASS(DRJpegRef)

public:
    explicit DRJpegRef(bool hasPalette) : hasPalette(hasPalette) {}

    bool hasPalette;
    std::size_t paletteEntries = 0;
    // Three bytes an entry, in the reverse of their order in the document.
    std::vector<std::uint8_t> palette;

protected:
    std::size_t ReadPalette(CNembFile& reader) override;
    std::size_t ReadPaletteEntries(CNembFile& reader) override;
};

CC_DEFINE_CLASS(DRJpegRef, DRBmpRef)
