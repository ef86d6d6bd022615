// The GIF importer through IBitmapImporter: files written by giflib and by hand, decoded and
// compared pixel for pixel with the bitmap their indices stand for.
#include "PicReaderTest.h"
#include "TestGifs.h"

namespace {

// Every bitmap starts filled with this byte, so pixels the importer never writes are told apart
// from written ones.
constexpr BYTE Fill = 0x5A;
// Index value that Expected skips, leaving that pixel at Fill; it marks pixels the image's data
// never reached.
constexpr int Untouched = -1;

const std::vector<Rgb> Two = {{0, 0, 0}, {255, 255, 255}};
// The last entry has three different channels, so a swap of blue and red in the output would show.
const std::vector<Rgb> Four = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};

// Entry i is red i, green 255 - i and blue i x 7 cut to a byte; for example, i = 40 gives (40,
// 215, 24), since 280 wraps to 24.
std::vector<Rgb> Ramp(int count)
{
    std::vector<Rgb> table;
    for (int i = 0; i < count; ++i)
        table.push_back({static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7)});
    return table;
}

// Indices row by row, each (3x + 5y + xy) mod colours; for example, x = 2, y = 1 with four colours
// gives 13 mod 4 = 1.
std::vector<BYTE> Pattern(int width, int height, int colours)
{
    std::vector<BYTE> indices;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) indices.push_back(static_cast<BYTE>((x * 3 + y * 5 + x * y) % colours));
    return indices;
}

// The bitmap the importer should give: rows bottom-up, each index its palette colour (the fourth
// byte 255 for the transparent one, else 0); indices beyond the palette and Untouched pixels keep
// the fill.
std::vector<BYTE> Expected(int width, int height, const std::vector<int>& indices, const std::vector<Rgb>& palette,
                           int transparent = -1)
{
    std::vector<BYTE> bitmap(std::size_t(width) * height * 4, Fill);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index = indices[y * width + x];
            // Untouched (-1) and any index at or past the palette's size are skipped, so those
            // pixels keep Fill.
            if (index < 0 || index >= static_cast<int>(palette.size())) continue;
            // Picture row y lands in buffer row height - 1 - y: with height 3, the first row is
            // the buffer's last.
            BYTE* pixel = &bitmap[(std::size_t(height - 1 - y) * width + x) * 4];
            pixel[0] = palette[index].blue;
            pixel[1] = palette[index].green;
            pixel[2] = palette[index].red;
            pixel[3] = index == transparent ? 255 : 0;
        }
    }
    return bitmap;
}

// Widens the byte indices so they can be mixed with Untouched in Expected's lists.
std::vector<int> Ints(const std::vector<BYTE>& bytes) { return std::vector<int>(bytes.begin(), bytes.end()); }

}  // namespace

TEST_F(PicReader, GifFilesWrittenByGiflibDecodePixelForPixel)
{
    struct Case {
        const char* name;
        GiflibFile file;
        std::vector<Rgb> palette;  // the one the image's indices map through
        int transparent;
    };
    // Reused 5 x 3 image of Pattern indices with no local table and no interlacing.
    const GiflibImage stripes{5, 3, Pattern(5, 3, 4), {}, false};
    // The expected palette is the one in effect for the image: the local Four wins over a global
    // Two, and a local table also serves where the file has no global one.
    std::vector<Case> cases = {
        {"87a with a global table", {false, 5, 3, Four, -1, false, "", {stripes}}, Four, -1},
        {"89a with transparency of index 3", {true, 5, 3, Four, 3, false, "", {stripes}}, Four, 3},
        {"a local table replaces the global one", {false, 5, 3, Two, -1, false, "", {{5, 3, Pattern(5, 3, 4), Four}}}, Four, -1},
        {"a local table alone", {false, 5, 3, {}, -1, false, "", {{5, 3, Pattern(5, 3, 4), Four}}}, Four, -1},
        {"interlaced, three rows", {false, 4, 3, Four, -1, false, "", {{4, 3, Pattern(4, 3, 4), {}, true}}}, Four, -1},
        {"interlaced, every pass", {true, 7, 19, Ramp(16), -1, false, "", {{7, 19, Pattern(7, 19, 16), {}, true}}},
         Ramp(16), -1},
        {"the looping block before the image", {true, 5, 3, Four, -1, true, "", {stripes}}, Four, -1},
        {"a comment before the image", {true, 5, 3, Four, -1, false, "made by hand", {stripes}}, Four, -1},
        {"two-colour, width not a multiple of 8", {false, 13, 2, Two, -1, false, "", {{13, 2, Pattern(13, 2, 2), {}}}}, Two, -1},
        {"256 colours of noise, full tables", {false, 97, 61, Ramp(256), -1, false, "", {{97, 61, {}, {}}}}, Ramp(256), -1},
        {"only the first of two images", {false, 5, 3, Four, -1, false, "", {stripes, {5, 3, std::vector<BYTE>(15, 0), {}}}},
         Four, -1},
    };
    // Noise that forces the encoder through full tables and clear codes.
    std::vector<BYTE>& noise = cases[9].file.images[0].indices;
    // A linear congruential step on an unsigned state, whose wrap-around is defined; bits 16 and
    // up, cut to a byte, give 97 x 61 = 5917 indices spread over all 256 colours.
    unsigned seed = 12345;
    for (int i = 0; i < 97 * 61; ++i) noise.push_back(static_cast<BYTE>((seed = seed * 1103515245 + 12345) >> 16));

    for (const Case& c : cases) {
        const Imported imported = ImportFile(File("case.gif", WriteWithGiflib(c.file)), Fill);
        ASSERT_EQ(imported.result, S_OK) << c.name;
        // Only the first image is compared: the second image of the last case, all index 0, must
        // not reach the bitmap.
        const GiflibImage& image = c.file.images[0];
        ASSERT_EQ(imported.width, static_cast<UINT>(image.width)) << c.name;
        ASSERT_EQ(imported.height, static_cast<UINT>(image.height)) << c.name;
        EXPECT_EQ(imported.bitmap, Expected(image.width, image.height, Ints(image.indices), c.palette, c.transparent))
            << c.name;
    }
}

TEST_F(PicReader, AGifWithoutAnImageHasNoDetails)
{
    // A file of a comment and no image, and a file of a screen and a trailer only, both fail at
    // details with E_FAIL.
    GiflibFile commentOnly{true, 5, 3, Four, -1, false, "nothing else", {}};
    const std::string onlyTrailer = GifBytes().Header("GIF87a", 1, 1, Two).Trailer().Bytes();
    for (const std::string& bytes : {WriteWithGiflib(commentOnly), onlyTrailer})
        EXPECT_EQ(ImportFile(File("empty.gif", bytes)).result, E_FAIL);
}

TEST_F(PicReader, DataThatEndsEarlyLeavesTheRestOfTheBitmap)
{
    // giflib writes four rows by two; the descriptor then claims four rows.
    GiflibFile file{false, 4, 2, Four, -1, false, "", {{4, 2, Pattern(4, 2, 4), {}}}};
    std::string bytes = WriteWithGiflib(file);
    // The search for the image separator starts after the 13 bytes of signature and screen and the
    // 12 bytes of four three-byte table entries; the descriptor's height follows separator, left,
    // top and width, so its low byte is seven bytes on.
    const std::size_t descriptor = bytes.find('\x2C', 13 + 12);
    ASSERT_NE(descriptor, std::string::npos);
    bytes[descriptor + 7] = 4;
    const Imported imported = ImportFile(File("half.gif", bytes));
    EXPECT_EQ(imported.result, S_OK);
    std::vector<int> indices = Ints(Pattern(4, 2, 4));
    // The data covers two rows of four, so the last eight of the sixteen pixels are expected
    // untouched.
    indices.resize(16, Untouched);
    EXPECT_EQ(imported.bitmap, Expected(4, 4, indices, Four));
}

TEST_F(PicReader, IndicesBeyondTheColourTableLeaveTheirPixels)
{
    // A local table of four entries, with codes wide enough for sixteen indices.
    const std::vector<int> indices = {0, 1, 2, 3, 4, 9, 15, 3};
    const std::string bytes =
        GifBytes().Header("GIF89a", 4, 2, {}).Image(4, 2, Four).LiteralData(4, indices).Trailer().Bytes();
    const Imported imported = ImportFile(File("beyond.gif", bytes));
    EXPECT_EQ(imported.result, S_OK);
    EXPECT_EQ(imported.bitmap, Expected(4, 2, indices, Four));
}

TEST_F(PicReader, CodesSpanningShortSubBlocksDecode)
{
    std::vector<int> indices;
    // Sixty indices fill the 10 x 6 picture, (i x 7) mod 16 each.
    for (int i = 0; i < 60; ++i) indices.push_back((i * 7) % 16);
    // Blocks of one, two or three bytes make codes cross block boundaries often, down to a single
    // code spread over several blocks; 255 is the largest block a byte can count.
    for (const int blockSize : {1, 2, 3, 255}) {
        const std::string bytes = GifBytes()
                                      .Header("GIF89a", 10, 6, Ramp(16))
                                      .Image(10, 6, {})
                                      .LiteralData(4, indices, blockSize)
                                      .Trailer()
                                      .Bytes();
        const Imported imported = ImportFile(File("blocks.gif", bytes));
        EXPECT_EQ(imported.result, S_OK) << blockSize;
        EXPECT_EQ(imported.bitmap, Expected(10, 6, indices, Ramp(16))) << blockSize;
    }
}

TEST_F(PicReader, HostileGifFilesFailOrEndTheirImageWithoutHarm)
{
    // A 4 x 2 screen with the four-colour table, reused as the start of most cases.
    const GifBytes screen = GifBytes().Header("GIF89a", 4, 2, Four);
    struct Case {
        const char* name;
        std::string bytes;
        HRESULT result;
        std::vector<int> indices;  // for S_OK: what reached the bitmap
    };
    // All eight pixels kept at Fill: the image ended before writing any.
    const std::vector<int> none(8, Untouched);
    // With a minimum code size of 2 the clear code is 4, the end code 5 and the first free entry
    // 6. Code sizes outside 2 to 11, an unknown block, no table and a file cut short inside a
    // block fail the import; bad codes only end the image. Code 7 while 6 is next free ends after
    // one pixel; 6 itself is the entry being made and gives 1 and 1; 6 straight after a clear is
    // no colour index and writes nothing.
    const Case cases[] = {
        {"a signature of no version", GifBytes().Header("GIF88a", 4, 2, Four).Image(4, 2, {}).LiteralData(2, {0}).Bytes(),
         E_FAIL, {}},
        {"an unknown block", GifBytes(screen).Raw("\x01").Image(4, 2, {}).LiteralData(2, {0}).Bytes(), E_FAIL, {}},
        {"no colour table at all", GifBytes().Header("GIF89a", 4, 2, {}).Image(4, 2, {}).LiteralData(2, {0, 1}).Bytes(),
         E_FAIL, {}},
        {"a minimum code size of 12", GifBytes(screen).Image(4, 2, {}).CodeData(12, {4096, 0, 4097}, 13).Bytes(), E_FAIL, {}},
        {"a minimum code size of 1", GifBytes(screen).Image(4, 2, {}).CodeData(1, {2, 0, 3}, 2).Bytes(), E_FAIL, {}},
        {"data cut off inside a block", GifBytes(screen).Image(4, 2, {}).Raw("\x02\x05\x84").Bytes(), E_FAIL, {}},
        {"a code beyond the next free entry",
         GifBytes(screen).Image(4, 2, {}).CodeData(2, {4, 1, 7, 2, 3}, 3).Trailer().Bytes(), S_OK,
         {1, Untouched, Untouched, Untouched, Untouched, Untouched, Untouched, Untouched}},
        {"the entry about to be made is no fault",
         GifBytes(screen).Image(4, 2, {}).CodeData(2, {4, 1, 6, 5}, 3).Trailer().Bytes(), S_OK,
         {1, 1, 1, Untouched, Untouched, Untouched, Untouched, Untouched}},
        {"the end code straight after a clear",
         GifBytes(screen).Image(4, 2, {}).CodeData(2, {4, 1, 4, 5, 2, 2}, 3).Trailer().Bytes(), S_OK,
         {1, Untouched, Untouched, Untouched, Untouched, Untouched, Untouched, Untouched}},
        {"an entry not yet made as the first code",
         GifBytes(screen).Image(4, 2, {}).CodeData(2, {4, 6, 1, 5}, 3).Trailer().Bytes(), S_OK, none},
        {"no data blocks", GifBytes(screen).Image(4, 2, {}).Raw(std::string("\x02\x00", 2)).Trailer().Bytes(), S_OK, none},
    };
    for (const Case& c : cases) {
        const Imported imported = ImportFile(File("hostile.gif", c.bytes));
        EXPECT_EQ(imported.result, c.result) << c.name;
        // Only a successful case has a bitmap to compare; failing cases check the result alone.
        if (c.result == S_OK) {
            EXPECT_EQ(imported.bitmap, Expected(4, 2, c.indices, Four)) << c.name;
        }
    }
}
