// The coverage row of anti-aliased rendering: one byte per target pixel that the five sub-rows of a
// pixel row add their spans into, with a horizontal precision of 1/17 pixel (fine scale, 0..255 in
// steps of 3) or 1/5 pixel (coarse scale, 0..25, for 4- and 8-bit palette targets). The row is worked
// four pixels at a time as little-endian 32-bit groups: the partial groups at a span's ends come from
// the edge-step tables, the groups between gain FULL. The resolves of Resolve.h read it.
//
// `coverageMinX` and `coverageMaxX` (18.14) name the part that the next clear must zero; between rows
// every byte outside that part is zero.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "coverage groups assume little-endian bytes");

// The two scales: S positions per pixel, U added per position.
struct CoverageFine {
    static constexpr int S = 17;
    static constexpr int U = 3;
    static constexpr std::uint32_t Full = 0x33333333;
};
struct CoverageCoarse {
    static constexpr int S = 5;
    static constexpr int U = 1;
    static constexpr std::uint32_t Full = 0x05050505;
};

// left[q] byte i = U x clamp(S(i + 1) - q, 0, S): the coverage from position q to the end of the
// group; right[q] byte i = U x clamp(q - S i, 0, S): from the start of the group to position q.
template <class Scale>
constexpr std::array<std::uint32_t, 4 * Scale::S + 1> MakeEdgeSteps(bool left)
{
    std::array<std::uint32_t, 4 * Scale::S + 1> table{};
    for (int q = 0; q <= 4 * Scale::S; ++q) {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            int run = left ? Scale::S * (i + 1) - q : q - Scale::S * i;
            run = run < 0 ? 0 : (run > Scale::S ? Scale::S : run);
            word |= static_cast<std::uint32_t>(Scale::U * run) << (8 * i);
        }
        table[q] = word;
    }
    return table;
}

template <class Scale>
inline constexpr auto EdgeStepsLeft = MakeEdgeSteps<Scale>(true);
template <class Scale>
inline constexpr auto EdgeStepsRight = MakeEdgeSteps<Scale>(false);

class CoverageRow {
public:
    static constexpr int Groups = 1025;  // 4,096 pixels plus one spare group of four
    static constexpr std::int32_t NoMinX = 0x7FFFFFFF;
    static constexpr std::int32_t NoMaxX = static_cast<std::int32_t>(0x80000000u);
    static constexpr std::int32_t NoSkip = 0x7FFFFFFF;

    std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(groups_); }
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(groups_); }

    // Before the first row: the first clear zeroes the whole clipped width.
    void StartFill(std::int32_t clipLeft, std::int32_t clipRight)
    {
        minX = clipLeft;
        maxX = clipRight;
    }

    // `ClearCoverageRow`: zeroes the groups from minX >> 16 to maxX >> 16, both inclusive.
    void Clear()
    {
        const std::int32_t first = minX >> 16;
        const std::int32_t last = maxX >> 16;
        std::memset(groups_ + first, 0, 4 * static_cast<std::size_t>(last - first + 1));
    }

    // The start of every pixel row: clear what the previous row touched.
    void StartRow()
    {
        if (minX <= maxX) {
            Clear();
            minX = NoMinX;
            maxX = NoMaxX;
        }
    }

    // `AccumulateCoverageFine` / `AccumulateCoverageCoarse`: adds the sub-row span [xl, xr), 18.14,
    // non-negative, xl < xr, already clipped; Times sub-rows of the same span at once (a byte gains
    // at most five times 51, or 5, so the packed additions still never carry). Groups in
    // [skipFrom, skipTo) are left alone: the row loop knows them to be fully covered and tells the
    // resolve so (Pipeline::fullFrom).
    template <class Scale, int Times = 1>
    void Accumulate(std::int32_t xl, std::int32_t xr, std::int32_t skipFrom = NoSkip, std::int32_t skipTo = NoSkip)
    {
        if (minX >= xl) minX = xl;
        if (maxX <= xr) maxX = xr;
        const std::int32_t gl = xl >> 16;
        const std::int32_t gr = xr >> 16;
        const int ql = (Scale::S * (xl & 0xFFFF) + 0x2000) >> 14;
        const int qr = (Scale::S * (xr & 0xFFFF) + 0x2000) >> 14;
        const std::uint32_t left = EdgeStepsLeft<Scale>[ql];
        const std::uint32_t right = EdgeStepsRight<Scale>[qr];
        auto kept = [=](std::int32_t g) { return g < skipFrom || g >= skipTo; };
        if (gl == gr) {
            if (kept(gl)) groups_[gl] += Times * (left + right - Scale::Full);
            return;
        }
        if (kept(gl)) groups_[gl] += Times * left;
        // The groups between, less the skipped ones.
        const std::int32_t beforeSkip = gr < skipFrom ? gr : skipFrom;
        for (std::int32_t g = gl + 1; g < beforeSkip; ++g) groups_[g] += Times * Scale::Full;
        for (std::int32_t g = skipTo > gl + 1 ? skipTo : gl + 1; g < gr; ++g) groups_[g] += Times * Scale::Full;
        if (kept(gr)) groups_[gr] += Times * right;
    }

    // The pixels that the span [xl, xr) covers wholly on its sub-row: [first, end).
    template <class Scale>
    static void WhollyCovered(std::int32_t xl, std::int32_t xr, std::int32_t& first, std::int32_t& end)
    {
        const std::int32_t ql = (xl >> 16) * 4 * Scale::S + ((Scale::S * (xl & 0xFFFF) + 0x2000) >> 14);
        const std::int32_t qr = (xr >> 16) * 4 * Scale::S + ((Scale::S * (xr & 0xFFFF) + 0x2000) >> 14);
        first = (ql + Scale::S - 1) / Scale::S;
        end = qr / Scale::S;
    }

    std::int32_t minX = NoMinX;  // coverageMinX
    std::int32_t maxX = NoMaxX;  // coverageMaxX

private:
    std::uint32_t groups_[Groups]{};
};
