// Creating the engine's bitmaps.
#include "docengine/Bitmap.h"

#include <cstring>
#include <new>

namespace {

// A bitmap larger than this is refused rather than allocated; no bitmap that the engine can draw
// comes near it.
constexpr std::uint64_t LargestImage = std::uint64_t{1} << 30;

}  // namespace

bool Bitmap::IsKnownDepth(int depth)
{
    return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
}

std::uint64_t Bitmap::RowSize(std::int64_t width, int depth)
{
    if (width < 0) return 0;
    const auto w = static_cast<std::uint64_t>(width);
    switch (depth) {
    // Rows are padded to 4 bytes: 33 pixels at 1 bit take (33 + 31) / 32 * 4 = 8 bytes.
    case 1: return (w + 31) / 32 * 4;
    case 4: return (w + 7) / 8 * 4;
    case 8: return (w + 3) & ~std::uint64_t{3};
    // Rounds 2w up to a multiple of 4, since 2w is even: 3 pixels give 8 & ~3 = 8 bytes.
    case 16: return (2 * w + 2) & ~std::uint64_t{3};
    // 5 pixels give 18 & ~3 = 16 bytes for the 15 used.
    case 24: return (3 * w + 3) & ~std::uint64_t{3};
    case 32: return 4 * w;
    default: return 0;
    }
}

std::size_t Bitmap::ColourTableSize(int depth)
{
    switch (depth) {
    case 1: return 2 * sizeof(RGBQUAD);
    case 4: return 16 * sizeof(RGBQUAD);
    case 8: return 256 * sizeof(RGBQUAD);
    case 16:
    // Three 4-byte colour masks.
    case 32: return 12;
    default: return 0;
    }
}

bool Bitmap::Create(std::int32_t width, std::int32_t height, int depth)
{
    // Cleared first, so every failure below leaves the bitmap empty.
    Clear();
    if (width < 0 || height < 0 || !IsKnownDepth(depth)) return false;
    // Cannot overflow: a row is at most 4 * (2^31 - 1) bytes and the height is below 2^31.
    const std::uint64_t image = RowSize(width, depth) * static_cast<std::uint64_t>(height);
    if (image > LargestImage) return false;
    const std::size_t tableSize = ColourTableSize(depth);
    std::unique_ptr<std::uint8_t[]> newHeader(new (std::nothrow) std::uint8_t[sizeof(BITMAPINFOHEADER) + tableSize]());
    // A zero-sized image still gets 4 bytes of pixels.
    const std::size_t pixelBytes = image ? static_cast<std::size_t>(image) : 4;
    std::unique_ptr<std::uint8_t[]> newBits(new (std::nothrow) std::uint8_t[pixelBytes]());
    if (!newHeader || !newBits) return false;

    BITMAPINFOHEADER info{};
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(depth);
    info.biCompression = BI_RGB;
    // Fits a DWORD, as the image is at most 2^30 bytes here.
    info.biSizeImage = static_cast<DWORD>(image);
    info.biXPelsPerMeter = DefaultPixelsPerMetre;
    info.biYPelsPerMeter = DefaultPixelsPerMetre;
    // 2, 16 or 256 colours at 1, 4 and 8 bits.
    info.biClrUsed = depth <= 8 ? (DWORD{1} << depth) : 0;
    std::memcpy(newHeader.get(), &info, sizeof info);

    // Both buffers are taken only once both allocations have succeeded.
    header = std::move(newHeader);
    bits = std::move(newBits);
    imageSize = static_cast<std::size_t>(image);
    return true;
}

void Bitmap::Clear()
{
    header.reset();
    bits.reset();
    imageSize = 0;
}
