// Span regions: the two capture formats, their sharing of repeated rows, overflow, and drawing
// clipped to a region.
#include <cstring>
#include <vector>

#include "RasterTestSupport.h"
#include "raster/RegionClip.h"
#include "raster/RegionFormat.h"

namespace {

using RegionTest = RasterTest;

// Captures the path's region into a buffer of the given size and trims it to the bytes used. On
// failure the test is marked and the vector comes back empty.
std::vector<std::uint8_t> Capture(const TestPath& path, std::int32_t size = 1 << 16, std::uint32_t rule = 1)
{
    std::vector<std::uint8_t> region(static_cast<std::size_t>(size));
    const int used = RastixMakeRegion(path.points.data(), path.verbs.data(), path.Count(), rule, region.data(), size);
    EXPECT_GT(used, 0) << "error " << RastixGetLastError();
    region.resize(used > 0 ? static_cast<std::size_t>(used) : 0);
    return region;
}

// Regions store their words little-endian.
std::uint16_t Word16(const std::vector<std::uint8_t>& region, std::size_t offset)
{
    return static_cast<std::uint16_t>(region[offset] | region[offset + 1] << 8);
}

// A shape with a hole and slanted sides: every kind of row and sub-row record.
TestPath Ring()
{
    TestPath ring;
    ring.Polygon({{3.3, 2.2}, {40.6, 5.1}, {36.2, 37.7}, {6.4, 33.9}});
    ring.Polygon({{12, 12}, {12, 22}, {28, 22}, {28, 12}});  // the other direction: a hole either way
    return ring;
}

TEST_F(RegionTest, RepeatedRowsShareOneSpanList)
{
    TargetBitmap target(64, 128, 32);
    target.Select();
    const auto region = Capture(TestPath().Rectangle(5, 10, 15, 110));
    // A 20-byte header, 100 row words, and one span list of two words that every row shares.
    ASSERT_EQ(region.size(), 20u + 200 + 4);
    const RegionHeader header = ReadRegionHeader(region.data());
    EXPECT_EQ(header.format, RegionWholePixel);
    EXPECT_EQ(header.left, 5);
    EXPECT_EQ(header.top, 10);
    EXPECT_EQ(header.right, 15);
    EXPECT_EQ(header.bottom, 110);
    EXPECT_EQ(Word16(region, 20), 100);  // row 0 points just past the 100 words
    // Row r's word sits at 20 + 2r and holds 100 - r words, so each row lands on the same list at
    // byte 220.
    for (int row = 1; row < 100; ++row) EXPECT_EQ(Word16(region, 20 + 2 * row), 100 - row);
    // A list holds each span as a left, right pair, and the left word of the last span carries
    // RegionLastSpanBit.
    EXPECT_EQ(Word16(region, 220), 5 | RegionLastSpanBit);
    EXPECT_EQ(Word16(region, 222), 15);
}

TEST_F(RegionTest, RowsWithAHoleHoldTwoSpans)
{
    TargetBitmap target(64, 64, 32);
    target.Select();
    // The even-odd rule, with the inner square cut out of the outer one.
    const auto region = Capture(TestPath().Rectangle(2, 2, 20, 20).Rectangle(8, 8, 12, 12), 4096, 0);
    const RegionHeader header = ReadRegionHeader(region.data());
    // Row words are indexed from header.top, and each distance counts words from the row word
    // itself.
    const std::size_t word = 20 + 2 * (10 - header.top);
    const std::size_t list = word + 2 * Word16(region, word);
    // Row 10 passes through the hole, so it holds the spans [2, 8) and [12, 20).
    EXPECT_EQ(Word16(region, list), 2);
    EXPECT_EQ(Word16(region, list + 2), 8);
    EXPECT_EQ(Word16(region, list + 4), 12 | RegionLastSpanBit);
    EXPECT_EQ(Word16(region, list + 6), 20);
}

TEST_F(RegionTest, SmallOrFullBuffersOverflow)
{
    TargetBitmap target(64, 64, 32);
    target.Select();
    TestPath square;
    square.Rectangle(2, 2, 20, 20);
    // 16 and 19 bytes cannot hold the 20-byte header. 40 bytes hold the header but not the 18 row
    // words and a list, which need 60 bytes.
    for (const std::int32_t size : {16, 19, 40}) {
        // The 0xEE fill shows whether anything was written.
        std::vector<std::uint8_t> region(static_cast<std::size_t>(size), 0xEE);
        EXPECT_EQ(RastixMakeRegion(square.points.data(), square.verbs.data(), square.Count(), 1, region.data(), size), -1);
        EXPECT_EQ(RastixGetLastError(), RastixErrorOverflow) << size;
        if (size < 20) {
            EXPECT_EQ(region[0], 0xEE) << "nothing written into " << size << " bytes";
        }
    }
}

// Row distances beyond 16 bits would wrap and point rows at other rows' spans.
TEST_F(RegionTest, RowDistancesBeyondSixteenBitsOverflow)
{
    // 1,200 slanted teeth over 3,000 rows: a new list of 1,200 spans every hundred rows, about
    // 150 KB of lists in all.
    UseDeviceMatrix();
    TestPath comb;
    for (int tooth = 0; tooth < 1200; ++tooth) {
        const double x = 10 + 3 * tooth;
        comb.Polygon({{x, 0}, {x + 1.5, 0}, {x + 31.5, 3000}, {x + 30, 3000}});
    }
    // With 4 MiB to spare, only the row distances can overflow, not the buffer.
    std::vector<std::uint8_t> region(4 << 20);
    EXPECT_EQ(RastixMakeRegionUnclipped(comb.points.data(), comb.verbs.data(), comb.Count(), 1, region.data(),
                                        static_cast<std::int32_t>(region.size())),
              -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorOverflow);
}

TEST_F(RegionTest, ASpanBetweenRegionSpansReachesNothing)
{
    // A region row with spans [2, 5) and [9, 12).
    std::vector<std::uint8_t> region(32, 0);
    const RegionHeader header{RegionWholePixel, 2, 0, 12, 1};
    std::memcpy(region.data(), &header, sizeof header);
    const std::uint16_t row[] = {2, 0, 2, 5, 9 | RegionLastSpanBit, 12};  // the word, padding, the list
    std::memcpy(region.data() + 20, row, sizeof row);
    WorkAllocator allocator;
    RegionClip clip(allocator);
    clip.Begin(region.data());
    // Static, so the captureless stage lambda can reach it.
    static std::vector<std::pair<int, int>> pieces;
    pieces.clear();
    Pipeline p;
    p.clip = &clip;
    p.stageClipInnerSpan = [](Pipeline&, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t*) {
        pieces.emplace_back(x0, x1);
    };
    // The clip needs Start and Row before any span of that row.
    RegionClip::ClipRegionStart(p, 0);
    RegionClip::ClipRegionRow(p, 0);
    RegionClip::ClipRegionSpan(p, 0, 1, 0, nullptr);
    // [0, 1) lies left of both region spans and [6, 8) lies in the gap between them.
    RegionClip::ClipRegionSpan(p, 6, 8, 0, nullptr);
    EXPECT_TRUE(pieces.empty());
    // [8, 20) overlaps only [9, 12) and reaches the stage cut to that span.
    RegionClip::ClipRegionSpan(p, 8, 20, 0, nullptr);
    EXPECT_EQ(pieces, (std::vector<std::pair<int, int>>{{9, 12}}));
}

// Clipping a covering rectangle to a shape's region draws the shape: the region holds exactly the
// spans (or sub-row spans) that filling the shape produces.
TEST_F(RegionTest, DrawingThroughARegionDrawsItsShape)
{
    for (const bool antialias : {false, true}) {
        for (const std::uint32_t rule : {0u, 1u}) {
            // One bitmap takes the shape filled directly; the other takes a covering rectangle
            // clipped to the shape's region.
            TargetBitmap direct(48, 48, 32), clipped(48, 48, 32);
            direct.Select();
            RastixSetAntialias(antialias);
            RastixSetSolidColour(0x3366CC);
            ASSERT_EQ(Fill(Ring(), rule), 0);

            clipped.Select();
            RastixSetAntialias(antialias);
            // The anti-aliasing setting at capture time chooses the region format.
            const auto region = Capture(Ring(), 1 << 16, rule);
            EXPECT_EQ(ReadRegionHeader(region.data()).format, antialias ? RegionSubpixel : RegionWholePixel);
            RastixSetClipRegion(region.data());
            RastixSetSolidColour(0x3366CC);
            ASSERT_EQ(Fill(TestPath().Rectangle(0, 0, 48, 48)), 0);
            EXPECT_EQ(clipped.pixels, direct.pixels) << "antialias " << antialias << ", rule " << rule;
        }
    }
}

TEST_F(RegionTest, RectanglesAreClippedByBothFormats)
{
    for (const bool antialias : {false, true}) {
        TargetBitmap target(48, 48, 32);
        target.Select();
        RastixSetAntialias(antialias);
        const auto region = Capture(Ring());
        // Whichever format was captured, the rectangle is drawn without anti-aliasing.
        RastixSetAntialias(0);
        RastixSetClipRegion(region.data());
        RastixSetSolidColour(0xFFFFFF);
        const RastixPoint corners[2] = {{0, 0}, {Px(48), Px(48)}};
        ASSERT_EQ(RastixFillRectangle(corners), 0);
        // (20, 20) lies in the hole, (0, 0) outside the ring and (20, 8) inside it.
        EXPECT_EQ(target.Pixel(20, 20), 0u);  // the hole
        EXPECT_EQ(target.Pixel(0, 0), 0u);
        EXPECT_EQ(target.Pixel(20, 8), 0xFFFFFFu);
    }
}

TEST_F(RegionTest, AWholePixelRegionCannotClipAntialiasedDrawing)
{
    TargetBitmap target(48, 48, 32);
    target.Select();
    const auto region = Capture(Ring());
    RastixSetClipRegion(region.data());
    RastixSetAntialias(1);
    RastixSetSolidColour(0xFFFFFF);
    // A whole-pixel region cannot clip anti-aliased drawing, so the fill fails.
    EXPECT_EQ(Fill(TestPath().Rectangle(0, 0, 48, 48)), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorRegionNotAntialiased);
}

}  // namespace
