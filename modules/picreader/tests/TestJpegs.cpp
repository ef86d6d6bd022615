// The JPEG writer and reference decoder of the importer's tests.
#include "TestJpegs.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

// Compresses into a buffer that jpeg_mem_dest allocates, which is copied into the returned string
// and then released with free. Grey takes one component, Cmyk four and the rest three.
// jpeg_set_defaults comes after in_color_space because it picks its settings from it.
std::string WriteJpeg(JpegKind kind, int width, int height)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    const int components = kind == JpegKind::Grey ? 1 : kind == JpegKind::Cmyk ? 4 : 3;
    info.input_components = components;
    info.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : kind == JpegKind::Cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    // RgbCoded stores the three components as RGB in the file, replacing the colour space
    // jpeg_set_defaults chose.
    if (kind == JpegKind::RgbCoded) jpeg_set_colorspace(&info, JCS_RGB);
    if (kind == JpegKind::Progressive) jpeg_simple_progression(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * components);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        // Each sample wraps at 256, and the +90 right of width / 2 makes the hard edge. At x 0, y
        // 0, component c is c * 60.
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                row[x * components + c] = static_cast<JSAMPLE>((x * 255 / width + c * 60 + (y * 255 / height) * (c + 1) +
                                                                (x > width / 2 ? 90 : 0)) % 256);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

std::vector<BYTE> DecodeWithLibjpeg(const std::string& jpeg, bool grey)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    jpeg_read_header(&info, TRUE);
    // The output colour space must be set between jpeg_read_header and jpeg_start_decompress. Rows
    // are then read one at a time straight into pixels at output_scanline * stride.
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * info.output_components;
    std::vector<BYTE> pixels(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}
