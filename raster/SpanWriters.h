// The flat-colour and exclusive-or span writers for every target depth. They work on whole 32-bit
// words of the row: the first and last words of a span are merged through masks, the words between
// are stored (or xored) whole. Pattern words hold the pixels in target memory order (for 1- and 4-bit
// targets the leftmost pixel in the most significant bits of its byte), so a word read from the row
// as a little-endian integer lines up with its pattern word.
//
// The flat writers take the pattern row y mod 4 from the pipeline; the pattern writers are also called
// by other fills that write runs of one colour with their own pattern word.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "raster/Pipeline.h"

static_assert(std::endian::native == std::endian::little, "pattern words assume little-endian rows");

namespace spanwriters {

inline std::uint32_t LoadWord(const std::uint8_t* at)
{
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}

inline void StoreWord(std::uint8_t* at, std::uint32_t word) { std::memcpy(at, &word, 4); }

// The bits of pixel p in a word of Bits-deep pixels, in memory order.
template <int Bits>
constexpr std::uint32_t PixelBits(int p)
{
    const std::uint32_t field = Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1;
    if constexpr (Bits >= 8) {
        return field << (p * Bits);
    } else {
        constexpr int perByte = 8 / Bits;
        const int byte = p / perByte;
        const int within = 8 - Bits - (p % perByte) * Bits;
        return field << (byte * 8 + within);
    }
}

// Left masks keep the pixels before position p; right masks keep the pixels from position p on (all
// of them at p = 0, so a span ending on a word boundary leaves that word alone).
template <int Bits>
constexpr auto MakeMasks(bool left)
{
    constexpr int perWord = 32 / Bits;
    std::array<std::uint32_t, perWord> masks{};
    for (int p = 0; p < perWord; ++p) {
        std::uint32_t keep = 0;
        for (int q = 0; q < perWord; ++q)
            if (left ? q < p : q >= p) keep |= PixelBits<Bits>(q);
        masks[p] = keep;
    }
    return masks;
}

template <int Bits>
inline constexpr auto LeftMasks = MakeMasks<Bits>(true);
template <int Bits>
inline constexpr auto RightMasks = MakeMasks<Bits>(false);

}  // namespace spanwriters

// `FillWordRun`: count consecutive words of the pattern. Long runs go to the C library's wmemset
// (wchar_t is a 32-bit word here), whose wide stores are picked for the processor at run time;
// short ones, and words off their 4-byte alignment, are stored one by one.
inline void FillWordRun(std::uint8_t* first, std::int32_t count, std::uint32_t pattern)
{
    static_assert(sizeof(wchar_t) == 4);
    if (count >= 16 && reinterpret_cast<std::uintptr_t>(first) % alignof(wchar_t) == 0) {
        std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pattern), static_cast<std::size_t>(count));
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) spanwriters::StoreWord(first + 4 * i, pattern);
}

namespace spanwriters {

// Walks the words of [x0, x1): partial(word address, mask of the bits to keep) for the first and
// last words when they are partial, whole(first word address, count) for the run between.
template <int Bits, class Partial, class Whole>
inline void ForEachWord(std::int32_t x0, std::int32_t x1, std::uint8_t* row, Partial&& partial, Whole&& whole)
{
    if constexpr (Bits == 32) {
        whole(row + 4 * x0, x1 - x0);
    } else {
        constexpr int perWord = 32 / Bits;
        const std::int32_t w0 = x0 / perWord;
        const std::int32_t w1 = x1 / perWord;
        const std::uint32_t keepLeft = LeftMasks<Bits>[x0 % perWord];
        const std::uint32_t keepRight = RightMasks<Bits>[x1 % perWord];
        if (w0 == w1) {
            partial(row + 4 * w0, keepLeft | keepRight);
            return;
        }
        partial(row + 4 * w0, keepLeft);
        whole(row + 4 * (w0 + 1), w1 - w0 - 1);
        if (x1 % perWord) partial(row + 4 * w1, keepRight);
    }
}

}  // namespace spanwriters

// The pattern writers (`FlatSpanPattern1` ... `FlatSpanPattern32`): fill [x0, x1) of the row.
template <int Bits>
void FlatSpanPattern(std::int32_t x0, std::int32_t x1, std::uint8_t* row, std::uint32_t pattern)
{
    using namespace spanwriters;
    ForEachWord<Bits>(
        x0, x1, row,
        [pattern](std::uint8_t* at, std::uint32_t keep) { StoreWord(at, (LoadWord(at) & keep) | (pattern & ~keep)); },
        [pattern](std::uint8_t* first, std::int32_t count) { FillWordRun(first, count, pattern); });
}

// The exclusive-or writers (`XorSpan1` ... `XorSpan32`): xor the word into [x0, x1).
template <int Bits>
void XorSpanPattern(std::int32_t x0, std::int32_t x1, std::uint8_t* row, std::uint32_t word)
{
    using namespace spanwriters;
    auto flip = [word](std::uint8_t* at, std::uint32_t keep) { StoreWord(at, LoadWord(at) ^ (word & ~keep)); };
    ForEachWord<Bits>(x0, x1, row, flip, [&](std::uint8_t* first, std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) flip(first + 4 * i, 0);
    });
}

// The span stages of fill kinds 1 and 2: `FlatSpan1` ... `FlatSpan32` (32-bit targets use pattern
// row 0 for every row) and `XorSpan1` ... `XorSpan32`; SpanStageForFormat picks a writer's
// instance for a target format.
template <int Bits>
void FlatSpan(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t y, std::uint8_t* row)
{
    FlatSpanPattern<Bits>(x0, x1, row, p.patternRows[Bits == 32 ? 0 : (y & 3)]);
}

template <int Bits>
void XorSpan(Pipeline& p, std::int32_t x0, std::int32_t x1, std::int32_t, std::uint8_t* row)
{
    XorSpanPattern<Bits>(x0, x1, row, p.xorPixelWord);
}

template <template <int> class Writer>
SpanStage SpanStageForFormat(std::uint32_t format)
{
    switch (format) {
    case 0: return Writer<1>::Stage;
    case 1: return Writer<4>::Stage;
    case 2:
    case 3: return Writer<8>::Stage;
    case 4: return Writer<16>::Stage;
    default: return Writer<32>::Stage;
    }
}

template <int Bits>
struct FlatWriter {
    static constexpr SpanStage Stage = FlatSpan<Bits>;
};

template <int Bits>
struct XorWriter {
    static constexpr SpanStage Stage = XorSpan<Bits>;
};
