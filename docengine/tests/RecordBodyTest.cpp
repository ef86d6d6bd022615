// The typed reads over a record body: each encoding of the format, the end of the body, and counts
// that promise more than the body holds.
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DocumentWriter.h"
#include "docengine/CNembFileRecord.h"
#include "docengine/Matrix.h"
#include "docengine/Path.h"

namespace {

// Makes a tag-101 record whose buffer is exactly the written body's size and copies the body in,
// so each read sees just those bytes.
struct Body {
    explicit Body(const RecordBody& body) : record(101, static_cast<std::uint32_t>(body.Data().size()))
    {
        std::memcpy(record.GetBuffer(false), body.Data().data(), body.Data().size());
    }
    CNembFileRecord record;
};

}  // namespace

TEST(RecordBody, ScalarEncodings)
{
    Body body(RecordBody()
                  .Byte(0xFE)
                  .UInt32(0xDEADBEEF)
                  .Int32(-5)
                  .Int32(-7)
                  .UInt16(0xBEEF)
                  .Int16(-2)
                  .Float(1.5f)
                  .Double(-2.25)
                  .Int32(-0x18000)
                  .WChar(u'\u20AC'));
    CNembFileRecord& r = body.record;
    std::uint8_t byte;
    std::uint32_t u32;
    std::int32_t i32;
    std::int32_t i32b;
    std::uint16_t u16;
    std::int16_t i16;
    float f;
    double d;
    double fixed;
    char16_t wide;
    // Reads in the order written. ReadInt32b takes the second signed value. ReadFixed16 reads
    // -0x18000 as 16.16, giving -0x18000 / 65536 = -1.5.
    ASSERT_TRUE(r.ReadByte(byte) && r.ReadUInt32(u32) && r.ReadInt32(i32) && r.ReadInt32b(i32b) &&
                r.ReadUInt16(u16) && r.ReadInt16(i16) && r.ReadFloat(f) && r.ReadDouble(d) && r.ReadFixed16(fixed) &&
                r.ReadWChar(wide));
    EXPECT_EQ(byte, 0xFE);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(i32, -5);
    EXPECT_EQ(i32b, -7);
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.25);
    EXPECT_EQ(fixed, -1.5);
    EXPECT_EQ(wide, u'\u20AC');
    // Every byte is consumed, so one more byte read fails.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.ReadByte(byte));
}

TEST(RecordBody, ReadsStopAtTheEndOfTheBody)
{
    // Each read finds one byte too few and fails without taking any.
    struct Case {
        const char* name;
        std::size_t bytes;
        std::function<bool(CNembFileRecord&)> read;
    };
    // Each body is one byte short. For example, the matrix needs 24 bytes: four 16.16 values and
    // two 32-bit values. A font class needs 10.
    const Case cases[] = {
        {"UInt32", 3, [](CNembFileRecord& r) { std::uint32_t v; return r.ReadUInt32(v); }},
        {"UInt16", 1, [](CNembFileRecord& r) { std::uint16_t v; return r.ReadUInt16(v); }},
        {"Double", 7, [](CNembFileRecord& r) { double v; return r.ReadDouble(v); }},
        {"Coord", 7, [](CNembFileRecord& r) { Coord v; return r.ReadCoord(v); }},
        {"PackedCoord", 7, [](CNembFileRecord& r) { Coord v; return r.ReadPackedCoordNoOffset(v); }},
        {"Matrix", 23, [](CNembFileRecord& r) { Matrix v; return r.ReadMatrixNoOffset(v); }},
        {"FontClass", 9, [](CNembFileRecord& r) { std::uint8_t v[10]; return r.ReadFontClass(v); }},
    };
    for (const Case& c : cases) {
        Body body(RecordBody().Bytes(std::string(c.bytes, '\x01')));
        EXPECT_FALSE(c.read(body.record)) << c.name;
        // BytesLeft still equals the body size, so the failed read consumed nothing.
        EXPECT_EQ(body.record.BytesLeft(), c.bytes) << c.name;
    }
}

TEST(RecordBody, PointsPackedAndOffset)
{
    Body body(RecordBody().Point({-3, 70000}).PackedPoint({0x12345678, -2}).PackedPoint({1, 2}));
    Coord point;
    // The offset is added to the point: (-3 + 10, 70000 - 10) = (7, 69990).
    ASSERT_TRUE(body.record.ReadCoordOffset(point, {10, -10}));
    EXPECT_EQ(point, (Coord{7, 69990}));
    ASSERT_TRUE(body.record.ReadPackedCoordNoOffset(point));
    EXPECT_EQ(point, (Coord{0x12345678, -2}));
    // A packed point plus an offset: (1 + 100, 2 + 200).
    ASSERT_TRUE(body.record.ReadPackedCoord(point, {100, 200}));
    EXPECT_EQ(point, (Coord{101, 202}));
}

TEST(RecordBody, PackedPointsInterleaveTheBytesMostSignificantFirst)
{
    // The x bytes are at even positions and the y bytes at odd ones, each most significant first:
    // 11 22 33 44 and 55 66 77 88.
    Body body(RecordBody().Bytes(std::string("\x11\x55\x22\x66\x33\x77\x44\x88", 8)));
    Coord point;
    ASSERT_TRUE(body.record.ReadPackedCoordNoOffset(point));
    EXPECT_EQ(point.x, 0x11223344);
    EXPECT_EQ(point.y, static_cast<std::int32_t>(0x55667788u));
}

TEST(RecordBody, AbsoluteAndRelativePaths)
{
    const std::vector<std::uint8_t> verbs{6, 2, 4, 4, 5};
    const std::vector<Coord> points{{0, 0}, {1000, -2000}, {-5, 7}, {INT32_MAX, INT32_MIN}, {3, 3}};
    Body absolute(RecordBody().Path(verbs, points));
    Path path;
    // Offset (1, 1) is added to every point. INT32_MAX + 1 wraps to INT32_MIN, and INT32_MIN + 1
    // stays in range.
    ASSERT_TRUE(absolute.record.ReadPath(path, {1, 1}));
    ASSERT_EQ(path.count, 5);
    EXPECT_EQ(path.verbs[4], 5);
    EXPECT_EQ(path.points[1], (Coord{1001, -1999}));
    EXPECT_EQ(path.points[3], (Coord{INT32_MIN, INT32_MIN + 1}));  // wraps as 32-bit values do

    // The writer stores wrapped differences, so reading them back without an offset restores every
    // point, even across the INT32_MAX to INT32_MIN jump.
    Body relative(RecordBody().RelativePath(verbs, points));
    Path fromRelative;
    ASSERT_TRUE(relative.record.ReadRelativePathNoOffset(fromRelative));
    ASSERT_EQ(fromRelative.count, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fromRelative.points[i], points[i]) << i;
        EXPECT_EQ(fromRelative.verbs[i], verbs[i]) << i;
    }
}

TEST(RecordBody, NegativePathCountReadsNothingMore)
{
    Body body(RecordBody().Int32(-1).Int32(77));
    Path path;
    path.Allocate(4, 1);
    path.count = 2;
    // A negative count reads true and leaves the path as it was. The 77 read next shows that only
    // the count was consumed.
    ASSERT_TRUE(body.record.ReadPathNoOffset(path));
    EXPECT_EQ(path.count, 2);
    std::int32_t next;
    ASSERT_TRUE(body.record.ReadInt32(next));
    EXPECT_EQ(next, 77);
}

TEST(RecordBody, PathCountBeyondTheBodyFailsBeforeAllocating)
{
    // 2^31 - 1 points would be 18 GB; the body holds one.
    Body body(RecordBody().Int32(0x7FFFFFFF).Byte(6).Point({1, 2}));
    Path path;
    EXPECT_FALSE(body.record.ReadPathNoOffset(path));
    EXPECT_EQ(path.points, nullptr);
    EXPECT_EQ(path.count, 0);
}

TEST(RecordBody, StringsConvertAndRespectTheirBuffer)
{
    Body body(RecordBody().UnicodeString(u"Caf\u00E9 \u20AC\u4E2D").AsciiString("plain").UnicodeString(u"long"));
    std::string text;
    ASSERT_TRUE(body.record.ReadUnicodeString(text, 256));
    // é becomes the single byte 0xE9. Each of the other two characters becomes a 0x80 byte.
    EXPECT_EQ(text, "Caf\xE9 \x80\x80");
    // A buffer of 6 fits "plain" and its terminating 0.
    ASSERT_TRUE(body.record.ReadAsciiString(text, 6));
    EXPECT_EQ(text, "plain");
    EXPECT_FALSE(body.record.ReadUnicodeString(text, 4));  // "long" and its 0 need 5 bytes

    Body unterminated(RecordBody().WChar(u'a').WChar(u'b'));
    // Two units with no 0 unit after them fail the read.
    EXPECT_FALSE(unterminated.record.ReadUnicodeString(text, 256));
}

TEST(RecordBody, Matrix)
{
    Body body(RecordBody().Matrix(1.5, -0.25, 0.0, 2.0, 100, -200));
    Matrix matrix;
    // The offset (1, 2) is added to e and f only; a to d are read unchanged from 16.16.
    ASSERT_TRUE(body.record.ReadMatrix(matrix, {1, 2}));
    EXPECT_EQ(matrix, (Matrix{1.5, -0.25, 0.0, 2.0, 101, -198}));
}
