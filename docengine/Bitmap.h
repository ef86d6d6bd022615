// The engine's bitmap: a 40-byte device-independent bitmap header followed by its colour table
// (2, 16 or 256 entries for 1, 4 and 8 bits per pixel, 12 bytes of masks for 16 and 32 bits, none
// for 24), and the pixel rows bottom-up, each padded to 4 bytes, held separately.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "win/WinGdi.h"

class Bitmap {
public:
    static constexpr std::int32_t DefaultPixelsPerMetre = 3780;

    // The bytes of one row of `width` pixels; 0 for a depth the engine does not know.
    static std::uint64_t RowSize(std::int64_t width, int depth);
    static std::size_t ColourTableSize(int depth);
    static bool IsKnownDepth(int depth);

    // A zero-filled bitmap; false, keeping nothing, when the size is not to be had.
    bool Create(std::int32_t width, std::int32_t height, int depth);
    void Clear();
    bool IsEmpty() const { return !header; }

    BITMAPINFOHEADER* Header() { return reinterpret_cast<BITMAPINFOHEADER*>(header.get()); }
    const BITMAPINFOHEADER* Header() const { return reinterpret_cast<const BITMAPINFOHEADER*>(header.get()); }
    RGBQUAD* ColourTable() { return reinterpret_cast<RGBQUAD*>(header.get() + sizeof(BITMAPINFOHEADER)); }
    std::uint8_t* Bits() { return bits.get(); }
    const std::uint8_t* Bits() const { return bits.get(); }
    std::size_t ImageSize() const { return imageSize; }

private:
    std::unique_ptr<std::uint8_t[]> header;
    std::unique_ptr<std::uint8_t[]> bits;
    std::size_t imageSize = 0;
};
