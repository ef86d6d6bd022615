// The Windows graphics records that the designer's picture code passes between its parts: the
// bitmap descriptor, the device-independent bitmap header with its colour table entries and the
// logical palette. Only the
// layouts are here; nothing of the graphics device interface itself.
#pragma once

#include "win/WinTypes.h"

// A bitmap in memory: rows of bmWidthBytes bytes each (a multiple of 4), stored bottom-up, at
// 1, 4, 8, 15/16, 24 or 32 bits per pixel.
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

constexpr DWORD BI_RGB = 0;

struct BITMAPINFOHEADER {
    DWORD biSize = sizeof(BITMAPINFOHEADER);
    LONG biWidth = 0;
    LONG biHeight = 0;  // positive: the first row in memory is the bottom row of the picture
    WORD biPlanes = 1;
    WORD biBitCount = 0;
    DWORD biCompression = BI_RGB;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// A colour table entry of a device-independent bitmap.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// The logical palette with room for all 256 entries. The Windows header declares one entry and
// leaves the caller to allocate the rest; every palette the programs build has room for 256, so
// the record says so and no index runs past its array.
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[256];
};
static_assert(sizeof(LOGPALETTE) == 4 + 256 * 4);
