// The two span-region formats that region capture writes and the clip stages read, in a caller-owned
// buffer, little-endian:
//
//   header (20 bytes): format (0 whole-pixel spans, 1 sub-pixel spans), then the pixel bounds left,
//   top, right (exclusive), bottom (exclusive), each 32-bit.
//
//   format 0: one 16-bit word per row, the distance from the word to the row's span list in 2-byte
//   units (0: no span); then, aligned to 4, the span lists: 16-bit left, 16-bit right exclusive, bit 15
//   of the left word set on the last span of a row. A row whose spans equal the row above's points at
//   the same list: its word is the word above minus 1.
//
//   format 1: one record per sub-row, five per pixel row from the top: a span list of 32-bit 18.14
//   (left, right) pairs with bit 31 set on the last right; a delta record 0x80000000 + n followed by a
//   (dleft, dright) pair per span, meaning this and the next n sub-rows are the previous sub-row's
//   spans with the deltas added each time; or an empty run 0xC0000000 + n.
#pragma once

#include <cstdint>
#include <cstring>

constexpr std::uint32_t RegionWholePixel = 0;
constexpr std::uint32_t RegionSubpixel = 1;
constexpr std::int32_t RegionHeaderBytes = 20;

constexpr std::uint16_t RegionLastSpanBit = 0x8000;
constexpr std::uint32_t RegionLastPairBit = 0x80000000u;
constexpr std::uint32_t RegionDeltaRecord = 0x80000000u;
constexpr std::uint32_t RegionEmptyRun = 0xC0000000u;
constexpr std::uint32_t RegionRecordKindMask = 0xC0000000u;

struct RegionHeader {
    std::uint32_t format;
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};
static_assert(sizeof(RegionHeader) == RegionHeaderBytes);

inline RegionHeader ReadRegionHeader(const void* region)
{
    RegionHeader header;
    std::memcpy(&header, region, sizeof header);
    return header;
}

template <class T>
T ReadRegionValue(const std::uint8_t* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void WriteRegionValue(std::uint8_t* at, T value)
{
    std::memcpy(at, &value, sizeof value);
}
