// The decoders and picture helpers of the image exporter's tests (see TestImages.h).
#include "TestImages.h"

#include <csetjmp>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <algorithm>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace TestImages {

int Indexed::At(int x, int y) const
{
    // Rows are stored bottom-up, so y = 0 reads the last stored row. At 4 bits the even pixel is
    // the high nibble; at 1 bit the leftmost pixel is the top bit.
    const BYTE* row = bits.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes;
    if (depth == 8) return row[x];
    if (depth == 4) return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
    return row[x / 8] >> (7 - x % 8) & 1;
}

// At 1 bit any non-zero index sets the bit; at every depth the other pixels sharing the byte are
// preserved.
void Indexed::Set(int x, int y, int index)
{
    BYTE* row = bits.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes;
    if (depth == 8) {
        row[x] = static_cast<BYTE>(index);
    } else if (depth == 4) {
        const int shift = x % 2 == 0 ? 4 : 0;
        row[x / 2] = static_cast<BYTE>((row[x / 2] & ~(0x0F << shift)) | (index & 0x0F) << shift);
    } else {
        const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
        row[x / 8] = static_cast<BYTE>(index ? row[x / 8] | bit : row[x / 8] & ~bit);
    }
}

// Copies the first palNumEntries entries in order and drops their flags.
std::vector<Rgb> ColoursOf(const LOGPALETTE& palette)
{
    std::vector<Rgb> colours;
    for (int i = 0; i < palette.palNumEntries; ++i)
        colours.push_back(Rgb{palette.palPalEntry[i].peRed, palette.palPalEntry[i].peGreen, palette.palPalEntry[i].peBlue});
    return colours;
}

// Throws when the file cannot be opened, so a missing output fails the calling test.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// directory_iterator gives no fixed order, hence the sort; only the plain names of direct entries
// are returned, without recursing.
std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

std::vector<Rgb> ColoursOf(const ColorMapObject* map)
{
    std::vector<Rgb> colours;
    // A frame with no local colour table yields an empty list, which CompositeFrames takes as a
    // cue to use the global table.
    if (!map) return colours;
    for (int i = 0; i < map->ColorCount; ++i)
        colours.push_back(Rgb{map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
    return colours;
}

}  // namespace

Gif DecodeGif(const std::string& path)
{
    int error = 0;
    GifFileType* file = DGifOpenFileName(path.c_str(), &error);
    if (!file) throw std::runtime_error("giflib cannot open " + path + ": " + GifErrorString(error));
    // The deleter calls DGifCloseFile on every way out, including the throw after a failed slurp
    // just below.
    const std::unique_ptr<GifFileType, void (*)(GifFileType*)> closer(file, [](GifFileType* f) {
        int ignored = 0;
        DGifCloseFile(f, &ignored);
    });
    if (DGifSlurp(file) != GIF_OK) throw std::runtime_error("giflib cannot read " + path + ": " + GifErrorString(file->Error));

    Gif gif;
    // The version is taken from the file's raw first six bytes.
    gif.signature = ReadBytes(path).substr(0, 6);
    gif.width = file->SWidth;
    gif.height = file->SHeight;
    gif.colourResolution = file->SColorResolution;
    gif.globalColours = ColoursOf(file->SColorMap);
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& image = file->SavedImages[i];
        GifFrame frame;
        frame.left = image.ImageDesc.Left;
        frame.top = image.ImageDesc.Top;
        frame.width = image.ImageDesc.Width;
        frame.height = image.ImageDesc.Height;
        frame.interlaced = image.ImageDesc.Interlace;
        frame.localColours = ColoursOf(image.ImageDesc.ColorMap);
        // Exactly width * height bytes, one index per pixel.
        frame.raster.assign(image.RasterBits, image.RasterBits + static_cast<std::size_t>(frame.width) * frame.height);
        GraphicsControlBlock control;
        // Only a frame with a graphics control extension gets these fields; otherwise
        // transparentIndex keeps -1, which no index equals.
        if (DGifSavedExtensionToGCB(file, i, &control) == GIF_OK) {
            frame.hasControl = true;
            frame.disposal = control.DisposalMode;
            frame.delay = control.DelayTime;
            frame.transparentIndex = control.TransparentColor;
        }
        for (int k = 0; k < image.ExtensionBlockCount; ++k) {
            const ExtensionBlock& block = image.ExtensionBlocks[k];
            // Every extension block of every frame is counted.
            ++gif.extensionBlocks;
            // The NETSCAPE2.0 block's data follows in the next block: sub-block id 1, then a
            // little-endian 16-bit count, so bytes {1, 5, 0} give loopCount 5.
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && k + 1 < image.ExtensionBlockCount) {
                const ExtensionBlock& data = image.ExtensionBlocks[k + 1];
                gif.hasLoopExtension = true;
                if (data.ByteCount == 3 && data.Bytes[0] == 1) gif.loopCount = data.Bytes[1] | data.Bytes[2] << 8;
            }
        }
        gif.frames.push_back(std::move(frame));
    }
    return gif;
}

std::vector<std::vector<std::uint32_t>> CompositeFrames(const Gif& gif)
{
    std::vector<std::vector<std::uint32_t>> shown;
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(gif.width) * gif.height, 0);
    for (const GifFrame& frame : gif.frames) {
        // Snapshot kept for DISPOSE_PREVIOUS, which restores the screen as it was before this
        // frame.
        const std::vector<std::uint32_t> before = screen;
        const std::vector<Rgb>& colours = frame.localColours.empty() ? gif.globalColours : frame.localColours;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const int index = frame.At(x, y);
                // A transparent index leaves whatever the earlier frames put at that pixel.
                if (index == frame.transparentIndex) continue;
                // at() throws on an index beyond the table, which fails the test instead of
                // reading past it.
                const Rgb c = colours.at(index);
                // Assumes the frame lies inside the logical screen.
                screen[static_cast<std::size_t>(frame.top + y) * gif.width + frame.left + x] =
                    0xFF000000u | std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue;
            }
        // The frame is recorded before its disposal runs, so each entry is what was on screen
        // while that frame showed.
        shown.push_back(screen);
        if (frame.disposal == DISPOSE_BACKGROUND) {
            // Background disposal clears the frame's area to 0, fully transparent, not to a
            // background colour.
            for (int y = 0; y < frame.height; ++y)
                for (int x = 0; x < frame.width; ++x)
                    screen[static_cast<std::size_t>(frame.top + y) * gif.width + frame.left + x] = 0;
        } else if (frame.disposal == DISPOSE_PREVIOUS) {
            screen = before;
        }
    }
    return shown;
}

namespace {

// Jumps back to the setjmp in DecodePng, discarding libpng's message.
[[noreturn]] void PngReadError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// FLEVEL of the zlib stream that starts the first IDAT chunk.
int ZlibLevelField(const std::string& bytes)
{
    // Skips the 8-byte signature; each chunk takes 4 bytes of length, 4 of type, its data and a
    // 4-byte CRC, 12 + length in all.
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = std::uint32_t(BYTE(bytes[at])) << 24 | std::uint32_t(BYTE(bytes[at + 1])) << 16 |
                                     std::uint32_t(BYTE(bytes[at + 2])) << 8 | BYTE(bytes[at + 3]);
        // Byte at + 9 is the second byte of the zlib header, whose top two bits hold FLEVEL: a
        // header of 0x78 0xDA gives 0xDA >> 6 = 3. A length under 2 could not hold both header
        // bytes.
        if (bytes.compare(at + 4, 4, "IDAT") == 0 && length >= 2) return BYTE(bytes[at + 9]) >> 6;
        at += 12 + length;
    }
    // -1 when no IDAT chunk is found.
    return -1;
}

}  // namespace

Png DecodePng(const std::string& path)
{
    Png result;
    {
        // First pass: the low-level reader, for the header fields and the PLTE and tRNS chunks
        // exactly as stored.
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) throw std::runtime_error("cannot open " + path);
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngReadError, nullptr);
        png_infop info = png_create_info_struct(png);
        // Every libpng error after this point lands here; the structures are freed and the file
        // closed before throwing.
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_read_struct(&png, &info, nullptr);
            std::fclose(file);
            throw std::runtime_error("libpng cannot read " + path);
        }
        png_init_io(png, file);
        png_read_info(png, info);
        result.width = static_cast<int>(png_get_image_width(png, info));
        result.height = static_cast<int>(png_get_image_height(png, info));
        result.bitDepth = png_get_bit_depth(png, info);
        result.colourType = png_get_color_type(png, info);
        result.interlace = png_get_interlace_type(png, info);
        png_colorp palette = nullptr;
        int count = 0;
        if (png_get_PLTE(png, info, &palette, &count) == PNG_INFO_PLTE)
            for (int i = 0; i < count; ++i) result.palette.push_back(Rgb{palette[i].red, palette[i].green, palette[i].blue});
        png_bytep alpha = nullptr;
        int alphaCount = 0;
        // The alpha list is kept only when libpng returns one.
        if (png_get_tRNS(png, info, &alpha, &alphaCount, nullptr) == PNG_INFO_tRNS && alpha)
            result.transparency.assign(alpha, alpha + alphaCount);
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
    }
    // Second pass: the simplified reader expands any colour type, bit depth and interlacing to
    // four bytes per pixel, with tRNS applied to alpha.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error("libpng: " + std::string(image.message));
    image.format = PNG_FORMAT_BGRA;  // one little-endian word 0xAARRGGBB per pixel
    result.rgba.resize(static_cast<std::size_t>(image.width) * image.height);
    // A row stride of 0 asks libpng for tightly packed rows, matching the width * height buffer.
    if (!png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr))
        throw std::runtime_error("libpng: " + std::string(image.message));
    // Third pass over the raw bytes, since neither reader reports the compression level.
    result.zlibLevelField = ZlibLevelField(ReadBytes(path));
    return result;
}

namespace {

// The libjpeg error manager must be the first member, so the err pointer libjpeg hands back can be
// cast to the whole struct to reach the jump buffer.
struct JpegErrors {
    jpeg_error_mgr library;
    std::jmp_buf jump;
};

// Replaces libjpeg's error exit so that errors unwind to the setjmp in DecodeJpeg.
[[noreturn]] void JpegReadError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }

}  // namespace

Jpeg DecodeJpeg(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error("cannot open " + path);
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = JpegReadError;
    Jpeg result;
    // Set before creating the decompressor, so any libjpeg error from here on frees it, closes the
    // file and throws.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        throw std::runtime_error("libjpeg cannot read " + path);
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    result.width = static_cast<int>(info.image_width);
    result.height = static_cast<int>(info.image_height);
    result.components = info.num_components;
    result.progressive = info.progressive_mode;
    // Copies each defined table in slot order, stopping at the first empty slot.
    for (int t = 0; t < NUM_QUANT_TBLS && info.quant_tbl_ptrs[t]; ++t) {
        std::array<std::uint16_t, 64> table;
        std::copy(info.quant_tbl_ptrs[t]->quantval, info.quant_tbl_ptrs[t]->quantval + 64, table.begin());
        result.quantTables.push_back(table);
    }
    // Asks for RGB output, so a one-component file also decodes to three bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    result.rgb.resize(static_cast<std::size_t>(result.width) * result.height * 3);
    while (info.output_scanline < info.output_height) {
        // Each scanline is read straight into its place in the top-down buffer.
        JSAMPROW row = result.rgb.data() + static_cast<std::size_t>(info.output_scanline) * result.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return result;
}

std::array<std::uint16_t, 64> LibjpegQuantTable(int quality, int table)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // The colour space must be set before jpeg_set_defaults, which chooses its defaults from it.
    info.in_color_space = JCS_RGB;
    info.input_components = 3;
    jpeg_set_defaults(&info);
    // TRUE forces baseline tables, limiting every value to 1..255.
    jpeg_set_quality(&info, quality, TRUE);
    std::array<std::uint16_t, 64> values;
    std::copy(info.quant_tbl_ptrs[table]->quantval, info.quant_tbl_ptrs[table]->quantval + 64, values.begin());
    jpeg_destroy_compress(&info);
    return values;
}

// rgb must hold width * height * 3 bytes, top row first, in the picture's dimensions.
double Psnr(const Picture& original, const std::vector<BYTE>& rgb)
{
    double squares = 0;
    for (int y = 0; y < original.height; ++y)
        for (int x = 0; x < original.width; ++x) {
            const DWORD p = original.At(x, y);
            const BYTE* q = rgb.data() + (static_cast<std::size_t>(y) * original.width + x) * 3;
            const int d[3] = {int(p >> 16 & 0xFF) - q[0], int(p >> 8 & 0xFF) - q[1], int(p & 0xFF) - q[2]};
            squares += d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        }
    // The mean runs over all three channels of every pixel.
    const double mean = squares / (3.0 * original.width * original.height);
    // Identical pictures return 99 instead of the infinite ratio; a mean squared error of 1 gives
    // 10 * log10(65025), about 48.13.
    return mean == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mean);
}

}  // namespace TestImages
