// Reading an embedded DIB, its pixel rows as they arrive.
#include "docengine/DRDibRef.h"

#include <cstring>

#include "docengine/CCFile.h"
#include "docengine/CNembFile.h"

namespace {

std::int32_t Int32At(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

std::size_t DRDibRef::ReadPixels(CNembFile& reader)
{
    return ok ? Decode(reader) : 0;
}

std::size_t DRDibRef::Decode(CNembFile& reader)
{
    if (!resumed) {
        constexpr std::size_t headers = FileHeaderSize + InfoHeaderSize;
        if (BodyLeft() < headers) return Fail();
        if (!CanRead(headers)) return headers - stream->Readable(headers);
        std::uint8_t bytes[headers];
        if (!ReadBodyBytes(reader, bytes, headers)) return Fail();
        const std::uint8_t* info = bytes + FileHeaderSize;
        const std::int32_t width = Int32At(info + 4);
        const std::int32_t height = Int32At(info + 8);
        const int depth = info[14] | info[15] << 8;
        // The header's figures must describe pixels that the body holds before any is allocated.
        if (width < 0 || height < 0 || !Bitmap::IsKnownDepth(depth)) return Fail();
        const std::uint64_t size = Bitmap::RowSize(width, depth) * static_cast<std::uint64_t>(height);
        if (size > BodyLeft()) return Fail();
        if (!bitmap.Create(width, height, depth)) return Fail();
        pixelBytes = static_cast<std::size_t>(size);
        pixelsRead = 0;
        resumed = true;
    }
    const std::size_t left = pixelBytes - pixelsRead;
    const std::size_t n = stream->Readable(left);
    if (n && !ReadBodyBytes(reader, bitmap.Bits() + pixelsRead, n)) return Fail();
    pixelsRead += n;
    if (pixelsRead < pixelBytes) {
        if (stream->IsInputComplete()) return Fail();
        return pixelBytes - pixelsRead;
    }
    step = 6;
    return 0;
}
