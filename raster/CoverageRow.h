// The coverage row of anti-aliased rendering: one byte per target pixel that the five sub-rows of a
// pixel row add their spans into, with a horizontal precision of 1/17 pixel (fine scale, 0..255 in
// steps of 3) or 1/5 pixel (coarse scale, 0..25, for 4- and 8-bit palette targets). The row is worked
// four pixels at a time as little-endian 32-bit groups: the partial groups at a span's ends come from
// the edge-step tables, the groups between gain FULL. The resolves of Resolve.h read it.
//
// `coverageMinX` and `coverageMaxX` (18.14) name the part that the next clear must zero; between rows
// every byte outside that part is zero. That holds from one fill to the next as well (a fill that
// fails leaves its part named), so a fill's first row clears what the last one left rather than, as
// the original did, the whole clipped width.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "raster/WorkArray.h"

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
        AddGroups<Scale, Times>(xl, xr, skipFrom, skipTo);
    }

    // Accumulate for count spans at once. Where spans follow each other in one group, as the spans
    // of a sub-row do in a small shape, their partial words are summed in a register and the group
    // gains them in one addition: each addition to a group waits for the one before it.
    template <class Scale, int Times = 1>
    void AccumulateSpans(const SubSpan* spans, int count)
    {
        if (count == 0) return;
        std::int32_t low = minX, high = maxX;
        std::int32_t g = spans[0].left >> 16;
        std::uint32_t word = 0;
        for (int i = 0; i < count; ++i) {
            const std::int32_t xl = spans[i].left, xr = spans[i].right;
            low = std::min(low, xl);
            high = std::max(high, xr);
            const std::int32_t gl = xl >> 16;
            const std::int32_t gr = xr >> 16;
            const std::uint32_t left = EdgeStepsLeft<Scale>[(Scale::S * (xl & 0xFFFF) + 0x2000) >> 14];
            const std::uint32_t right = EdgeStepsRight<Scale>[(Scale::S * (xr & 0xFFFF) + 0x2000) >> 14];
            if (gl != g) {
                groups_[g] += word;
                g = gl;
                word = 0;
            }
            if (gl == gr) {
                word += Times * (left + right - Scale::Full);
                continue;
            }
            groups_[gl] += word + Times * left;
            for (std::int32_t m = gl + 1; m < gr; ++m) groups_[m] += Times * Scale::Full;
            g = gr;
            word = Times * right;
        }
        groups_[g] += word;
        minX = low;
        maxX = high;
    }

    // The position of x (18.14, non-negative) in S-ths of a pixel from the start of the row, as the
    // edge-step tables round it: (x >> 16) x 4S + ((S (x & 0xFFFF) + 0x2000) >> 14), in one step.
    template <class Scale>
    static std::int32_t Position(std::int32_t x)
    {
        return static_cast<std::int32_t>((Scale::S * std::int64_t{x} + 0x2000) >> 14);
    }

    // The pixels that the span [xl, xr) covers wholly on its sub-row: [first, end).
    template <class Scale>
    static void WhollyCovered(std::int32_t xl, std::int32_t xr, std::int32_t& first, std::int32_t& end)
    {
        first = (Position<Scale>(xl) + Scale::S - 1) / Scale::S;
        end = Position<Scale>(xr) / Scale::S;
    }

    // The spans of a pixel row that has one span on each sub-row: 5 / Times spans, each counted
    // Times. The pixels all of them cover wholly are left out of the row and named in
    // [fullFrom, fullTo) (empty when there are none) for the resolve to take as full. Where the
    // spans' ends spread over few pixels, those pixels are summed one by one (a pixel gains U for
    // every S-th of it inside a span, which is what the edge-step tables add up); otherwise the
    // groups outside the full run are accumulated as Accumulate does.
    template <class Scale, int Times>
    void AccumulateSingleSpans(const SubSpan* spans, std::int32_t& fullFrom, std::int32_t& fullTo)
    {
        constexpr int S = Scale::S;
        constexpr int Count = 5 / Times;
        static_assert(Count * Times == 5);
        std::int32_t ql[Count], qr[Count];
        std::int32_t minLeft = INT32_MAX, maxLeft = INT32_MIN, minRight = INT32_MAX, maxRight = INT32_MIN;
        for (int i = 0; i < Count; ++i) {
            ql[i] = Position<Scale>(spans[i].left);
            qr[i] = Position<Scale>(spans[i].right);
            minLeft = std::min(minLeft, ql[i]);
            maxLeft = std::max(maxLeft, ql[i]);
            minRight = std::min(minRight, qr[i]);
            maxRight = std::max(maxRight, qr[i]);
            if (minX >= spans[i].left) minX = spans[i].left;
            if (maxX <= spans[i].right) maxX = spans[i].right;
        }
        // The pixels touched, and those covered wholly on every sub-row.
        const std::int32_t from = minLeft / S, to = (maxRight + S - 1) / S;
        const std::int32_t lo = (maxLeft + S - 1) / S, hi = minRight / S;
        const bool hasFull = lo < hi;
        fullFrom = hasFull ? lo : 0;
        fullTo = hasFull ? hi : 0;
        if ((hasFull ? (lo - from) + (to - hi) : to - from) > 8) {
            std::int32_t skipFrom = (lo + 3) >> 2, skipTo = hi >> 2;
            if (!hasFull || skipFrom >= skipTo) skipFrom = skipTo = NoSkip;
            for (int i = 0; i < Count; ++i) AddGroups<Scale, Times>(spans[i].left, spans[i].right, skipFrom, skipTo);
            return;
        }
        std::uint8_t* bytes = Bytes();
        auto put = [&](std::int32_t px, int inside) {
            bytes[px] = static_cast<std::uint8_t>(bytes[px] + Times * Scale::U * inside);
        };
        auto clamped = [](std::int32_t q) { return std::clamp(q, 0, Scale::S); };
        if (!hasFull) {
            for (std::int32_t px = from; px < to; ++px) {
                int inside = 0;
                for (int i = 0; i < Count; ++i) inside += clamped(qr[i] - S * px) - clamped(ql[i] - S * px);
                put(px, inside);
            }
            return;
        }
        // Left of the full run every span reaches past the pixel, right of it every span starts
        // before it.
        for (std::int32_t px = from; px < lo; ++px) {
            int inside = Count * S;
            for (int i = 0; i < Count; ++i) inside -= clamped(ql[i] - S * px);
            put(px, inside);
        }
        for (std::int32_t px = hi; px < to; ++px) {
            int inside = 0;
            for (int i = 0; i < Count; ++i) inside += clamped(qr[i] - S * px);
            put(px, inside);
        }
    }

    std::int32_t minX = NoMinX;  // coverageMinX
    std::int32_t maxX = NoMaxX;  // coverageMaxX

private:
    template <class Scale, int Times>
    void AddGroups(std::int32_t xl, std::int32_t xr, std::int32_t skipFrom, std::int32_t skipTo)
    {
        const std::int32_t gl = xl >> 16;
        const std::int32_t gr = xr >> 16;
        const std::uint32_t left = EdgeStepsLeft<Scale>[(Scale::S * (xl & 0xFFFF) + 0x2000) >> 14];
        const std::uint32_t right = EdgeStepsRight<Scale>[(Scale::S * (xr & 0xFFFF) + 0x2000) >> 14];
        if (skipFrom == NoSkip) {
            // Without branching on where the span ends: within one group the two partial words
            // overlap by a full one, which the last addition takes back (the bytes of the sum never
            // leave 0..255, so the packed word arithmetic stays exact).
            groups_[gl] += Times * left;
            for (std::int32_t g = gl + 1; g < gr; ++g) groups_[g] += Times * Scale::Full;
            groups_[gr] += Times * (right - (gl == gr ? Scale::Full : 0));
            return;
        }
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

    std::uint32_t groups_[Groups]{};
};
