// One document, three ways of handing it over: whole, a byte at a time after the first 8 bytes,
// and in random pieces. The records read must be the same every time.
#include <string>

#include <gtest/gtest.h>

#include "DocumentFeeding.h"
#include "DocumentWriter.h"
#include "docengine/Document.h"

namespace {

// Every kind of record the reader handles itself, plain and in compressed sections, with a bitmap
// inside a section and one outside.
std::string RichDocument()
{
    DocumentWriter writer;
    std::vector<std::uint8_t> verbs;
    std::vector<Coord> points;
    writer.AtomicTags({2600}).EssentialTags({2700}).ViewRect(-100, -200, 300000, 400000);
    writer.Colour(0xFF, 0, 0).Colour(0, 0x80, 0xFF).Layer().LayerDetails(1, u"Background").Down();
    for (int i = 0; i < 40; ++i) {
        MakePolygon(i * 1000, -i * 500, 3 + i % 20, verbs, points);
        writer.Record(151, RecordBody().Int32(i % 2 ? 1 : -3)).PathRecord(i % 2 ? 103 : 114, verbs, points);
    }
    writer.Up().Layer().Record(4030, RecordBody().UInt32(3).Byte(1)).Down();
    writer.BeginCompressed();
    for (int i = 0; i < 300; ++i) {
        MakePolygon(i, i, 5 + i % 30, verbs, points);
        writer.PathRecord(101 + i % 3, verbs, points);
    }
    std::string pixels;
    for (int i = 0; i < 40 * 12; ++i) pixels.push_back(static_cast<char>(i * 31));
    writer.Dib(u"inside", 10, 12, 32, pixels);
    writer.Record(2600).Down().Colour(1, 1, 1).Down().Up().Up();
    writer.Record(4500, RecordBody().Bytes("ignored"));
    writer.Record(107, RecordBody().Int32(3)).Record(4012, RecordBody().Int32(1).Int32(2).Int32(3).Int32(4));
    writer.EndCompressed();
    writer.Dib(u"outside", 3, 3, 8, std::string(12, '\x42'));
    writer.BeginCompressed().Colour(7, 7, 7).EndCompressed();
    writer.Up().Record(3510).Down().Layer().Up().Record(100, RecordBody().Int32(1));
    return writer.Bytes();
}

void ExpectSameEveryWay(const std::string& bytes, const LoadOutcome& whole)
{
    const auto expectSame = [&whole](const LoadOutcome& other, std::uint32_t seed) {
        EXPECT_EQ(other.Succeeded(), whole.Succeeded()) << seed;
        if (whole.Succeeded()) {
            EXPECT_EQ(other.finalResult, whole.finalResult) << seed;
        }
        EXPECT_EQ(other.records, whole.records) << seed;
    };
    expectSame(LoadBytewise(bytes), 0);
    for (std::uint32_t seed = 1; seed <= 4; ++seed) expectSame(LoadInRandomPieces(bytes, seed), seed);
}

}  // namespace

TEST(Feeding, EveryWayOfFeedingReadsTheSameRecords)
{
    const std::string bytes = RichDocument();
    const LoadOutcome whole = LoadWhole(bytes);
    ASSERT_TRUE(whole.piecesAccepted);
    ASSERT_EQ(whole.finalResult, DocumentLoad::UnknownContentFlag);
    EXPECT_NE(whole.records.find("DRDibRef ok=1 bitmap=10x12x32"), std::string::npos);
    EXPECT_NE(whole.records.find("DRDibRef ok=1 bitmap=3x3x8"), std::string::npos);
    EXPECT_NE(whole.records.find("name=Background"), std::string::npos);
    EXPECT_NE(whole.records.find("DRMould shape=3 perspective=1 bounds=1,2,3,4"), std::string::npos);
    ExpectSameEveryWay(bytes, whole);
}

TEST(Feeding, FailuresAreTheSameEveryWay)
{
    // A trailer off by one, and an essential tag, each fail with the same records read before.
    const std::string badTrailer =
        DocumentWriter().Colour(1, 1, 1).BeginCompressed().Colour(2, 2, 2).EndCompressed(0, 1).Colour(3, 3, 3).Bytes();
    const LoadOutcome trailerWhole = LoadWhole(badTrailer);
    EXPECT_FALSE(trailerWhole.Succeeded());
    ExpectSameEveryWay(badTrailer, trailerWhole);

    const std::string essential = DocumentWriter().EssentialTags({2700}).Colour(1, 1, 1).Record(2700).Colour(2, 2, 2).Bytes();
    const LoadOutcome essentialWhole = LoadWhole(essential);
    EXPECT_FALSE(essentialWhole.Succeeded());
    ExpectSameEveryWay(essential, essentialWhole);
}
