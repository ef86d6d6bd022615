// The stroker: bounds with every cap, joins and the mitre limit, dashes and dash fitting, closed
// figures, hairlines, hinting, outline output, and the limits it refuses.
#include <cmath>
#include <string>
#include <set>
#include <vector>

#include "RasterTestSupport.h"
#include "raster/RoundJoinTable.h"

namespace {

using StrokeTest = RasterTest;

RastixRect StrokeBounds(const TestPath& path, std::int32_t width, std::uint32_t cap, std::uint32_t join = 0,
                        const std::int32_t* dash = nullptr, int closed = 0)
{
    RastixRect r{};
    EXPECT_EQ(RastixGetStrokeBounds(path.points.data(), path.verbs.data(), path.Count(), &r, closed, width, cap, join, dash), 0)
        << "error " << RastixGetLastError();
    return r;
}

int Stroke(const TestPath& path, std::int32_t width, std::uint32_t cap = 0, std::uint32_t join = 0,
           const std::int32_t* dash = nullptr, int closed = 0)
{
    return RastixStrokePath(path.points.data(), path.verbs.data(), path.Count(), closed, width, cap, join, dash);
}

// The outline as a path: its points.
std::vector<RastixPoint> Outline(const TestPath& path, std::int32_t width, std::uint32_t cap, std::uint32_t join,
                                 const std::int32_t* dash = nullptr)
{
    std::vector<RastixPoint> points(4096);
    std::vector<std::uint8_t> verbs(4096);
    const int n = RastixStrokePathToPath(path.points.data(), path.verbs.data(), path.Count(), points.data(), verbs.data(),
                                         4096, 0, width, cap, join, dash);
    EXPECT_GE(n, 0) << "error " << RastixGetLastError();
    points.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return points;
}

bool Contains(const std::vector<RastixPoint>& points, std::int32_t x, std::int32_t y)
{
    for (const RastixPoint p : points)
        if (std::abs(p.x - x) <= 1 && std::abs(p.y - y) <= 1) return true;
    return false;
}

// The sum of anti-aliased coverage on a grey target, in pixels.
double CoveredArea(const TargetBitmap& target)
{
    double sum = 0;
    for (int y = 0; y < target.header.biHeight; ++y)
        for (int x = 0; x < target.header.biWidth; ++x) sum += target.Pixel(x, y) / 255.0;
    return sum;
}

TEST_F(StrokeTest, BoundsGrowByEveryCap)
{
    TestPath line;
    line.MoveTo(0, 0).LineTo(100, 0);
    struct Case {
        std::uint32_t cap;
        std::int32_t minX, maxX;
    };
    for (const Case c : {Case{0, 0, 100}, Case{2, -5, 105}, Case{1, -5, 105}}) {
        const RastixRect r = StrokeBounds(line, 10, c.cap);
        EXPECT_EQ(r.minX, c.minX) << "cap " << c.cap;
        EXPECT_EQ(r.maxX, c.maxX) << "cap " << c.cap;
        EXPECT_EQ(r.minY, -5);
        EXPECT_EQ(r.maxY, 5);
    }
}

TEST_F(StrokeTest, TheMitreLimitDecidesBetweenCornerAndBevel)
{
    TestPath corner;
    corner.MoveTo(0, 0).LineTo(1000, 0).LineTo(1000, 1000);
    EXPECT_TRUE(Contains(Outline(corner, 100, 0, 0), 1050, -50));  // the default 10.0: a sharp corner
    RastixSetMitreLimit(0x10000);                                 // 1.0 < 1.414: bevelled
    const auto bevelled = Outline(corner, 100, 0, 0);
    EXPECT_FALSE(Contains(bevelled, 1050, -50));
    EXPECT_TRUE(Contains(bevelled, 1000, -50));
    EXPECT_TRUE(Contains(bevelled, 1050, 0));
    RastixSetMitreLimit(0);  // no limit at all allows no mitre rather than every one
    EXPECT_FALSE(Contains(Outline(corner, 100, 0, 0), 1050, -50));
}

TEST_F(StrokeTest, AReversalNeverGetsAMitre)
{
    TestPath back;
    back.MoveTo(0, 0).LineTo(1000, 0).LineTo(500, 0);
    EXPECT_EQ(StrokeBounds(back, 100, 0, 0).maxX, 1000);
}

// Areas drawn anti-aliased measure the outline: a line of length L and width w covers L·w, plus w²
// with square caps or a circle of diameter w with round caps; a right-angle corner adds a square of
// w/2 with a mitre, a quarter circle with a round join, half the square with a bevel.
TEST_F(StrokeTest, CapsAndJoinsCoverTheirAreas)
{
    const double w = 8, length = 40;
    struct Case {
        bool corner;
        std::uint32_t cap, join;
        double area;
    };
    const double half = w / 2, quarterCircle = 3.14159265358979 * half * half / 4;
    const Case cases[] = {
        {false, 0, 0, length * w},
        {false, 2, 0, (length + w) * w},
        {false, 1, 0, length * w + 4 * quarterCircle},
        {true, 0, 0, 2 * length * w + half * half},
        {true, 0, 1, 2 * length * w + quarterCircle},
        {true, 0, 2, 2 * length * w + half * half / 2},
    };
    for (const Case& c : cases) {
        TargetBitmap target(96, 96, 8);
        target.Select(1);
        RastixSetAntialias(1);
        RastixSetSolidColour(0xFFFFFF);
        RastixSetFlatness(0x200);  // an eighth of a pixel: user units are device units here
        TestPath path;
        path.MoveTo(Px(20), Px(20.3)).LineTo(Px(20 + length), Px(20.3));
        if (c.corner) path.LineTo(Px(20 + length), Px(20.3 + length));
        ASSERT_EQ(Stroke(path, Px(w), c.cap, c.join), 0) << "error " << RastixGetLastError();
        // The inner side of the corner overlaps: under the non-zero rule it counts once.
        const double expected = c.corner ? c.area - half * half : c.area;
        EXPECT_NEAR(CoveredArea(target), expected, 1.5) << "cap " << c.cap << ", join " << c.join
                                                        << (c.corner ? ", corner" : "");
    }
}

// Strokes a horizontal line from x = 0 to `length` pixels, 2 pixels wide, and returns the first
// `shown` pixels of its row as '#' (drawn) and '.'.
std::string DashedRow(double length, const std::int32_t* dash, int shown)
{
    TargetBitmap target(128, 4, 8);
    target.Select(1);
    RastixSetSolidColour(0xFFFFFF);
    TestPath line;
    line.MoveTo(0, Px(2)).LineTo(Px(length), Px(2));
    EXPECT_EQ(Stroke(line, Px(2), 0, 0, dash), 0);
    std::string row;
    for (int x = 0; x < shown; ++x) row += target.Pixel(x, 2) ? '#' : '.';
    return row;
}

TEST_F(StrokeTest, DashesStartWithThePhase)
{
    // Two units into the off part: a gap of 3, then 10 on, 5 off, 10 on, 5 off, the rest on.
    const std::int32_t dash[] = {2, Px(12), Px(10), Px(5)};
    EXPECT_EQ(DashedRow(40, dash, 42), "...##########.....##########.....#######..");
}

TEST_F(StrokeTest, OddPatternsInvertOnEachPass)
{
    const std::int32_t dash[] = {3, 0, Px(4), Px(2), Px(6)};
    EXPECT_EQ(DashedRow(36, dash, 36), "####..######....##......####..######");
}

TEST_F(StrokeTest, DashFittingStretchesToWholePeriods)
{
    RastixSetDashFitting(1);
    // Three periods of 33.33: on to 16.67, off to 33.33, on to 50, off to 66.67, on to 83.33.
    const std::int32_t dash[] = {2, 0, Px(15), Px(15)};
    EXPECT_EQ(DashedRow(100, dash, 100), std::string(17, '#') + std::string(16, '.') + std::string(17, '#') +
                                             std::string(17, '.') + std::string(16, '#') + std::string(17, '.'));
}

TEST_F(StrokeTest, DashPatternsAreCheckedAndDegeneratePatternsStrokeSolid)
{
    TargetBitmap target(64, 4, 8);
    target.Select(1);
    RastixSetSolidColour(0xFFFFFF);
    TestPath line;
    line.MoveTo(Px(1), Px(2)).LineTo(Px(40), Px(2));
    const std::int32_t nine[] = {9, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    EXPECT_EQ(Stroke(line, Px(2), 0, 0, nine), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);
    const std::int32_t negative[] = {2, 0, Px(5), -Px(1)};
    EXPECT_EQ(Stroke(line, Px(2), 0, 0, negative), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);
    const std::int32_t zeros[] = {2, 7, 0, 0};
    ASSERT_EQ(Stroke(line, Px(2), 0, 0, zeros), 0);
    for (int x = 1; x < 40; ++x) EXPECT_NE(target.Pixel(x, 2), 0u) << x;
}

TEST_F(StrokeTest, ClosedFiguresMakeARing)
{
    TargetBitmap target(40, 40, 8);
    target.Select(1);
    RastixSetSolidColour(0xFFFFFF);
    TestPath square;
    square.Rectangle(10, 10, 30, 30);
    ASSERT_EQ(Stroke(square, Px(4), 0, 0), 0);
    EXPECT_EQ(target.Pixel(20, 20), 0u);
    for (const auto& [x, y] : {std::pair{20, 10}, {10, 20}, {29, 20}, {8, 8}, {31, 31}}) EXPECT_NE(target.Pixel(x, y), 0u) << x << "," << y;
    EXPECT_EQ(target.Pixel(7, 7), 0u);
    // The closed flag closes an open figure the same way.
    TargetBitmap again(40, 40, 8);
    again.Select(1);
    RastixSetSolidColour(0xFFFFFF);
    TestPath open;
    open.MoveTo(Px(10), Px(10)).LineTo(Px(30), Px(10)).LineTo(Px(30), Px(30)).LineTo(Px(10), Px(30));
    ASSERT_EQ(Stroke(open, Px(4), 0, 0, nullptr, 1), 0);
    EXPECT_EQ(again.pixels, target.pixels);
}

// A dash that runs through the start of a closed figure is joined there, not capped twice.
TEST_F(StrokeTest, ADashThroughTheStartOfAClosedFigureIsJoined)
{
    TargetBitmap target(40, 40, 8);
    target.Select(1);
    RastixSetSolidColour(0xFFFFFF);
    TestPath square;
    square.Rectangle(10, 10, 30, 30);
    // Along the perimeter of 80 units the pen is down over 0-10, 20-50 and 60-80: the last dash runs
    // through the start vertex into the first.
    const std::int32_t dash[] = {2, Px(20), Px(30), Px(10)};
    ASSERT_EQ(Stroke(square, Px(4), 0, 0, dash), 0);
    EXPECT_EQ(target.Pixel(8, 8), 255u);  // the mitred outer corner at the start vertex
    EXPECT_EQ(target.Pixel(15, 10), 255u);
    EXPECT_EQ(target.Pixel(25, 10), 0u);
    EXPECT_EQ(target.Pixel(31, 31), 255u);
    EXPECT_EQ(target.Pixel(12, 30), 0u);
    EXPECT_EQ(target.Pixel(10, 25), 255u);
}

TEST_F(StrokeTest, HairlinesAreOnePixelWideAtAnyZoom)
{
    TargetBitmap target(40, 40, 8);
    target.Select(1);
    const RastixMatrix zoom{0x40000, 0, 0, 0x40000, 0, 0};  // four device units per user unit
    RastixSetMatrix(&zoom);
    RastixSetSolidColour(0xFFFFFF);
    RastixSetAntialias(1);  // hairlines ignore it
    TestPath steep;
    steep.MoveTo(Px(1.3), Px(0.3)).LineTo(Px(3.4), Px(9.6));
    ASSERT_EQ(Stroke(steep, 0), 0);
    for (int y = 2; y < 38; ++y) {
        int run = 0;
        for (int x = 0; x < 40; ++x) run += target.Pixel(x, y) != 0;
        EXPECT_EQ(run, 1) << "row " << y;
    }
    for (const std::uint8_t v : target.pixels) EXPECT_TRUE(v == 0 || v == 255);
}

TEST_F(StrokeTest, HairlinesDrawEveryPixelOnce)
{
    TargetBitmap target(40, 40, 8);
    target.Select(1);
    RastixSetXorValue(0xFFFFFFFF);
    TestPath square;
    square.Rectangle(5.5, 5.5, 30.5, 20.5);
    ASSERT_EQ(Stroke(square, 0), 0);
    // Every pixel of the outline is xored once: the corners too.
    for (const auto& [x, y] : {std::pair{5, 5}, {30, 5}, {30, 20}, {5, 20}, {17, 5}, {5, 12}}) EXPECT_EQ(target.Pixel(x, y), 255u) << x << "," << y;
    EXPECT_EQ(target.Pixel(17, 12), 0u);
    const RastixRect changed = ChangedRect();
    EXPECT_EQ(changed.minX, 5);
    EXPECT_EQ(changed.maxX, 31);
    // A horizontal hairline inside one row covers its extent plus one pixel.
    TargetBitmap row(40, 4, 8);
    row.Select(1);
    RastixSetSolidColour(0xFFFFFF);
    TestPath flat;
    flat.MoveTo(Px(2.3), Px(1.5)).LineTo(Px(12.3), Px(1.5));
    ASSERT_EQ(Stroke(flat, 0), 0);
    int drawn = 0;
    for (int x = 0; x < 40; ++x) drawn += row.Pixel(x, 1) != 0;
    EXPECT_EQ(drawn, 11);
}

TEST_F(StrokeTest, HintingMovesLinesOntoCentresOrEdges)
{
    TargetBitmap target(20, 20, 8);
    RastixSetStrokeHinting(1);
    struct Case {
        double width;
        int firstFull, lastFull;
    };
    for (const Case c : {Case{1, 10, 10}, Case{2, 9, 10}}) {
        target.Fill(0);
        target.Select(1);
        RastixSetAntialias(1);
        RastixSetSolidColour(0xFFFFFF);
        TestPath vertical;
        vertical.MoveTo(Px(10.3), Px(2)).LineTo(Px(10.3), Px(18));
        ASSERT_EQ(Stroke(vertical, Px(c.width)), 0);
        for (int x = 7; x < 14; ++x) {
            const bool full = x >= c.firstFull && x <= c.lastFull;
            EXPECT_EQ(target.Pixel(x, 10), full ? 255u : 0u) << "width " << c.width << ", x " << x;
        }
    }
}

TEST_F(StrokeTest, OutlineOutputIsAClosedPathOrOverflows)
{
    TestPath corner;
    corner.MoveTo(0, 0).LineTo(1000, 0).LineTo(1000, 1000);
    std::vector<RastixPoint> points(64);
    std::vector<std::uint8_t> verbs(64);
    const int n = RastixStrokePathToPath(corner.points.data(), corner.verbs.data(), corner.Count(), points.data(),
                                         verbs.data(), 64, 0, 100, 1, 1, nullptr);
    ASSERT_GT(n, 0);
    EXPECT_EQ(verbs[0], RastixVerbMove);
    EXPECT_TRUE(verbs[n - 1] & RastixVerbClose);
    int curves = 0;
    for (int i = 1; i < n; ++i) {
        EXPECT_NE(verbs[i] & ~RastixVerbClose, RastixVerbMove);  // one figure for one open path
        curves += (verbs[i] & ~RastixVerbClose) == RastixVerbCurve;
    }
    EXPECT_EQ(curves, 3 * (2 + 2 + 1));  // two round caps of two arcs each, one round join

    // Filling the outline draws what stroking draws.
    TargetBitmap stroked(48, 48, 8), filled(48, 48, 8);
    TestPath shape;
    shape.MoveTo(Px(5), Px(5)).LineTo(Px(40), Px(9)).LineTo(Px(12), Px(40));
    stroked.Select(1);
    RastixSetSolidColour(0xFFFFFF);
    ASSERT_EQ(Stroke(shape, Px(5), 1, 1), 0);
    filled.Select(1);
    RastixSetSolidColour(0xFFFFFF);
    const int m = RastixStrokePathToPath(shape.points.data(), shape.verbs.data(), shape.Count(), points.data(),
                                         verbs.data(), 64, 0, Px(5), 1, 1, nullptr);
    ASSERT_GT(m, 0);
    ASSERT_EQ(RastixFillPath(points.data(), verbs.data(), m, 1), 0);
    int differing = 0;
    for (std::size_t i = 0; i < filled.pixels.size(); ++i) differing += filled.pixels[i] != stroked.pixels[i];
    EXPECT_LE(differing, 4);  // rounding back to user units moves a few edge pixels at most

    EXPECT_EQ(RastixStrokePathToPath(corner.points.data(), corner.verbs.data(), corner.Count(), points.data(),
                                     verbs.data(), 8, 0, 100, 1, 1, nullptr),
              -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorOverflow);
}

TEST_F(StrokeTest, BadArgumentsAndCoordinatesBeyondTheLimitAreRefused)
{
    TestPath line;
    line.MoveTo(0, 0).LineTo(100, 0);
    RastixRect r{};
    EXPECT_EQ(RastixGetStrokeBounds(line.points.data(), line.verbs.data(), line.Count(), &r, 0, 10, 3, 0, nullptr), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);
    EXPECT_EQ(RastixGetStrokeBounds(line.points.data(), line.verbs.data(), line.Count(), &r, 0, 10, 0x102, 0x101, nullptr), 0);
    const std::uint8_t noMove[] = {2, 2};
    EXPECT_EQ(RastixGetStrokeBounds(line.points.data(), noMove, 2, &r, 0, 10, 0, 0, nullptr), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadPath);
    TestPath huge;
    huge.MoveTo(INT32_MIN + 10, 0).LineTo(INT32_MAX - 10, 0);
    EXPECT_EQ(RastixGetStrokeBounds(huge.points.data(), huge.verbs.data(), huge.Count(), &r, 0, 10, 0, 0, nullptr), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);
}

TEST_F(StrokeTest, TheRoundJoinTableMeetsItsFixedEntries)
{
    const std::pair<int, double> fixed[] = {{-256, 1.3180947}, {-200, 0.9419775}, {-128, 0.7683480},
                                            {-64, 0.6530627},  {0, 0.5519703},    {64, 0.4558716},
                                            {128, 0.3572266},  {200, 0.2268579},  {256, 0}};
    for (const auto& [index, value] : fixed) EXPECT_NEAR(RoundJoinEntry(index) / 268435456.0, value, 1e-7) << index;
    for (int i = -255; i <= 256; ++i) EXPECT_LT(RoundJoinEntry(i), RoundJoinEntry(i - 1)) << "falls smoothly at " << i;
    // Cosines a little outside -1 .. 1 read the end entries.
    EXPECT_EQ(RoundJoinHandle(-70000), RoundJoinEntry(-256));
    EXPECT_EQ(RoundJoinHandle(70000), RoundJoinEntry(256));
    EXPECT_EQ(RoundJoinHandle(0), QuarterCircleHandle);
}

TEST_F(StrokeTest, StrokeHitTestsTouchNothing)
{
    TargetBitmap target(20, 20, 8);
    target.Select(1);
    RastixSetSolidColour(0xFFFFFF);
    TestPath line;
    line.MoveTo(Px(2), Px(2)).LineTo(Px(18), Px(2));
    EXPECT_EQ(RastixTestStrokePath(line.points.data(), line.verbs.data(), line.Count(), 0, Px(2), 0, 0, nullptr), 1);
    TestPath outside;
    outside.MoveTo(Px(2), Px(30)).LineTo(Px(18), Px(30));
    EXPECT_EQ(RastixTestStrokePath(outside.points.data(), outside.verbs.data(), outside.Count(), 0, 0, 0, 0, nullptr), 0);
    for (const std::uint8_t v : target.pixels) EXPECT_EQ(v, 0);
    EXPECT_EQ(Stroke(line, Px(2)), 0);  // the caller's fill is back
    EXPECT_EQ(target.Pixel(5, 2), 255u);
}

}  // namespace
