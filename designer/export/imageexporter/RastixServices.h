// The entry points of the designer's build of the rasteriser that the image exporter converts
// pixels with (MapPixels in PaletteSettings.cpp): a 32-bit picture is turned into a paletted,
// 15/16-bit or 24-bit one, by nearest colour, ordered dither or error diffusion, as `mode` says.
// The rasteriser library defines them; until it is built, the test double of tests/RastixDouble
// does. Every entry takes the rasteriser's context block first and answers -1 for a null block.
#pragma once

#include "win/WinGdi.h"

// The rasteriser's state block; only the rasteriser looks inside.
struct RastixContext;

// The palette RastixPlotBitmap maps onto for palette-based targets (null when none follows).
int RastixSetPlotPalette(RastixContext* context, const LOGPALETTE* palette);
// Error diffusion then limits each channel's carried error to a quarter of min(n, 256) x 16.
int RastixSetErrorClamp(RastixContext* context, int n);
// Selects built-in palette n (0, 1 or 2; other values select 1) and clears the palette state.
const LOGPALETTE* RastixSelectPalette(RastixContext* context, int n);
// Builds the colour look-up tables that conversions to 8-bit targets use.
int RastixSetPalette(RastixContext* context, const LOGPALETTE* palette);
int RastixSetDitherOrigin(RastixContext* context, int x, int y);
// Converts a 32-bit bitmap into `target` of the same width and height, writing every target pixel.
// Modes for 1-, 4- and 8-bit targets: 4 nearest colour, 1 ordered dither, 3 error diffusion, 7 the
// palette holds exactly the picture's colours, 5 and 6 an all-grey palette without and with
// dithering; 2 for 15/16-bit and 8 for 24-bit targets. 0 on success.
int RastixPlotBitmap(RastixContext* context, const BITMAPINFOHEADER* sourceHeader, const void* sourceBits,
                     const BITMAPINFOHEADER* targetHeader, void* targetBits, int mode);
