// The single-image GIF writer. A 32-bit picture gets its palette from PreparePalette and is mapped
// onto it; a picture of 1, 4 or 8 bits is written with the palette given (WriteWithPalette). The
// file is "GIF89a" with a graphic control extension naming the transparent slot when alpha
// transparency is on, else "GIF87a"; one global colour table, one image, optionally interlaced.
#pragma once

#include "imageexporter/Exporter.h"
#include "imageexporter/LzwEncoder.h"

namespace ImageExporter {

class GifExporter : public Exporter {
public:
    Error Write(const BITMAP& image, RowSource rowSource, void* userData) override;
    Error WriteWithPalette(const BITMAP& image, const LOGPALETTE* palette, RowSource rowSource,
                           void* userData) override;
    Error SetBitsPerPixel(int depth) override;  // 1, 4 or 8

    bool interlaced = false;

protected:
    // The size field g of a colour table that holds `count` entries: 2^g entries, g from 1 to 8.
    static int ColourTableSizeField(unsigned count);
    void WriteColourTable(const LOGPALETTE& palette, int sizeField) const;
    void WriteWord(unsigned value) const;
    void WriteByte(unsigned value) const;
    // The 32-bit picture mapped onto the palette at bitsPerPixel, or the paletted picture itself.
    // Throws the Error of a picture it cannot use.
    const BITMAP& IndexedImage(const BITMAP& image, const LOGPALETTE& palette, RowSource rowSource,
                               ImageBuffer& converted);
    // The palette for Write: PreparePalette's for a 32-bit picture, with 2^bitsPerPixel entries wanted.
    Error BuildFramePalette(const BITMAP& image, LOGPALETTE& palette);

    LzwEncoder encoder;
};

}  // namespace ImageExporter
