// The palettes of 8-bit palette targets: the library's internal palette (the 6 x 6 x 6 colour cube and
// 31 greys), the host palette that RastixSelectPalette hands out, and the palette tables that
// RastixSetPalette builds from the host's realised palette (the map from internal to host indices, the
// reverse map, the grey dither tables and the 32,768-entry inverse colour map).
#pragma once

#include <cstdint>

#include "raster/RastixState.h"
#include "win/WinGdi.h"

constexpr int InternalPaletteSize = 247;  // 216 cube colours, then 31 greys
constexpr int InternalGreyBase = 216;

// Entry r + 6g + 36b of the cube has the levels 51r, 51g, 51b; entry 216 + k the grey
// floor(k x 8.5 + 0.5).
const PALETTEENTRY* InternalPalette();

// The 256-entry LOGPALETTE (version 0x300) that the host realises on an 8-bit display: the system
// colours at 0-9 and 246-255, four tints at 11-14, and the cube colours and greys that are not system
// colours at 10 and 15-245.
const LOGPALETTE& HostPalette();

// Builds the tables for a host palette under a palette index (0, 1 or 2). Only the first
// min(count, 256) entries of the host's palette are read, and only they are candidates of the
// searches. The inverse colour map is rebuilt only when the index or the entries differ from its
// last build (builtPaletteIndex and tables.builtFrom).
void BuildPaletteTables(PaletteTables& tables, const LOGPALETTE& palette, std::uint8_t paletteIndex,
                        std::uint8_t& builtPaletteIndex);

// The tables in use while `defaultTables` is set: those of the host palette under palette index 0, so
// that every internal colour maps onto the host palette entry that holds it.
const PaletteTables& BuiltInPaletteTables();
