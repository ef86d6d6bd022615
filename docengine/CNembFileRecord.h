// CNembFileRecord: one record body held whole in memory, with the typed reads that record classes
// use on it. Every read checks the bytes left first and fails, reading nothing, when it would pass
// the end of the body; counts read from the body (points of a path, string lengths) are checked
// against the bytes left before anything is allocated for them. All values are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "docengine/CCObject.h"
#include "docengine/Coord.h"

class Path;
struct Matrix;

class CNembFileRecord : public CCObject {
    CC_DECLARE_CLASS(CNembFileRecord)

public:
    static constexpr std::size_t FontClassSize = 10;

    CNembFileRecord(std::uint32_t tag, std::uint32_t size) : tag(tag), size(size) {}

    CNembFileRecord* Clone() const;
    // The body buffer, `size` bytes, allocated on first use; zero-filled on request.
    std::uint8_t* GetBuffer(bool clear);
    void Reinit(std::uint32_t newTag, std::uint32_t newSize);
    // Gives a large buffer back once its body has been read.
    void ReleaseLargeBuffer();
    std::uint32_t GetTag() const { return tag; }
    std::uint32_t GetSize() const { return size; }
    std::uint8_t* GetBufferPointer() { return buffer.data(); }
    std::uint32_t GetRecordNumber() const { return recordNumber; }
    void SetRecordNumber(std::uint32_t number) { recordNumber = number; }
    bool AtEnd() const { return position >= size; }
    void Rewind() { position = 0; }
    std::size_t BytesLeft() const { return position < size ? size - position : 0; }
    // True when `count` elements of `elementSize` bytes each can still be read.
    bool Holds(std::int64_t count, std::size_t elementSize) const;

    bool ReadByte(std::uint8_t& value);
    bool ReadUInt32(std::uint32_t& value);
    bool ReadInt32(std::int32_t& value);
    bool ReadInt32b(std::int32_t& value);  // widths, sizes and distances
    bool ReadUInt16(std::uint16_t& value);
    bool ReadInt16(std::int16_t& value);
    bool ReadBytes(void* destination, std::size_t n);
    bool ReadFloat(float& value);
    bool ReadDouble(double& value);
    bool ReadFixed16(double& value);  // signed 16.16
    bool ReadWChar(char16_t& value);
    bool ReadCoord(Coord& point);
    bool ReadCoordOffset(Coord& point, Coord offset);
    bool ReadPackedCoordNoOffset(Coord& point);
    bool ReadPackedCoord(Coord& point, Coord offset);
    // A signed count n, n verbs, n points; a negative count reads nothing more and succeeds with
    // the path left as it was.
    bool ReadPathNoOffset(Path& path);
    bool ReadPath(Path& path, Coord offset);
    // The whole body: a verb and a packed point, then a verb and a packed difference per point.
    bool ReadRelativePathNoOffset(Path& path);
    bool ReadRelativePath(Path& path, Coord offset);
    bool ReadFontClass(std::uint8_t (&font)[FontClassSize]);
    // UTF-16 up to and including a 0 unit, converted to the system code page; fails when the text
    // and its terminator would not fit a buffer of `bufferLength` bytes.
    bool ReadUnicodeString(std::string& text, std::size_t bufferLength);
    bool ReadAsciiString(std::string& text, std::size_t bufferLength);
    bool ReadMatrixNoOffset(Matrix& matrix);
    bool ReadMatrix(Matrix& matrix, Coord offset);

private:
    const std::uint8_t* Take(std::size_t n);

    std::uint32_t tag;
    std::uint32_t size;
    std::vector<std::uint8_t> buffer;
    std::size_t position = 0;
    std::uint32_t recordNumber = 0;
};

CC_DEFINE_CLASS(CNembFileRecord, CCObject)
