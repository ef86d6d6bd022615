// The rasteriser side by side with cairo (its image surface) and Qt's raster paint engine (QPainter
// on a QImage): the same scenes on the same 32-bit target, anti-aliased, one solid colour. Each
// scene is a shape at sizes 8, 32, 128 and 256 pixels, filled (axis-aligned, fractional and rotated
// rectangles, rounded rectangles, triangles, polygons of 10, 20 and 40 vertices under both fill
// rules) or stroked. At the end a table gives, per scene, our time over each peer's.
//
// Figures worth quoting come from a release build (see disc_add_benchmark in cmake/Disc.cmake), with
// repetitions on a shared machine, for example
//   raster_benchmark --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "raster/Rastix.h"

namespace {

constexpr int TargetSize = 300;
constexpr int Sizes[] = {8, 32, 128, 256};

// A shape in device pixels: figures of moves, lines and cubic curves.
struct Element {
    enum Kind { Move, Line, Curve } kind;
    double x[3], y[3];
};
using Shape = std::vector<Element>;

struct Scene {
    std::string name;
    bool stroke;
    int rule;  // 0 even-odd, 1 non-zero
    Shape (*make)(double size);
};

constexpr double X0 = 20.3, Y0 = 20.6;  // off the pixel grid

Shape Polygon(const std::vector<std::pair<double, double>>& points)
{
    Shape shape;
    for (std::size_t i = 0; i < points.size(); ++i)
        shape.push_back({i == 0 ? Element::Move : Element::Line, {points[i].first}, {points[i].second}});
    return shape;
}

Shape Rect(double s) { return Polygon({{20, 20}, {20 + s, 20}, {20 + s, 20 + s}, {20, 20 + s}}); }
Shape FractionalRect(double s) { return Polygon({{X0, Y0}, {X0 + s, Y0}, {X0 + s, Y0 + s}, {X0, Y0 + s}}); }

Shape RotatedRect(double s)
{
    const double c = std::cos(0.5236), n = std::sin(0.5236), cx = X0 + s * 0.6, cy = Y0 + s * 0.6;
    std::vector<std::pair<double, double>> corners;
    for (const auto& [dx, dy] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}})
        corners.emplace_back(cx + s * (dx * c - dy * n), cy + s * (dx * n + dy * c));
    return Polygon(corners);
}

Shape RoundRect(double s)
{
    const double r = s / 4, k = 0.5522847 * r, x0 = X0, y0 = Y0, x1 = X0 + s, y1 = Y0 + s;
    return {{Element::Move, {x0 + r}, {y0}},
            {Element::Line, {x1 - r}, {y0}},
            {Element::Curve, {x1 - r + k, x1, x1}, {y0, y0 + r - k, y0 + r}},
            {Element::Line, {x1}, {y1 - r}},
            {Element::Curve, {x1, x1 - r + k, x1 - r}, {y1 - r + k, y1, y1}},
            {Element::Line, {x0 + r}, {y1}},
            {Element::Curve, {x0 + r - k, x0, x0}, {y1, y1 - r + k, y1 - r}},
            {Element::Line, {x0}, {y0 + r}},
            {Element::Curve, {x0, x0 + r - k, x0 + r}, {y0 + r - k, y0, y0}}};
}

Shape Triangle(double s) { return Polygon({{X0 + s / 2, Y0}, {X0 + s, Y0 + s}, {X0, Y0 + s * 0.9}}); }

template <int N>
Shape RandomPolygon(double s)
{
    std::mt19937 random(N * 7919);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < N; ++i) points.emplace_back(X0 + s * (random() % 10000) / 10000.0, Y0 + s * (random() % 10000) / 10000.0);
    return Polygon(points);
}

const std::vector<Scene>& Scenes()
{
    static const std::vector<Scene> scenes = {
        {"fill rect", false, 1, Rect},
        {"fill rect fractional", false, 1, FractionalRect},
        {"fill rect rotated", false, 1, RotatedRect},
        {"fill round rect", false, 1, RoundRect},
        {"fill triangle", false, 1, Triangle},
        {"fill polygon10 evenodd", false, 0, RandomPolygon<10>},
        {"fill polygon10 nonzero", false, 1, RandomPolygon<10>},
        {"fill polygon20 evenodd", false, 0, RandomPolygon<20>},
        {"fill polygon20 nonzero", false, 1, RandomPolygon<20>},
        {"fill polygon40 evenodd", false, 0, RandomPolygon<40>},
        {"fill polygon40 nonzero", false, 1, RandomPolygon<40>},
        {"stroke rect", true, 1, FractionalRect},
        {"stroke rect rotated", true, 1, RotatedRect},
        {"stroke round rect", true, 1, RoundRect},
        {"stroke triangle", true, 1, Triangle},
        {"stroke polygon10", true, 1, RandomPolygon<10>},
        {"stroke polygon20", true, 1, RandomPolygon<20>},
        {"stroke polygon40", true, 1, RandomPolygon<40>},
    };
    return scenes;
}

double StrokeWidth(int size) { return 1 + size / 32.0; }

// --- Rastix ---

struct RastixScene {
    std::vector<RastixPoint> points;
    std::vector<std::uint8_t> verbs;
};

std::int32_t Fixed(double v) { return static_cast<std::int32_t>(std::lround(v * 16384)); }

RastixScene ToRastix(const Shape& shape)
{
    RastixScene out;
    for (const Element& e : shape) {
        const int n = e.kind == Element::Curve ? 3 : 1;
        for (int i = 0; i < n; ++i) {
            out.points.push_back({Fixed(e.x[i]), Fixed(e.y[i])});
            out.verbs.push_back(e.kind == Element::Move ? 6 : e.kind == Element::Line ? 2 : 4);
        }
    }
    out.verbs.back() |= 1;
    return out;
}

void BM_Rastix(benchmark::State& state, const Scene* scene)
{
    const int size = static_cast<int>(state.range(0));
    static std::vector<std::uint32_t> pixels(TargetSize * TargetSize, 0xFFFFFFFF);
    BITMAPINFOHEADER header{};
    header.biWidth = TargetSize;
    header.biHeight = TargetSize;
    header.biBitCount = 32;
    RastixSetMemoryHandlers([](std::uint32_t n) { return std::malloc(n); }, [](void* p) { std::free(p); });
    RastixSetTargetDib(&header, pixels.data(), 0);
    const RastixMatrix device{0x10000, 0, 0, 0x10000, 0, 0};
    RastixSetMatrix(&device);
    RastixSetAntialias(1);
    RastixSetFlatness(1843);  // curves within about a tenth of a pixel, as cairo's default tolerance
    RastixSetSolidColour(0x336699);
    const RastixScene path = ToRastix(scene->make(size));
    const auto count = static_cast<std::int32_t>(path.points.size());
    const std::int32_t width = Fixed(StrokeWidth(size));
    for (auto _ : state) {
        const int result = scene->stroke
                               ? RastixStrokePath(path.points.data(), path.verbs.data(), count, 1, width, 0, 0, nullptr)
                               : RastixFillPath(path.points.data(), path.verbs.data(), count, scene->rule);
        benchmark::DoNotOptimize(result);
    }
    benchmark::ClobberMemory();
}

// --- cairo ---

void BM_Cairo(benchmark::State& state, const Scene* scene)
{
    const int size = static_cast<int>(state.range(0));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, TargetSize, TargetSize);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0x99 / 255.0, 0x66 / 255.0, 0x33 / 255.0);
    cairo_set_fill_rule(cr, scene->rule ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_width(cr, StrokeWidth(size));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, 10);
    const Shape shape = scene->make(size);
    for (auto _ : state) {
        for (const Element& e : shape) {
            if (e.kind == Element::Move) cairo_move_to(cr, e.x[0], e.y[0]);
            else if (e.kind == Element::Line) cairo_line_to(cr, e.x[0], e.y[0]);
            else cairo_curve_to(cr, e.x[0], e.y[0], e.x[1], e.y[1], e.x[2], e.y[2]);
        }
        cairo_close_path(cr);
        if (scene->stroke) cairo_stroke(cr);
        else cairo_fill(cr);
    }
    cairo_surface_flush(surface);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// --- Qt ---

void BM_Qt(benchmark::State& state, const Scene* scene)
{
    const int size = static_cast<int>(state.range(0));
    QImage image(TargetSize, TargetSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(0x99, 0x66, 0x33);
    QPen pen(colour, StrokeWidth(size), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    QPainterPath path;
    for (const Element& e : scene->make(size)) {
        if (e.kind == Element::Move) path.moveTo(e.x[0], e.y[0]);
        else if (e.kind == Element::Line) path.lineTo(e.x[0], e.y[0]);
        else path.cubicTo(e.x[0], e.y[0], e.x[1], e.y[1], e.x[2], e.y[2]);
    }
    path.closeSubpath();
    path.setFillRule(scene->rule ? Qt::WindingFill : Qt::OddEvenFill);
    const QBrush brush(colour);
    for (auto _ : state) {
        if (scene->stroke) painter.strokePath(path, pen);
        else painter.fillPath(path, brush);
    }
}

// Collects every run's time and prints the ratios after the usual console output. With repetitions
// (--benchmark_repetitions=N) the ratios are of the medians, which a loaded machine disturbs least.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians_[name] = run.GetAdjustedCPUTime();
            } else {
                times_[name] = run.GetAdjustedCPUTime();
            }
        }
        for (const auto& [name, time] : medians_) times_[name] = time;
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-26s %6s %14s %14s\n", "scene", "size", "ours/cairo", "ours/Qt");
        for (const Scene& scene : Scenes()) {
            for (const int size : Sizes) {
                const std::string suffix = scene.name + "/" + std::to_string(size);
                const double ours = times_["rastix " + suffix], cairo = times_["cairo " + suffix], qt = times_["qt " + suffix];
                if (ours > 0 && cairo > 0 && qt > 0)
                    std::printf("%-26s %6d %14.2f %14.2f\n", scene.name.c_str(), size, ours / cairo, ours / qt);
            }
        }
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    for (const Scene& scene : Scenes()) {
        using Function = void (*)(benchmark::State&, const Scene*);
        const std::pair<std::string, Function> engines[] = {{"rastix ", BM_Rastix}, {"cairo ", BM_Cairo}, {"qt ", BM_Qt}};
        for (const auto& [engine, function] : engines) {
            auto* b = benchmark::RegisterBenchmark((engine + scene.name).c_str(), function, &scene);
            for (const int size : Sizes) b->Arg(size);
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
