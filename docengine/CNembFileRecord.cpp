// Typed reads over one record body.
#include "docengine/CNembFileRecord.h"

#include <bit>
#include <cstring>

#include "docengine/CharacterCodes.h"
#include "docengine/LittleEndian.h"
#include "docengine/Matrix.h"
#include "docengine/Path.h"

namespace {

// x bits 31-24, y bits 31-24, x 23-16, y 23-16 ... x 7-0, y 7-0.
Coord Unpack(const std::uint8_t* p)
{
    // Bytes alternate between x and y, most significant first: 01 02 00 00 00 00 00 03 gives x =
    // 0x01000000 and y = 0x02000003.
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    for (int i = 0; i < 4; ++i) {
        x = x << 8 | p[2 * i];
        y = y << 8 | p[2 * i + 1];
    }
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

}  // namespace

// The copy has the same tag, size, body bytes and record number, and starts reading at position 0.
// It returns null if either allocation fails, deleting the half-built copy.
CNembFileRecord* CNembFileRecord::Clone() const
{
    auto* copy = new (std::nothrow) CNembFileRecord(tag, size);
    if (!copy) return nullptr;
    try {
        copy->buffer = buffer;
    } catch (const std::bad_alloc&) {
        delete copy;
        return nullptr;
    }
    copy->recordNumber = recordNumber;
    return copy;
}

std::uint8_t* CNembFileRecord::GetBuffer(bool clear)
{
    // Sizes the buffer to the current body size, so a record reused through Reinit grows or
    // shrinks here.
    if (buffer.size() != size) buffer.resize(size);
    if (clear && size) std::memset(buffer.data(), 0, size);
    return buffer.data();
}

void CNembFileRecord::Reinit(std::uint32_t newTag, std::uint32_t newSize)
{
    // Leaves the buffer and record number alone; the next GetBuffer call resizes the buffer to
    // newSize.
    tag = newTag;
    size = newSize;
    position = 0;
}

void CNembFileRecord::ReleaseLargeBuffer()
{
    // Buffers of 1 MiB or less are kept for reuse. Larger ones are freed by swapping with an empty
    // vector, after which Take fails until GetBuffer is called again.
    constexpr std::size_t kept = 1 << 20;
    if (buffer.capacity() > kept) std::vector<std::uint8_t>().swap(buffer);
}

bool CNembFileRecord::Holds(std::int64_t count, std::size_t elementSize) const
{
    if (count < 0) return false;
    // Dividing the bytes left, instead of multiplying count, cannot overflow. With 20 bytes left
    // and 9-byte elements, 2 fit and 3 do not.
    return static_cast<std::uint64_t>(count) <= BytesLeft() / elementSize;
}

const std::uint8_t* CNembFileRecord::Take(std::size_t n)
{
    // Fails without moving the position when too few bytes remain, or when the buffer has not yet
    // been filled to the body size through GetBuffer.
    if (n > BytesLeft() || buffer.size() < size) return nullptr;
    const std::uint8_t* at = buffer.data() + position;
    position += n;
    return at;
}

bool CNembFileRecord::ReadByte(std::uint8_t& value)
{
    const std::uint8_t* p = Take(1);
    if (!p) return false;
    value = *p;
    return true;
}

bool CNembFileRecord::ReadUInt32(std::uint32_t& value)
{
    const std::uint8_t* p = Take(4);
    if (!p) return false;
    value = LoadLittleEndian32(p);
    return true;
}

bool CNembFileRecord::ReadInt32(std::int32_t& value)
{
    const std::uint8_t* p = Take(4);
    if (!p) return false;
    value = static_cast<std::int32_t>(LoadLittleEndian32(p));
    return true;
}

bool CNembFileRecord::ReadInt32b(std::int32_t& value)
{
    return ReadInt32(value);
}

bool CNembFileRecord::ReadUInt16(std::uint16_t& value)
{
    const std::uint8_t* p = Take(2);
    if (!p) return false;
    value = LoadLittleEndian16(p);
    return true;
}

bool CNembFileRecord::ReadInt16(std::int16_t& value)
{
    const std::uint8_t* p = Take(2);
    if (!p) return false;
    value = static_cast<std::int16_t>(LoadLittleEndian16(p));
    return true;
}

bool CNembFileRecord::ReadBytes(void* destination, std::size_t n)
{
    const std::uint8_t* p = Take(n);
    if (!p) return false;
    if (n) std::memcpy(destination, p, n);
    return true;
}

bool CNembFileRecord::ReadFloat(float& value)
{
    const std::uint8_t* p = Take(4);
    if (!p) return false;
    value = std::bit_cast<float>(LoadLittleEndian32(p));
    return true;
}

bool CNembFileRecord::ReadDouble(double& value)
{
    const std::uint8_t* p = Take(8);
    if (!p) return false;
    // The low 32-bit word comes first.
    value = std::bit_cast<double>(static_cast<std::uint64_t>(LoadLittleEndian32(p)) |
                                  static_cast<std::uint64_t>(LoadLittleEndian32(p + 4)) << 32);
    return true;
}

bool CNembFileRecord::ReadFixed16(double& value)
{
    std::int32_t raw;
    if (!ReadInt32(raw)) return false;
    // Signed 16.16: a raw value of 98304 (0x00018000) gives 1.5.
    value = raw / 65536.0;
    return true;
}

bool CNembFileRecord::ReadWChar(char16_t& value)
{
    std::uint16_t unit;
    if (!ReadUInt16(unit)) return false;
    value = static_cast<char16_t>(unit);
    return true;
}

bool CNembFileRecord::ReadCoord(Coord& point)
{
    return ReadCoordOffset(point, {});
}

bool CNembFileRecord::ReadCoordOffset(Coord& point, Coord offset)
{
    const std::uint8_t* p = Take(8);
    if (!p) return false;
    point.x = WrappingAdd(static_cast<std::int32_t>(LoadLittleEndian32(p)), offset.x);
    point.y = WrappingAdd(static_cast<std::int32_t>(LoadLittleEndian32(p + 4)), offset.y);
    return true;
}

bool CNembFileRecord::ReadPackedCoordNoOffset(Coord& point)
{
    return ReadPackedCoord(point, {});
}

bool CNembFileRecord::ReadPackedCoord(Coord& point, Coord offset)
{
    const std::uint8_t* p = Take(8);
    if (!p) return false;
    const Coord packed = Unpack(p);
    point.x = WrappingAdd(packed.x, offset.x);
    point.y = WrappingAdd(packed.y, offset.y);
    return true;
}

bool CNembFileRecord::ReadPathNoOffset(Path& path)
{
    return ReadPath(path, {});
}

bool CNembFileRecord::ReadPath(Path& path, Coord offset)
{
    std::int32_t n;
    if (!ReadInt32(n)) return false;
    if (n < 0) return true;
    // Each point costs one verb byte plus eight coordinate bytes. Checking the whole count first
    // keeps a huge count from reaching Allocate.
    if (!Holds(n, 9)) return false;
    if (!path.Allocate(n, 1)) return false;
    // Take cannot fail here because Holds has already covered n verbs and n points.
    std::memcpy(path.verbs, Take(static_cast<std::size_t>(n)), static_cast<std::size_t>(n));
    // The results are not checked, since the room was checked up front.
    for (std::int32_t i = 0; i < n; ++i) ReadCoordOffset(path.points[i], offset);
    path.count = n;
    path.free -= n > 0 ? n : 0;
    return true;
}

bool CNembFileRecord::ReadRelativePathNoOffset(Path& path)
{
    return ReadRelativePath(path, {});
}

bool CNembFileRecord::ReadRelativePath(Path& path, Coord offset)
{
    // The point count comes from the whole body size, not from the bytes left, and any size % 9
    // trailing bytes stay unread. A body of 27 bytes gives 3 points.
    const std::size_t n = size / 9;
    if (!Holds(static_cast<std::int64_t>(n), 9) || n > 0x7FFFFFFF) return false;
    if (!path.Allocate(static_cast<std::int32_t>(n), 1)) return false;
    Coord previous;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = Take(9);
        path.verbs[i] = p[0];
        const Coord packed = Unpack(p + 1);
        // Only the first point is absolute and gets the offset; each later point is the previous
        // one minus the packed value. From (100, 200), a packed (10, -5) gives (90, 205).
        if (i == 0) {
            previous = {WrappingAdd(packed.x, offset.x), WrappingAdd(packed.y, offset.y)};
        } else {
            previous = {WrappingSubtract(previous.x, packed.x), WrappingSubtract(previous.y, packed.y)};
        }
        path.points[i] = previous;
    }
    path.count = static_cast<std::int32_t>(n);
    path.free -= path.count;
    return true;
}

bool CNembFileRecord::ReadFontClass(std::uint8_t (&font)[FontClassSize])
{
    return ReadBytes(font, FontClassSize);
}

bool CNembFileRecord::ReadUnicodeString(std::string& text, std::size_t bufferLength)
{
    text.clear();
    for (;;) {
        char16_t unit;
        if (!ReadWChar(unit)) return false;
        // The terminator counts against bufferLength, so a bufferLength of 4 takes at most 3 bytes
        // of text.
        if (unit == 0) return text.size() + 1 <= bufferLength;
        const std::uint16_t code = WideToAnsiCode(unit);
        // Code-page codes above 0xFF take two bytes, lead byte first, and count twice against the
        // limit.
        if (code > 0xFF) text.push_back(static_cast<char>(code >> 8));
        text.push_back(static_cast<char>(code & 0xFF));
        // On failure, text keeps the bytes read so far, and the position stays past the units
        // consumed.
        if (text.size() + 1 > bufferLength) return false;
    }
}

bool CNembFileRecord::ReadAsciiString(std::string& text, std::size_t bufferLength)
{
    text.clear();
    for (;;) {
        std::uint8_t byte;
        if (!ReadByte(byte)) return false;
        if (byte == 0) return text.size() + 1 <= bufferLength;
        text.push_back(static_cast<char>(byte));
        if (text.size() + 1 > bufferLength) return false;
    }
}

bool CNembFileRecord::ReadMatrixNoOffset(Matrix& matrix)
{
    return ReadMatrix(matrix, {});
}

bool CNembFileRecord::ReadMatrix(Matrix& matrix, Coord offset)
{
    // Needs 24 bytes: four 16.16 values and two 32-bit integers. Because this one check covers all
    // six reads, their results are ignored.
    if (!Holds(1, 24)) return false;
    std::int32_t e;
    std::int32_t f;
    ReadFixed16(matrix.a);
    ReadFixed16(matrix.b);
    ReadFixed16(matrix.c);
    ReadFixed16(matrix.d);
    ReadInt32(e);
    ReadInt32(f);
    // Only the translation moves by the offset, with 32-bit wrap-around.
    matrix.e = WrappingAdd(e, offset.x);
    matrix.f = WrappingAdd(f, offset.y);
    return true;
}
