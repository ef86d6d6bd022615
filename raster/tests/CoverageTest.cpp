// Coverage accumulation: the edge-step tables, the fine and coarse scales, sub-row spans inside one
// pixel and across groups, abutting spans, the spare group, and the row protocol of anti-aliased
// fills.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "RasterTestSupport.h"
#include "raster/CoverageRow.h"
#include "raster/ScanConverter.h"

namespace {

using CoverageTest = RasterTest;

TEST_F(CoverageTest, EdgeStepTablesHoldThePartialGroups)
{
    EXPECT_EQ(EdgeStepsLeft<CoverageFine>[0], 0x33333333u);
    EXPECT_EQ(EdgeStepsLeft<CoverageFine>[1], 0x33333330u);
    EXPECT_EQ(EdgeStepsLeft<CoverageFine>[17], 0x33333300u);
    EXPECT_EQ(EdgeStepsLeft<CoverageFine>[68], 0u);
    EXPECT_EQ(EdgeStepsRight<CoverageFine>[18], 0x00000333u);
    EXPECT_EQ(EdgeStepsLeft<CoverageCoarse>[1], 0x05050504u);
    EXPECT_EQ(EdgeStepsRight<CoverageCoarse>[6], 0x00000105u);
    for (int q = 0; q <= 68; ++q) EXPECT_EQ(EdgeStepsLeft<CoverageFine>[q] + EdgeStepsRight<CoverageFine>[q], 0x33333333u);
    for (int q = 0; q <= 20; ++q)
        EXPECT_EQ(EdgeStepsLeft<CoverageCoarse>[q] + EdgeStepsRight<CoverageCoarse>[q], 0x05050505u);
}

TEST_F(CoverageTest, SpansAddThreePerSeventeenthOfAPixel)
{
    auto row = std::make_unique<CoverageRow>();
    row->StartRow();
    // Inside one pixel: from 2/17 to 7/17 of pixel 5 (positions rounded to the nearest 17th).
    row->Accumulate<CoverageFine>(Px(5) + 2 * 16384 / 17 + 1, Px(5) + 7 * 16384 / 17 + 1);
    EXPECT_EQ(row->Bytes()[5], 3 * 5);
    // A pixel fully inside on all five sub-rows reaches 255.
    for (int k = 0; k < 5; ++k) row->Accumulate<CoverageFine>(Px(9), Px(20));
    EXPECT_EQ(row->Bytes()[9], 255);
    EXPECT_EQ(row->Bytes()[19], 255);
    EXPECT_EQ(row->Bytes()[20], 0);
    EXPECT_EQ(row->minX, Px(5) + 2 * 16384 / 17 + 1);
    EXPECT_EQ(row->maxX, Px(20));

    auto coarse = std::make_unique<CoverageRow>();
    coarse->StartRow();
    for (int k = 0; k < 5; ++k) coarse->Accumulate<CoverageCoarse>(Px(2), Px(3));
    EXPECT_EQ(coarse->Bytes()[2], 25);
}

TEST_F(CoverageTest, AVerticalEdgeThroughAPixelCentreRoundsUp)
{
    auto row = std::make_unique<CoverageRow>();
    row->StartRow();
    for (int k = 0; k < 5; ++k) row->Accumulate<CoverageFine>(Px(0), Px(10.5));  // shape left of the edge
    for (int k = 0; k < 5; ++k) row->Accumulate<CoverageFine>(Px(20.5), Px(30));  // shape right of it
    EXPECT_EQ(row->Bytes()[10], 5 * 27);
    EXPECT_EQ(row->Bytes()[20], 5 * 24);
}

TEST_F(CoverageTest, AbuttingSpansLeaveNoSeam)
{
    auto row = std::make_unique<CoverageRow>();
    row->StartRow();
    const std::int32_t seam = Px(7) + 5000;
    for (int k = 0; k < 5; ++k) {
        row->Accumulate<CoverageFine>(Px(3), seam);
        row->Accumulate<CoverageFine>(seam, Px(12));
    }
    for (int x = 3; x < 12; ++x) EXPECT_EQ(row->Bytes()[x], 255) << x;
}

TEST_F(CoverageTest, TheLastPixelEndsInTheSpareGroup)
{
    auto row = std::make_unique<CoverageRow>();
    row->StartRow();
    row->Accumulate<CoverageFine>(Px(4090), Px(4096));
    EXPECT_EQ(row->Bytes()[4095], 51);
    for (int i = 4096; i < 4100; ++i) EXPECT_EQ(row->Bytes()[i], 0);
    row->StartRow();  // clears up to and including the spare group
    EXPECT_EQ(row->Bytes()[4095], 0);
}

// Rows with one span on each sub-row are summed pixel by pixel where the spans' ends lie close
// together; the bytes must be those of the five spans accumulated one by one, the pixels named as
// the full run reading 255.
template <class Scale, int Times>
void CompareSingleSpans(std::mt19937& random, int spread)
{
    constexpr int Count = 5 / Times;
    auto single = std::make_unique<CoverageRow>();
    auto each = std::make_unique<CoverageRow>();
    for (int n = 0; n < 2000; ++n) {
        single->StartRow();
        each->StartRow();
        const std::int32_t left = Px(4080) * static_cast<std::int64_t>(random() % 1000) / 1000;
        const std::int32_t width = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(Px(spread)));
        SubSpan spans[Count];
        for (SubSpan& span : spans) {
            span.left = left + static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(Px(spread) / 4 + 1));
            span.right = std::min(span.left + 1 + width + static_cast<std::int32_t>(random() % Px(spread) / 4), Px(4096));
        }
        std::int32_t fullFrom = 0, fullTo = 0;
        single->AccumulateSingleSpans<Scale, Times>(spans, fullFrom, fullTo);
        for (const SubSpan& span : spans) each->Accumulate<Scale, Times>(span.left, span.right);
        ASSERT_EQ(single->minX, each->minX);
        ASSERT_EQ(single->maxX, each->maxX);
        for (int x = 0; x < 4096; ++x) {
            const bool full = x >= fullFrom && x < fullTo;
            ASSERT_EQ(full ? 5 * Scale::S * Scale::U : single->Bytes()[x], each->Bytes()[x])
                << "pixel " << x << " of spans from " << spans[0].left << " to " << spans[0].right;
            if (full) {
                EXPECT_TRUE(single->Bytes()[x] == 0 || single->Bytes()[x] == 5 * Scale::S * Scale::U);
            }
        }
    }
}

TEST_F(CoverageTest, SpansOfSingleSpanRowsAddUpAsWhenAccumulatedOneByOne)
{
    std::mt19937 random(4242);
    for (const int spread : {1, 3, 12, 80}) {
        CompareSingleSpans<CoverageFine, 1>(random, spread);
        CompareSingleSpans<CoverageFine, 5>(random, spread);
        CompareSingleSpans<CoverageCoarse, 1>(random, spread);
    }
}

// The row protocol: every pixel row gets its row stages; a row that no sub-row span touches gets
// neither the span stage nor the resolve.
struct StageLog {
    std::vector<int> rowStarts, spans, resolves, rowEnds;
};
StageLog* stageLog = nullptr;

TEST_F(CoverageTest, UntouchedRowsSkipTheSpanAndTheResolve)
{
    WorkAllocator allocator;
    auto scan = std::make_unique<ScanConverter>(allocator);
    auto coverage = std::make_unique<CoverageRow>();
    const RastixRect clip{0, 0, Px(16), Px(8)};
    scan->Begin(true, clip);
    // Two bars, rows 1 and 5; the second leaves row 2 before its first sub-row centre.
    for (const auto& [top, bottom] : {std::pair{Px(1), Px(2.05)}, std::pair{Px(5), Px(6)}}) {
        scan->AddLine({Px(2), top}, {Px(2), bottom});
        scan->AddLine({Px(6), bottom}, {Px(6), top});
    }
    StageLog log;
    stageLog = &log;
    Pipeline p;
    p.coverage = coverage.get();
    p.stageCoverage = [](Pipeline& q, std::int32_t xl, std::int32_t xr) { q.coverage->Accumulate<CoverageFine>(xl, xr); };
    p.stageRowStart = [](Pipeline&, std::int32_t row) { stageLog->rowStarts.push_back(row); };
    p.stageRowEnd = [](Pipeline&, std::int32_t row) { stageLog->rowEnds.push_back(row); };
    p.stageSpan = [](Pipeline&, std::int32_t, std::int32_t, std::int32_t y, std::uint8_t*) { stageLog->spans.push_back(y); };
    p.stageResolve = [](Pipeline&, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t*) {
        EXPECT_EQ(x0, 2);
        EXPECT_EQ(x1, 6);
        stageLog->resolves.push_back(y);
    };
    const RastixRect bounds = scan->PixelBounds({0, 0, 16, 8});
    EXPECT_EQ(bounds.minY, 1);
    EXPECT_EQ(bounds.maxY, 6);
    scan->Render(p, 1, bounds, clip, *coverage);
    EXPECT_EQ(log.rowStarts, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(log.rowEnds, log.rowStarts);
    EXPECT_EQ(log.spans, (std::vector<int>{1, 5}));
    EXPECT_EQ(log.resolves, log.spans);
    stageLog = nullptr;
}

}  // namespace
