// The JPEG importer through IBitmapImporter, against libjpeg's own decoding of files libjpeg wrote.
#include "PicReaderTest.h"
#include "TestJpegs.h"

TEST_F(PicReader, AColourJpegDecodesAsLibjpegDecodesItWithADefinedFourthByte)
{
    const std::string jpeg = WriteJpeg(JpegKind::Colour, 37, 21);
    const Imported imported = ImportFile(File("photo.jpg", jpeg), 0x11);
    ASSERT_EQ(imported.result, S_OK);
    ASSERT_EQ(imported.width, 37u);
    ASSERT_EQ(imported.height, 21u);
    const std::vector<BYTE> reference = DecodeWithLibjpeg(jpeg, false);
    std::size_t differing = 0;
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 37; ++x) {
            const BYTE* pixel = &imported.bitmap[((20 - y) * 37 + x) * 4];
            const BYTE* rgb = &reference[(y * 37 + x) * 3];
            if (pixel[0] != rgb[2] || pixel[1] != rgb[1] || pixel[2] != rgb[0] || pixel[3] != 0) ++differing;
        }
    }
    EXPECT_EQ(differing, 0u);
}

TEST_F(PicReader, AGreyJpegGivesTheGreyThreeTimesAndAFourthByteOf255)
{
    const std::string jpeg = WriteJpeg(JpegKind::Grey, 16, 9);
    const Imported imported = ImportFile(File("grey.njt", jpeg), 0x11);
    ASSERT_EQ(imported.result, S_OK);
    const std::vector<BYTE> reference = DecodeWithLibjpeg(jpeg, true);
    std::vector<BYTE> expected(16 * 9 * 4);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 4; ++c) expected[((8 - y) * 16 + x) * 4 + c] = c == 3 ? 255 : reference[y * 16 + x];
    EXPECT_EQ(imported.bitmap, expected);
}

TEST_F(PicReader, JpegsOfOtherColourSpacesFailAtTheImport)
{
    for (const JpegKind kind : {JpegKind::Cmyk, JpegKind::RgbCoded}) {
        const Imported imported = ImportFile(File("other.jpg", WriteJpeg(kind, 8, 8)), 0x11);
        EXPECT_EQ(imported.width, 8u);  // the details were given
        EXPECT_EQ(imported.result, E_FAIL);
        EXPECT_EQ(imported.bitmap, std::vector<BYTE>(8 * 8 * 4, 0x11));
    }
}

TEST_F(PicReader, ALibraryErrorEndsOnlyTheCallThatMetIt)
{
    // Not a JPEG: the library gives up reading the header.
    EXPECT_EQ(ImportFile(File("text.jpg", "not a picture at all")).result, E_FAIL);
    EXPECT_EQ(ImportFile(File("empty.jpg", "")).result, E_FAIL);

    // A progressive picture whose second scan names a component it does not have: the library meets
    // it while decoding, after the header was read.
    std::string jpeg = WriteJpeg(JpegKind::Progressive, 24, 16);
    const std::size_t first = jpeg.find("\xFF\xDA");
    const std::size_t second = jpeg.find("\xFF\xDA", first + 2);
    ASSERT_NE(second, std::string::npos);
    jpeg[second + 5] = '\x77';
    const Imported broken = ImportFile(File("broken.jpg", jpeg));
    EXPECT_EQ(broken.width, 24u);
    EXPECT_EQ(broken.result, E_FAIL);

    // The object goes on importing.
    EXPECT_EQ(ImportFile(File("good.jpg", WriteJpeg(JpegKind::Colour, 8, 8))).result, S_OK);
}
