// The resolves of Resolve.h. Every resolve is called after the fill's span stage has written pixels
// [x0, x1) of row y into the span buffer (the flat resolves read the pipeline's pattern words
// instead). Runs of uncovered and of fully covered pixels are found eight pixels at a time.
#include "raster/Resolve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "raster/CoverageRow.h"
#include "raster/FlatColour.h"
#include "raster/ProductTable.h"
#include "raster/RastixState.h"
#include "raster/SpanWriters.h"

namespace {

std::uint32_t LoadWord(const std::uint8_t* at)
{
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}

void StoreWord(std::uint8_t* at, std::uint32_t word) { std::memcpy(at, &word, 4); }

std::uint64_t LoadGroup8(const std::uint8_t* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

// The first pixel from x on (x1 at most) whose coverage is not Value: eight at a time, the first
// group that differs telling by its lowest differing byte where it does.
template <int Value>
inline std::int32_t CoverageRunEnd(const std::uint8_t* coverage, std::int32_t x, std::int32_t x1)
{
    constexpr std::uint64_t group = 0x0101010101010101ull * Value;
    for (; x + 8 <= x1; x += 8) {
        const std::uint64_t differs = LoadGroup8(coverage + x) ^ group;
        if (differs) return x + std::countr_zero(differs) / 8;
    }
    while (x < x1 && coverage[x] == Value) ++x;
    return x;
}

// Walks the coverage of pixels [x, x1): run(x, n) for n fully covered pixels from x (Full is 255
// on the fine scale, 25 on the coarse), blend(x, c) for a partly covered one; uncovered pixels are
// passed over.
template <int Full, class Run, class Blend>
inline void ScanCoverage(const std::uint8_t* coverage, std::int32_t x, std::int32_t x1, Run& run, Blend& blend)
{
    while (x < x1) {
        const int c = coverage[x];
        if (c == 0) {
            x = CoverageRunEnd<0>(coverage, x + 1, x1);
        } else if (c == Full) {
            const std::int32_t end = CoverageRunEnd<Full>(coverage, x + 1, x1);
            run(x, end - x);
            x = end;
        } else {
            blend(x, c);
            ++x;
        }
    }
}

// The same over pixels [x0, x1) of the coverage row. The row loop's hint (Pipeline::fullFrom,
// fullTo) names a run of fully covered pixels whose coverage bytes it may not have written.
template <int Full, class Run, class Blend>
inline void ForEachCoverage(const Pipeline& p, std::int32_t x0, std::int32_t x1, Run&& run, Blend&& blend)
{
    const std::uint8_t* coverage = p.coverage->Bytes();
    const std::int32_t from = std::clamp(p.fullFrom, x0, x1);
    const std::int32_t to = std::clamp(p.fullTo, from, x1);
    ScanCoverage<Full>(coverage, x0, from, run, blend);
    if (from < to) run(from, to - from);
    ScanCoverage<Full>(coverage, to, x1, run, blend);
}

// d + round(c x (s - d) / 255), the linear blend of one channel.
inline int Blend(int c, int s, int d) { return d + Product(c, s - d); }

// 32-bit pixels: bytes 0-2 blended; byte 3 kept (format 5) or reduced by the coverage (format 6).
template <bool Transparent>
inline std::uint32_t BlendPixel32(int c, std::uint32_t s, std::uint32_t d)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= static_cast<std::uint32_t>(Blend(c, (s >> shift) & 0xFF, (d >> shift) & 0xFF) & 0xFF) << shift;
    const int t = static_cast<int>(d >> 24);
    return out | static_cast<std::uint32_t>(Transparent ? t - Product(c, t) : t) << 24;
}

template <bool Transparent>
void ResolveSpan32(Pipeline& p, std::int32_t x0, std::int32_t x1, std::uint8_t* row)
{
    const std::uint8_t* span = p.spanBuffer;
    ForEachCoverage<255>(
        p, x0, x1,
        [&](std::int32_t x, std::int32_t n) { std::memcpy(row + 4 * x, span + 4 * x, 4 * static_cast<std::size_t>(n)); },
        [&](std::int32_t x, int c) {
            StoreWord(row + 4 * x, BlendPixel32<Transparent>(c, LoadWord(span + 4 * x), LoadWord(row + 4 * x)));
        });
}

// The flat loops carry the colour bytes: each channel moves by round(c x (d - v) / 255) towards v.
template <bool Transparent>
struct FlatBlend {
    explicit FlatBlend(std::uint32_t s) : v0(s & 0xFF), v1((s >> 8) & 0xFF), v2((s >> 16) & 0xFF) {}
    void operator()(std::uint8_t* at, int c) const
    {
        at[0] = static_cast<std::uint8_t>(at[0] - Product(c, at[0] - v0));
        at[1] = static_cast<std::uint8_t>(at[1] - Product(c, at[1] - v1));
        at[2] = static_cast<std::uint8_t>(at[2] - Product(c, at[2] - v2));
        if (Transparent) at[3] = static_cast<std::uint8_t>(at[3] - Product(c, at[3]));
    }
    int v0, v1, v2;
};

template <bool Transparent>
void ResolveFlat(Pipeline& p, std::int32_t x0, std::int32_t x1, std::uint8_t* row)
{
    const std::uint32_t s = p.patternRows[0];
    const FlatBlend<Transparent> blend(s);
    ForEachCoverage<255>(
        p, x0, x1, [&](std::int32_t x, std::int32_t n) { FillWordRun(row + 4 * x, n, s); },
        [&](std::int32_t x, int c) { blend(row + 4 * x, c); });
}

// Rows that share one coverage row: its runs are found once, a batch at a time, and drawn into
// each row in turn (every pixel of a row is still written once, from its own target value).
template <bool Transparent>
void ResolveFlatRows(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::int32_t rows)
{
    const std::uint32_t s = p.patternRows[0];
    const FlatBlend<Transparent> blend(s);
    const std::uint8_t* coverage = p.coverage->Bytes();
    struct Run {
        std::int32_t x, n;
        bool full;
    };
    Run runs[32];
    int count = 0;
    auto draw = [&] {
        std::uint8_t* row = p.rowAddress;
        for (std::int32_t r = 0; r < rows; ++r, row += p.targetStride) {
            for (int i = 0; i < count; ++i) {
                const Run run = runs[i];
                if (run.full) {
                    FillWordRun(row + 4 * run.x, run.n, s);
                    continue;
                }
                for (std::int32_t x = run.x; x < run.x + run.n; ++x) blend(row + 4 * x, coverage[x]);
            }
        }
        count = 0;
    };
    // Partly covered pixels side by side make one run.
    auto add = [&](std::int32_t x, std::int32_t n, bool full) {
        if (!full && count && !runs[count - 1].full && runs[count - 1].x + runs[count - 1].n == x) {
            ++runs[count - 1].n;
            return;
        }
        if (count == std::ssize(runs)) draw();
        runs[count++] = {x, n, full};
    };
    ForEachCoverage<255>(
        p, x0, x1, [&](std::int32_t x, std::int32_t n) { add(x, n, true); },
        [&](std::int32_t x, int) { add(x, 1, false); });
    draw();
}

// One field of a 16-bit pixel.
struct Field16 {
    std::uint16_t mask;
    int shift;
};

template <Field16 Red, Field16 Green, Field16 Blue>
void Resolve16(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t* row)
{
    const std::uint8_t* span = p.spanBuffer;
    ForEachCoverage<255>(
        p, x0, x1,
        [&](std::int32_t x, std::int32_t n) { std::memcpy(row + 2 * x, span + 2 * x, 2 * static_cast<std::size_t>(n)); },
        [&](std::int32_t x, int c) {
            std::uint16_t s, d;
            std::memcpy(&s, span + 2 * x, 2);
            std::memcpy(&d, row + 2 * x, 2);
            std::uint16_t out = 0;
            for (const Field16 f : {Red, Green, Blue}) {
                const int merged = Blend(c, (s & f.mask) >> f.shift, (d & f.mask) >> f.shift);
                out |= static_cast<std::uint16_t>((merged << f.shift) & f.mask);
            }
            std::memcpy(row + 2 * x, &out, 2);
        });
}

// Distances are compared on 25 times the mix, so the arithmetic is exact.
constexpr auto MakeNibbleBlendTable()
{
    std::array<std::uint8_t, 26 * 256> table{};
    for (int c = 0; c <= 25; ++c) {
        for (int s = 0; s < 16; ++s) {
            for (int d = 0; d < 16; ++d) {
                const Rgb cs = Colour16(s), cd = Colour16(d);
                long best = -1;
                int bestIndex = 0;
                for (int n = 0; n < 16; ++n) {
                    const Rgb cn = Colour16(n);
                    auto squared = [c](int fill, int target, int entry) {
                        const long diff = c * fill + (25 - c) * target - 25 * entry;
                        return diff * diff;
                    };
                    const long distance = squared(cs.red, cd.red, cn.red) + squared(cs.green, cd.green, cn.green) +
                                          squared(cs.blue, cd.blue, cn.blue);
                    if (best < 0 || distance < best) {
                        best = distance;
                        bestIndex = n;
                    }
                }
                table[c * 256 + 16 * s + d] = static_cast<std::uint8_t>(bestIndex);
            }
        }
    }
    return table;
}

constexpr auto NibbleBlendTable = MakeNibbleBlendTable();

inline std::uint8_t PaletteBlend(const Pipeline& p, int c, std::uint8_t fill, std::uint8_t target)
{
    const PaletteTables& tables = *p.paletteTables;
    const std::uint32_t* blend = p.paletteBlendTable;
    const std::uint32_t sum = blend[(c - 1) * 256 + tables.reverseMap[fill]] +
                              blend[(24 - c) * 256 + tables.reverseMap[target]];
    const std::uint32_t key = ((sum >> 15) & 0x7C1F) | (sum & 0x3E0);
    return tables.inverseMap[key];
}

}  // namespace

std::uint8_t NibbleBlend(int coverage, int fill, int target) { return NibbleBlendTable[coverage * 256 + 16 * fill + target]; }

void ResolveCoverage4(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t* row)
{
    const std::uint8_t* span = p.spanBuffer;
    auto put = [row](std::int32_t x, int nibble) {
        const int shift = x & 1 ? 0 : 4;
        row[x >> 1] = static_cast<std::uint8_t>((row[x >> 1] & ~(15 << shift)) | (nibble << shift));
    };
    auto nibbleAt = [](const std::uint8_t* bytes, std::int32_t x) { return (bytes[x >> 1] >> (x & 1 ? 0 : 4)) & 15; };
    ForEachCoverage<25>(
        p, x0, x1,
        [&](std::int32_t x, std::int32_t n) {
            for (std::int32_t i = x; i < x + n; ++i) put(i, nibbleAt(span, i));
        },
        [&](std::int32_t x, int c) { put(x, NibbleBlendTable[c * 256 + 16 * nibbleAt(span, x) + nibbleAt(row, x)]); });
}

void ResolveCoverage8Palette(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t* row)
{
    const std::uint8_t* span = p.spanBuffer;
    ForEachCoverage<25>(
        p, x0, x1, [&](std::int32_t x, std::int32_t n) { std::memcpy(row + x, span + x, static_cast<std::size_t>(n)); },
        [&](std::int32_t x, int c) { row[x] = PaletteBlend(p, c, span[x], row[x]); });
}

void ResolveCoverage8PaletteFlat(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row)
{
    const std::uint32_t pattern = p.patternRows[y & 3];
    ForEachCoverage<25>(
        p, x0, x1, [&](std::int32_t x, std::int32_t n) { FlatSpanPattern<8>(x, x + n, row, pattern); },
        [&](std::int32_t x, int c) {
            row[x] = PaletteBlend(p, c, static_cast<std::uint8_t>(pattern >> (8 * (x & 3))), row[x]);
        });
}

void ResolveCoverage8Grey(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t* row)
{
    const std::uint8_t* span = p.spanBuffer;
    ForEachCoverage<255>(
        p, x0, x1, [&](std::int32_t x, std::int32_t n) { std::memcpy(row + x, span + x, static_cast<std::size_t>(n)); },
        [&](std::int32_t x, int c) { row[x] = static_cast<std::uint8_t>(Blend(c, span[x], row[x])); });
}

void ResolveCoverage565(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row)
{
    Resolve16<Field16{0xF800, 11}, Field16{0x07E0, 5}, Field16{0x001F, 0}>(p, x0, x1, y, row);
}

void ResolveCoverage655(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row)
{
    Resolve16<Field16{0xFC00, 10}, Field16{0x03E0, 5}, Field16{0x001F, 0}>(p, x0, x1, y, row);
}

void ResolveCoverage555(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row)
{
    Resolve16<Field16{0x7C00, 10}, Field16{0x03E0, 5}, Field16{0x001F, 0}>(p, x0, x1, y, row);
}

void ResolveCoverage664(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row)
{
    Resolve16<Field16{0xFC00, 10}, Field16{0x03F0, 4}, Field16{0x000F, 0}>(p, x0, x1, y, row);
}

SpanStage Resolve16ForMode(std::uint32_t targetMode)
{
    switch (targetMode) {
    case 0: return ResolveCoverage565;
    case 1: return ResolveCoverage655;
    case 3: return ResolveCoverage664;
    default: return ResolveCoverage555;
    }
}

void ResolveCoverage32(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t* row)
{
    ResolveSpan32<false>(p, x0, x1, row);
}

void ResolveCoverage32Transparent(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t* row)
{
    ResolveSpan32<true>(p, x0, x1, row);
}

void ResolveFlat32(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t* row)
{
    ResolveFlat<false>(p, x0, x1, row);
}

void ResolveFlat32Transparent(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t* row)
{
    ResolveFlat<true>(p, x0, x1, row);
}

void ResolveFlat32Rows(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::int32_t rows)
{
    ResolveFlatRows<false>(p, x0, x1, y, rows);
}

void ResolveFlat32TransparentRows(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::int32_t rows)
{
    ResolveFlatRows<true>(p, x0, x1, y, rows);
}

void BuildPaletteBlendTable(std::uint32_t* table)
{
    for (std::uint32_t c = 1; c <= 24; ++c) {
        std::uint32_t* entries = table + (c - 1) * 256;
        // Cube colours 36a + 6b + e: blue level a in X (bits 20-29), red level e in Y (bits 10-19),
        // green level b in Z (bits 0-9).
        auto scaled = [c](std::uint64_t level) { return static_cast<std::uint32_t>(level * c * 17179860u >> 21); };
        for (std::uint32_t a = 0; a < 6; ++a)
            for (std::uint32_t b = 0; b < 6; ++b)
                for (std::uint32_t e = 0; e < 6; ++e)
                    entries[36 * a + 6 * b + e] = scaled(a) << 20 | scaled(e) << 10 | scaled(b);
        // Greys: the level climbs 9 and 8 steps of 255 alternately.
        for (std::uint32_t m = 0; m <= 30; ++m) {
            const std::uint64_t g = (m + 1) / 2 * 3031740ull + m / 2 * 2694880ull;
            const auto field = static_cast<std::uint32_t>(g * c >> 21);
            entries[216 + m] = field << 20 | field << 10 | field;
        }
        for (std::uint32_t n = 247; n < 256; ++n) entries[n] = 0;
    }
}

void CoverageToLevelFlat(const std::uint8_t* coverage, std::uint8_t* spanBuffer, std::int32_t x0, std::int32_t x1,
                         std::uint8_t flatLevel)
{
    for (std::int32_t x = x0; x < x1; ++x)
        spanBuffer[4 * x + 3] = static_cast<std::uint8_t>(255 - Product(255 - flatLevel, coverage[x]));
}

void CoverageToLevelFillMasked(const std::uint8_t* coverage, std::uint8_t* spanBuffer, std::int32_t x0,
                               std::int32_t x1, std::uint8_t fillLevel)
{
    for (std::int32_t x = x0; x < x1; ++x) {
        std::uint8_t& level = spanBuffer[4 * x + 3];
        level = level & 0x80 ? 255 : static_cast<std::uint8_t>(255 - Product(255 - fillLevel, coverage[x]));
    }
}

void CoverageToLevelSpan(const std::uint8_t* coverage, std::uint8_t* spanBuffer, std::int32_t x0, std::int32_t x1)
{
    for (std::int32_t x = x0; x < x1; ++x) {
        std::uint8_t& level = spanBuffer[4 * x + 3];
        level = static_cast<std::uint8_t>(255 - Product(255 - level, coverage[x]));
    }
}
