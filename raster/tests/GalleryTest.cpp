// A few scenes rendered to PNG files for a person to look at: set DISC_RASTER_PNG_DIR to keep them
// (they go into the test's own folder otherwise). The test checks only that each scene drew.
#include <cmath>
#include <cstdlib>
#include <string>

#include "RasterTestSupport.h"
#include "testing/TestWorld.h"

namespace {

using GalleryTest = RasterTest;

// The folder in DISC_RASTER_PNG_DIR wins, joined with a slash; when it is unset, the file goes to
// TestWorld::Path.
std::string PngPath(const std::string& name)
{
    const char* folder = std::getenv("DISC_RASTER_PNG_DIR");
    return folder ? std::string(folder) + "/" + name : TestWorld::Path(name);
}

// 2 × points vertices alternate outer and inner radius, π / points apart, starting at -π/2, which
// is straight up with y growing down the rows.
TestPath Star(double cx, double cy, double outer, double inner, int points)
{
    std::vector<std::pair<double, double>> vertices;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 ? inner : outer, a = 3.14159265358979 * i / points - 3.14159265358979 / 2;
        vertices.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return TestPath().Polygon(vertices);
}

// Each step turns 4π / 5, so the five edges cross and the inner pentagon has winding number 2:
// empty under even-odd, filled under non-zero.
TestPath Pentagram(double cx, double cy, double r)
{
    std::vector<std::pair<double, double>> vertices;
    for (int i = 0; i < 5; ++i) {
        const double a = 3.14159265358979 * 4 * i / 5 - 3.14159265358979 / 2;
        vertices.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return TestPath().Polygon(vertices);
}

TEST_F(GalleryTest, FillsAliasedAndAntialiased)
{
    TargetBitmap target(320, 160, 32);
    target.Fill(0xFFFFFF);
    target.Select();
    for (const int antialias : {0, 1}) {
        // The aliased pass draws in the left half, the anti-aliased one 160 pixels to the right.
        const double x = 160 * antialias;
        RastixSetAntialias(antialias);
        RastixSetSolidColour(0x2060C0);
        Fill(Pentagram(x + 40, 45, 36), 0);
        RastixSetSolidColour(0xC06020);
        Fill(Pentagram(x + 120, 45, 36), 1);
        RastixSetSolidColour(0x208040);
        Fill(Star(x + 40, 120, 34, 12, 7));
        RastixSetSolidColour(0x000000);
        TestPath thin;
        // Twelve slivers 0.02 radians wide fan out 7.5 degrees apart; 70 pixels out they are only
        // 1.4 pixels wide, and less near the apex.
        for (int i = 0; i < 12; ++i) {
            const double a = i * 3.14159265358979 / 24;
            thin.Polygon({{x + 85, 150}, {x + 85 + 70 * std::cos(a), 150 - 70 * std::sin(a)},
                          {x + 85 + 70 * std::cos(a + 0.02), 150 - 70 * std::sin(a + 0.02)}});
        }
        Fill(thin);
    }
    WritePng(PngPath("raster-fills.png"), target, 3);
    // Pixels hold the colour's bytes swapped: colour 0x2060C0 reads back as 0xC06020, so this is
    // the first pentagram, and 0x2060C0 at (280, 45) is the second.
    EXPECT_EQ(target.Pixel(40, 14), 0xC06020u);   // an arm of the first pentagram
    EXPECT_EQ(target.Pixel(40, 45), 0xFFFFFFu);   // its centre, left empty by the even-odd rule
    EXPECT_EQ(target.Pixel(280, 45), 0x2060C0u);  // filled by the non-zero rule
}

TEST_F(GalleryTest, StrokesWithEveryCapJoinAndDash)
{
    TargetBitmap target(360, 240, 32);
    target.Fill(0xFFFFFF);
    target.Select();
    RastixSetAntialias(1);
    RastixSetFlatness(0x100);
    auto stroke = [](const TestPath& path, double width, std::uint32_t cap, std::uint32_t join,
                     const std::int32_t* dash = nullptr) {
        EXPECT_EQ(RastixStrokePath(path.points.data(), path.verbs.data(), path.Count(), 0, Px(width), cap, join, dash), 0);
    };
    // Rows of zigzags: mitre, round, bevel joins with butt, round, square caps.
    for (int join = 0; join < 3; ++join) {
        for (int cap = 0; cap < 3; ++cap) {
            // Caps 0 to 2 go across in columns at x 20, 135, 250 and joins down in rows at y 20,
            // 70, 120.
            const double x = 20 + 115 * cap, y = 20 + 50 * join;
            TestPath zigzag;
            zigzag.MoveTo(Px(x), Px(y + 30)).LineTo(Px(x + 25), Px(y)).LineTo(Px(x + 50), Px(y + 30)).LineTo(Px(x + 80), Px(y + 12));
            RastixSetSolidColour(0x804020);
            stroke(zigzag, 9, cap, join);
            RastixSetSolidColour(0xFFFFFF);
            // Width 0 draws a hairline, here in white along the middle of the thick stroke.
            stroke(zigzag, 0, 0, 0);
        }
    }
    // A dashed curve, a dashed closed star with round caps, and hairlines.
    RastixSetSolidColour(0x2080C0);
    TestPath curve;
    curve.MoveTo(Px(20), Px(230)).CurveTo(Px(60), Px(150), Px(120), Px(250), Px(160), Px(170));
    // The two leading entries are plain integers, the rest are lengths in the same units as Px.
    const std::int32_t dash[] = {4, 0, Px(14), Px(6), Px(2), Px(6)};
    stroke(curve, 5, 1, 1, dash);
    TestPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 14 : 34, a = 3.14159265358979 * i / 5 - 3.14159265358979 / 2;
        if (i == 0) star.MoveTo(Px(240 + r * std::cos(a)), Px(200 + r * std::sin(a)));
        else star.LineTo(Px(240 + r * std::cos(a)), Px(200 + r * std::sin(a)));
    }
    star.Close();
    RastixSetSolidColour(0x20A040);
    const std::int32_t dots[] = {2, 0, 0, Px(9)};
    stroke(star, 6, 1, 1, dots);
    RastixSetSolidColour(0x000000);
    for (int i = 0; i < 8; ++i) {
        TestPath spoke;
        const double a = i * 3.14159265358979 / 16;
        spoke.MoveTo(Px(300), Px(230)).LineTo(Px(300 + 55 * std::cos(a)), Px(230 - 55 * std::sin(a)));
        stroke(spoke, 0, 0, 0);
    }
    WritePng(PngPath("raster-strokes.png"), target, 2);

    // A close look at a mitre, a round join and the caps.
    TargetBitmap detail(48, 24, 32);
    detail.Fill(0xFFFFFF);
    detail.Select();
    RastixSetAntialias(1);
    RastixSetFlatness(0x100);
    RastixSetSolidColour(0x804020);
    TestPath sharp, soft;
    // sharp uses square caps and a mitre, soft round caps and a round join, by the cap and join
    // numbering above; the peak at 5.3 sits off the pixel grid.
    sharp.MoveTo(Px(3), Px(20)).LineTo(Px(12), Px(5.3)).LineTo(Px(21), Px(20));
    soft.MoveTo(Px(27), Px(20)).LineTo(Px(36), Px(5.3)).LineTo(Px(45), Px(20));
    stroke(sharp, 4, 2, 0);
    stroke(soft, 4, 1, 1);
    WritePng(PngPath("raster-stroke-detail.png"), detail, 10);
    // Counts pixels holding exactly 0x204080, colour 0x804020 with its bytes swapped, so
    // anti-aliased edges blended with white and pixels under the white hairline do not count; nine
    // zigzags must average more than 600 each.
    int zigzagPixels = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 360; ++x) zigzagPixels += target.Pixel(x, y) == 0x204080u;
    EXPECT_GT(zigzagPixels, 9 * 600);
}

}  // namespace
