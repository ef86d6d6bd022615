// The single-image GIF writer, read back with giflib: every decoded index equals the picture
// that was written, whatever its depth, width, runs or noise; and the file's header, control
// extension, interlacing and sub-blocks are as the format and the designer's callers expect.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RastixDouble.h"
#include "TestImages.h"
#include "imageexporter/GifExporter.h"
#include "testing/TestWorld.h"

using namespace ImageExporter;
using TestImages::Indexed;
using TestImages::Picture;
using TestImages::Rgb;

namespace {

// Fills all 256 entries so every slot is defined, with red equal to the index so that the first
// count colours all differ: entry 3 is (3, 252, 21). Only the first count are announced by
// palNumEntries, and the rest carry a flag byte of 0xFF instead of 0.
LOGPALETTE DistinctPalette(int count)
{
    LOGPALETTE palette;
    palette.palVersion = PaletteVersion;
    palette.palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < 256; ++i)
        palette.palPalEntry[i] = PALETTEENTRY{BYTE(i), BYTE(255 - i), BYTE(i * 7), i < count ? BYTE(0) : BYTE(0xFF)};
    return palette;
}

enum class Pattern { Noise, Runs, Checks };

// Builds an index picture from one of three patterns, with each index below colours. Noise draws
// from a generator seeded by the caller, so each case differs yet every run repeats. Runs changes
// value only every 97 columns and 41 rows, which gives long runs: x 200, y 50 gives (2 + 1) %
// colours. Checks steps by one along both axes, so neighbours differ whenever colours exceeds 1.
Indexed MakeIndexed(int width, int height, int depth, int colours, Pattern pattern, std::uint32_t seed)
{
    Indexed image(width, height, depth);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int index = 0;
            switch (pattern) {
            case Pattern::Noise: index = int(random() % colours); break;
            case Pattern::Runs: index = (x / 97 + y / 41) % colours; break;
            case Pattern::Checks: index = (x + y) % colours; break;
            }
            image.Set(x, y, index);
        }
    return image;
}

// The expected raster reads indices through At from row 0 upward, one byte a pixel with no
// padding. This is the order the decoded frame's raster is compared in.
std::vector<BYTE> TopDown(const Indexed& image)
{
    std::vector<BYTE> raster;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) raster.push_back(static_cast<BYTE>(image.At(x, y)));
    return raster;
}

// The bytes of the image data: the LZW minimum code size, then the sub-block lengths in order.
struct ImageData {
    int minimumCodeSize = -1;
    std::vector<int> blockSizes;
    BYTE after = 0;  // the byte after the terminator
};

// Walks the raw bytes by offset instead of through a decoder. That way the test sees what giflib
// hides: the code size byte and the length of each sub-block.
ImageData ReadImageData(const std::string& file)
{
    // Header, logical screen and global table; then extensions until the image descriptor.
    std::size_t at = 13;
    const BYTE packed = BYTE(file[10]);
    // Bit 7 of the screen's packed byte flags a global table of 2^(n+1) three-byte entries, where
    // n is the low three bits. With n = 7 the walk skips 3 << 8 = 768 bytes.
    if (packed & 0x80) at += 3u << ((packed & 7) + 1);
    // Each extension is an introducer 0x21 and a label, then sub-blocks each led by its length, up
    // to a zero-length block. This loop skips all of them to reach the image descriptor.
    while (BYTE(file[at]) == 0x21) {
        at += 2;
        while (BYTE(file[at]) != 0) at += BYTE(file[at]) + 1;
        ++at;
    }
    // The walk must end on the image separator. The descriptor is 10 bytes long, with its packed
    // byte at offset 9.
    EXPECT_EQ(BYTE(file[at]), 0x2C);
    const BYTE imagePacked = BYTE(file[at + 9]);
    at += 10;
    // A local colour table follows the descriptor when its packed byte says so, sized the same way
    // as the global one.
    if (imagePacked & 0x80) at += 3u << ((imagePacked & 7) + 1);
    ImageData data;
    data.minimumCodeSize = BYTE(file[at++]);
    // Records each sub-block length and jumps over its data. The loop stops on the zero-length
    // terminator and leaves at pointing at it.
    while (BYTE(file[at]) != 0) {
        data.blockSizes.push_back(BYTE(file[at]));
        at += BYTE(file[at]) + 1;
    }
    // at is on the terminator, so at + 1 is the byte after it, where the trailer belongs.
    data.after = BYTE(file[at + 1]);
    return data;
}

class GifTest : public testing::Test {
protected:
    // gif is the shared writer and has the rastix double attached. Tests that make their own
    // GifExporter do so without one.
    GifTest() { gif.SetRastixContext(&rastix); }

    // Opens, writes from the bitmap's own bits with no row source, and closes, expecting success
    // at each step. It returns the path so the caller can read the file back.
    std::string WriteIndexed(const char* name, Indexed& image, const LOGPALETTE& palette)
    {
        const std::string path = TestWorld::Path(name);
        EXPECT_EQ(gif.Open(path), Success);
        const BITMAP bitmap = image.Bitmap();
        EXPECT_EQ(gif.WriteWithPalette(bitmap, &palette, nullptr, nullptr), Success);
        EXPECT_EQ(gif.Close(), Success);
        return path;
    }

    RastixContext rastix;
    GifExporter gif;
};

}  // namespace

TEST_F(GifTest, DecodedIndicesEqualThePreIndexedPicture)
{
    struct Case {
        const char* name;
        int width, height, depth, colours;
        Pattern pattern;
        bool interlaced;
        int minimumCodeSize;
    };
    // Each case pairs a row depth with a colour count. The expected minimum code size follows the
    // colour count, not the row depth, and never drops below 2: 2 colours and 4 colours on 8-bit
    // rows both expect 2, and 16 colours expect 4.
    const Case cases[] = {
        {"1-bit, one column", 1, 9, 1, 2, Pattern::Checks, false, 2},
        {"1-bit, width not a multiple of 8", 13, 7, 1, 2, Pattern::Noise, false, 2},
        {"2-bit table on 8-bit rows", 29, 11, 8, 4, Pattern::Noise, false, 2},
        {"4-bit, odd width", 9, 17, 4, 16, Pattern::Noise, false, 4},
        {"4-bit, interlaced", 15, 19, 4, 16, Pattern::Checks, true, 4},
        {"8-bit, one row interlaced", 40, 1, 8, 256, Pattern::Noise, true, 8},
        {"8-bit, long runs", 600, 200, 8, 256, Pattern::Runs, false, 8},
        {"8-bit noise, many table clears", 257, 251, 8, 256, Pattern::Noise, false, 8},
        {"8-bit noise, interlaced", 61, 67, 8, 256, Pattern::Noise, true, 8},
    };
    // Each case takes the next seed, so the noisy cases are not copies of one another.
    std::uint32_t seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh writer, so the interlaced flag set for one case cannot carry into
        // the next.
        GifExporter writer;
        writer.interlaced = c.interlaced;
        Indexed image = MakeIndexed(c.width, c.height, c.depth, c.colours, c.pattern, seed++);
        const LOGPALETTE palette = DistinctPalette(c.colours);
        const std::string path = TestWorld::Path("indexed.gif");
        ASSERT_EQ(writer.Open(path), Success);
        const BITMAP bitmap = image.Bitmap();
        ASSERT_EQ(writer.WriteWithPalette(bitmap, &palette, nullptr, nullptr), Success);
        ASSERT_EQ(writer.Close(), Success);

        const TestImages::Gif decoded = TestImages::DecodeGif(path);
        EXPECT_EQ(decoded.signature, "GIF87a");
        EXPECT_EQ(decoded.width, c.width);
        EXPECT_EQ(decoded.height, c.height);
        // Colour resolution is expected to follow the row depth, not the palette: the 4-colour
        // case on 8-bit rows expects 8.
        EXPECT_EQ(decoded.colourResolution, c.depth);
        EXPECT_EQ(decoded.globalColours, TestImages::ColoursOf(palette));
        ASSERT_EQ(decoded.frames.size(), 1u);
        // Without transparency the file is GIF87a and carries no graphic control extension.
        EXPECT_FALSE(decoded.frames[0].hasControl);
        EXPECT_EQ(decoded.frames[0].interlaced, c.interlaced);
        // The interlaced cases are compared in picture order too, so the stored row order must
        // come back to picture order on decoding.
        EXPECT_EQ(decoded.frames[0].raster, TopDown(image));

        const ImageData data = ReadImageData(TestImages::ReadBytes(path));
        EXPECT_EQ(data.minimumCodeSize, c.minimumCodeSize);
        EXPECT_EQ(data.after, 0x3B) << "the trailer follows the image";
    }
}

TEST_F(GifTest, SubBlocksAreFullUntilTheLast)
{
    Indexed image = MakeIndexed(120, 90, 8, 256, Pattern::Noise, 42);
    // 120 by 90 pixels of 256-colour noise compress to well over two sub-blocks. Every block but
    // the last must hold 255 bytes, and the last between 1 and 254, so no empty block comes before
    // the terminator.
    const ImageData data = ReadImageData(TestImages::ReadBytes(WriteIndexed("noise.gif", image, DistinctPalette(256))));
    ASSERT_GT(data.blockSizes.size(), 2u);
    for (std::size_t i = 0; i + 1 < data.blockSizes.size(); ++i) ASSERT_EQ(data.blockSizes[i], 255) << i;
    EXPECT_GT(data.blockSizes.back(), 0);
    EXPECT_LT(data.blockSizes.back(), 255);
}

TEST_F(GifTest, RowsFromARowSourceGiveTheSameFile)
{
    Indexed image = MakeIndexed(33, 21, 4, 16, Pattern::Noise, 5);
    const LOGPALETTE palette = DistinctPalette(16);
    const std::string fromBits = TestImages::ReadBytes(WriteIndexed("bits.gif", image, palette));

    GifExporter writer;
    ASSERT_EQ(writer.Open(TestWorld::Path("rows.gif")), Success);
    BITMAP noBits = image.Bitmap();
    // Clearing bmBits makes the writer take its rows from the source instead.
    noBits.bmBits = nullptr;
    // The source hands out rows straight from the image's storage, rowBytes apart. The writer
    // therefore gets exactly the bytes it would read from bmBits, and the two files must match
    // byte for byte.
    const RowSource rows = [](void* user, int row) -> const void* {
        Indexed& source = *static_cast<Indexed*>(user);
        return source.bits.data() + static_cast<std::size_t>(row) * source.rowBytes;
    };
    ASSERT_EQ(writer.WriteWithPalette(noBits, &palette, rows, &image), Success);
    ASSERT_EQ(writer.Close(), Success);
    EXPECT_EQ(TestImages::ReadBytes(TestWorld::Path("rows.gif")), fromBits);
}

TEST_F(GifTest, ATrueColourPictureIsWrittenWithItsOwnPalette)
{
    // Three colours: a 0x336699 background, a 0xFFCC00 block for x 3 to 14, and a 0x101010 block
    // for x 15 to 26, over rows 5 to 14.
    Picture picture(30, 20, 0x336699);
    for (int y = 5; y < 15; ++y)
        for (int x = 3; x < 27; ++x) picture.At(x, y) = x < 15 ? 0xFFCC00 : 0x101010;
    const std::string path = TestWorld::Path("button.gif");
    ASSERT_EQ(gif.Open(path), Success);
    const BITMAP bitmap = picture.Bitmap();
    ASSERT_EQ(gif.Write(bitmap, nullptr, nullptr), Success);
    ASSERT_EQ(gif.Close(), Success);

    const TestImages::Gif decoded = TestImages::DecodeGif(path);
    EXPECT_EQ(decoded.globalColours.size(), 4u) << "three colours: the smallest table that holds them";
    const TestImages::GifFrame& frame = decoded.frames.at(0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const DWORD p = picture.At(x, y);
            // Each decoded index must look up to the pixel's exact colour, with channels taken
            // from bits 16, 8 and 0.
            ASSERT_EQ(decoded.globalColours[frame.At(x, y)], (Rgb{BYTE(p >> 16), BYTE(p >> 8), BYTE(p)})) << x << "," << y;
        }
    // The rastix double records the mode of each mapping request. Exactly one request, of value 7,
    // is expected.
    EXPECT_EQ(rastix.modes, std::vector<int>{7}) << "three colours: the exact mapping";
}

TEST_F(GifTest, TransparencyMakesAGif89aWithOneControlExtension)
{
    // 4 bits allow 16 entries, enough for the nine colours plus the transparent slot.
    ASSERT_EQ(gif.SetBitsPerPixel(4), Success);
    ASSERT_EQ(gif.EnableAlphaTransparency(), Success);
    // A top byte of 0xFF marks a pixel transparent, so the picture starts fully transparent.
    Picture picture(17, 9, 0xFF000000);
    for (int y = 2; y < 7; ++y)
        for (int x = 4; x < 13; ++x) picture.At(x, y) = 0x2040A0 + x;
    const std::string path = TestWorld::Path("transparent.gif");
    ASSERT_EQ(gif.Open(path), Success);
    const BITMAP bitmap = picture.Bitmap();
    ASSERT_EQ(gif.Write(bitmap, nullptr, nullptr), Success);
    ASSERT_EQ(gif.Close(), Success);

    const TestImages::Gif decoded = TestImages::DecodeGif(path);
    EXPECT_EQ(decoded.signature, "GIF89a");
    EXPECT_EQ(decoded.extensionBlocks, 1);
    const TestImages::GifFrame& frame = decoded.frames.at(0);
    ASSERT_TRUE(frame.hasControl);
    EXPECT_EQ(frame.transparentIndex, gif.transparentIndex);
    EXPECT_EQ(gif.transparentIndex, 9) << "nine colours, then the slot";
    // The control extension is expected to carry disposal 2 and no delay.
    EXPECT_EQ(frame.disposal, 2);
    EXPECT_EQ(frame.delay, 0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 17; ++x) EXPECT_EQ(frame.At(x, y) == 9, !(y >= 2 && y < 7 && x >= 4 && x < 13));
}

TEST_F(GifTest, RefusesWhatItCannotWrite)
{
    Indexed image(4, 4, 8);
    const BITMAP indexed = image.Bitmap();
    const LOGPALETTE palette = DistinctPalette(4);
    // Before Open, every write reports FileNotOpen whatever the picture.
    EXPECT_EQ(gif.Write(indexed, nullptr, nullptr), FileNotOpen);
    EXPECT_EQ(gif.WriteWithPalette(indexed, &palette, nullptr, nullptr), FileNotOpen);
    // Depth 4 is accepted in another test, while 2, 16, 24 and 32 are refused. The writer takes no
    // format option.
    for (const int depth : {2, 16, 24, 32}) EXPECT_EQ(gif.SetBitsPerPixel(depth), BadValue) << depth;
    EXPECT_EQ(gif.SetFormatOption(1), NotSupported);

    ASSERT_EQ(gif.Open(TestWorld::Path("refused.gif")), Success);
    // Once the file is open, each call below is refused for one reason: no palette, a paletted
    // picture through Write, a row source with 32-bit pixels, 2-bit rows, zero width, and 24-bit
    // pixels.
    EXPECT_EQ(gif.WriteWithPalette(indexed, nullptr, nullptr, nullptr), BadArgument) << "no palette";
    EXPECT_EQ(gif.Write(indexed, nullptr, nullptr), UnsupportedImage) << "a paletted picture needs its palette";
    Picture picture(4, 4);
    const BITMAP trueColour = picture.Bitmap();
    const RowSource rows = [](void*, int) -> const void* { return nullptr; };
    EXPECT_EQ(gif.WriteWithPalette(trueColour, &palette, rows, nullptr), BadArgument) << "a 32-bit picture takes no row source";
    BITMAP twoBit = indexed;
    twoBit.bmBitsPixel = 2;
    EXPECT_EQ(gif.WriteWithPalette(twoBit, &palette, nullptr, nullptr), UnsupportedImage);
    BITMAP empty = indexed;
    empty.bmWidth = 0;
    EXPECT_EQ(gif.WriteWithPalette(empty, &palette, nullptr, nullptr), BadArgument);
    // The fields follow BITMAP order: type 0, 4 by 4 pixels, 12 bytes a row, one plane, 24 bits a
    // pixel, pointing at the index image's bits.
    BITMAP deep{0, 4, 4, 12, 1, 24, image.bits.data()};
    EXPECT_EQ(gif.Write(deep, nullptr, nullptr), UnsupportedImage);
}
