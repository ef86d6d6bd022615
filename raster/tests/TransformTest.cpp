// The matrix forms, flatness, Bezier flattening and its stack guard.
#include <cstring>
#include <random>
#include <vector>

#include "RasterTestSupport.h"
#include "raster/BezierFlattener.h"
#include "raster/RastixState.h"
#include "raster/Transform.h"

namespace {

using TransformTest = RasterTest;

std::vector<RastixPoint> Flatten(RastixPoint p0, RastixPoint p1, RastixPoint p2, RastixPoint p3,
                                 std::int32_t tolerance = RastixDefaultFlatness)
{
    StackGuard guard;
    std::vector<RastixPoint> chords;
    FlattenBezier(p0, p1, p2, p3, tolerance, guard, [&](std::int32_t x, std::int32_t y) { chords.push_back({x, y}); });
    return chords;
}

TEST_F(TransformTest, FlatnessIsEightTimesTheArgumentAndAtLeastSixteen)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 16}, {2, 16}, {3, 24}, {-5, 16}, {0x4000, 0x20000},
                                                           {0x7FFFFFFF, 0x7FFFFFFF}};
    for (const auto& [given, stored] : cases) {
        RastixSetFlatness(given);
        EXPECT_EQ(CurrentState().flatness, stored) << given;
    }
}

TEST_F(TransformTest, CurvesFlattenIntoTheExpectedChords)
{
    // Control points on the thirds of the chord: one chord.
    EXPECT_EQ(Flatten({0, 0}, {300000, 0}, {600000, 0}, {900000, 0}).size(), 1u);
    // Both control points on the start: eight chords.
    EXPECT_EQ(Flatten({0, 0}, {0, 0}, {0, 0}, {1000000, 0}).size(), 8u);
    // A quarter circle of 100 pixels under the default target matrix.
    const auto quarter = Flatten({6553600, 0}, {6553600, 3617393}, {3617393, 6553600}, {0, 6553600});
    ASSERT_EQ(quarter.size(), 16u);
    EXPECT_EQ(quarter[0].x, 6519741);
    EXPECT_EQ(quarter[0].y, 669727);
    EXPECT_EQ(quarter.back().x, 0);
    EXPECT_EQ(quarter.back().y, 6553600);
}

TEST_F(TransformTest, TheStackGuardStopsDeepSubdivision)
{
    TargetBitmap target(64, 64, 32);
    target.Select();
    RastixSetSolidColour(0xFFFFFF);
    TestPath curve;
    curve.MoveTo(0, 0).CurveTo(Px(60), 0, 0, Px(60), Px(60), Px(60)).Close();
    // Each level counts 36 bytes and 64 are kept back: 64 + 36 x 2 bytes allow two levels only.
    RastixSetStackSize(64 + 36 * 2);
    EXPECT_EQ(Fill(curve), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorStackLimit);
    RastixSetStackSize(16384);
    EXPECT_EQ(Fill(curve), 0);
    // An absolute limit above the stack allows nothing either.
    char here;
    RastixSetStackLimit(reinterpret_cast<std::uintptr_t>(&here));
    EXPECT_EQ(Fill(curve), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorStackLimit);
}

TEST_F(TransformTest, TransformPointsUsesTheGivenMatrix)
{
    const RastixPoint in[2] = {{100, -7}, {65536, 65536}};
    RastixPoint out[2];
    const RastixMatrix identity{0x10000, 0, 0, 0x10000, 0, 0};
    ASSERT_EQ(RastixTransformPoints(in, out, 2, &identity), 0);
    EXPECT_EQ(out[0].x, 100);
    EXPECT_EQ(out[0].y, -7);
    const RastixMatrix doubled{0x20000, 0, 0, 0x10000, 0, 0};
    ASSERT_EQ(RastixTransformPoints(in, out, 2, &doubled), 0);
    EXPECT_EQ(out[0].x, 200);
    EXPECT_EQ(RastixTransformPoints(in, out, 0, &identity), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);

    // The default matrix of a 100-pixel-high target: 16.16 pixels, y up from the bottom.
    TargetBitmap target(10, 100, 32);
    ASSERT_EQ(RastixSetTargetDib(&target.header, target.pixels.data(), 0), 0);
    const RastixState s = CurrentState();
    const RastixPoint user[2] = {{0, 0}, {65536, 65536}};
    ASSERT_EQ(RastixTransformPoints(user, out, 2, &s.matrix), 0);
    EXPECT_EQ(out[0].x, 0);
    EXPECT_EQ(out[0].y, 100 * 16384);
    EXPECT_EQ(out[1].x, 16384);
    EXPECT_EQ(out[1].y, 99 * 16384);
}

TEST_F(TransformTest, CoordinateLimitKeepsTheAccumulatorsInRange)
{
    const RastixMatrix a{0x10000, 0, 0, 0x10000, 0, 0};
    // No candidate: any 32-bit coordinate is safe.
    EXPECT_EQ(RastixGetCoordinateLimit(&a, &a), 0x7FFFFFFF);
    const RastixMatrix b{0x4000000, 0, 0, 0x10000, 0, 0};
    EXPECT_EQ(RastixGetCoordinateLimit(&a, &b), static_cast<std::int32_t>((std::uint64_t{1} << 50) / 0x4000000));
}

TEST_F(TransformTest, TruncatingDivideIsTheIntegerDivision)
{
    std::mt19937_64 random(17);
    for (int i = 0; i < 200000; ++i) {
        const std::int64_t d = 1 + static_cast<std::int64_t>(random() % (std::uint64_t{1} << (1 + random() % 34)));
        const std::int64_t q = static_cast<std::int64_t>(random() % (std::uint64_t{1} << 16)) - (std::int64_t{1} << 15);
        // Quotients that are whole numbers and their neighbours, and anything at all.
        for (const std::int64_t n : {q * d - 1, q * d, q * d + 1, static_cast<std::int64_t>(random() % (std::uint64_t{1} << 47)) - (std::int64_t{1} << 46)}) {
            ASSERT_EQ(TruncatingDivide(n, d), n / d) << n << " / " << d;
        }
    }
}

}  // namespace
