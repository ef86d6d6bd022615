// The PNG writer (see PngExporter.h).
//
// libpng calls its error callback on a fatal error and expects it not to return. No C++ exception
// may unwind through the library's C frames, so the callback long-jumps to png_jmpbuf, set in
// PngWriter::Write, which returns LibraryFailure; the writer's destructor frees libpng's structures.
// Nothing with a destructor lives in the frames that the jump leaves.
#include "imageexporter/PngExporter.h"

#include <algorithm>
#include <csetjmp>
#include <vector>

#include <png.h>

namespace ImageExporter {

namespace {

// Everything PngWriter::Write needs for one picture. A palette adds a PLTE chunk, and with
// transparencyChunk also a tRNS chunk.
struct PngPicture {
    const BITMAP* image = nullptr;
    RowSource rowSource = nullptr;
    void* userData = nullptr;
    int bitDepth = 8;
    int colourType = PNG_COLOR_TYPE_RGB;
    bool interlaced = false;
    bool dropFourthByte = false;
    const LOGPALETTE* palette = nullptr;
    bool transparencyChunk = false;
    int transparentIndex = -1;
    int compressionLevel = -1;  // libpng's default
};

// Registered as libpng's error handler. It never returns: it long-jumps to the setjmp in
// PngWriter::Write, which then answers LibraryFailure. The message is ignored.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Warnings are dropped, so they neither print nor stop the write.
void OnPngWarning(png_structp, png_const_charp) {}

class PngWriter {
public:
    PngWriter() = default;
    // Also runs after a long jump out of Write, so libpng's structures are freed on every path.
    // The info structure is passed only once it exists.
    ~PngWriter()
    {
        if (png_) png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
    }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    Error Write(std::FILE* file, const PngPicture& picture)
    {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
        if (!png_) return LibraryFailure;
        info_ = png_create_info_struct(png_);
        if (!info_) return LibraryFailure;
        const BITMAP& image = *picture.image;
        const int height = image.bmHeight;
        const auto row = [&](int fileRow) -> png_bytep {
            // Memory holds rows bottom-up and PNG stores them top-down, so file row 0 of a 20-row
            // picture is memory row 19.
            const int memoryRow = height - 1 - fileRow;
            // A row source hands out one row at a time for userData. Without one, each row lies in
            // bmBits, bmWidthBytes apart.
            const void* pixels = picture.rowSource ? picture.rowSource(picture.userData, memoryRow)
                                                   : static_cast<const BYTE*>(image.bmBits) +
                                                         static_cast<std::size_t>(memoryRow) * image.bmWidthBytes;
            // A row source that answers null ends the write with BadArgument.
            if (!pixels) throw BadArgument;
            return static_cast<png_bytep>(const_cast<void*>(pixels));
        };
        // Whole-image writes gather every row pointer before libpng starts. A negative height
        // gives an empty list.
        if (!picture.rowSource) {
            rows_.resize(static_cast<std::size_t>(std::max(height, 0)));
            for (int r = 0; r < height; ++r) rows_[r] = row(r);
        }
        // At most 256 entries. WriteWithPalette refuses a palette longer than its depth can index,
        // and 8 bits index 256.
        png_byte alpha[256];
        png_color entries[256];

        // Any libpng error after this point comes back here with a non-zero value. The first, zero
        // return carries on with the write.
        if (setjmp(png_jmpbuf(png_))) return LibraryFailure;
        png_init_io(png_, file);
        // A negative level leaves libpng's default. Paletted output asks for 9.
        if (picture.compressionLevel >= 0) png_set_compression_level(png_, picture.compressionLevel);
        png_set_IHDR(png_, info_, static_cast<png_uint_32>(image.bmWidth), static_cast<png_uint_32>(height),
                     picture.bitDepth, picture.colourType,
                     picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (picture.palette) {
            const int count = picture.palette->palNumEntries;
            for (int i = 0; i < count; ++i) {
                const PALETTEENTRY& e = picture.palette->palPalEntry[i];
                entries[i] = png_color{e.peRed, e.peGreen, e.peBlue};
            }
            png_set_PLTE(png_, info_, entries, count);
            if (picture.transparencyChunk) {
                // Every entry starts opaque (255), and only a transparent index inside the palette
                // gets 0. For example, 16 entries with index 15 give fifteen 255s and a final 0.
                std::fill(alpha, alpha + count, png_byte{255});
                if (picture.transparentIndex >= 0 && picture.transparentIndex < count) alpha[picture.transparentIndex] = 0;
                png_set_tRNS(png_, info_, alpha, count, nullptr);
            }
        }
        png_write_info(png_, info_);
        // With 32-bit rows and no alpha, the fourth byte of each pixel is stripped, so three
        // colour bytes are written.
        if (picture.dropFourthByte) png_set_filler(png_, 0, PNG_FILLER_AFTER);
        // GDI pixels store blue first, so libpng swaps them into the red-first order PNG stores.
        png_set_bgr(png_);
        if (picture.rowSource) {
            // Interlaced writing needs every row once per pass (seven for Adam7, one otherwise),
            // so the row source is asked for each row that many times.
            const int passes = png_set_interlace_handling(png_);
            for (int pass = 0; pass < passes; ++pass)
                for (int r = 0; r < height; ++r) png_write_row(png_, row(r));
        } else {
            // png_write_image runs its own interlace passes over the gathered row pointers.
            png_write_image(png_, rows_.data());
        }
        png_write_end(png_, info_);
        return Success;
    }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::vector<png_bytep> rows_;
};

}  // namespace

Error PngExporter::SetBitsPerPixel(int depth)
{
    // Any other depth returns BadValue and leaves bitsPerPixel unchanged.
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) return BadValue;
    bitsPerPixel = depth;
    return Success;
}

Error PngExporter::Write(const BITMAP& image, RowSource rowSource, void* userData)
{
    if (!IsOpen()) return FileNotOpen;
    return Run([&]() -> Error {
        // The paletted path is taken for a 32-bit picture going to 1, 4 or 8 bits, and for any
        // picture already at 8 bits or fewer.
        if ((image.bmBitsPixel == 32 && bitsPerPixel <= 8) || image.bmBitsPixel <= 8) {
            LOGPALETTE palette;
            palette.palVersion = PaletteVersion;
            // Asks for 2^depth entries, capped at 256: 1 bit gives 2, 4 bits give 16, and 24 or 32
            // bits give 256.
            palette.palNumEntries = static_cast<WORD>(1u << std::min(bitsPerPixel, 8));
            std::fill(std::begin(palette.palPalEntry), std::end(palette.palPalEntry), FillerEntry);
            if (const Error e = PreparePalette(image, palette)) return e;
            return WriteWithPalette(image, &palette, rowSource, userData);
        }
        ImageBuffer converted;
        const BITMAP* picture = &image;
        // MapPixels needs the whole picture in bmBits, so a row source is refused here. 24 bits is
        // the only true-colour depth a 32-bit picture is converted to.
        if (image.bmBitsPixel == 32 && bitsPerPixel < 32) {
            if (rowSource || bitsPerPixel != 24) return BadArgument;
            if (const Error e = AllocateImage(image, converted, 24)) return e;
            if (const Error e = MapPixels(image, converted.bitmap, nullptr)) return e;
            picture = &converted.bitmap;
        }
        if (picture->bmBitsPixel != 24 && picture->bmBitsPixel != 32) return BadArgument;
        if (!picture->bmBits && !rowSource) return BadArgument;
        PngPicture png;
        png.image = picture;
        png.rowSource = rowSource;
        png.userData = userData;
        png.interlaced = interlaced;
        // The fourth byte becomes alpha only with alpha transparency on; otherwise it is dropped.
        const bool withAlpha = alphaTransparency && picture->bmBitsPixel == 32;
        png.colourType = withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
        png.dropFourthByte = picture->bmBitsPixel == 32 && !alphaTransparency;
        // The temporary writer's destructor frees libpng's structures whatever Write returns.
        return PngWriter().Write(File(), png);
    });
}

Error PngExporter::WriteWithPalette(const BITMAP& image, const LOGPALETTE* palette, RowSource rowSource,
                                    void* userData)
{
    if (!IsOpen()) return FileNotOpen;
    return Run([&]() -> Error {
        // A true-colour depth takes no palette: without one the picture goes through Write, and
        // with one it is refused.
        if (bitsPerPixel > 8) return palette ? BadArgument : Write(image, rowSource, userData);
        if (!palette) return BadArgument;
        ImageBuffer converted;
        const BITMAP* indexed = &image;
        // A 32-bit picture is first mapped onto the caller's palette at the chosen depth. Only
        // whole pictures can be mapped, so a row source is refused.
        if (image.bmBitsPixel == 32) {
            if (rowSource) return BadArgument;
            if (const Error e = AllocateImage(image, converted, bitsPerPixel)) return e;
            if (const Error e = MapPixels(image, converted.bitmap, palette)) return e;
            indexed = &converted.bitmap;
        } else if (image.bmBitsPixel != 1 && image.bmBitsPixel != 4 && image.bmBitsPixel != 8) {
            return BadArgument;
        }
        if (!indexed->bmBits && !rowSource) return BadArgument;
        // The palette may hold no more entries than the depth can index: 4 bits allow 16.
        if (palette->palNumEntries > 1u << indexed->bmBitsPixel) return UnsupportedImage;
        PngPicture png;
        png.image = indexed;
        // Rows come from the converted buffer when one was made.
        png.rowSource = converted ? nullptr : rowSource;
        png.userData = userData;
        png.bitDepth = indexed->bmBitsPixel;
        png.colourType = PNG_COLOR_TYPE_PALETTE;
        png.interlaced = interlaced;
        png.palette = palette;
        png.transparencyChunk = alphaTransparency;
        // The reserved slot of the palette last built becomes the one fully transparent tRNS
        // entry.
        png.transparentIndex = transparentIndex;
        png.compressionLevel = 9;
        return PngWriter().Write(File(), png);
    });
}

}  // namespace ImageExporter
