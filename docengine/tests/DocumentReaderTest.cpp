// Reading native documents into the record store: the signature, the tag table and the records
// read at load time, record numbers and colour references, layers, the unknown-tag rules,
// compressed sections and embedded bitmaps.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentFeeding.h"
#include "DocumentWriter.h"
#include "docengine/DRBevelContrast.h"
#include "docengine/DRColour.h"
#include "docengine/DRDibRef.h"
#include "docengine/DRFillMapping.h"
#include "docengine/DRFlatFill.h"
#include "docengine/DRJpegRef.h"
#include "docengine/DRLayer.h"
#include "docengine/DRLineJoin.h"
#include "docengine/DRMould.h"
#include "docengine/DRPath.h"
#include "docengine/DRTransFillMapping.h"
#include "docengine/Document.h"

namespace {

// The document is held through unique_ptr, so returning a Loaded from Load moves only the pointer.
struct Loaded {
    std::unique_ptr<Document> document = std::make_unique<Document>();
    std::int32_t pieceResult = 0;
    std::int32_t finalResult = 0;

    // One line of DescribeDocument: record `number`'s.
    std::string Line(std::size_t number) const
    {
        // The whole document is described again on every call. The prefix includes ": ", so
        // Line(1) does not match "10: ". The final layers line has no such prefix, so a number
        // with no record gives the fallback.
        std::istringstream lines(DescribeDocument(*document));
        std::string line;
        const std::string prefix = std::to_string(number) + ": ";
        while (std::getline(lines, line)) {
            if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
        }
        return "(beyond the array)";
    }
};

// The whole input in one call, then the final call; both results are kept because either one may
// be the failure.
Loaded Load(const std::string& bytes)
{
    Loaded loaded;
    loaded.pieceResult = loaded.document->LoadFromMemory(bytes.size(), bytes.data());
    loaded.finalResult = loaded.document->LoadFromMemory(0, nullptr);
    return loaded;
}

Loaded Load(const DocumentWriter& writer)
{
    return Load(writer.Bytes());
}

// A small document is read whole only by the final call, when incremental records stop waiting
// for 64 bytes; either call may be the one that fails.
bool LoadFailed(const Loaded& loaded)
{
    return loaded.pieceResult == DocumentLoad::Failed || loaded.finalResult == DocumentLoad::Failed;
}

}  // namespace

// Even an empty document has record 0, so the count is 1. Once the final call has been made,
// further bytes are refused with AlreadyEnded.
TEST(DocumentReader, SignatureAloneIsAnEmptyDocument)
{
    Loaded loaded = Load(DocumentWriter());
    EXPECT_EQ(loaded.pieceResult, DocumentLoad::Ok);
    EXPECT_EQ(loaded.finalResult, 0);
    EXPECT_EQ(loaded.document->GetRecordCount(), 1u);
    EXPECT_EQ(loaded.document->LoadFromMemory(8, "NEMB\xA3\xA3\x0D\x0A"), DocumentLoad::AlreadyEnded);
}

// Bad signatures padded with 16 zero bytes are refused on the piece call, before any record. Given
// 7 bytes alone, the reader fails at once instead of waiting for the eighth, and the byte that
// completes the signature does not bring the load back.
TEST(DocumentReader, WrongOrShortSignatureIsRefused)
{
    for (const std::string& bytes : {std::string("NEMB\xA3\xA3\x0A\x0D", 8), std::string("NEMB\xA3\xA3\x0D"),
                                    std::string("BMEN\xA3\xA3\x0D\x0A", 8)}) {
        Loaded loaded = Load(bytes + std::string(16, '\0'));
        EXPECT_EQ(loaded.pieceResult, DocumentLoad::Failed);
        EXPECT_EQ(loaded.document->GetRecordCount(), 1u);
    }
    Document document;
    EXPECT_EQ(document.LoadFromMemory(7, "NEMB\xA3\xA3\x0D"), DocumentLoad::Failed);
    EXPECT_EQ(document.LoadFromMemory(1, "\x0A"), DocumentLoad::Failed);
}

TEST(DocumentReader, EachTagCreatesItsClass)
{
    // Tag to the class of the record it puts at number 1; "-" marks a slot left empty, whether the
    // tag has no class or is read at load time. Each document places the tag first, followed by a
    // colour record.
    const std::vector<std::pair<std::uint32_t, std::string>> table = {
        {0, "DRUp"}, {1, "DRDown"}, {43, "DRLayer"}, {50, "DRColour"}, {51, "DRColour"},
        {101, "DRPath"}, {103, "DRPath"}, {105, "DRBlend"}, {106, "DRBlender"}, {107, "DRMould"},
        {108, "DRMould"}, {110, "DRMouldPath"}, {113, "DRPath"}, {116, "DRPath"}, {118, "DRPathRef"},
        {4013, "DRPathRef"}, {4014, "DRPathRef"}, {150, "DRFlatFill"}, {192, "DRFlatFill"}, {151, "DRLineColour"},
        {195, "DRLineColour"}, {152, "DRLineWidth"}, {153, "DRLinearFill"}, {155, "DRRadialFill"},
        {156, "DRConicalFill"}, {157, "DRBitmapFill"}, {4010, "DRBitmapFill"}, {160, "DRFillEffect"},
        {165, "DRFillMapping"}, {166, "DRFlatTransFill"}, {167, "DRLinearTransFill"}, {169, "DRRadialTransFill"},
        {170, "DRConicalTransFill"}, {172, "DRBitmapTransFill"}, {4011, "DRBitmapTransFill"}, {173, "DRLineTrans"},
        {174, "DRLineCap"}, {176, "DRLineJoin"}, {180, "DRTransFillMapping"}, {184, "DRLineDashPattern"},
        {187, "DRLineArrowHeadTail"}, {189, "DRWebAddress"}, {4021, "DRWebAddress"}, {198, "DRBitmap"},
        {199, "DRBitmap"}, {200, "DRDiamondFill"}, {201, "DRDiamondTransFill"}, {202, "DRThreeColourFill"},
        {203, "DRThreeColourTransFill"}, {204, "DRFourColourFill"}, {205, "DRFourColourTransFill"},
        {1000, "DRRegularShape"}, {1115, "DRRegularShape"}, {1201, "DRRegularShape"}, {1217, "DRRegularShape"},
        {1901, "DRRegularShape"}, {2000, "DRTextFontInfo"}, {2100, "DRTextStory"}, {2117, "DRTextStory"},
        {2150, "DRTextStoryWordWrapInfo"}, {2151, "DRTextStoryIndentInfo"}, {2200, "DRTextLine"},
        {2201, "DRTextString"}, {2202, "DRTextChar"}, {2203, "DRTextEOL"}, {2204, "DRTextKern"},
        {2206, "DRTextLineInfo"}, {2902, "DRTextJustification"}, {2906, "DRTextFontSize"},
        {2907, "DRTextFontTypeface"}, {2909, "DRTextBold"}, {2910, "DRTextItalic"}, {2917, "DRTextScript"},
        {2918, "DRTextTracking"}, {2919, "DRTextAspectRatio"}, {2920, "DRTextBaseLine"}, {4052, "DRBevel"},
        {4053, "DRBevelIndent"}, {4054, "DRBevelLightAngle"}, {4055, "DRBevelContrast"}, {4056, "DRBevelType"},
        {4057, "DRBevelInk"},
        // No class: body skipped, nothing stored.
        {100, "-"}, {104, "-"}, {1116, "-"}, {2118, "-"}, {2500, "-"}, {4015, "-"}, {4040, "-"},
        // Read at load time and not kept.
        {3, "-"}, {49, "-"}, {4031, "-"},
    };
    for (const auto& [tag, className] : table) {
        Loaded loaded = Load(DocumentWriter().Record(tag).Colour(1, 2, 3));
        // Line(1) cut at its first space leaves the class name alone.
        EXPECT_EQ(loaded.Line(1).substr(0, loaded.Line(1).find(' ')), className) << tag;
    }
}

TEST(DocumentReader, FactoryGivesTheStartingValuesOfTheTags)
{
    // The records have no bodies, so each field shows the value the factory gives for that tag;
    // records 1 to 5 follow the order of the tags.
    Loaded loaded = Load(DocumentWriter().Record(176).Record(163).Record(180).Record(4055).Record(150));
    Document& document = *loaded.document;
    EXPECT_EQ(dynamic_cast<DRLineJoin&>(*document.GetRecord(1)).joinStyle, 2);
    EXPECT_EQ(dynamic_cast<DRFillMapping&>(*document.GetRecord(2)).repeatMode, 2);
    EXPECT_EQ(dynamic_cast<DRTransFillMapping&>(*document.GetRecord(3)).repeatMode, 2);
    EXPECT_EQ(dynamic_cast<DRBevelContrast&>(*document.GetRecord(4)).contrast, 96);
    EXPECT_EQ(dynamic_cast<DRFlatFill&>(*document.GetRecord(5)).colour, 0xFFFFFFFFu);
}

TEST(DocumentReader, StructureRecordsReadTheirBodies)
{
    std::vector<std::uint8_t> verbs{6, 2, 3};
    std::vector<Coord> points{{0, 0}, {10, 20}, {-30, 40}};
    struct Case {
        std::uint32_t tag;
        RecordBody body;
        std::string record;
    };
    // Each body is read into record 1. Colour bytes are stored low byte first, so 11 22 33 becomes
    // 0x332211; a 2-byte body leaves the colour at 0. The path tags choose the fill and stroke
    // flags, and relative paths come back as the same absolute points. Tag 107 gives a perspective
    // of 1 and tag 108 gives 0, and a layer without a body gets the ordinal name and flags=1.
    const std::vector<Case> cases = {
        {50, RecordBody().Byte(0x11).Byte(0x22).Byte(0x33), "DRColour colour=332211"},
        {51, RecordBody().Byte(0xFF).Byte(0).Byte(0x80), "DRColour colour=8000ff"},
        {50, RecordBody().Byte(0x11).Byte(0x22), "DRColour colour=0"},  // short: nothing read
        {101, RecordBody().Path(verbs, points), "DRPath filled=1 stroked=0 count=3 6:0,0 2:10,20 3:-30,40"},
        {102, RecordBody().Path(verbs, points), "DRPath filled=0 stroked=1 count=3 6:0,0 2:10,20 3:-30,40"},
        {103, RecordBody().Path(verbs, points), "DRPath filled=1 stroked=1 count=3 6:0,0 2:10,20 3:-30,40"},
        {113, RecordBody().RelativePath(verbs, points), "DRPath filled=0 stroked=0 count=3 6:0,0 2:10,20 3:-30,40"},
        {114, RecordBody().RelativePath(verbs, points), "DRPath filled=1 stroked=0 count=3 6:0,0 2:10,20 3:-30,40"},
        {115, RecordBody().RelativePath(verbs, points), "DRPath filled=0 stroked=1 count=3 6:0,0 2:10,20 3:-30,40"},
        {116, RecordBody().RelativePath(verbs, points), "DRPath filled=1 stroked=1 count=3 6:0,0 2:10,20 3:-30,40"},
        {110, RecordBody().Path(verbs, points), "DRMouldPath filled=0 stroked=1 count=3 6:0,0 2:10,20 3:-30,40"},
        {107, RecordBody().Int32(12), "DRMould shape=12 perspective=1 bounds=0,0,0,0"},
        {108, RecordBody().Int32(-4), "DRMould shape=-4 perspective=0 bounds=0,0,0,0"},
        {43, RecordBody(), "DRLayer name=Layer 1 flags=1 second=0 value=0"},
    };
    for (const Case& c : cases) {
        Loaded loaded = Load(DocumentWriter().Record(c.tag, c.body));
        // The load succeeds for every case, including the short colour body.
        EXPECT_EQ(loaded.finalResult, 0) << c.tag;
        EXPECT_EQ(loaded.Line(1), c.record) << c.tag;
    }
}

TEST(DocumentReader, LoadTimeRecordsActOnTheDocument)
{
    // Record numbers: 1 details, 2 bounds, 3 layer, 4 details, 5 layer, 6 tag 49, 7 tag 4030, 8
    // mould, 9 bounds, 10 view, 11 tag 4031, 12 and 13 tag lists. Details before any layer, and
    // bounds before any mould, have no visible effect.
    Loaded loaded = Load(DocumentWriter()
                             .LayerDetails(7, u"Ignored")  // no layer yet: nothing happens
                             .Record(4012, RecordBody().Int32(1).Int32(2).Int32(3).Int32(4))
                             .Layer()
                             .LayerDetails(0x82, u"Knöpfe \u20AC")
                             .Layer()
                             .Record(49)
                             .Record(4030, RecordBody().UInt32(77).Byte(5))
                             .Record(107, RecordBody().Int32(2))
                             .Record(4012, RecordBody().Int32(-10).Int32(-20).Int32(30).Int32(40))
                             .ViewRect(0, 0, 72000, 36000)
                             .Record(4031)
                             .AtomicTags({3000, 3001})
                             .EssentialTags({3002}));
    EXPECT_EQ(loaded.finalResult, 0);
    Document& document = *loaded.document;
    // The layer name is stored narrowed by the code page: ö becomes 0xF6 and the euro sign becomes
    // 0x80. 0x82 shows as flags=130.
    EXPECT_EQ(loaded.Line(3), "DRLayer name=Kn\xF6pfe \x80 flags=130 second=0 value=0");
    EXPECT_EQ(loaded.Line(5), "DRLayer name=Layer 2 flags=2 second=5 value=77");
    EXPECT_EQ(loaded.Line(8), "DRMould shape=2 perspective=1 bounds=-10,-20,30,40");
    // Details records rename a layer but do not add one, so only the two Layer records count.
    EXPECT_EQ(document.GetLayerCount(), 2);
    EXPECT_EQ(document.FindLayer(u"Knöpfe \u20AC"), document.GetRecord(3));
    EXPECT_EQ(document.FindLayer(u"Layer 2"), document.GetRecord(5));
    // The first layer carries its details name, and the second is "Layer 2" by its ordinal, so no
    // layer is named "Layer 1".
    EXPECT_EQ(document.FindLayer(u"Layer 1"), nullptr);
    ASSERT_NE(document.GetViewRect(), nullptr);
    EXPECT_EQ(*document.GetViewRect(), (Rect{0, 0, 72000, 36000}));
    EXPECT_EQ(document.GetViewValue(), 1);
    EXPECT_TRUE(document.IsAtomicTag(3001));
    EXPECT_FALSE(document.IsAtomicTag(3002));
    EXPECT_TRUE(document.IsEssentialTag(3002));
    // Records that act on the document at load time leave their own slots empty.
    for (std::size_t n : {1u, 2u, 4u, 6u, 7u, 9u, 10u, 11u, 12u, 13u}) EXPECT_EQ(document.GetRecord(n), nullptr) << n;
}

TEST(DocumentReader, LayersWithoutDetailsAreNamedByTheirOrdinal)
{
    DocumentWriter writer;
    // Each layer takes three numbers (layer, down, up), so the 101st layer is at 3 × 100 + 1 =
    // 301. Its name shows the ordinal continuing past two digits.
    for (int i = 0; i < 101; ++i) writer.Layer().Down().Up();
    Loaded loaded = Load(writer);
    EXPECT_EQ(loaded.document->GetLayerCount(), 101);
    EXPECT_EQ(loaded.Line(301), "DRLayer name=Layer 101 flags=1 second=0 value=0");
    EXPECT_EQ(loaded.Line(302), "DRDown");
    EXPECT_EQ(loaded.Line(303), "DRUp");
}

TEST(DocumentReader, RecordNumbersCountEverySkippedAndUnknownRecord)
{
    // Unknown and skipped records still take a number, so the last path is 9 and the count is 10,
    // counting record 0.
    Loaded loaded = Load(DocumentWriter()
                             .Colour(1, 2, 3)
                             .Record(100, RecordBody().Int32(1))  // 2: unknown
                             .Record(2500)                        // 3: unknown
                             .Record(3510)                        // 4: its children are skipped
                             .Down()                              // 5
                             .Colour(9, 9, 9)                     // 6: skipped
                             .Up()                                // 7
                             .Colour(0x40, 0x80, 0xC0)            // 8
                             .PathRecord(101, {6}, {{1, 1}}));     // 9
    const Document& document = *loaded.document;
    EXPECT_EQ(document.GetRecordCount(), 10u);
    // The bytes 1, 2, 3 of the colour at record 1 resolve to 0x030201.
    EXPECT_EQ(document.ResolveColour(1), 0x030201u);
    EXPECT_EQ(document.ResolveColour(8), 0xC08040u);
    // Record 6 sits in the child level skipped after tag 3510, so its slot is empty and names no
    // colour.
    EXPECT_EQ(document.ResolveColour(6), std::nullopt);
    // A reference to a record that is no colour definition, or beyond the array, names nothing.
    EXPECT_EQ(document.ResolveColour(9), std::nullopt);
    EXPECT_EQ(document.ResolveColour(10), std::nullopt);
    EXPECT_EQ(document.ResolveColour(0x7FFFFFFF), std::nullopt);
}

TEST(DocumentReader, BuiltInColourReferences)
{
    Document document;
    // Negative references name built-in colours from -1 to -10, with -2 and -10 both black. Zero,
    // -11, INT32_MIN and a positive number in an empty document name nothing.
    const std::pair<std::int32_t, std::optional<std::uint32_t>> table[] = {
        {0, std::nullopt}, {-1, 0xFFFFFFFF}, {-2, 0x000000}, {-3, 0xFFFFFF}, {-4, 0x0000FF}, {-5, 0x00FF00},
        {-6, 0xFF0000}, {-7, 0xFFFF00}, {-8, 0xFF00FF}, {-9, 0x00FFFF}, {-10, 0x000000}, {-11, std::nullopt},
        {INT32_MIN, std::nullopt}, {1, std::nullopt}};
    for (const auto& [reference, colour] : table) EXPECT_EQ(document.ResolveColour(reference), colour) << reference;
}

TEST(DocumentReader, UnknownTagsArePassedOver)
{
    // Tags 100, 4015 and 4041 are passed over without harm: the load succeeds and the colour is
    // read at record 2.
    Loaded loaded = Load(DocumentWriter().Record(100, RecordBody().Int32(5).Int32(6)).Colour(1, 1, 1).Record(4015).Record(4041));
    EXPECT_EQ(loaded.finalResult, 0);
    EXPECT_EQ(loaded.Line(2), "DRColour colour=10101");

    // Tag 4500 is also passed over and the colour still read, but the final call reports
    // UnknownContentFlag instead of 0, while the piece call stays Ok.
    Loaded extension = Load(DocumentWriter().Record(4500, RecordBody().Int32(5)).Colour(1, 1, 1));
    EXPECT_EQ(extension.pieceResult, DocumentLoad::Ok);
    EXPECT_EQ(extension.finalResult, DocumentLoad::UnknownContentFlag);
    EXPECT_EQ(extension.Line(2), "DRColour colour=10101");
}

TEST(DocumentReader, AtomicUnknownTagSkipsItsWholeChildLevel)
{
    // Being atomic, the 2500 record and its whole child level, down to the matching Up at 9, are
    // skipped. The nested Down and Up at 5 and 7 are counted, so the inner Up does not end the
    // skip. The second 2500 at 11 has no child level, so only that record is skipped and 12 is
    // read.
    Loaded loaded = Load(DocumentWriter()
                             .AtomicTags({2500})
                             .Record(2500, RecordBody().Int32(1))  // 2
                             .Down()                               // 3
                             .Colour(1, 1, 1)                      // 4
                             .Down()                               // 5
                             .Record(4500)                         // 6: skipped, not even counted as unknown
                             .Up()                                 // 7
                             .Colour(2, 2, 2)                      // 8
                             .Up()                                 // 9
                             .Colour(3, 3, 3)                      // 10
                             .Record(2500)                         // 11: no Down follows
                             .Colour(4, 4, 4));                    // 12
    EXPECT_EQ(loaded.finalResult, 0);
    for (std::size_t n = 2; n <= 9; ++n) EXPECT_EQ(loaded.Line(n), "-") << n;
    EXPECT_EQ(loaded.Line(10), "DRColour colour=30303");
    EXPECT_EQ(loaded.Line(12), "DRColour colour=40404");
}

TEST(DocumentReader, TagSkippingItsChildrenWithoutBeingListed)
{
    // Numbers run 1 tag 3510, 2 down, 3 layer, 4 down, 5 up, 6 up, 7 layer. The layer inside the
    // skipped level is not counted, so the one at 7 is the first and only layer.
    Loaded loaded = Load(DocumentWriter().Record(3510).Down().Layer().Down().Up().Up().Layer());
    EXPECT_EQ(loaded.finalResult, 0);
    EXPECT_EQ(loaded.document->GetLayerCount(), 1);
    EXPECT_EQ(loaded.Line(7), "DRLayer name=Layer 1 flags=1 second=0 value=0");
}

TEST(DocumentReader, EssentialUnknownTagFailsTheLoadAndKeepsWhatCameBefore)
{
    // The second piece drops its copy of the signature with substr(8), so its records continue the
    // numbering: the essential tag 2500 at 3, the colour at 4. The load fails at 3, the colour at
    // 4 is never read, and the colour at 2 remains.
    const std::string first = DocumentWriter().EssentialTags({2500}).Colour(5, 5, 5).Bytes();
    const std::string rest = DocumentWriter().Record(2500, RecordBody().Int32(1)).Colour(6, 6, 6).Bytes().substr(8);
    Document document;
    EXPECT_EQ(document.LoadFromMemory(first.size(), first.data()), DocumentLoad::Ok);
    EXPECT_EQ(document.LoadFromMemory(rest.size(), rest.data()), DocumentLoad::Failed);
    EXPECT_EQ(document.ResolveColour(2), 0x050505u);
    EXPECT_EQ(document.GetRecord(4), nullptr);
    EXPECT_TRUE(document.HasUnknownContent());
    // More bytes do not bring the load back.
    const std::string more = DocumentWriter().Colour(7, 7, 7).Bytes().substr(8);
    EXPECT_EQ(document.LoadFromMemory(more.size(), more.data()), DocumentLoad::Failed);
    EXPECT_EQ(document.GetRecord(4), nullptr);
    EXPECT_EQ(document.LoadFromMemory(0, nullptr), DocumentLoad::Failed);
}

TEST(DocumentReader, EndOfDocumentStopsReadingAndLaterBytesAreIgnored)
{
    // Nothing after the end-of-document record is read: the count stops at 3 and its own slot 2
    // stays empty. Byte-by-byte feeding gives the same text as the whole load.
    const std::string bytes = DocumentWriter().Colour(1, 2, 3).EndOfDocument().Colour(4, 5, 6).Bytes();
    Loaded whole = Load(bytes);
    EXPECT_EQ(whole.finalResult, 0);
    EXPECT_EQ(whole.document->GetRecordCount(), 3u);
    EXPECT_EQ(whole.Line(2), "-");

    const LoadOutcome bytewise = LoadBytewise(bytes);
    EXPECT_TRUE(bytewise.piecesAccepted);
    EXPECT_EQ(bytewise.finalResult, 0);
    EXPECT_EQ(bytewise.records, DescribeDocument(*whole.document));
}

TEST(DocumentReader, GarbageAtTheEnd)
{
    const std::string document = DocumentWriter().Colour(1, 2, 3).Bytes();
    // Five stray bytes after the last record leave the load successful.
    Loaded fewBytes = Load(document + "\x01\x02\x03\x04\x05");
    EXPECT_EQ(fewBytes.finalResult, 0);
    EXPECT_EQ(fewBytes.Line(1), "DRColour colour=30201");

    // A header whose body promises far more than there is: waits while input may come, then fails.
    Loaded header = Load(document + std::string("\x32\x00\x00\x00\xFF\xFF\xFF\x7F", 8) + "xyz");
    // The header's promised body never comes: the piece call waits, and the final call fails
    // without storing a record at 2.
    EXPECT_EQ(header.pieceResult, DocumentLoad::Ok);
    EXPECT_EQ(header.finalResult, DocumentLoad::Failed);
    EXPECT_EQ(header.Line(1), "DRColour colour=30201");
    EXPECT_EQ(header.document->GetRecord(2), nullptr);
}

TEST(DocumentReader, AddRecordReplacesTheRecordAtItsNumber)
{
    // The layer at 1 is replaced by a colour, which also drops it from the current layer and the
    // layer list. Adding at 40 grows the array to 41, with the slots in between left empty.
    Loaded loaded = Load(DocumentWriter().Layer().Colour(1, 1, 1));
    Document& document = *loaded.document;
    ASSERT_NE(document.GetCurrentLayer(), nullptr);
    auto* replacement = new DRColour;
    replacement->colour = 0xABCDEF;
    EXPECT_TRUE(document.AddRecord(1, replacement));
    EXPECT_EQ(document.ResolveColour(1), 0xABCDEFu);
    EXPECT_EQ(document.GetCurrentLayer(), nullptr);
    EXPECT_EQ(document.GetLayers().size(), 0u);
    EXPECT_TRUE(document.AddRecord(40, new DRColour));
    EXPECT_EQ(document.GetRecordCount(), 41u);
}

TEST(DocumentReader, CompressedSectionFollowedByPlainRecords)
{
    DocumentWriter writer;
    // Numbers: 1 colour, 2 section start, 3 colour, 4 layer, 5 down, 6 to 205 the 200 paths, 206
    // up, 207 section end, 208 colour, 209 start, 210 colour, 211 end, 212 colour. Records inside
    // and after both sections are read.
    writer.Colour(1, 1, 1).BeginCompressed(0x12345678).Colour(2, 2, 2).Layer().Down();
    for (int i = 0; i < 200; ++i) writer.PathRecord(101, {6, 2, 3}, {{i, i}, {i, 0}, {0, i}});
    writer.Up().EndCompressed().Colour(3, 3, 3).BeginCompressed().Colour(4, 4, 4).EndCompressed().Colour(5, 5, 5);
    Loaded loaded = Load(writer);
    EXPECT_EQ(loaded.pieceResult, DocumentLoad::Ok);
    EXPECT_EQ(loaded.finalResult, 0);
    EXPECT_EQ(loaded.Line(3), "DRColour colour=20202");
    EXPECT_EQ(loaded.Line(205), "DRPath filled=1 stroked=0 count=3 6:199,199 2:199,0 3:0,199");
    EXPECT_EQ(loaded.Line(207), "-");  // tag 31
    EXPECT_EQ(loaded.Line(208), "DRColour colour=30303");
    EXPECT_EQ(loaded.Line(210), "DRColour colour=40404");
    EXPECT_EQ(loaded.Line(212), "DRColour colour=50505");
}

TEST(DocumentReader, TrailerOffByOneFailsAtTheEndOfItsSection)
{
    // A wrong CRC or a length off by one either way fails the load at the section's end. The
    // records before it stay: start 1, colours 2 and 3, end 4, so the count is 5.
    for (auto [crcError, lengthError] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        Loaded loaded = Load(DocumentWriter()
                                 .BeginCompressed()
                                 .Colour(1, 1, 1)
                                 .Colour(2, 2, 2)
                                 .EndCompressed(crcError, lengthError)
                                 .Colour(3, 3, 3));
        EXPECT_TRUE(LoadFailed(loaded)) << crcError << lengthError;
        EXPECT_EQ(loaded.Line(3), "DRColour colour=20202");
        EXPECT_EQ(loaded.document->GetRecordCount(), 5u);  // up to tag 31, the plain colour not read
    }
}

TEST(DocumentReader, BrokenCompressedSections)
{
    const std::string good = DocumentWriter().BeginCompressed().Colour(1, 1, 1).EndCompressed().Bytes();
    // Cut inside the deflate data: waits while more may come, fails once the input is complete.
    Loaded cut = Load(good.substr(0, good.size() - 12));
    EXPECT_EQ(cut.pieceResult, DocumentLoad::Ok);
    EXPECT_EQ(cut.finalResult, DocumentLoad::Failed);

    // Bytes that are no deflate data.
    Loaded garbage = Load(DocumentWriter().Record(30, RecordBody().Int32(0)).Raw(std::string(40, '\xFF')).Bytes());
    EXPECT_TRUE(LoadFailed(garbage));

    // Sections do not nest.
    Loaded nested = Load(DocumentWriter().BeginCompressed().Record(30, RecordBody().Int32(0)).Colour(1, 1, 1).EndCompressed());
    EXPECT_TRUE(LoadFailed(nested));

    // A section end outside any section does nothing.
    Loaded stray = Load(DocumentWriter().Record(31).Colour(1, 1, 1));
    EXPECT_EQ(stray.finalResult, 0);
    EXPECT_EQ(stray.Line(2), "DRColour colour=10101");
}

TEST(DocumentReader, SmallBitmapAtTheEndOfTheDataIsRead)
{
    // 2 x 2 pixels at 24 bits: rows of 8 bytes. The whole record is far below 256 bytes.
    const std::string pixels("\x01\x02\x03\x04\x05\x06\x00\x00\x07\x08\x09\x0A\x0B\x0C\x00\x00", 16);
    Loaded loaded = Load(DocumentWriter().Colour(1, 1, 1).Dib(u"tiny", 2, 2, 24, pixels));
    EXPECT_EQ(loaded.finalResult, 0);
    EXPECT_EQ(loaded.Line(2).substr(0, 28), "DRDibRef ok=1 bitmap=2x2x24 ");
    const auto& dib = dynamic_cast<DRDibRef&>(*loaded.document->GetRecord(2));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(dib.GetBitmap().Bits()), 16), pixels);
}

TEST(DocumentReader, OneBitDibKeepsTheColourTableItWasCreatedWith)
{
    // A 9-pixel row at 1 bit per pixel takes 2 bytes, padded to 4. The colour table follows the
    // 40-byte header with biClrUsed = 2 entries. The colour record after the bitmap is read at 2,
    // so the bitmap's body was consumed exactly.
    Loaded loaded = Load(DocumentWriter().Dib(u"mono", 9, 1, 1, std::string("\xFF\x80\x00\x00", 4)).Colour(2, 2, 2));
    EXPECT_EQ(loaded.finalResult, 0);
    const auto& dib = dynamic_cast<DRDibRef&>(*loaded.document->GetRecord(1));
    const Bitmap& bitmap = dib.GetBitmap();
    ASSERT_FALSE(bitmap.IsEmpty());
    EXPECT_EQ(bitmap.Header()->biClrUsed, 2u);
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const std::uint8_t*>(bitmap.Header()) + 40);
    EXPECT_EQ(table[1].rgbRed, 0);
    EXPECT_EQ(loaded.Line(2), "DRColour colour=20202");
}

TEST(DocumentReader, BitmapHeaderPromisingMorePixelsThanTheBodyFails)
{
    struct Case {
        std::int32_t width;
        std::int32_t height;
        int depth;
    };
    // Every case fails yet leaves a DRDibRef at 1 that is not ok and has no bitmap. For 100 × 100
    // at 24 bits the rows are 300 bytes, so 30000 bytes are needed against the 64 given.
    for (const Case& c : {Case{0x7FFFFFFF, 0x7FFFFFFF, 32}, Case{100, 100, 24}, Case{-4, 4, 8}, Case{4, 4, 7}}) {
        Loaded loaded = Load(DocumentWriter().Dib(u"huge", c.width, c.height, c.depth, std::string(64, '\0')).Colour(2, 2, 2));
        EXPECT_TRUE(LoadFailed(loaded)) << c.width;
        auto* dib = dynamic_cast<DRDibRef*>(loaded.document->GetRecord(1));
        ASSERT_NE(dib, nullptr);
        EXPECT_FALSE(dib->IsOk());
        EXPECT_TRUE(dib->GetBitmap().IsEmpty());
    }
}

TEST(DocumentReader, BitmapBodiesAreReadToTheirEnd)
{
    RecordBody jpeg;
    // Name, one byte, six palette bytes and 300 further bytes. The palette holds 2 entries, each
    // stored with its three bytes reversed: 10 20 30 becomes 30 20 10.
    jpeg.UnicodeString(u"photo").Byte(1).Bytes("\x10\x20\x30\x40\x50\x60").Bytes(std::string(300, '\xD8'));
    RecordBody png;
    png.UnicodeString(u"").Bytes(std::string(2000, '\x89'));
    // Records: 1 JPEG with palette, 2 JPEG without, 3 PNG, 4 bitmap, 5 colour. The colour at 5
    // shows every body before it was read to its end.
    Loaded loaded = Load(DocumentWriter()
                             .Record(71, jpeg)
                             .Record(67, RecordBody().UnicodeString(u"x").Bytes("ABC"))
                             .Record(68, png)
                             .Dib(u"padded", 1, 1, 8, std::string("\x01\x02\x03\x04\x55\x66", 6))
                             .Colour(9, 9, 9));
    EXPECT_EQ(loaded.finalResult, 0);
    EXPECT_EQ(loaded.Line(1), "DRJpegRef palette=2 ok=1");
    EXPECT_EQ(dynamic_cast<DRJpegRef&>(*loaded.document->GetRecord(1)).palette,
              (std::vector<std::uint8_t>{0x30, 0x20, 0x10, 0x60, 0x50, 0x40}));
    EXPECT_EQ(loaded.Line(2), "DRJpegRef palette=0 ok=1");
    EXPECT_EQ(loaded.Line(3), "DRPngRef ok=1");
    EXPECT_EQ(loaded.Line(5), "DRColour colour=90909");
}

TEST(DocumentReader, TruncatedBitmapFailsOnceTheInputIsComplete)
{
    // 8 × 8 pixels at 32 bits is 256 bytes; with the last 10 bytes cut, the piece call waits and
    // the final call fails, leaving the bitmap empty.
    const std::string bytes = DocumentWriter().Dib(u"cut", 8, 8, 32, std::string(256, '\x7F')).Bytes();
    Loaded loaded = Load(bytes.substr(0, bytes.size() - 10));
    EXPECT_EQ(loaded.pieceResult, DocumentLoad::Ok);
    EXPECT_EQ(loaded.finalResult, DocumentLoad::Failed);
    auto* dib = dynamic_cast<DRDibRef*>(loaded.document->GetRecord(1));
    ASSERT_NE(dib, nullptr);
    EXPECT_TRUE(dib->GetBitmap().IsEmpty());
}

TEST(DocumentReader, ClearedDocumentLoadsTheNextDocumentInPieces)
{
    // In the second document the details come at 2 before any layer, so the layer at 3 keeps its
    // ordinal name.
    const std::string first = DocumentWriter().Layer().Colour(1, 1, 1).Bytes();
    const std::string second = DocumentWriter().Colour(2, 2, 2).LayerDetails(0, u"ghost").Layer().Bytes();
    Document document;
    ASSERT_EQ(document.LoadFromMemory(first.size(), first.data()), DocumentLoad::Ok);
    ASSERT_EQ(document.LoadFromMemory(0, nullptr), 0);
    // Clear drops the records back to record 0 and the current layer, after which the same
    // document takes a new document in 3-byte pieces.
    document.Clear();
    EXPECT_EQ(document.GetRecordCount(), 1u);
    EXPECT_EQ(document.GetCurrentLayer(), nullptr);
    const LoadOutcome outcome = LoadInPieces(document, second, 3);
    EXPECT_TRUE(outcome.piecesAccepted);
    EXPECT_EQ(outcome.finalResult, 0);
    EXPECT_EQ(document.ResolveColour(1), 0x020202u);
    EXPECT_EQ(document.GetLayerCount(), 1);
    EXPECT_EQ(dynamic_cast<DRLayer&>(*document.GetRecord(3)).name, "Layer 1");

    // After Close the document loads the first document again, in 5-byte pieces, with its colour
    // at 2.
    document.Close();
    const LoadOutcome again = LoadInPieces(document, first, 5);
    EXPECT_EQ(again.finalResult, 0);
    EXPECT_EQ(document.ResolveColour(2), 0x010101u);
}

TEST(DocumentReader, FailedLoadStaysFailed)
{
    DocumentWriter writer;
    // Numbers: 1 section start, 2 to 51 the paths, 52 the section end with its bad CRC. The load
    // fails there, so none of the 50 colours is read and the count is 53. Both calls report the
    // failure.
    writer.BeginCompressed();
    for (int i = 0; i < 50; ++i) writer.PathRecord(101, {6, 2, 3}, {{i, i}, {i, 0}, {0, i}});
    writer.EndCompressed(1, 0);
    for (int i = 0; i < 50; ++i) writer.Colour(1, 2, 3);
    Loaded loaded = Load(writer);
    EXPECT_EQ(loaded.pieceResult, DocumentLoad::Failed);
    EXPECT_EQ(loaded.finalResult, DocumentLoad::Failed);
    EXPECT_EQ(loaded.document->GetRecordCount(), 53u);  // the section's records and its end, nothing after
}

TEST(DocumentReader, SizesThatLieAllocateNothingTheyPromise)
{
    // A body of almost 4 GB inside a compressed section: inflated bytes are held only as far as
    // the data goes, and the load fails at its end.
    Loaded compressed = Load(DocumentWriter()
                                 .BeginCompressed()
                                 .Colour(1, 1, 1)
                                 .RecordWithSize(50, 0xFFFFFFF0u, RecordBody().Bytes(std::string(5000, 'z')))
                                 .EndCompressed());
    EXPECT_TRUE(LoadFailed(compressed));
    EXPECT_EQ(compressed.Line(2), "DRColour colour=10101");
    EXPECT_EQ(compressed.document->GetRecord(3), nullptr);

    // A bitmap whose record and header promise 400 MB of pixels that never come.
    RecordBody dib;
    dib.UnicodeString(u"big").Bytes(std::string(14, 'F'));
    // The header asks for 10000 × 10000 pixels at 32 bits, which is 400000000 bytes, against the 6
    // bytes that follow.
    dib.UInt32(40).Int32(10000).Int32(10000).UInt16(1).UInt16(32).Bytes(std::string(24, '\0')).Bytes("pixels");
    Loaded bitmap = Load(DocumentWriter().RecordWithSize(65, 0xFFFFFFF0u, dib));
    EXPECT_TRUE(LoadFailed(bitmap));
    auto* record = dynamic_cast<DRDibRef*>(bitmap.document->GetRecord(1));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->GetBitmap().IsEmpty());
}
