// The PNG writer, over libpng. At 24 or 32 bits a picture is written as true colour (with its
// transparency byte as alpha when alpha transparency is on, else with the fourth byte dropped);
// at 1, 4 or 8 bits it gets a palette (PreparePalette) and is written paletted at compression
// level 9, with a transparency chunk when alpha transparency is on. libpng's errors jump back into
// the writer (png_jmpbuf) and come back as LibraryFailure.
#pragma once

#include "imageexporter/Exporter.h"

namespace ImageExporter {

class PngExporter : public Exporter {
public:
    Error Write(const BITMAP& image, RowSource rowSource, void* userData) override;
    Error WriteWithPalette(const BITMAP& image, const LOGPALETTE* palette, RowSource rowSource,
                           void* userData) override;
    Error SetBitsPerPixel(int depth) override;  // 1, 4, 8, 24 or 32

    bool interlaced = false;
};

}  // namespace ImageExporter
