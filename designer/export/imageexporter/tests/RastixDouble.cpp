// The rasteriser stand-in of the image exporter's tests (see RastixDouble.h).
#include "RastixDouble.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace {

// A context is accepted only if it is non-null and still holds the constant its constructor set.
bool Valid(const RastixContext* context) { return context && context->magic == RastixContext::Magic; }

// Bytes per row, padded to a multiple of 4: width 13 at 1 bit gives (13 + 31) / 32 * 4 = 4; width
// 53 at 24 bits gives 160 for 159 bytes of pixels.
int Stride(int width, int depth) { return (width * depth + 31) / 32 * 4; }

// Nearest palette entry by squared distance, among the entries that are not reserved (flags below
// 0x80); the lowest index wins a tie.
class NearestColour {
public:
    // Candidates are collected in ascending index order, which is what lets the strict comparison
    // below hand ties to the lowest index. Only a pointer to the palette is kept, so the palette
    // must outlive this object.
    explicit NearestColour(const LOGPALETTE& palette)
    {
        for (int i = 0; i < palette.palNumEntries; ++i)
            if (palette.palPalEntry[i].peFlags < 0x80) candidates_.push_back(i);
        palette_ = &palette;
    }
    int operator()(int r, int g, int b)
    {
        // With every entry reserved, index 0 is returned even though it is reserved itself.
        if (candidates_.empty()) return 0;
        const DWORD key = DWORD(r) << 16 | DWORD(g) << 8 | DWORD(b);
        // Repeated colours come from the cache; the key packs r, g and b as 0xRRGGBB, which holds
        // because every caller passes values already in 0..255.
        if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
        int best = candidates_[0];
        long bestDistance = -1;
        for (const int i : candidates_) {
            const PALETTEENTRY& e = palette_->palPalEntry[i];
            const long d = long(e.peRed - r) * (e.peRed - r) + long(e.peGreen - g) * (e.peGreen - g) +
                           long(e.peBlue - b) * (e.peBlue - b);
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        cache_.emplace(key, best);
        return best;
    }
    const PALETTEENTRY& Entry(int i) const { return palette_->palPalEntry[i]; }

private:
    const LOGPALETTE* palette_;
    std::vector<int> candidates_;
    std::unordered_map<DWORD, int> cache_;
};

// Writes one index into a packed row: the whole byte at 8 bits, the high nibble for even x at 4
// bits, and at 1 bit the bit 0x80 >> (x % 8) from the index's low bit only. The other pixels in
// the same byte are preserved.
void PutIndex(BYTE* row, int x, int depth, int index)
{
    if (depth == 8) {
        row[x] = static_cast<BYTE>(index);
    } else if (depth == 4) {
        const int shift = x % 2 == 0 ? 4 : 0;
        row[x / 2] = static_cast<BYTE>((row[x / 2] & ~(0x0F << shift)) | (index & 0x0F) << shift);
    } else {
        const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
        row[x / 8] = static_cast<BYTE>(index & 1 ? row[x / 8] | bit : row[x / 8] & ~bit);
    }
}

int Clamp(int v, int low, int high) { return std::min(std::max(v, low), high); }

// Thresholds 0 to 15 of the 4 x 4 ordered dither, picked by row and column modulo 4.
constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Maps each 32-bit pixel to a plot-palette index: mode 1 adds the ordered dither first, modes 3
// and 6 add carried error and diffuse the remainder, and any other mode takes the plain nearest
// colour. Returns -1 when no plot palette has been set.
int ConvertToPalette(RastixContext& context, const DWORD* source, int width, int height, BYTE* target, int depth,
                     int mode)
{
    if (!context.hasPlotPalette) return -1;
    NearestColour nearest(context.plotPalette);
    const int stride = Stride(width, depth);
    const bool ordered = mode == 1;
    const bool diffused = mode == 3 || mode == 6;
    // The limit is in sixteenths of a level: errorClamp is n * 16, so the limit is 4n sixteenths;
    // n = 64 gives 256, a carry of at most 16 levels.
    const int limit = context.errorClamp > 0 ? context.errorClamp / 4 : 1 << 30;
    // Carried error in sixteenths of a level, for this row and the next.
    std::vector<int> current(3 * (width + 2)), next(3 * (width + 2));
    // Slot x + 1 holds pixel x, so pixels -1 and width both have slots and the edge writes below
    // need no bounds checks.
    for (int y = 0; y < height; ++y) {
        const DWORD* from = source + static_cast<std::size_t>(y) * width;
        BYTE* to = target + static_cast<std::size_t>(y) * stride;
        std::fill(next.begin(), next.end(), 0);
        for (int x = 0; x < width; ++x) {
            int c[3] = {int(from[x] >> 16 & 0xFF), int(from[x] >> 8 & 0xFF), int(from[x] & 0xFF)};
            if (ordered)
                for (int& v : c) v = Clamp(v + (2 * Bayer[y & 3][x & 3] - 15) * 51 / 32, 0, 255);
            if (diffused)
                for (int k = 0; k < 3; ++k) c[k] = Clamp(c[k] + Clamp(current[3 * (x + 1) + k], -limit, limit) / 16, 0, 255);
            const int index = nearest(c[0], c[1], c[2]);
            PutIndex(to, x, depth, index);
            if (diffused) {
                const PALETTEENTRY& e = nearest.Entry(index);
                const int chosen[3] = {e.peRed, e.peGreen, e.peBlue};
                for (int k = 0; k < 3; ++k) {
                    // The error is measured after dithering and clamping, against the entry
                    // actually chosen.
                    const int error = c[k] - chosen[k];
                    // Floyd-Steinberg weights in sixteenths: 7 to the right in this row; 3, 5 and
                    // 1 below-left, below and below-right in the next row.
                    current[3 * (x + 2) + k] += 7 * error;
                    next[3 * x + k] += 3 * error;
                    next[3 * (x + 1) + k] += 5 * error;
                    next[3 * (x + 2) + k] += error;
                }
            }
        }
        // The next row's accumulator becomes current; the old current is reused as next and zeroed
        // at the top of the following row.
        std::swap(current, next);
    }
    return 0;
}

}  // namespace

int RastixSetPlotPalette(RastixContext* context, const LOGPALETTE* palette)
{
    if (!Valid(context)) return -1;
    // A null palette only clears the flag; the earlier copy stays in place but is no longer used.
    context->hasPlotPalette = palette != nullptr;
    // The palette is copied into the context, so the caller's palette need not outlive the call.
    if (palette) context->plotPalette = *palette;
    return 0;
}

int RastixSetErrorClamp(RastixContext* context, int n)
{
    if (!Valid(context)) return -1;
    // n is capped at 256 and scaled to sixteenths; a zero or negative n leaves the carry
    // unlimited, since only a positive value sets a limit.
    context->errorClamp = std::min(n, 256) * 16;
    return 0;
}

const LOGPALETTE* RastixSelectPalette(RastixContext* context, int n)
{
    // Built once: a 6 x 6 x 6 cube on the levels 0, 51, ..., 255, red varying slowest; i = 215
    // gives (255, 255, 255).
    static const LOGPALETTE builtIn = [] {
        LOGPALETTE p{};
        p.palVersion = 0x300;
        p.palNumEntries = 216;
        for (int i = 0; i < 216; ++i)
            p.palPalEntry[i] = PALETTEENTRY{BYTE(i / 36 * 51), BYTE(i / 6 % 6 * 51), BYTE(i % 6 * 51), 0};
        return p;
    }();
    if (!Valid(context)) return nullptr;
    // The same palette is returned for every n; an n outside 0..2 is recorded as 1.
    context->builtInPalette = n >= 0 && n <= 2 ? n : 1;
    return &builtIn;
}

// Accepts and ignores the palette; only the context is checked.
int RastixSetPalette(RastixContext* context, const LOGPALETTE*) { return Valid(context) ? 0 : -1; }

int RastixSetDitherOrigin(RastixContext* context, int, int) { return Valid(context) ? 0 : -1; }

int RastixPlotBitmap(RastixContext* context, const BITMAPINFOHEADER* sourceHeader, const void* sourceBits,
                     const BITMAPINFOHEADER* targetHeader, void* targetBits, int mode)
{
    // Only 32-bit sources are converted, and the target must have the same width and height.
    if (!Valid(context) || !sourceHeader || !targetHeader || sourceHeader->biBitCount != 32 ||
        sourceHeader->biWidth != targetHeader->biWidth || sourceHeader->biHeight != targetHeader->biHeight)
        return -1;
    // The mode is recorded before converting, so a call that then fails, for want of a plot
    // palette or at an unsupported depth, still shows up in modes.
    context->modes.push_back(mode);
    const int width = sourceHeader->biWidth, height = sourceHeader->biHeight;
    const DWORD* source = static_cast<const DWORD*>(sourceBits);
    BYTE* target = static_cast<BYTE*>(targetBits);
    const int depth = targetHeader->biBitCount;
    // Only mode 8 converts to 24 bits, writing each pixel's bytes as blue, green, red into padded
    // rows.
    if (depth == 24 && mode == 8) {
        const int stride = Stride(width, 24);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const DWORD p = source[static_cast<std::size_t>(y) * width + x];
                BYTE* to = target + static_cast<std::size_t>(y) * stride + 3 * x;
                to[0] = BYTE(p);
                to[1] = BYTE(p >> 8);
                to[2] = BYTE(p >> 16);
            }
        return 0;
    }
    if (depth == 1 || depth == 4 || depth == 8) return ConvertToPalette(*context, source, width, height, target, depth, mode);
    return -1;
}
