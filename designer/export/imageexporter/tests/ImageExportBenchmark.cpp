// The image exporter side by side with the libraries that do the same work, on a corpus of the
// designer's kind of pictures that the benchmark draws itself: buttons and banners with flat
// fills, anti-aliased edges, gradients and soft shadows, a 468 x 60 banner of 6 frames, smooth
// photo-like backgrounds, and noise.
//
// - Lzw/*: GIF writing alone, from the same palette and index buffer into memory: our LZW
//   encoder (with the GIF header around it) against giflib's encoder. Counters: the file's bytes.
// - Quantise/*: palettes of 16, 64 and 256 colours without dithering: our quantiser against
//   libimagequant at speed 4 on one thread. Counter: PSNR over the opaque pixels of the picture
//   remapped onto the palette (nearest colour for ours, libimagequant's own remapping for it).
//
// Figures worth quoting come from a release build (see disc_add_benchmark).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <libimagequant.h>
#include <omp.h>

#include "RastixDouble.h"
#include "imageexporter/LzwEncoder.h"
#include "imageexporter/PaletteSettings.h"

using namespace ImageExporter;

namespace {

// A top byte of 0xFF marks a pixel transparent in this corpus. PsnrOverOpaque skips such pixels,
// and RgbaFrames gives them alpha 0.
constexpr DWORD Transparent = 0xFF000000;

struct Picture {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::vector<DWORD>> frames;  // bottom-up 32-bit pixels
    // Wraps one frame as a 32-bit BITMAP with no row padding. The const_cast is there only because
    // BITMAP holds a non-const pointer, and the frame must outlive the bitmap.
    BITMAP Bitmap(std::size_t frame) const
    {
        return BITMAP{0, width, height, width * 4, 1, 32, const_cast<DWORD*>(frames[frame].data())};
    }
};

DWORD Rgb(double r, double g, double b)
{
    // Rounds each channel and clamps it to 0..255 before packing it as 0xRRGGBB: 300.4 gives 255
    // and -3 gives 0.
    const auto c = [](double v) { return DWORD(std::clamp(static_cast<int>(std::lround(v)), 0, 255)); };
    return c(r) << 16 | c(g) << 8 | c(b);
}

DWORD Blend(DWORD under, DWORD over, double alpha)
{
    // Mixes channel by channel, with alpha 0 giving under and 1 giving over. The result is rebuilt
    // through Rgb, so any top byte on either input is dropped.
    const auto ch = [&](int s) { return ((under >> s) & 0xFF) * (1 - alpha) + ((over >> s) & 0xFF) * alpha; };
    return Rgb(ch(16), ch(8), ch(0));
}

double Smoothstep(double a, double b, double x)
{
    // Gives 0 at or below a and 1 at or above b, with a cubic ease between: halfway gives 0.5.
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Signed distance from a rounded rectangle (negative inside).
double RoundedBox(double x, double y, double left, double top, double right, double bottom, double radius)
{
    // Shrinks the half extents by the radius and measures how far the point lies beyond them on
    // each axis. Subtracting the radius then rounds the corners. For a box from 0 to 10 with
    // radius 2, the centre gives qx = qy = -3 and a distance of -5, five pixels inside.
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// A button or banner: page colour (or a transparent surround), a soft shadow, a rounded body
// with a vertical gradient and an anti-aliased edge, a highlight, and strokes like lettering.
std::vector<DWORD> Button(int width, int height, DWORD light, DWORD dark, bool transparentSurround, double phase)
{
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * height);
    const DWORD page = 0xF2F0EA;
    const double radius = height / 3.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // The shadow is the body's box evaluated 3 pixels back, so it sits 3 pixels down and
            // right of the body. It fades over a band from 2 inside to 5 outside, at a strength of
            // 0.45 at most.
            const double shadow = RoundedBox(px - 3, py - 3, 4, 4, width - 6, height - 6, radius);
            const double body = RoundedBox(px, py, 4, 4, width - 6, height - 6, radius);
            const double shadowAlpha = 0.45 * (1 - Smoothstep(-2, 5, shadow));
            // Coverage runs from 1 at half a pixel inside the edge to 0 at half a pixel outside,
            // which anti-aliases the edge across one pixel.
            const double coverage = std::clamp(0.5 - body, 0.0, 1.0);
            DWORD colour = Blend(page, 0x202020, shadowAlpha);
            const double t = py / height;
            DWORD fill = Blend(light, dark, t);
            // The upper 45% gets a white highlight, 0.35 strong at the top row and fading to
            // nothing at t = 0.45.
            if (t < 0.45) fill = Blend(fill, 0xFFFFFF, 0.35 * (1 - t / 0.45));
            // Lettering: vertical strokes with soft edges across the middle.
            const double stroke = std::sin((px + phase) * 0.9) * std::sin(px * 0.23);
            if (py > height * 0.35 && py < height * 0.65 && px > width * 0.2 && px < width * 0.8)
                fill = Blend(fill, 0x101018, Smoothstep(0.2, 0.6, stroke));
            colour = Blend(colour, fill, coverage);
            // A pixel is surround when it has no body coverage and only faint shadow.
            const bool outside = coverage == 0 && shadowAlpha < 0.02;
            // Rows are stored bottom-up, with row y going to height - 1 - y. A transparent
            // surround keeps the page colour under the transparent flag.
            pixels[static_cast<std::size_t>(height - 1 - y) * width + x] = transparentSurround && outside ? Transparent | page : colour;
        }
    return pixels;
}

std::vector<DWORD> Photo(int width, int height)
{
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * height);
    std::mt19937 random(11);
    std::normal_distribution<double> grain(0, 2.5);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Sums of slow sines per channel make smooth gradients. Grain with a standard
            // deviation of 2.5 from a fixed seed adds photo-like noise that is the same on every
            // run.
            const double r = 120 + 70 * std::sin(x / 97.0 + y / 131.0) + 30 * std::sin(x / 31.0 - y / 53.0);
            const double g = 110 + 60 * std::sin(x / 143.0 - y / 71.0 + 1) + 25 * std::cos(y / 29.0);
            const double b = 100 + 80 * std::cos(x / 211.0 + y / 89.0) + 20 * std::sin((x + y) / 41.0);
            pixels[static_cast<std::size_t>(y) * width + x] = Rgb(r + grain(random), g + grain(random), b + grain(random));
        }
    return pixels;
}

std::vector<DWORD> Noise(int width, int height)
{
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * height);
    std::mt19937 random(5);
    // Random 24-bit colours with a top byte of 0, so every pixel counts as opaque.
    for (DWORD& p : pixels) p = random() & 0xFFFFFF;
    return pixels;
}

const std::vector<Picture>& Corpus()
{
    // Built once, on the first call, and kept for the rest of the program, because the registered
    // benchmarks hold references into it.
    static const std::vector<Picture> corpus = [] {
        std::vector<Picture> pictures;
        const auto add = [&](std::string name, int w, int h, std::vector<std::vector<DWORD>> frames) {
            pictures.push_back(Picture{std::move(name), w, h, std::move(frames)});
        };
        add("button_100x30", 100, 30, {Button(100, 30, 0x6FA8DC, 0x1F4E79, false, 0)});
        add("button_200x60_transparent", 200, 60, {Button(200, 60, 0xF6B26B, 0x9C4A00, true, 0)});
        add("banner_468x60", 468, 60, {Button(468, 60, 0x93C47D, 0x274E13, false, 0)});
        add("heading_600x200", 600, 200, {Button(600, 200, 0xC27BA0, 0x4C1130, false, 0)});
        std::vector<std::vector<DWORD>> frames;
        // Six frames of one banner. The light colour's green rises by 8 a frame (0x8E7CC3 up to
        // 0x8EA4C3 at frame 5) and the lettering's phase by 7, so neighbouring frames differ
        // slightly, as in an animation.
        for (int f = 0; f < 6; ++f) frames.push_back(Button(468, 60, 0x8E7CC3 + 0x000800 * f, 0x20124D, false, 7.0 * f));
        add("animated_468x60x6", 468, 60, std::move(frames));
        add("photo_1024x768", 1024, 768, {Photo(1024, 768)});
        add("noise_256x256", 256, 256, {Noise(256, 256)});
        return pictures;
    }();
    return corpus;
}

// ---- quantisation -------------------------------------------------------------------------

double PsnrOverOpaque(const Picture& picture, const std::vector<std::vector<BYTE>>& indices, const std::vector<DWORD>& palette)
{
    double squares = 0;
    std::size_t count = 0;
    for (std::size_t f = 0; f < picture.frames.size(); ++f)
        for (std::size_t i = 0; i < picture.frames[f].size(); ++i) {
            const DWORD p = picture.frames[f][i];
            // Transparent pixels take no part in the error or the count.
            if (p >> 24 == 0xFF) continue;
            const DWORD q = palette[indices[f][i]];
            for (const int s : {16, 8, 0}) {
                const int d = int((p >> s) & 0xFF) - int((q >> s) & 0xFF);
                squares += d * d;
            }
            ++count;
        }
    // The mean squared error over the three channels of every opaque pixel, in decibels against a
    // peak of 255. A mean error of 1 gives 10 log10(65025), about 48.1 dB. The index frames must
    // line up pixel for pixel with the picture's frames.
    return 10 * std::log10(255.0 * 255.0 / (squares / (3.0 * count)));
}

LOGPALETTE OurPalette(const Picture& picture, unsigned colours)
{
    // The quantiser needs its colour count, then Prepare, then Analyse on every frame, then
    // BuildPalette, in that order. Analysing all frames gives one palette shared by them.
    // palNumEntries is set to 256 first, and QuantiseOurs later reads it as the palette's size.
    PaletteSettings settings;
    settings.SetColourCount(colours);
    LOGPALETTE palette;
    palette.palVersion = PaletteVersion;
    palette.palNumEntries = 256;
    settings.Prepare();
    for (std::size_t f = 0; f < picture.frames.size(); ++f) settings.Analyse(picture.Bitmap(f));
    settings.BuildPalette(palette);
    return palette;
}

// The picture's frames as 8-bit indices, one byte a pixel, in the order of its pixels.
std::vector<std::vector<BYTE>> OurIndices(const Picture& picture, const LOGPALETTE& palette)
{
    // Mapping uses a separate settings object with its own rastix double, apart from the one that
    // built the palette.
    RastixContext rastix;
    PaletteSettings settings;
    settings.SetRastixContext(&rastix);
    std::vector<std::vector<BYTE>> indices;
    for (std::size_t f = 0; f < picture.frames.size(); ++f) {
        const BITMAP source = picture.Bitmap(f);
        ImageBuffer target;
        // Rows of the 8-bit target are bmWidthBytes apart. Only the first width bytes of each are
        // kept, giving one byte a pixel in the source's row order.
        PaletteSettings::AllocateImage(source, target, 8);
        settings.MapPixels(source, target.bitmap, &palette);
        std::vector<BYTE> frame;
        for (int y = 0; y < picture.height; ++y) {
            const BYTE* row = target.bits.get() + static_cast<std::size_t>(y) * target.bitmap.bmWidthBytes;
            frame.insert(frame.end(), row, row + picture.width);
        }
        indices.push_back(std::move(frame));
    }
    return indices;
}

void QuantiseOurs(benchmark::State& state, const Picture& picture, unsigned colours)
{
    LOGPALETTE palette{};
    // Only palette building is timed. Mapping and the PSNR are computed once after the loop, from
    // the last palette.
    for (auto _ : state) {
        palette = OurPalette(picture, colours);
        benchmark::DoNotOptimize(palette);
    }
    std::vector<DWORD> entries;
    for (int i = 0; i < palette.palNumEntries; ++i) {
        const PALETTEENTRY& e = palette.palPalEntry[i];
        entries.push_back(DWORD(e.peRed) << 16 | DWORD(e.peGreen) << 8 | e.peBlue);
    }
    state.counters["psnr_dB"] = PsnrOverOpaque(picture, OurIndices(picture, palette), entries);
    state.counters["colours"] = palette.palNumEntries;
}

std::vector<std::vector<BYTE>> RgbaFrames(const Picture& picture)
{
    std::vector<std::vector<BYTE>> frames;
    for (const auto& pixels : picture.frames) {
        std::vector<BYTE> rgba;
        for (const DWORD p : pixels) {
            // Converts to the R, G, B, A byte order that libimagequant reads, with alpha 0 for
            // transparent pixels and 255 otherwise.
            const bool clear = p >> 24 == 0xFF;
            rgba.insert(rgba.end(), {BYTE(p >> 16), BYTE(p >> 8), BYTE(p), BYTE(clear ? 0 : 255)});
        }
        frames.push_back(std::move(rgba));
    }
    return frames;
}

void QuantiseLibimagequant(benchmark::State& state, const Picture& picture, unsigned colours)
{
    // The RGBA frames are built once, before timing, and live for the whole function, outliving
    // every liq_image made from them.
    const std::vector<std::vector<BYTE>> rgba = RgbaFrames(picture);
    liq_result* result = nullptr;
    liq_attr* attr = nullptr;
    std::vector<liq_image*> images;
    const auto release = [&] {
        if (result) liq_result_destroy(result);
        for (liq_image* image : images) liq_image_destroy(image);
        if (attr) liq_attr_destroy(attr);
        result = nullptr;
        attr = nullptr;
        images.clear();
    };
    for (auto _ : state) {
        // Frees the previous iteration's objects at the start of each iteration. The last
        // iteration's result and images therefore survive the loop for remapping, and the final
        // release frees them.
        release();
        attr = liq_attr_create();
        liq_set_speed(attr, 4);
        liq_set_max_colors(attr, static_cast<int>(colours));
        for (const auto& frame : rgba) images.push_back(liq_image_create_rgba(attr, frame.data(), picture.width, picture.height, 0));
        // A single frame is quantised directly. Several frames go through one histogram so they
        // share a palette, just as OurPalette analyses every frame.
        if (images.size() == 1) {
            if (liq_image_quantize(images[0], attr, &result) != LIQ_OK) state.SkipWithError("libimagequant failed");
        } else {
            liq_histogram* histogram = liq_histogram_create(attr);
            for (liq_image* image : images) liq_histogram_add_image(histogram, attr, image);
            if (liq_histogram_quantize(histogram, attr, &result) != LIQ_OK) state.SkipWithError("libimagequant failed");
            liq_histogram_destroy(histogram);
        }
        benchmark::DoNotOptimize(result);
    }
    if (result) {
        // Dithering is turned off before remapping, to match our nearest-colour mapping.
        liq_set_dithering_level(result, 0);
        std::vector<std::vector<BYTE>> indices;
        for (liq_image* image : images) {
            std::vector<BYTE> frame(static_cast<std::size_t>(picture.width) * picture.height);
            liq_write_remapped_image(result, image, frame.data(), frame.size());
            // libimagequant's rows run top-down from our bottom-up buffer as given: the same order.
            indices.push_back(std::move(frame));
        }
        const liq_palette* palette = liq_get_palette(result);
        std::vector<DWORD> entries;
        for (unsigned i = 0; i < palette->count; ++i)
            entries.push_back(DWORD(palette->entries[i].r) << 16 | DWORD(palette->entries[i].g) << 8 | palette->entries[i].b);
        state.counters["psnr_dB"] = PsnrOverOpaque(picture, indices, entries);
        state.counters["colours"] = palette->count;
    }
    release();
}

// ---- LZW and GIF writing ------------------------------------------------------------------

struct IndexBuffer {
    int width = 0, height = 0;
    std::vector<std::vector<BYTE>> frames;  // bottom-up rows, width bytes each
    LOGPALETTE palette{};
};

IndexBuffer IndicesOf(const Picture& picture)
{
    IndexBuffer buffer;
    buffer.width = picture.width;
    buffer.height = picture.height;
    // Names starting with noise get random indices and a grey palette, so the encoder faces
    // uniformly random input rather than what the quantiser makes of noise. Every other picture is
    // quantised to 256 colours and mapped with our code.
    if (picture.name.rfind("noise", 0) == 0) {
        // 8-bit noise: every index equally likely.
        std::mt19937 random(3);
        buffer.frames.push_back(std::vector<BYTE>(picture.frames[0].size()));
        for (BYTE& b : buffer.frames[0]) b = static_cast<BYTE>(random());
        buffer.palette.palNumEntries = 256;
        for (int i = 0; i < 256; ++i) buffer.palette.palPalEntry[i] = PALETTEENTRY{BYTE(i), BYTE(i), BYTE(i), 0};
        return buffer;
    }
    buffer.palette = OurPalette(picture, 256);
    buffer.frames = OurIndices(picture, buffer.palette);
    return buffer;
}

// Writes a 16-bit value low byte first, as GIF stores its numbers: 468 goes out as 0xD4 then 0x01.
void PutWord(std::FILE* file, unsigned value)
{
    std::fputc(static_cast<int>(value & 0xFF), file);
    std::fputc(static_cast<int>(value >> 8 & 0xFF), file);
}

// One GIF of the buffer's frames with our encoder: header, global table, per frame an image
// descriptor and its LZW data, trailer.
long WriteOurs(std::FILE* file, LzwEncoder& encoder, const IndexBuffer& buffer)
{
    // Each iteration overwrites the same memory from the start, so the position at the end is the
    // size of this file alone.
    std::rewind(file);
    std::fwrite("GIF89a", 1, 6, file);
    PutWord(file, buffer.width);
    PutWord(file, buffer.height);
    // The packed byte 0xF7 means a global table, colour resolution 8, unsorted, with 2^(7+1) = 256
    // entries. Background index 0 and no aspect ratio follow, then the 256 entries as 768 bytes.
    std::fputc(0xF7, file);
    std::fputc(0, file);
    std::fputc(0, file);
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& e = buffer.palette.palPalEntry[i];
        const BYTE rgb[3] = {e.peRed, e.peGreen, e.peBlue};
        std::fwrite(rgb, 1, 3, file);
    }
    for (const auto& frame : buffer.frames) {
        std::fputc(0x2C, file);
        PutWord(file, 0);
        PutWord(file, 0);
        PutWord(file, buffer.width);
        PutWord(file, buffer.height);
        // The descriptor places the frame at 0,0 over the whole screen, and its packed byte 0
        // means no local table and no interlacing.
        std::fputc(0, file);
        IndexedPixels pixels;
        pixels.bits = frame.data();
        pixels.rowBytes = buffer.width;
        pixels.width = buffer.width;
        pixels.height = buffer.height;
        // Passes 8 as the code size, matching the 256-entry table. The same encoder is reused
        // across frames and iterations.
        encoder.Encode(file, pixels, 8);
    }
    std::fputc(0x3B, file);
    return std::ftell(file);
}

void LzwOurs(benchmark::State& state, const IndexBuffer& buffer)
{
    // fmemopen over a 16 MiB buffer keeps the output in memory, as the giflib side does, so no
    // disk time is measured.
    std::vector<char> memory(16 << 20);
    std::FILE* file = fmemopen(memory.data(), memory.size(), "wb");
    LzwEncoder encoder;
    long bytes = 0;
    for (auto _ : state) bytes = WriteOurs(file, encoder, buffer);
    std::fclose(file);
    // Throughput counts every pixel of every frame in every iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * buffer.width * buffer.height *
                            static_cast<std::int64_t>(buffer.frames.size()));
    state.counters["gif_bytes"] = static_cast<double>(bytes);
}

int AppendToVector(GifFileType* gif, const GifByteType* bytes, int length)
{
    // giflib passes back the UserData given to EGifOpen, here the output vector. Returning length
    // reports every byte as written.
    auto* out = static_cast<std::vector<GifByteType>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

void LzwGiflib(benchmark::State& state, const IndexBuffer& buffer)
{
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = GifColorType{buffer.palette.palPalEntry[i].peRed, buffer.palette.palPalEntry[i].peGreen,
                                  buffer.palette.palPalEntry[i].peBlue};
    std::vector<GifByteType> out;
    // Reserving up front and clearing each iteration keeps the capacity, so growing the vector is
    // not timed.
    out.reserve(16 << 20);
    for (auto _ : state) {
        out.clear();
        int error = 0;
        GifFileType* gif = EGifOpen(&out, AppendToVector, &error);
        // The colour map is made and freed inside each iteration, so its cost is timed as well.
        ColorMapObject* map = GifMakeMapObject(256, colours.data());
        EGifPutScreenDesc(gif, buffer.width, buffer.height, 8, 0, map);
        for (const auto& frame : buffer.frames) {
            EGifPutImageDesc(gif, 0, 0, buffer.width, buffer.height, false, nullptr);
            // giflib takes lines from top to bottom, and the buffer holds rows bottom-up, so
            // feeding starts from the last stored row.
            for (int y = buffer.height - 1; y >= 0; --y)
                EGifPutLine(gif, const_cast<GifPixelType*>(frame.data() + static_cast<std::size_t>(y) * buffer.width), buffer.width);
        }
        EGifCloseFile(gif, &error);
        GifFreeMapObject(map);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * buffer.width * buffer.height *
                            static_cast<std::int64_t>(buffer.frames.size()));
    state.counters["gif_bytes"] = static_cast<double>(out.size());
}

// Runs during static initialisation, so every benchmark is registered before main runs.
const bool registered = [] {
    // libimagequant parallelises with OpenMP; the comparison is of one thread against one.
    omp_set_num_threads(1);
    for (const Picture& picture : Corpus()) {
        // The buffers are static and reserved to the corpus size before the first push_back. They
        // never reallocate, so the references the Lzw lambdas capture stay valid after this
        // initialiser returns.
        static std::vector<IndexBuffer> buffers;
        buffers.reserve(Corpus().size());
        buffers.push_back(IndicesOf(picture));
        const IndexBuffer& buffer = buffers.back();
        benchmark::RegisterBenchmark(("Lzw/ours/" + picture.name).c_str(), [&buffer](benchmark::State& s) { LzwOurs(s, buffer); });
        benchmark::RegisterBenchmark(("Lzw/giflib/" + picture.name).c_str(), [&buffer](benchmark::State& s) { LzwGiflib(s, buffer); });
    }
    // The Quantise lambdas capture the picture by reference into the static corpus, which lasts as
    // long as the program, and take colours by value.
    for (const unsigned colours : {16u, 64u, 256u})
        for (const Picture& picture : Corpus()) {
            const std::string suffix = picture.name + "/" + std::to_string(colours);
            benchmark::RegisterBenchmark(("Quantise/ours/" + suffix).c_str(),
                                         [&picture, colours](benchmark::State& s) { QuantiseOurs(s, picture, colours); })
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Quantise/libimagequant/" + suffix).c_str(),
                                         [&picture, colours](benchmark::State& s) { QuantiseLibimagequant(s, picture, colours); })
                ->Unit(benchmark::kMillisecond);
        }
    return true;
}();

}  // namespace
