// A writer of native documents for the tests: any record, with bodies built from the format's
// encodings, nested with Down and Up, with or without compressed sections, so that each test makes
// the document it reads. Deliberate faults (a trailer off by one, a size that lies) are written on
// request.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "docengine/Coord.h"

// A record body, built value by value in the document's little-endian encodings.
class RecordBody {
public:
    RecordBody& Byte(std::uint8_t value);
    RecordBody& UInt16(std::uint16_t value);
    RecordBody& Int16(std::int16_t value) { return UInt16(static_cast<std::uint16_t>(value)); }
    RecordBody& UInt32(std::uint32_t value);
    RecordBody& Int32(std::int32_t value) { return UInt32(static_cast<std::uint32_t>(value)); }
    RecordBody& Float(float value);
    RecordBody& Double(double value);
    RecordBody& Fixed16(double value);
    RecordBody& WChar(char16_t value) { return UInt16(value); }
    RecordBody& Point(Coord point);
    RecordBody& PackedPoint(Coord point);
    // Count, verbs, points.
    RecordBody& Path(const std::vector<std::uint8_t>& verbs, const std::vector<Coord>& points);
    // The first point packed, then each point as the packed difference previous - point.
    RecordBody& RelativePath(const std::vector<std::uint8_t>& verbs, const std::vector<Coord>& points);
    // UTF-16 units and a 0 unit.
    RecordBody& UnicodeString(std::u16string_view text);
    RecordBody& AsciiString(std::string_view text);
    // a, b, c, d as 16.16, then e and f.
    RecordBody& Matrix(double a, double b, double c, double d, std::int32_t e, std::int32_t f);
    RecordBody& Bytes(std::string_view bytes);

    const std::string& Data() const { return data; }

private:
    std::string data;
};

class DocumentWriter {
public:
    // Starts with the signature.
    DocumentWriter();

    DocumentWriter& Record(std::uint32_t tag, const RecordBody& body = {});
    // A header whose size field says `size` whatever the body holds.
    DocumentWriter& RecordWithSize(std::uint32_t tag, std::uint32_t size, const RecordBody& body = {});
    DocumentWriter& Raw(std::string_view bytes);

    DocumentWriter& Down() { return Record(1); }
    DocumentWriter& Up() { return Record(0); }
    DocumentWriter& EndOfDocument() { return Record(3); }
    DocumentWriter& Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    DocumentWriter& Layer() { return Record(43); }
    DocumentWriter& LayerDetails(std::uint8_t flags, std::u16string_view name);
    DocumentWriter& AtomicTags(std::initializer_list<std::uint32_t> tags);
    DocumentWriter& EssentialTags(std::initializer_list<std::uint32_t> tags);
    DocumentWriter& ViewRect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    // A path of tag 101 to 103 (absolute) or 113 to 116 (relative).
    DocumentWriter& PathRecord(std::uint32_t tag, const std::vector<std::uint8_t>& verbs,
                               const std::vector<Coord>& points);
    // A DIB record (tag 65): name, file header, info header, pixel bytes.
    DocumentWriter& Dib(std::u16string_view name, std::int32_t width, std::int32_t height, int depth,
                        std::string_view pixels);

    // Records written between these two go into one raw-deflate section; the trailer's CRC and
    // length can be put off by the given amounts.
    DocumentWriter& BeginCompressed(std::uint32_t value = 0);
    DocumentWriter& EndCompressed(std::int32_t crcError = 0, std::int32_t lengthError = 0);

    const std::string& Bytes() const { return output; }

private:
    std::string& Target() { return inSection ? section : output; }

    std::string output;
    std::string section;
    bool inSection = false;
};

// A typical path for the tests: a closed polygon of `points` points around (x, y).
void MakePolygon(std::int32_t x, std::int32_t y, int points, std::vector<std::uint8_t>& verbs, std::vector<Coord>& coords);
