// DRDibRef (tag 65): an uncompressed device-independent bitmap: after the name, a 14-byte file
// header (passed over), the 40-byte info header and the pixel rows; no colour table is read, so
// a palette bitmap keeps the table it was created with. The record waits until all its pixel
// rows have arrived and then makes the bitmap.
#pragma once

#include <cstddef>

#include "docengine/DRBmpRef.h"

class DRDibRef : public DRBmpRef {
    CC_DECLARE_CLASS(DRDibRef)

public:
    static constexpr std::size_t FileHeaderSize = 14;
    static constexpr std::size_t InfoHeaderSize = 40;

protected:
    std::size_t ReadPixels(CNembFile& reader) override;

private:
    std::size_t Decode(CNembFile& reader);

    std::int32_t width = 0;
    std::int32_t height = 0;
    int depth = 0;
    std::size_t pixelBytes = 0;
    bool resumed = false;  // the headers are read
};

CC_DEFINE_CLASS(DRDibRef, DRBmpRef)
