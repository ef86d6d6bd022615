// Reading an embedded DIB, its pixel rows as they arrive.
#include "docengine/DRDibRef.h"

#include <cstring>

#include "docengine/CCFile.h"
#include "docengine/CNembFile.h"
#include "docengine/LittleEndian.h"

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
        width = static_cast<std::int32_t>(LoadLittleEndian32(info + 4));
        height = static_cast<std::int32_t>(LoadLittleEndian32(info + 8));
        depth = LoadLittleEndian16(info + 14);
        // The header's figures must describe pixels that the body holds before any is allocated.
        if (width < 0 || height < 0 || !Bitmap::IsKnownDepth(depth)) return Fail();
        const std::uint64_t size = Bitmap::RowSize(width, depth) * static_cast<std::uint64_t>(height);
        if (size > BodyLeft()) return Fail();
        pixelBytes = static_cast<std::size_t>(size);
        resumed = true;
    }
    // The bitmap is made once its pixels are there: a body size can promise any number of bytes,
    // only the data decides how many exist.
    const std::size_t readable = stream->Readable(pixelBytes);
    if (readable < pixelBytes) {
        if (stream->IsInputComplete()) return Fail();
        return pixelBytes - readable;
    }
    if (!bitmap.Create(width, height, depth)) return Fail();
    if (!ReadBodyBytes(reader, bitmap.Bits(), pixelBytes)) return Fail();
    step = 6;
    return 0;
}
