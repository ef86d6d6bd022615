// The library against the reference model (ReferenceModel.h), bit for bit, on random shapes with a
// fixed seed: polygons and curves, several figures, both fill rules, aliased and anti-aliased, clip
// rectangles, every target format.
#include <cstring>
#include <random>
#include <sstream>

#include "ReferenceModel.h"
#include "RasterTestSupport.h"
#include "raster/Palettes.h"

namespace {

using DifferentialTest = RasterTest;

// One mt19937 stream per instance: a seed always gives the same shapes, and each Next call,
// including those between shapes in CompareOnRandomShapes, moves it on, so reordering any draw
// changes every later shape.
class Shapes {
public:
    explicit Shapes(std::uint32_t seed) : random_(seed) {}

    // Remainder of one 32-bit draw, in [0, range); range must not be zero.
    std::uint32_t Next(std::uint32_t range) { return static_cast<std::uint32_t>(random_() % range); }
    // A device coordinate within [lo, hi) pixels: at any 18.14 position, or (one time in three)
    // on an eighth of a pixel, so that ends on pixel centres and edges come up often.
    std::int32_t Coordinate(double lo, double hi)
    {
        const std::int32_t v = Px(lo) + static_cast<std::int32_t>(random_() % static_cast<std::uint32_t>(Px(hi) - Px(lo)));
        // Clearing the low 11 bits rounds down to a multiple of 2048, an eighth of a pixel in
        // 18.14, so the result may fall up to an eighth below lo.
        return Next(3) == 0 ? v & ~2047 : v;
    }

    // One to three figures of lines and curves around a random centre, sized from a pixel to beyond
    // the target.
    TestPath Path(int size)
    {
        TestPath path;
        const int figures = 1 + static_cast<int>(Next(3));
        for (int f = 0; f < figures; ++f) {
            // For size 40 the extent is 1.25 times a power of two from 1 to 64, so 1.25 to 80
            // pixels; it is never zero, so Coordinate always gets a positive range.
            const double extent = std::pow(2.0, Next(7)) * size / 32.0;
            // Next(560) / 10 - 8 puts the centre from -8 to 47.9 pixels, so figures often cross
            // each side of the target.
            const double cx = Next(static_cast<std::uint32_t>(size * 14)) / 10.0 - size * 0.2;
            const double cy = Next(static_cast<std::uint32_t>(size * 14)) / 10.0 - size * 0.2;
            auto point = [&] {
                return RastixPoint{Coordinate(cx - extent, cx + extent + 0.01), Coordinate(cy - extent, cy + extent + 0.01)};
            };
            if (Next(4) == 0) {
                // Axis-aligned rectangles: rows whose edges are all vertical.
                const RastixPoint a = point(), b = point();
                path.MoveTo(a.x, a.y).LineTo(b.x, a.y).LineTo(b.x, b.y).LineTo(a.x, b.y).Close();
                continue;
            }
            const int vertices = 3 + static_cast<int>(Next(38));
            const RastixPoint start = point();
            path.MoveTo(start.x, start.y);
            for (int v = 1; v < vertices; ++v) {
                if (Next(6) == 0) {
                    const RastixPoint a = point(), b = point(), c = point();
                    path.CurveTo(a.x, a.y, b.x, b.y, c.x, c.y);
                } else {
                    const RastixPoint p = point();
                    path.LineTo(p.x, p.y);
                }
            }
            // Open figures check that the fill closes them itself.
            if (Next(2)) path.Close();
        }
        return path;
    }

private:
    std::mt19937 random_;
};

struct Format {
    int bits;
    std::uint32_t compression, mode;
};

// Shape n uses entry n % 10; among the 16-bit modes, 2 is 5-5-5 and 3 is 6-6-4.
constexpr Format Formats[] = {{32, 0, 0},  {32, 0x80000001u, 0}, {16, 0, 0}, {16, 0, 1}, {16, 0, 2},
                              {16, 0, 3},  {8, 0, 1},            {8, 0, 0},  {4, 0, 0},  {1, 0, 0}};

// One verb code and point per entry, so a failing shape can be rebuilt from the trace.
std::string Describe(const TestPath& path)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < path.points.size(); ++i)
        out << int(path.verbs[i]) << ":" << path.points[i].x << "," << path.points[i].y << " ";
    return out.str();
}

void CompareOnRandomShapes(bool antialias, std::uint32_t seed, int shapes)
{
    Shapes random(seed);
    constexpr int size = 40;
    for (int n = 0; n < shapes; ++n) {
        const Format format = Formats[n % std::size(Formats)];
        // Entry 9 is the 1-bit format, so the anti-aliased run compares 360 of its 400 shapes.
        if (antialias && format.bits == 1) continue;
        TargetBitmap fast(size, size, format.bits, format.compression);
        // Random bytes make blending and untouched pixels visible, which a zeroed target could
        // hide.
        for (std::uint8_t& byte : fast.pixels) byte = static_cast<std::uint8_t>(random.Next(256));
        TargetBitmap model = fast;
        const TargetBitmap before = fast;
        fast.Select(format.mode);
        RastixSetAntialias(antialias);
        RastixSetDitherOrigin(static_cast<std::int32_t>(random.Next(9)) - 4, static_cast<std::int32_t>(random.Next(9)) - 4);
        RastixClearChangedRect();
        // A random clip starts below 20 and ends at 20 or beyond, so it always keeps at least one
        // pixel each way.
        RastixRect clip{0, 0, size, size};
        if (random.Next(3) == 0) {
            clip = {static_cast<std::int32_t>(random.Next(size / 2)), static_cast<std::int32_t>(random.Next(size / 2)),
                    size / 2 + static_cast<std::int32_t>(random.Next(size / 2 + 1)),
                    size / 2 + static_cast<std::int32_t>(random.Next(size / 2 + 1))};
            RastixSetClipFromPixels(&clip);
        }
        if (format.bits == 8 && format.mode == 0) {
            // Palette targets blend through the tables of a host palette.
            RastixSelectPalette(random.Next(3));
            RastixSetPalette(&HostPalette());
        }
        const RastixColour colour = random.Next(0x1000000);
        RastixSetSolidColour(colour);
        const std::uint32_t rule = random.Next(2);
        const TestPath path = random.Path(size);

        // Read after every setter, so the model sees this fill's format, mode and tables; the
        // tables stay zeroed when the defaults are in use.
        const RastixState s = CurrentState();
        PaletteTables tables{};
        if (s.defaultTables == 0) tables = CurrentTables();
        ModelFill fill;
        fill.rule = rule;
        fill.antialias = antialias;
        fill.matrix = DeviceMatrix();
        fill.clip = clip;
        fill.format = s.targetFormat;
        fill.mode = s.targetMode;
        // The model uses the library's own 8 × 32-byte colour tile, so both draw the same
        // converted colour.
        const auto* tile = static_cast<const std::uint8_t*>(RastixGetPixelPattern());
        fill.tile.assign(tile, tile + 8 * 32);
        // Swaps the outer bytes: colour 0x123456 gives 0x563412.
        fill.flatPixel = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
        fill.tables = &tables;

        ASSERT_EQ(Fill(path, rule), 0) << "error " << RastixGetLastError() << " in shape " << n;
        const RastixRect expected = ModelFillPath(model, path, fill);
        const RastixRect changed = ChangedRect();
        SCOPED_TRACE(testing::Message() << "shape " << n << ", " << format.bits << " bits, mode " << format.mode
                                        << ", rule " << rule << ", antialias " << antialias << ": " << Describe(path));
        EXPECT_EQ(changed.minX, expected.minX);
        EXPECT_EQ(changed.minY, expected.minY);
        EXPECT_EQ(changed.maxX, expected.maxX);
        EXPECT_EQ(changed.maxY, expected.maxY);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // ASSERT ends the test at the first differing pixel.
                ASSERT_EQ(fast.Pixel(x, y), model.Pixel(x, y)) << "pixel " << x << ", " << y;
                // The host copies the changed area to the screen: nothing may change outside it.
                if (fast.Pixel(x, y) != before.Pixel(x, y)) {
                    // The changed rectangle is half-open: maxX and maxY lie one past the last
                    // changed pixel.
                    ASSERT_TRUE(x >= changed.minX && x < changed.maxX && y >= changed.minY && y < changed.maxY)
                        << "pixel " << x << ", " << y << " changed outside the changed area";
                }
            }
        }
    }
}

// A fixed seed makes each shape number name the same shape on every run.
TEST_F(DifferentialTest, AliasedFillsMatchTheModel) { CompareOnRandomShapes(false, 20260105, 400); }

TEST_F(DifferentialTest, AntialiasedFillsMatchTheModel) { CompareOnRandomShapes(true, 19970714, 400); }

}  // namespace
