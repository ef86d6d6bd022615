// The test document writer; the compressed sections go through zlib's raw deflate.
#include "DocumentWriter.h"

#include <zlib.h>

#include <bit>
#include <cmath>
#include <stdexcept>

// Appends one byte. Every other RecordBody writer builds on this or on data.append, so bytes land
// in call order, and each call returns the same body so calls can be chained.
RecordBody& RecordBody::Byte(std::uint8_t value)
{
    data.push_back(static_cast<char>(value));
    return *this;
}

RecordBody& RecordBody::UInt16(std::uint16_t value)
{
    // Little-endian, low byte first: 0x1234 is written as 0x34 then 0x12.
    return Byte(static_cast<std::uint8_t>(value)).Byte(static_cast<std::uint8_t>(value >> 8));
}

RecordBody& RecordBody::UInt32(std::uint32_t value)
{
    // Low byte first again: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
}

RecordBody& RecordBody::Float(float value)
{
    // bit_cast keeps the raw IEEE bit pattern without any numeric conversion, so the float's exact
    // bits are stored.
    return UInt32(std::bit_cast<std::uint32_t>(value));
}

RecordBody& RecordBody::Double(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // The low 32-bit half goes first, then the high half, so the whole 64-bit pattern comes out
    // little-endian.
    return UInt32(static_cast<std::uint32_t>(bits)).UInt32(static_cast<std::uint32_t>(bits >> 32));
}

RecordBody& RecordBody::Fixed16(double value)
{
    // Converts to 16.16 fixed point by scaling by 65536 and rounding to nearest: 1.5 becomes 98304
    // and -0.5 becomes -32768.
    return Int32(static_cast<std::int32_t>(std::lround(value * 65536.0)));
}

RecordBody& RecordBody::Point(Coord point)
{
    return Int32(point.x).Int32(point.y);
}

RecordBody& RecordBody::PackedPoint(Coord point)
{
    // Casting to unsigned keeps the two's-complement bits, so negative coordinates pack the same
    // way as positive ones.
    const auto x = static_cast<std::uint32_t>(point.x);
    const auto y = static_cast<std::uint32_t>(point.y);
    // Interleaves x and y a byte at a time, most significant byte first, unlike the other writers.
    // For example, x=0x01020304 and y=0x0A0B0C0D give 01 0A 02 0B 03 0C 04 0D.
    for (int shift = 24; shift >= 0; shift -= 8) {
        Byte(static_cast<std::uint8_t>(x >> shift));
        Byte(static_cast<std::uint8_t>(y >> shift));
    }
    return *this;
}

RecordBody& RecordBody::Path(const std::vector<std::uint8_t>& verbs, const std::vector<Coord>& points)
{
    // The count written is the number of points, not verbs. All verbs are then written before any
    // coordinates.
    Int32(static_cast<std::int32_t>(points.size()));
    for (std::uint8_t verb : verbs) Byte(verb);
    for (Coord point : points) Point(point);
    return *this;
}

RecordBody& RecordBody::RelativePath(const std::vector<std::uint8_t>& verbs, const std::vector<Coord>& points)
{
    // Each point is preceded by its own verb byte. Because verbs[i] is indexed directly, verbs
    // needs at least as many entries as points.
    for (std::size_t i = 0; i < points.size(); ++i) {
        Byte(verbs[i]);
        // The first point is written as is. Each later point is written as WrappingSubtract of the
        // previous and current coordinates, packed the same way.
        if (i == 0) PackedPoint(points[0]);
        else PackedPoint({WrappingSubtract(points[i - 1].x, points[i].x), WrappingSubtract(points[i - 1].y, points[i].y)});
    }
    return *this;
}

RecordBody& RecordBody::UnicodeString(std::u16string_view text)
{
    for (char16_t unit : text) WChar(unit);
    // Writes the UTF-16 units followed by a zero unit, so an empty view produces only the
    // terminator.
    return WChar(0);
}

RecordBody& RecordBody::AsciiString(std::string_view text)
{
    data.append(text);
    // Writes the text bytes followed by a single zero byte.
    return Byte(0);
}

RecordBody& RecordBody::Matrix(double a, double b, double c, double d, std::int32_t e, std::int32_t f)
{
    // Writes four 16.16 fixed-point entries, then two plain Int32 values.
    return Fixed16(a).Fixed16(b).Fixed16(c).Fixed16(d).Int32(e).Int32(f);
}

RecordBody& RecordBody::Bytes(std::string_view bytes)
{
    data.append(bytes);
    return *this;
}

DocumentWriter::DocumentWriter()
{
    // Every document starts with this 8-byte signature, before any record.
    output = "NEMB\xA3\xA3\x0D\x0A";
}

DocumentWriter& DocumentWriter::Record(std::uint32_t tag, const RecordBody& body)
{
    // The size field is taken from the body's actual length. RecordWithSize lets a caller declare
    // some other size instead.
    return RecordWithSize(tag, static_cast<std::uint32_t>(body.Data().size()), body);
}

DocumentWriter& DocumentWriter::RecordWithSize(std::uint32_t tag, std::uint32_t size, const RecordBody& body)
{
    RecordBody header;
    // The record header is the tag then the size, each as 4 little-endian bytes. The size is not
    // checked against the body.
    header.UInt32(tag).UInt32(size);
    Target() += header.Data();
    Target() += body.Data();
    return *this;
}

DocumentWriter& DocumentWriter::Raw(std::string_view bytes)
{
    // Appends bytes with no record header.
    Target() += bytes;
    return *this;
}

DocumentWriter& DocumentWriter::Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Record(50, RecordBody().Byte(red).Byte(green).Byte(blue));
}

DocumentWriter& DocumentWriter::LayerDetails(std::uint8_t flags, std::u16string_view name)
{
    return Record(48, RecordBody().Byte(flags).UnicodeString(name));
}

DocumentWriter& DocumentWriter::AtomicTags(std::initializer_list<std::uint32_t> tags)
{
    RecordBody body;
    for (std::uint32_t tag : tags) body.UInt32(tag);
    return Record(10, body);
}

DocumentWriter& DocumentWriter::EssentialTags(std::initializer_list<std::uint32_t> tags)
{
    RecordBody body;
    for (std::uint32_t tag : tags) body.UInt32(tag);
    return Record(11, body);
}

DocumentWriter& DocumentWriter::ViewRect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    return Record(80, RecordBody().Int32(x0).Int32(y0).Int32(x1).Int32(y1));
}

DocumentWriter& DocumentWriter::PathRecord(std::uint32_t tag, const std::vector<std::uint8_t>& verbs,
                                           const std::vector<Coord>& points)
{
    // Tags 101 to 103 use the absolute Path layout with a leading point count. Every other tag
    // uses the interleaved, delta-based RelativePath layout.
    if (tag >= 101 && tag <= 103) return Record(tag, RecordBody().Path(verbs, points));
    return Record(tag, RecordBody().RelativePath(verbs, points));
}

DocumentWriter& DocumentWriter::Dib(std::u16string_view name, std::int32_t width, std::int32_t height, int depth,
                                    std::string_view pixels)
{
    RecordBody body;
    body.UnicodeString(name);
    body.Bytes(std::string(14, 'F'));
    body.UInt32(40).Int32(width).Int32(height).UInt16(1).UInt16(static_cast<std::uint16_t>(depth));
    // The image-size field is taken from the length of pixels.
    body.UInt32(0).UInt32(static_cast<std::uint32_t>(pixels.size())).Int32(3780).Int32(3780).UInt32(0).UInt32(0);
    body.Bytes(pixels);
    return Record(65, body);
}

DocumentWriter& DocumentWriter::BeginCompressed(std::uint32_t value)
{
    // The opening record is written before inSection is set. Clearing section means only what is
    // written after this call gets compressed.
    Record(30, RecordBody().UInt32(value));
    inSection = true;
    section.clear();
    return *this;
}

DocumentWriter& DocumentWriter::EndCompressed(std::int32_t crcError, std::int32_t lengthError)
{
    Record(31);
    inSection = false;

    z_stream stream{};
    // Negative window bits select raw deflate, with no zlib header or checksum. Z_BEST_SPEED
    // favours speed over ratio.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // The buffer is sized with deflateBound, so a single Z_FINISH call should complete the stream.
    // Any other result throws.
    std::string deflated(deflateBound(&stream, section.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(section.data());
    stream.avail_in = static_cast<uInt>(section.size());
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = static_cast<uInt>(deflated.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
    // Trims the buffer to the bytes actually produced.
    deflated.resize(stream.total_out);
    deflateEnd(&stream);

    // CRC-32, starting from 0, computed over the uncompressed section bytes.
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(section.data()),
                                                      static_cast<uInt>(section.size())));
    // The compressed data and its trailer are appended to output directly.
    output += deflated;
    RecordBody trailer;
    // crcError and lengthError are added to the true values, with unsigned wraparound. Zero writes
    // the correct trailer; any other value skews it on purpose.
    trailer.UInt32(crc + static_cast<std::uint32_t>(crcError));
    trailer.UInt32(static_cast<std::uint32_t>(section.size()) + static_cast<std::uint32_t>(lengthError));
    output += trailer.Data();
    section.clear();
    return *this;
}

void MakePolygon(std::int32_t x, std::int32_t y, int points, std::vector<std::uint8_t>& verbs, std::vector<Coord>& coords)
{
    verbs.clear();
    coords.clear();
    for (int i = 0; i < points; ++i) {
        // Spaces the points evenly on a circle of radius 72000 around (x, y). With points=4 the
        // offsets are (72000,0), (0,72000), (-72000,0) and (0,-72000), since the cast truncates
        // the tiny cosine residue to 0.
        const double angle = 2 * 3.141592653589793 * i / points;
        coords.push_back({x + static_cast<std::int32_t>(72000 * std::cos(angle)),
                          y + static_cast<std::int32_t>(72000 * std::sin(angle))});
        // Index 0 gets verb 6, every nonzero multiple of 3 gets 4, and all other indices get 2.
        verbs.push_back(i == 0 ? 6 : (i % 3 == 0 ? 4 : 2));
    }
    // Sets the low bit on the final verb. This needs points of at least 1, because back() on an
    // empty vector is undefined.
    verbs.back() |= 1;
}
