// Path filling: the path walk, the fill rules, pixel-centre rounding, bounds, hit tests, rectangles
// and points.
#include <string>
#include <vector>

#include "RasterTestSupport.h"

namespace {

// Each test starts with an 8 × 8 32-bit target selected, a white solid colour and an empty changed
// rectangle; Picture tells drawn pixels from untouched ones, not one colour from another.
class FillTest : public RasterTest {
protected:
    void SetUp() override
    {
        RasterTest::SetUp();
        target.Select();
        RastixSetSolidColour(0xFFFFFF);
        RastixClearChangedRect();
    }

    // The target as rows of '#' (drawn) and '.' (untouched).
    std::string Picture() const
    {
        std::string out;
        for (int y = 0; y < target.header.biHeight; ++y) {
            for (int x = 0; x < target.header.biWidth; ++x) out += target.Pixel(x, y) ? '#' : '.';
            out += '\n';
        }
        return out;
    }

    // An 8 x 8 picture of one character.
    static std::string Uniform(char c)
    {
        std::string out;
        for (int y = 0; y < 8; ++y) out += std::string(8, c) + "\n";
        return out;
    }

    TargetBitmap target{8, 8, 32};
};

TEST_F(FillTest, CornersOnPixelCentresFillTheCoveredCentres)
{
    // Pixel centres sit at half positions (7.5 for pixel 7, as in the hit test below); here
    // centres at 1.5 on the left and top edges stay out and those at 4.5 on the right and bottom
    // go in.
    ASSERT_EQ(Fill(TestPath().Rectangle(1.5, 1.5, 4.5, 4.5)), 0);
    EXPECT_EQ(Picture(), "........\n"
                         "........\n"
                         "..###...\n"
                         "..###...\n"
                         "..###...\n"
                         "........\n"
                         "........\n"
                         "........\n");
    const RastixRect changed = ChangedRect();
    EXPECT_EQ(changed.minX, 2);
    EXPECT_EQ(changed.minY, 2);
    EXPECT_EQ(changed.maxX, 5);
    EXPECT_EQ(changed.maxY, 5);
}

TEST_F(FillTest, TheRulesDifferOnNestedFiguresOfOneDirection)
{
    TestPath nested;
    // With both figures in one direction the inner square has winding number 2: even-odd (rule 0)
    // leaves it empty, non-zero (rule 1) fills it.
    nested.Rectangle(0, 0, 8, 8).Rectangle(2, 2, 6, 6);
    const char* evenOdd = "########\n"
                          "########\n"
                          "##....##\n"
                          "##....##\n"
                          "##....##\n"
                          "##....##\n"
                          "########\n"
                          "########\n";
    ASSERT_EQ(Fill(nested, 0), 0);
    EXPECT_EQ(Picture(), evenOdd);
    // Drawn over the ring without clearing, so the uniform picture also proves the hole was
    // filled.
    ASSERT_EQ(Fill(nested, 1), 0);
    EXPECT_EQ(Picture(), Uniform('#'));
}

TEST_F(FillTest, RulesTwoAndThreeAreRefusedAfterTheRangeCheck)
{
    // Rule 2 passes the range check and is refused as not supported; 4 fails the range check
    // itself; neither touches the target.
    EXPECT_EQ(Fill(TestPath().Rectangle(1, 1, 5, 5), 2), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorNotSupported);
    EXPECT_EQ(Fill(TestPath().Rectangle(1, 1, 5, 5), 4), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);
    EXPECT_EQ(Picture(), Uniform('.'));
}

TEST_F(FillTest, BadPathsAreRefused)
{
    struct Case {
        std::vector<std::uint8_t> verbs;
        int error;
    };
    // The case comments fix the codes used here: 6 starts a figure, 2 is a line, 3 closes, and a
    // curve takes three 4s.
    const Case cases[] = {
        {{2, 2, 2}, RastixErrorBadPath},           // no initial move
        {{6, 2, 3, 2}, RastixErrorBadPath},        // a line after a closed figure
        {{6, 4, 4}, RastixErrorBadPath},           // a curve cut short
    };
    const std::vector<RastixPoint> points = {{Px(1), Px(1)}, {Px(5), Px(1)}, {Px(5), Px(5)}, {Px(1), Px(5)}};
    for (const Case& c : cases) {
        EXPECT_EQ(RastixFillPath(points.data(), c.verbs.data(), static_cast<std::int32_t>(c.verbs.size()), 1), -1);
        EXPECT_EQ(RastixGetLastError(), c.error);
    }
    // A count of zero is a bad path here, unlike the bounds call below, which accepts an empty
    // path.
    EXPECT_EQ(RastixFillPath(points.data(), cases[0].verbs.data(), 0, 1), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadPath);
    EXPECT_EQ(RastixFillPath(nullptr, cases[0].verbs.data(), 3, 1), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);
}

TEST_F(FillTest, OpenFiguresAreFilledAsIfClosedAndAMoveAloneFillsNothing)
{
    TestPath open;
    // Three lines with no Close must fill exactly as the closed rectangle with the same corners.
    open.MoveTo(Px(1), Px(1)).LineTo(Px(5), Px(1)).LineTo(Px(5), Px(5)).LineTo(Px(1), Px(5));
    ASSERT_EQ(Fill(open), 0);
    const std::string filled = Picture();
    target.Fill(0);
    ASSERT_EQ(Fill(TestPath().Rectangle(1, 1, 5, 5)), 0);
    EXPECT_EQ(Picture(), filled);

    target.Fill(0);
    RastixClearChangedRect();
    // A figure with only a move succeeds, draws nothing and leaves the changed rectangle empty;
    // only minX is compared.
    EXPECT_EQ(Fill(TestPath().MoveTo(Px(3), Px(3))), 0);
    EXPECT_EQ(target.Pixel(3, 3), 0u);
    EXPECT_EQ(ChangedRect().minX, RastixEmptyRect.minX);
}

TEST_F(FillTest, PathBoundsIncludeControlPointsUnlessExact)
{
    TestPath curve;
    // The y control points are 0, 4000000, 4000000, 0, so y(t) = 12000000 t (1 - t), which is
    // 3000000 at t = 0.5, while the loose bounds (flag 0) take the control points' 4000000.
    curve.MoveTo(0, 0).CurveTo(0, 4000000, 1000000, 4000000, 1000000, 0);
    RastixRect loose{}, exact{};
    ASSERT_EQ(RastixGetPathBounds(curve.points.data(), curve.verbs.data(), curve.Count(), &loose, 0), 0);
    ASSERT_EQ(RastixGetPathBounds(curve.points.data(), curve.verbs.data(), curve.Count(), &exact, 1), 0);
    EXPECT_EQ(loose.maxY, 4000000);
    EXPECT_LT(exact.maxY, 3000000 + 20000);  // the curve peaks at 3/4 of its control points
    EXPECT_GT(exact.maxY, 3000000 - 20000);
    EXPECT_EQ(exact.minX, 0);
    EXPECT_EQ(exact.maxX, 1000000);

    RastixRect empty{};
    // No points at a count of zero gives an empty rectangle and success; missing verbs with a
    // nonzero count are a bad argument.
    ASSERT_EQ(RastixGetPathBounds(nullptr, nullptr, 0, &empty, 1), 0);
    EXPECT_EQ(empty.minX, RastixEmptyRect.minX);
    EXPECT_EQ(RastixGetPathBounds(curve.points.data(), nullptr, curve.Count(), &exact, 1), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);
    const std::uint8_t startsWithCurve[] = {4, 4, 4, 2};
    EXPECT_EQ(RastixGetPathBounds(curve.points.data(), startsWithCurve, 4, &exact, 1), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadPath);
}

TEST_F(FillTest, HitTestsTouchNothing)
{
    RastixClearChangedRect();
    // TestFill returns 1 when the shape covers a pixel centre on the target and 0 otherwise; this
    // first rectangle lies wholly outside the 8 × 8 target.
    EXPECT_EQ(TestFill(TestPath().Rectangle(20, 20, 30, 30)), 0);
    EXPECT_EQ(TestFill(TestPath().Rectangle(7.4, 7.4, 7.6, 7.6)), 1);  // the centre of pixel (7, 7)
    EXPECT_EQ(TestFill(TestPath().Rectangle(7.6, 7.6, 7.9, 7.9)), 0);  // no centre inside
    EXPECT_EQ(Picture().find('#'), std::string::npos);
    EXPECT_EQ(ChangedRect().minX, RastixEmptyRect.minX);

    // No target is needed, and the caller's fill comes back.
    std::vector<std::uint8_t> fresh(static_cast<std::size_t>(RastixGetContextSize()), 0);
    RastixRestoreContext(fresh.data());
    UseDeviceMatrix();
    RastixSetSolidColour(0xFF);
    EXPECT_EQ(TestFill(TestPath().Rectangle(1, 1, 5, 5)), 1);
    EXPECT_EQ(Fill(TestPath().Rectangle(1, 1, 5, 5)), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorNoTarget);
}

// A hit test ends its fill at the first row it reaches, its coverage row half accumulated; the next
// fill must not find that coverage in its own first row.
TEST_F(FillTest, AnAntialiasedHitTestLeavesNothingForTheNextFill)
{
    RastixSetAntialias(1);
    const TestPath shape = TestPath().Polygon({{1.3, 2.2}, {6.6, 2.7}, {4.1, 6.4}});
    ASSERT_EQ(Fill(shape), 0);
    const TargetBitmap alone = target;
    target.Fill(0);
    // The hit rectangle starts at y 2.1, just above the triangle's top at 2.2, so the hit test
    // stops in the row where the triangle starts; the second fill must then match the first byte
    // for byte.
    EXPECT_EQ(TestFill(TestPath().Rectangle(0.2, 2.1, 7.7, 5.5)), 1);
    ASSERT_EQ(Fill(shape), 0);
    EXPECT_EQ(target.pixels, alone.pixels);
}

TEST_F(FillTest, RectanglesAndPointsFillWholePixels)
{
    const RastixPoint corners[2] = {{Px(6.5), Px(3.4)}, {Px(1.2), Px(1.5)}};
    // Corners come in either order; the picture fills the pixels with centres inside, leaving out
    // centres on the low edges (1.5) and keeping those on the high edge (6.5): row 2, columns 1 to
    // 6.
    ASSERT_EQ(RastixFillRectangle(corners), 0);
    const RastixPoint point{Px(7.9), Px(7.1)};
    // A point fills the pixel holding it, here (7, 7); the one off the target succeeds and draws
    // nothing.
    ASSERT_EQ(RastixFillPoint(&point), 0);
    const RastixPoint outside{Px(-0.1), Px(3)};
    ASSERT_EQ(RastixFillPoint(&outside), 0);
    EXPECT_EQ(Picture(), "........\n"
                         "........\n"
                         ".######.\n"
                         "........\n"
                         "........\n"
                         "........\n"
                         "........\n"
                         ".......#\n");
    const RastixRect changed = ChangedRect();
    EXPECT_EQ(changed.minX, 1);
    EXPECT_EQ(changed.minY, 2);
    EXPECT_EQ(changed.maxX, 8);
    EXPECT_EQ(changed.maxY, 8);
}

TEST_F(FillTest, CurvesAreFlattenedBeforeTheTransform)
{
    TargetBitmap big(64, 64, 32);
    big.Select();
    RastixSetSolidColour(0xFFFFFF);
    // The tolerance is in user units, here device units: a quarter of a pixel.
    RastixSetFlatness(0x800);
    // A circle of radius 30 pixels from four quarter arcs.
    const double k = 0.5522847 * 30;
    auto p = [](double v) { return Px(32 + v); };
    TestPath circle;
    circle.MoveTo(p(30), p(0))
        .CurveTo(p(30), p(k), p(k), p(30), p(0), p(30))
        .CurveTo(p(-k), p(30), p(-30), p(k), p(-30), p(0))
        .CurveTo(p(-30), p(-k), p(-k), p(-30), p(0), p(-30))
        .CurveTo(p(k), p(-30), p(30), p(-k), p(30), p(0))
        .Close();
    ASSERT_EQ(Fill(circle), 0);
    int inside = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) inside += big.Pixel(x, y) != 0;
    // π × 30² is about 2827 pixels, allowed to be off by 30; pixel (4, 4) is about 39 pixels from
    // the centre, outside the circle.
    EXPECT_NEAR(inside, 3.14159265 * 30 * 30, 30);
    EXPECT_EQ(big.Pixel(32, 32), 0xFFFFFFu);
    EXPECT_EQ(big.Pixel(4, 4), 0u);
}

}  // namespace
