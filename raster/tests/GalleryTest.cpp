// A few scenes rendered to PNG files for a person to look at: set DISC_RASTER_PNG_DIR to keep them
// (they go into the test's own folder otherwise). The test checks only that each scene drew.
#include <cmath>
#include <cstdlib>
#include <string>

#include "RasterTestSupport.h"
#include "testing/TestWorld.h"

namespace {

using GalleryTest = RasterTest;

std::string PngPath(const std::string& name)
{
    const char* folder = std::getenv("DISC_RASTER_PNG_DIR");
    return folder ? std::string(folder) + "/" + name : TestWorld::Path(name);
}

TestPath Star(double cx, double cy, double outer, double inner, int points)
{
    std::vector<std::pair<double, double>> vertices;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 ? inner : outer, a = 3.14159265358979 * i / points - 3.14159265358979 / 2;
        vertices.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return TestPath().Polygon(vertices);
}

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
        for (int i = 0; i < 12; ++i) {
            const double a = i * 3.14159265358979 / 24;
            thin.Polygon({{x + 85, 150}, {x + 85 + 70 * std::cos(a), 150 - 70 * std::sin(a)},
                          {x + 85 + 70 * std::cos(a + 0.02), 150 - 70 * std::sin(a + 0.02)}});
        }
        Fill(thin);
    }
    WritePng(PngPath("raster-fills.png"), target, 3);
    EXPECT_EQ(target.Pixel(40, 14), 0xC06020u);   // an arm of the first pentagram
    EXPECT_EQ(target.Pixel(40, 45), 0xFFFFFFu);   // its centre, left empty by the even-odd rule
    EXPECT_EQ(target.Pixel(280, 45), 0x2060C0u);  // filled by the non-zero rule
}

}  // namespace
