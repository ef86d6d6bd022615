// The single-image GIF writer (see GifExporter.h). Numbers in the file are little-endian.
#include "imageexporter/GifExporter.h"

#include <algorithm>

namespace ImageExporter {

namespace {

// The paletted depths this writer accepts, both as its bitsPerPixel setting and as the depth of an
// input picture.
bool IsIndexedDepth(int depth) { return depth == 1 || depth == 4 || depth == 8; }

}  // namespace

Error GifExporter::SetBitsPerPixel(int depth)
{
    // Any other depth returns BadValue and leaves bitsPerPixel as it was.
    if (!IsIndexedDepth(depth)) return BadValue;
    bitsPerPixel = depth;
    return Success;
}

int GifExporter::ColourTableSizeField(unsigned count)
{
    // Finds the smallest g in 1..8 with 2^g >= count. For example, 16 entries give 4 (2, 4, 8,
    // 16), 17 give 5, 0 or 1 give 1, and anything above 128 gives 8.
    int g = 1;
    while (g < 8 && count > (1u << g)) ++g;
    return g;
}

void GifExporter::WriteByte(unsigned value) const
{
    const BYTE byte = static_cast<BYTE>(value);
    WriteBytes(&byte, 1);
}

void GifExporter::WriteWord(unsigned value) const
{
    // Low byte first, as every GIF number is stored.
    const BYTE bytes[2] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)};
    WriteBytes(bytes, 2);
}

// 2^g entries; those past the palette's count are written as the palette builder left them.
void GifExporter::WriteColourTable(const LOGPALETTE& palette, int sizeField) const
{
    // Room for the largest table: sizeField never exceeds 8 here, so at most 256 entries of three
    // bytes.
    BYTE table[256 * 3];
    const int entries = 1 << sizeField;
    for (int i = 0; i < entries; ++i) {
        table[3 * i] = palette.palPalEntry[i].peRed;
        table[3 * i + 1] = palette.palPalEntry[i].peGreen;
        table[3 * i + 2] = palette.palPalEntry[i].peBlue;
    }
    WriteBytes(table, static_cast<std::size_t>(entries) * 3);
}

Error GifExporter::BuildFramePalette(const BITMAP& image, LOGPALETTE& palette)
{
    palette.palVersion = PaletteVersion;
    // PreparePalette is asked for 2^bitsPerPixel entries; the min keeps the shift at 8 or less, so
    // the count is at most 256.
    palette.palNumEntries = static_cast<WORD>(1u << std::min(bitsPerPixel, 8));
    // Every slot starts as FillerEntry, so entries the palette builder does not set go into the
    // colour table as filler.
    std::fill(std::begin(palette.palPalEntry), std::end(palette.palPalEntry), FillerEntry);
    return PreparePalette(image, palette);
}

const BITMAP& GifExporter::IndexedImage(const BITMAP& image, const LOGPALETTE& palette, RowSource rowSource,
                                        ImageBuffer& converted)
{
    // The logical screen and the image descriptor hold 16-bit sizes.
    if (image.bmWidth < 1 || image.bmHeight < 1 || image.bmWidth > 0xFFFF || image.bmHeight > 0xFFFF)
        throw BadArgument;
    // A 32-bit picture is mapped onto the palette at bitsPerPixel, into the caller's buffer. The
    // mapping reads bmBits directly, so a row source is refused.
    if (image.bmBitsPixel == 32) {
        if (rowSource) throw BadArgument;
        if (const Error e = AllocateImage(image, converted, bitsPerPixel)) throw e;
        if (const Error e = MapPixels(image, converted.bitmap, &palette)) throw e;
        return converted.bitmap;
    }
    if (!IsIndexedDepth(image.bmBitsPixel)) throw UnsupportedImage;
    // A paletted picture is read as it stands, from bmBits or from the row source, and needs one
    // of the two.
    if (!image.bmBits && !rowSource) throw BadArgument;
    return image;
}

Error GifExporter::Write(const BITMAP& image, RowSource rowSource, void* userData)
{
    if (!IsOpen()) return FileNotOpen;
    return Run([&]() -> Error {
        // A 32-bit picture passes only while bitsPerPixel is paletted; any picture of 8 bits or
        // fewer passes this check.
        if (!((image.bmBitsPixel == 32 && bitsPerPixel <= 8) || image.bmBitsPixel <= 8)) return UnsupportedImage;
        LOGPALETTE palette;
        if (const Error e = BuildFramePalette(image, palette)) return e;
        return WriteWithPalette(image, &palette, rowSource, userData);
    });
}

Error GifExporter::WriteWithPalette(const BITMAP& image, const LOGPALETTE* palette, RowSource rowSource,
                                    void* userData)
{
    if (!IsOpen()) return FileNotOpen;
    return Run([&]() -> Error {
        // Checked before any byte goes to the file.
        if (bitsPerPixel > 8 || !palette) return BadArgument;
        ImageBuffer converted;
        const BITMAP& indexed = IndexedImage(image, *palette, rowSource, converted);
        if (converted) rowSource = nullptr;
        // The table size follows the palette's entry count, not the picture's depth: a 1-bit
        // picture given a 16-entry palette still gets a 16-entry table.
        const int g = ColourTableSizeField(palette->palNumEntries);
        const int depth = indexed.bmBitsPixel;

        WriteBytes(alphaTransparency ? "GIF89a" : "GIF87a", 6);
        WriteWord(indexed.bmWidth);
        WriteWord(indexed.bmHeight);
        // Sets the global table flag, depth - 1 in bits 4 to 6 and g - 1 in the low bits. Depth 8
        // with g 8 gives 0xF7; depth 1 with g 1 gives 0x80.
        WriteByte(0x80 | (depth - 1) << 4 | (g - 1));
        WriteByte(0);  // background colour index
        WriteByte(0);  // pixel aspect
        WriteColourTable(*palette, g);

        if (alphaTransparency) {
            // Disposal 2 (restore to background), transparency flag on, no delay.
            const BYTE control[8] = {0x21, 0xF9, 4, 0x09, 0, 0, static_cast<BYTE>(transparentIndex), 0};
            WriteBytes(control, sizeof control);
        }

        // The image descriptor places the image at the origin and covers the whole screen; its
        // flags byte holds only the interlace bit, with no local table.
        WriteByte(0x2C);
        WriteWord(0);
        WriteWord(0);
        WriteWord(indexed.bmWidth);
        WriteWord(indexed.bmHeight);
        WriteByte(interlaced ? 0x40 : 0);

        // left and bottom keep their zero defaults, so the encoder walks the whole picture.
        IndexedPixels pixels;
        pixels.bits = static_cast<const BYTE*>(indexed.bmBits);
        pixels.rowBytes = indexed.bmWidthBytes;
        pixels.depth = depth;
        pixels.rowSource = rowSource;
        pixels.userData = userData;
        pixels.width = indexed.bmWidth;
        pixels.height = indexed.bmHeight;
        pixels.interlaced = interlaced;
        encoder.Encode(File(), pixels, g);
        // GIF trailer.
        WriteByte(0x3B);
        return Success;
    });
}

}  // namespace ImageExporter
