// The JPEG writer (see JpegExporter.h). The 32-bit pixels (blue, green, red, unused) go to
// libjpeg as they stand: the library we build on takes 4-byte BGRX input, so no row is copied.
//
// libjpeg reports a fatal error by calling its error exit, which must not return. No C++
// exception may unwind through the library's C frames, so the exit records the Error for the
// message code and long-jumps back to the compressor's set-up point, from where the writer
// returns it. Nothing with a destructor lives in the frames that the jump leaves.
#include "imageexporter/JpegExporter.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace ImageExporter {

namespace {

struct ErrorMapping {
    int code;
    Error error;
};

// libjpeg's message codes and what the writer answers for them; any other code gives
// LibraryFailure (among them the internal and state errors, JERR_FILE_WRITE and
// JERR_TOO_LITTLE_DATA). JERR_DHT_COUNTS of the original library's table does not exist in the
// library we build on, so it has no row here.
constexpr ErrorMapping ErrorTable[] = {
    // The data or the parameters are unusable.
    {JERR_BAD_ALIGN_TYPE, BadArgument},
    {JERR_BAD_ALLOC_CHUNK, BadArgument},
    {JERR_BAD_COMPONENT_ID, BadArgument},
    {JERR_BAD_IN_COLORSPACE, BadArgument},
    {JERR_BAD_J_COLORSPACE, BadArgument},
    {JERR_BAD_LENGTH, BadArgument},
    {JERR_BAD_SAMPLING, BadArgument},
    {JERR_DAC_INDEX, BadArgument},
    {JERR_DAC_VALUE, BadArgument},
    {JERR_DHT_INDEX, BadArgument},
    {JERR_DQT_INDEX, BadArgument},
    {JERR_HUFF_MISSING_CODE, BadArgument},
    {JERR_INPUT_EOF, BadArgument},
    {JERR_NO_HUFF_TABLE, BadArgument},
    {JERR_NO_IMAGE, BadArgument},
    {JERR_NO_QUANT_TABLE, BadArgument},
    {JERR_SOF_DUPLICATE, BadArgument},
    {JERR_SOF_NO_SOS, BadArgument},
    {JERR_SOI_DUPLICATE, BadArgument},
    {JERR_SOS_NO_SOF, BadArgument},
    // A size, count or memory limit of the library.
    {JERR_BAD_MCU_SIZE, BadValue},
    {JERR_COMPONENT_COUNT, BadValue},
    {JERR_HUFF_CLEN_OVERFLOW, BadValue},
    {JERR_IMAGE_TOO_BIG, BadValue},
    {JERR_OUT_OF_MEMORY, BadValue},
    {JERR_QUANT_COMPONENTS, BadValue},
    {JERR_QUANT_FEW_COLORS, BadValue},
    {JERR_QUANT_MANY_COLORS, BadValue},
    {JERR_WIDTH_OVERFLOW, BadValue},
    // A feature the library does not have.
    {JERR_ARITH_NOTIMPL, NotSupported},
    {JERR_BAD_DCTSIZE, NotSupported},
    {JERR_CCIR601_NOTIMPL, NotSupported},
    {JERR_CONVERSION_NOTIMPL, NotSupported},
    {JERR_EMPTY_IMAGE, NotSupported},
    {JERR_FRACT_SAMPLE_NOTIMPL, NotSupported},
    {JERR_NOTIMPL, NotSupported},
    {JERR_SOF_UNSUPPORTED, NotSupported},
    {JERR_UNKNOWN_MARKER, NotSupported},
};

Error ErrorForMessageCode(int code)
{
    for (const ErrorMapping& mapping : ErrorTable)
        if (mapping.code == code) return mapping.error;
    return LibraryFailure;
}

struct ErrorManager {
    jpeg_error_mgr library;  // first, so that the library's pointer is also ours
    std::jmp_buf jump;
    volatile int error;
};

[[noreturn]] void ExitWithError(j_common_ptr info)
{
    ErrorManager* manager = reinterpret_cast<ErrorManager*>(info->err);
    manager->error = ErrorForMessageCode(info->err->msg_code);
    std::longjmp(manager->jump, 1);
}

// No library message text reaches the user or a log: callers see only the Error value.
void KeepQuiet(j_common_ptr) {}

class Compressor {
public:
    Compressor()
    {
        std::memset(&info_, 0, sizeof info_);
        info_.err = jpeg_std_error(&errors_.library);
        errors_.library.error_exit = ExitWithError;
        errors_.library.output_message = KeepQuiet;
    }
    ~Compressor() { jpeg_destroy_compress(&info_); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    Error Compress(std::FILE* file, const BITMAP& image, RowSource rowSource, void* userData, int quality,
                   bool progressive)
    {
        if (setjmp(errors_.jump)) return static_cast<Error>(errors_.error);
        jpeg_create_compress(&info_);
        jpeg_stdio_dest(&info_, file);
        info_.image_width = static_cast<JDIMENSION>(image.bmWidth);
        info_.image_height = static_cast<JDIMENSION>(image.bmHeight);
        info_.input_components = 4;
        info_.in_color_space = JCS_EXT_BGRX;
        jpeg_set_defaults(&info_);
        if (progressive) jpeg_simple_progression(&info_);
        jpeg_set_quality(&info_, quality, TRUE);
        jpeg_start_compress(&info_, TRUE);
        while (info_.next_scanline < info_.image_height) {
            const int row = image.bmHeight - 1 - static_cast<int>(info_.next_scanline);
            const void* pixels = rowSource ? rowSource(userData, row)
                                           : static_cast<const BYTE*>(image.bmBits) +
                                                 static_cast<std::size_t>(row) * image.bmWidthBytes;
            if (!pixels) return BadArgument;
            JSAMPROW rows[1] = {static_cast<JSAMPROW>(const_cast<void*>(pixels))};
            jpeg_write_scanlines(&info_, rows, 1);
        }
        jpeg_finish_compress(&info_);
        return Success;
    }

private:
    jpeg_compress_struct info_;
    ErrorManager errors_;
};

}  // namespace

Error JpegExporter::SetBitsPerPixel(int depth)
{
    if (depth != 8) return BadValue;
    bitsPerPixel = depth;
    return Success;
}

Error JpegExporter::SetQuality(int value)
{
    quality = value < 0 ? 0 : value > 100 ? 100 : value;
    return Success;
}

Error JpegExporter::EnableAlphaTransparency() { return NotSupported; }

Error JpegExporter::Write(const BITMAP& image, RowSource rowSource, void* userData)
{
    if (!IsOpen()) return FileNotOpen;
    return Run([&]() -> Error {
        if (image.bmBitsPixel != 32 || (!image.bmBits && !rowSource)) return BadArgument;
        Compressor compressor;
        return compressor.Compress(File(), image, rowSource, userData, quality, progressive);
    });
}

Error JpegExporter::WriteWithPalette(const BITMAP& image, const LOGPALETTE*, RowSource rowSource, void* userData)
{
    return Write(image, rowSource, userData);
}

}  // namespace ImageExporter
