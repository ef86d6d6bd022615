// How far anti-aliased coverage lies from the exact area of each pixel: convex polygons drawn white
// on black on a grey target (where a pixel's value is its coverage), against the area of the polygon
// clipped to each pixel square.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "RasterTestSupport.h"

namespace {

using AntialiasAccuracyTest = RasterTest;

struct Point {
    double x, y;
};

double Area(const std::vector<Point>& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// Sutherland-Hodgman against one half-plane: keep points where side(p) >= 0.
template <class Side>
std::vector<Point> ClipBy(const std::vector<Point>& polygon, Side side)
{
    std::vector<Point> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            const double t = sa / (sa - sb);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return out;
}

double PixelArea(const std::vector<Point>& polygon, int x, int y)
{
    std::vector<Point> p = polygon;
    p = ClipBy(p, [x](Point q) { return q.x - x; });
    p = ClipBy(p, [x](Point q) { return x + 1 - q.x; });
    p = ClipBy(p, [y](Point q) { return q.y - y; });
    p = ClipBy(p, [y](Point q) { return y + 1 - q.y; });
    return p.size() < 3 ? 0 : Area(p);
}

std::vector<Point> ConvexHull(std::vector<Point> points)
{
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

TEST_F(AntialiasAccuracyTest, CoverageStaysCloseToTheExactArea)
{
    std::mt19937 random(4711);
    double worst = 0, sum = 0;
    int partial = 0;
    for (int n = 0; n < 60; ++n) {
        std::vector<Point> points;
        for (int i = 0; i < 12; ++i)
            points.push_back({2 + (random() % 28000) / 1000.0, 2 + (random() % 28000) / 1000.0});
        std::vector<Point> hull = ConvexHull(points);
        // The device points the library sees, so that both sides measure the same polygon.
        TestPath path;
        path.MoveTo(Px(hull[0].x), Px(hull[0].y));
        for (std::size_t i = 1; i < hull.size(); ++i) path.LineTo(Px(hull[i].x), Px(hull[i].y));
        path.Close();
        for (std::size_t i = 0; i < hull.size(); ++i)
            hull[i] = {path.points[i].x / 16384.0, path.points[i].y / 16384.0};

        TargetBitmap target(32, 32, 8);
        target.Select(1);
        RastixSetAntialias(1);
        RastixSetSolidColour(0xFFFFFF);
        ASSERT_EQ(Fill(path), 0);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const double exact = PixelArea(hull, x, y);
                const double drawn = target.Pixel(x, y) / 255.0;
                if (exact > 0.001 && exact < 0.999) {
                    worst = std::max(worst, std::fabs(drawn - exact));
                    sum += std::fabs(drawn - exact);
                    ++partial;
                } else if (exact < 1e-9 || exact > 1 - 1e-9) {
                    EXPECT_EQ(drawn, std::round(exact)) << x << ", " << y;  // outside or wholly inside
                }
            }
        }
    }
    const double mean = sum / partial;
    RecordProperty("worst", std::to_string(worst));
    RecordProperty("mean", std::to_string(mean));
    std::printf("anti-aliasing error over %d edge pixels: mean %.4f, worst %.4f\n", partial, mean, worst);
    // Five sub-rows and seventeenths of a pixel: an edge pixel is off by a tenth at most, by a
    // hundredth on average.
    EXPECT_LT(mean, 0.015);
    EXPECT_LT(worst, 0.11);
}

}  // namespace
