// The JPEG writer, read back with libjpeg: size, progressive coding, the quantisation tables of
// the quality asked for, and a picture close to the original.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "TestImages.h"
#include "imageexporter/JpegExporter.h"
#include "testing/TestWorld.h"

using namespace ImageExporter;
using TestImages::Picture;

namespace {

// A smooth banner background with soft waves, as the designer renders them.
Picture Smooth(int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The wave stays within -60 to +60, so the green byte, 120 + wave, always lies between
            // 60 and 180 and never spills into red.
            const int wave = static_cast<int>(60 * std::sin(x / 20.0 + y / 10.0));
            // Red climbs from 40 to below 190 across the width and blue falls from 200 to above 80
            // down the height, so every channel fits in its byte; at height 61 the last row gives
            // 200 - 60*120/61 = 200 - 118 = 82.
            picture.At(x, y) = DWORD(40 + x * 150 / width) << 16 | DWORD(120 + wave) << 8 | DWORD(200 - y * 120 / height);
        }
    return picture;
}

std::string WriteJpeg(const char* name, Picture& picture, int quality, bool progressive)
{
    JpegExporter jpeg;
    // SetQuality's result is only checked with EXPECT, so a refused quality still lets the picture
    // be written and the path returned, and later checks report on that file.
    EXPECT_EQ(jpeg.SetQuality(quality), Success);
    jpeg.progressive = progressive;
    const std::string path = TestWorld::Path(name);
    EXPECT_EQ(jpeg.Open(path), Success);
    const BITMAP bitmap = picture.Bitmap();
    // Both row-source arguments are null, so the pixels come from the bitmap itself;
    // RowsFromARowSourceGiveTheSameFile covers the other way.
    EXPECT_EQ(jpeg.Write(bitmap, nullptr, nullptr), Success);
    EXPECT_EQ(jpeg.Close(), Success);
    return path;
}

// The same picture through libjpeg's plain RGB input, for comparison byte for byte.
std::string LibjpegFromRgb(const Picture& picture, int quality, bool progressive)
{
    // Each call writes to the same reference.jpg, and the bytes are read back before the next call
    // can overwrite it.
    const std::string path = TestWorld::Path("reference.jpg");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = picture.width;
    info.image_height = picture.height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults picks its colour conversion from in_color_space, so that field has to be
    // set first, as it is above.
    jpeg_set_defaults(&info);
    if (progressive) jpeg_simple_progression(&info);
    // TRUE forces baseline-compatible tables, which keeps every quantisation value between 1 and
    // 255.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width) * 3);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const DWORD p = picture.At(x, y);
            // Only bits 16 to 23, 8 to 15 and 0 to 7 go into the row, so a fourth byte in the top
            // bits never reaches the encoder.
            row[3 * x] = JSAMPLE(p >> 16);
            row[3 * x + 1] = JSAMPLE(p >> 8);
            row[3 * x + 2] = JSAMPLE(p);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return TestImages::ReadBytes(path);
}

}  // namespace

TEST(Jpeg, DecodesToThePictureWithLibjpegsOwnTables)
{
    struct Case {
        int quality;
        bool progressive;
        double psnrFloor;
    };
    // The floors fall with quality, from 47 dB at quality 100 to 27 dB at quality 10, and one
    // quality is tried both baseline and progressive.
    const Case cases[] = {{75, false, 40}, {75, true, 40}, {100, false, 47}, {10, false, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << c.quality << (c.progressive ? ", progressive" : ""));
        // 237 = 14*16 + 13 and 61 = 3*16 + 13, so the last column and the last row of blocks are
        // only partly filled by the picture.
        Picture picture = Smooth(237, 61);
        const TestImages::Jpeg decoded = TestImages::DecodeJpeg(WriteJpeg("picture.jpg", picture, c.quality, c.progressive));
        EXPECT_EQ(decoded.width, 237);
        EXPECT_EQ(decoded.height, 61);
        EXPECT_EQ(decoded.components, 3);
        EXPECT_EQ(decoded.progressive, c.progressive);
        // A colour JPEG written this way has one table for luminance and one shared by both chroma
        // channels.
        ASSERT_EQ(decoded.quantTables.size(), 2u);
        EXPECT_EQ(decoded.quantTables[0], TestImages::LibjpegQuantTable(c.quality, 0));
        EXPECT_EQ(decoded.quantTables[1], TestImages::LibjpegQuantTable(c.quality, 1));
        EXPECT_GT(TestImages::Psnr(picture, decoded.rgb), c.psnrFloor);
    }
}

TEST(Jpeg, FourBytePixelsEncodeAsLibjpegsRgbInputDoes)
{
    Picture picture = Smooth(100, 30);
    // Sets the top byte of every pixel, so an identical file shows that the writer drops that byte
    // as libjpeg's RGB path does.
    for (DWORD& p : picture.pixels) p |= 0x5A000000;  // the fourth byte is not part of the colour
    // Baseline and progressive output are both compared with libjpeg byte for byte at quality 80.
    for (const bool progressive : {false, true})
        EXPECT_EQ(TestImages::ReadBytes(WriteJpeg("ours.jpg", picture, 80, progressive)),
                  LibjpegFromRgb(picture, 80, progressive));
}

TEST(Jpeg, RowsFromARowSourceGiveTheSameFile)
{
    Picture picture = Smooth(64, 48);
    const std::string fromBits = TestImages::ReadBytes(WriteJpeg("bits.jpg", picture, 75, false));
    JpegExporter jpeg;
    ASSERT_EQ(jpeg.Open(TestWorld::Path("rows.jpg")), Success);
    BITMAP noBits = picture.Bitmap();
    // With bmBits null, Write can only get its pixels through the row source.
    noBits.bmBits = nullptr;
    const RowSource rows = [](void* user, int row) -> const void* {
        Picture& source = *static_cast<Picture*>(user);
        // Rows are whole DWORD runs of width pixels, so row 2 of this 64-wide picture starts 128
        // pixels into the vector.
        return source.pixels.data() + static_cast<std::size_t>(row) * source.width;
    };
    ASSERT_EQ(jpeg.Write(noBits, rows, &picture), Success);
    ASSERT_EQ(jpeg.Close(), Success);
    EXPECT_EQ(TestImages::ReadBytes(TestWorld::Path("rows.jpg")), fromBits);
}

TEST(Jpeg, SettingsAndPicturesItRefuses)
{
    JpegExporter jpeg;
    EXPECT_EQ(jpeg.EnableAlphaTransparency(), NotSupported);
    EXPECT_FALSE(jpeg.alphaTransparency);
    EXPECT_EQ(jpeg.SetFormatOption(1), NotSupported);
    EXPECT_EQ(jpeg.SetBitsPerPixel(24), BadValue);
    EXPECT_EQ(jpeg.SetBitsPerPixel(8), Success);
    // Quality out of range is clamped rather than refused: -5 becomes 0 and 150 becomes 100.
    EXPECT_EQ(jpeg.SetQuality(-5), Success);
    EXPECT_EQ(jpeg.quality, 0);
    EXPECT_EQ(jpeg.SetQuality(150), Success);
    EXPECT_EQ(jpeg.quality, 100);

    TestImages::Indexed indexed(8, 8, 8);
    const BITMAP paletted = indexed.Bitmap();
    // Before Open the missing file is reported first, even for a paletted bitmap that would be
    // refused anyway.
    EXPECT_EQ(jpeg.Write(paletted, nullptr, nullptr), FileNotOpen);
    ASSERT_EQ(jpeg.Open(TestWorld::Path("refused.jpg")), Success);
    EXPECT_EQ(jpeg.Write(paletted, nullptr, nullptr), BadArgument);
    // Neither write path accepts a paletted source, with or without a palette given.
    EXPECT_EQ(jpeg.WriteWithPalette(paletted, nullptr, nullptr, nullptr), BadArgument);
}

TEST(Jpeg, LibraryErrorsComeBackAsValues)
{
    struct Case {
        const char* name;
        LONG width, height;
        Error error;
    };
    DWORD row[4] = {};
    const Case cases[] = {
        {"wider than the library allows", 70000, 1, BadValue},  // JERR_IMAGE_TOO_BIG
        {"no pixels", 0, 0, NotSupported},                      // JERR_EMPTY_IMAGE
    };
    for (const Case& c : cases) {
        JpegExporter jpeg;
        const std::string path = TestWorld::Path("error.jpg");
        ASSERT_EQ(jpeg.Open(path), Success);
        // The fields are type, width, height, stride of four bytes per pixel, one plane, 32 bits
        // per pixel and a zeroed four-pixel buffer.
        const BITMAP image{0, c.width, c.height, c.width * 4, 1, 32, row};
        EXPECT_EQ(jpeg.Write(image, nullptr, nullptr), c.error) << c.name;
        EXPECT_EQ(jpeg.Close(), Success);
        // A failed write leaves no file behind, even though Close still reports Success.
        EXPECT_FALSE(std::filesystem::exists(path))
            << c.name;
    }
}
