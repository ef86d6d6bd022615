// The JPEG importer over libjpeg, with the library's fatal-error exit replaced by a jump back to
// the call that met the error.
#include "JpegImporter.h"

#include <csetjmp>
#include <cstddef>

#include <jpeglib.h>

#ifndef JCS_EXTENSIONS
#error "the JPEG importer needs libjpeg-turbo's output pixel formats"
#endif

namespace {

// The library's standard error manager, and where its fatal-error exit jumps to.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf exit;
};

}  // namespace

struct JpegImporter::Decompression {
    jpeg_decompress_struct info;
    JpegErrors errors;
    bool created = false;

    void Destroy()
    {
        if (created) jpeg_destroy_decompress(&info);
        created = false;
    }
};

namespace {

// The library's fatal-error exit: nothing shown, back to the setjmp of the call under way.
[[noreturn]] void LeaveCall(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->exit, 1);
}

// Warnings are counted by the library and otherwise ignored.
void ShowNothing(j_common_ptr) {}

}  // namespace

JpegImporter::JpegImporter(std::FILE* file) : FileImporter(file), decompression_(new Decompression{}) {}

JpegImporter::~JpegImporter()
{
    decompression_->Destroy();
}

// Between each setjmp below and the end of its call only the library's C functions and plain data
// are touched, so that the jump skips no destructor.
HRESULT JpegImporter::GetDetails(UINT& width, UINT& height, UINT& depth)
{
    Decompression& d = *decompression_;
    d.Destroy();
    d.info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = LeaveCall;
    d.errors.manager.output_message = ShowNothing;
    if (setjmp(d.errors.exit)) {
        d.Destroy();
        return E_FAIL;
    }
    d.created = true;
    jpeg_create_decompress(&d.info);
    jpeg_stdio_src(&d.info, File());
    jpeg_read_header(&d.info, TRUE);
    width = d.info.image_width;
    height = d.info.image_height;
    depth = 32;
    return S_OK;
}

HRESULT JpegImporter::Decode(BYTE* bitmap)
{
    Decompression& d = *decompression_;
    if (!d.created) return E_UNEXPECTED;
    if (setjmp(d.errors.exit)) {
        d.Destroy();
        return E_FAIL;
    }
    const bool grey = d.info.jpeg_color_space == JCS_GRAYSCALE;
    if (!grey && d.info.jpeg_color_space != JCS_YCbCr) {
        d.Destroy();
        return E_FAIL;
    }
    // Blue, green, red and a fourth byte of 255, which colour pictures then set to 0.
    d.info.out_color_space = JCS_EXT_BGRA;
    d.info.scale_num = 1;
    d.info.scale_denom = 1;
    jpeg_start_decompress(&d.info);
    const std::size_t width = d.info.output_width;
    const std::size_t height = d.info.output_height;
    while (d.info.output_scanline < height) {
        JSAMPROW row = bitmap + (height - 1 - d.info.output_scanline) * width * 4;
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1) break;
        if (!grey)
            for (std::size_t x = 0; x < width; ++x) row[x * 4 + 3] = 0;
    }
    jpeg_finish_decompress(&d.info);
    d.Destroy();
    return S_OK;
}
