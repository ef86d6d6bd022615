// The document-engine build's state: the one record that every entry reads and changes
// (`RastixState`), the palette table block that travels with it once a host palette is set, and the
// saved-context format that the host swaps in and out per drawing context.
//
// The fields keep the order and meaning of the original record. This is a 64-bit build: the record
// holds pointers (target pixels, clip region, source tables), so it is larger than the original's 184
// bytes and the size entries report our sizes (RastixSavedContextSmall / Large below). The record is
// trivially copyable and is saved and restored as one block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "raster/RastixTypes.h"
#include "win/WinGdi.h"

// Fill kinds (`fillKind`).
enum RastixFillKind : std::uint32_t {
    FillKindNone = 0,
    FillKindXor = 1,
    FillKindFlat = 2,
    FillKindPrepared = 3,     // graduated, multi-colour or bitmap fill or transparency
    FillKindFlatMixFirst = 4, // 4-25: flat colour with a transparency type
    FillKindFlatMixLast = 25,
    FillKindChannelFirst = 26, // 26-28: flat colour with transparency types 10-12
    FillKindChannelLast = 28,
    FillKindStatistics = 29,
    FillKindRegionCapture = 30,
    FillKindHitTest = 31,
};

// Target pixel formats (`targetFormat`).
enum RastixTargetFormat : std::uint32_t {
    TargetFormat1Bit = 0,
    TargetFormat4Bit = 1,
    TargetFormat8BitPalette = 2,
    TargetFormat8BitGrey = 3,
    TargetFormat16Bit = 4,
    TargetFormat32Bit = 5,
    TargetFormat32BitTransparent = 6,
};

struct RastixState {
    std::uint8_t defaultTables;      // 0xFF while the built-in colour tables are in use
    std::uint8_t lastError;          // RastixError of the last failure
    std::uint8_t ditherType;
    std::uint8_t paletteIndex;       // built-in palette 0, 1 or 2
    std::uint8_t builtPaletteIndex;  // palette index of the last inverse-map build; 0xC9 none
    std::uint8_t antialias;
    std::uint8_t dashFitting;
    std::uint8_t strokeHinting;
    std::uint8_t bitmapSmoothing;
    std::uint8_t bitmapFiltering;
    std::uint8_t reserved[2];
    std::uint32_t fillKind;
    std::uint32_t transparencyType;  // type 0-36 in the low byte; bitmap fills keep option bits on top
    std::int32_t ditherOriginX;
    std::int32_t ditherOriginY;
    std::uint32_t targetFormat;
    std::int32_t targetWidth;
    std::int32_t targetWidthDevice;
    std::int32_t targetHeight;
    std::int32_t targetHeightDevice;
    std::int32_t targetStride;       // negative for an upside-down target
    std::uint8_t* targetBits;        // first row
    std::uint32_t targetMode;
    RastixRect changedRect;
    RastixRect clipRect;
    RastixRect clipRectDevice;       // clipRect times 16384
    const void* clipRegion;
    std::int32_t flatness;           // curve tolerance in user units times 8
    std::int32_t mitreLimit;         // 16.16
    std::int32_t bitmapBias;
    const void* sourceTables[6];
    const void* sourceTableOption;
    RastixMatrix matrix;
};

// The defaults that a restore from a buffer without the magic puts back (and the state at load).
constexpr std::uint8_t RastixDefaultDitherType = 2;
constexpr std::uint8_t RastixDefaultPaletteIndex = 1;
constexpr std::uint8_t RastixNoBuiltPalette = 0xC9;
constexpr std::int32_t RastixDefaultFlatness = 0x20000;
constexpr std::int32_t RastixDefaultMitreLimit = 0xA0000;  // 10.0

// The colour table block (43,032 bytes, no pointers, so it keeps the original layout exactly). It is
// part of the saved context only while `defaultTables` is 0; Palette.cpp builds it.
struct PaletteTables {
    LOGPALETTE hostPalette;                 // as given to RastixSetPalette
    PALETTEENTRY builtFrom[256];            // the entries of the last inverse-map build
    std::uint8_t map[256];                  // internal palette index -> host index
    std::uint8_t reverseMap[256];           // host index -> internal palette index
    std::uint32_t red[256];                 // channels of the host entries
    std::uint32_t green[256];
    std::uint32_t blue[256];
    std::uint32_t greyDitherRows[4][256];   // per grey level, the four pixels of a dither row
    std::uint8_t greyLevels[31 * 17];       // each internal grey's host index, 17 times
    std::uint8_t inverseMap[32768];         // (b5 << 10) | (g5 << 5) | r5 -> host index
    std::uint8_t reservedTail[5];
};
static_assert(sizeof(PaletteTables) == 43032);
static_assert(offsetof(PaletteTables, builtFrom) == 1028);
static_assert(offsetof(PaletteTables, red) == 2564);
static_assert(offsetof(PaletteTables, greyDitherRows) == 5636);
static_assert(offsetof(PaletteTables, greyLevels) == 9732);
static_assert(offsetof(PaletteTables, inverseMap) == 10259);

// The saved context: the magic, the state, then the table block when the state's `defaultTables` is 0.
constexpr std::uint32_t RastixContextMagic = 0xC90FDAA2;
constexpr std::uint32_t RastixSavedContextSmall = 4 + sizeof(RastixState);
constexpr std::uint32_t RastixSavedContextLarge = RastixSavedContextSmall + sizeof(PaletteTables);

// The version word of this build.
constexpr std::uint32_t RastixVersion = 0x20021;

// Target limits.
constexpr std::int32_t RastixMaxWidth = 4096;
constexpr std::int32_t RastixMaxHeight = 16384;

// The state as it stands at load: the restore defaults, with the matrix all zero.
RastixState RastixInitialState();
