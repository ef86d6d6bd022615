// The animated GIF writer, read back with giflib and played through the frames' disposal
// methods: what a viewer shows after each frame is the frame that was written. Differencing and
// trimming shrink the frames, the loop extension and the logical screen are as asked.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RastixDouble.h"
#include "TestImages.h"
#include "imageexporter/AnimatedGifExporter.h"
#include "testing/TestWorld.h"

using namespace ImageExporter;
using TestImages::Indexed;
using TestImages::Picture;

namespace {

// A transparency byte of 0xFF, the fully transparent value.
constexpr DWORD Transparent = 0xFF000000;

// A banner: a flat background with a square that changes colour from frame to frame, and moves.
std::vector<Picture> Banner(int frames, DWORD background, bool transparentBackground, bool moving = true)
{
    std::vector<Picture> pictures;
    for (int f = 0; f < frames; ++f) {
        // With a transparent background, every pixel outside the square and the corner carries T =
        // 0xFF over the background colour.
        Picture picture(48, 20, transparentBackground ? Transparent | background : background);
        for (int y = 4; y < 14; ++y)
            for (int x = 6 + (moving ? 5 * f : 0); x < 16 + (moving ? 5 * f : 0); ++x) picture.At(x, y) = 0x00C000 + 40 * f;
        // Trimming a frame never removes this pixel.
        picture.At(47, 19) = 0x800000;  // a corner pixel that never changes
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

// Default settings: the transparent slot is reserved, frames are left in place (disposal 1), there
// is no alpha, one palette serves all frames, the animation loops forever, and the delay is 10.
struct Animation {
    bool reserveSlot = true;
    int disposal = 1;
    bool alpha = false;
    bool globalPalette = true;
    int playCount = 0;
    WORD delay = 10;
};

// Writes the frames as the designer's animated saver does: the settings, Prepare, every frame
// analysed into one palette, BeginAnimation, the frames, Close.
std::string WriteAnimation(std::vector<Picture>& frames, const Animation& how, RastixContext& rastix)
{
    AnimatedGifExporter gif;
    gif.SetRastixContext(&rastix);
    EXPECT_EQ(gif.SetBitsPerPixel(8), Success);
    EXPECT_EQ(gif.SetFormatOption(how.reserveSlot ? 1 : 0), Success);
    EXPECT_EQ(gif.SetDisposal(how.disposal), Success);
    if (how.alpha) EXPECT_EQ(gif.EnableAlphaTransparency(), Success);
    gif.playCount = how.playCount;
    gif.frameDelay = how.delay;
    const std::string path = TestWorld::Path("animation.gif");
    EXPECT_EQ(gif.Open(path), Success);
    // Filler entries stand for the slots BuildPalette leaves unused. The palette is only used when
    // a global palette is asked for.
    LOGPALETTE palette;
    palette.palVersion = PaletteVersion;
    palette.palNumEntries = 256;
    std::fill(std::begin(palette.palPalEntry), std::end(palette.palPalEntry), FillerEntry);
    // Every frame is analysed before BuildPalette, so one palette covers the colours of all of
    // them.
    if (how.globalPalette) {
        EXPECT_EQ(gif.Prepare(), Success);
        for (Picture& frame : frames) {
            const BITMAP bitmap = frame.Bitmap();
            EXPECT_EQ(gif.Analyse(bitmap), Success);
        }
        EXPECT_EQ(gif.BuildPalette(palette), Success);
    }
    // Null gives no shared palette, so each frame is mapped to a palette of its own.
    EXPECT_EQ(gif.BeginAnimation(how.globalPalette ? &palette : nullptr), Success);
    for (Picture& frame : frames) {
        const BITMAP bitmap = frame.Bitmap();
        EXPECT_EQ(gif.Write(bitmap, nullptr, nullptr), Success);
    }
    EXPECT_EQ(gif.Close(), Success);
    return path;
}

// What a viewer should show for a source frame: opaque pixels in their colour, others clear.
std::vector<std::uint32_t> Expected(const Picture& frame)
{
    std::vector<std::uint32_t> shown;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const DWORD p = frame.At(x, y);
            // Any T below 0xFF counts as opaque. For example, 0xFF203040 gives 0 and 0x00203040
            // gives 0xFF203040.
            shown.push_back(p >> 24 == 0xFF ? 0 : 0xFF000000u | (p & 0xFFFFFF));
        }
    return shown;
}

}  // namespace

TEST(AnimatedGif, PlayedFramesEqualTheSourceFrames)
{
    struct Case {
        const char* name;
        Animation how;
        bool transparentBackground;
        bool moving;
        int disposal;        // what the frames after the first carry
        bool framesShrink;   // differenced and trimmed below the full screen
    };
    // Each entry lists the name, then {reserveSlot, disposal, alpha, globalPalette}, then the
    // background, the movement, the expected disposal of later frames and whether those frames
    // shrink.
    const Case cases[] = {
        {"opaque frames left in place, unchanged pixels transparent", {true, 1, false, true}, false, true, 1, true},
        // Frames left in place cannot show a pixel turning transparent: the shape stays put.
        {"the designer's saver: transparency and frames left in place", {true, 1, true, true}, true, false, 1, true},
        {"transparency, disposal chosen: restore to background", {false, -1, true, true}, true, true, 2, true},
        {"a palette of each frame's own, nothing transparent", {false, -1, false, false}, false, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new rasteriser context, so no palette state carries over from the case
        // before.
        RastixContext rastix;
        std::vector<Picture> frames = Banner(6, 0x203040, c.transparentBackground, c.moving);
        const TestImages::Gif gif = TestImages::DecodeGif(WriteAnimation(frames, c.how, rastix));
        EXPECT_EQ(gif.signature, "GIF89a");
        EXPECT_EQ(gif.width, 48);
        EXPECT_EQ(gif.height, 20);
        ASSERT_EQ(gif.frames.size(), frames.size());
        const auto shown = TestImages::CompositeFrames(gif);
        for (std::size_t f = 0; f < frames.size(); ++f) {
            EXPECT_EQ(shown[f], Expected(frames[f])) << "frame " << f;
            if (f > 0) {
                EXPECT_EQ(gif.frames[f].disposal, c.disposal) << "frame " << f;
                // A frame shrinks when its area is below the 48 by 20 logical screen, 960 pixels.
                EXPECT_EQ(gif.frames[f].width * gif.frames[f].height < 48 * 20, c.framesShrink) << "frame " << f;
            }
            // A local colour table is expected on every frame, even when a global palette was
            // built.
            EXPECT_FALSE(gif.frames[f].localColours.empty()) << "every frame repeats its colour table";
        }
    }
}

TEST(AnimatedGif, AnIdenticalFrameShrinksToOneTransparentPixel)
{
    RastixContext rastix;
    std::vector<Picture> frames = Banner(1, 0x406080, false);
    // A copy of the first frame, so the second frame has no changed pixel at all.
    frames.push_back(frames[0]);
    const TestImages::Gif gif = TestImages::DecodeGif(WriteAnimation(frames, Animation{}, rastix));
    ASSERT_EQ(gif.frames.size(), 2u);
    const TestImages::GifFrame& second = gif.frames[1];
    // Nothing changed, yet the differenced frame keeps a single pixel, and that pixel holds the
    // transparent index.
    EXPECT_EQ(second.width, 1);
    EXPECT_EQ(second.height, 1);
    EXPECT_EQ(second.left, 0);
    EXPECT_EQ(second.top, 19) << "the bottom-left pixel";
    EXPECT_EQ(second.raster, std::vector<BYTE>{static_cast<BYTE>(second.transparentIndex)});
    EXPECT_EQ(gif.frames[0].width, 48) << "the first frame covers the screen";
}

TEST(AnimatedGif, TheLoopExtensionFollowsThePlayCount)
{
    struct Case {
        int playCount;
        bool extension;
        int loopCount;
    };
    // A play count of 0 gives loop count 0. A play count of 1 writes no extension, which reads
    // back as -1. A play count of 3 gives loop count 2.
    for (const Case c : {Case{0, true, 0}, Case{1, false, -1}, Case{3, true, 2}}) {
        RastixContext rastix;
        std::vector<Picture> frames = Banner(2, 0x101010, false);
        Animation how;
        how.playCount = c.playCount;
        const TestImages::Gif gif = TestImages::DecodeGif(WriteAnimation(frames, how, rastix));
        EXPECT_EQ(gif.hasLoopExtension, c.extension) << c.playCount;
        EXPECT_EQ(gif.loopCount, c.loopCount) << c.playCount;
    }
}

TEST(AnimatedGif, CloseWritesTheLogicalScreenAndTheGlobalTable)
{
    RastixContext rastix;
    std::vector<Picture> frames = Banner(3, 0x0000FF, false);
    Animation how;
    how.delay = 25;
    how.disposal = 3;
    const std::string path = WriteAnimation(frames, how, rastix);
    const std::string bytes = TestImages::ReadBytes(path);
    // After the six-byte signature, bytes 6 to 9 hold the logical screen's width and height, low
    // byte first.
    EXPECT_EQ(BYTE(bytes[6]) | BYTE(bytes[7]) << 8, 48);
    EXPECT_EQ(BYTE(bytes[8]) | BYTE(bytes[9]) << 8, 20);
    const TestImages::Gif gif = TestImages::DecodeGif(path);
    EXPECT_EQ(gif.colourResolution, 8);
    EXPECT_FALSE(gif.globalColours.empty());
    // 0x3B is the GIF trailer that Close writes last.
    EXPECT_EQ(bytes.back(), 0x3B);
    for (const TestImages::GifFrame& frame : gif.frames) {
        EXPECT_EQ(frame.delay, 25);
        EXPECT_EQ(frame.disposal, 3);
        // With a global palette, each local table repeats it exactly.
        EXPECT_EQ(frame.localColours, gif.globalColours);
    }
}

TEST(AnimatedGif, APixelTurningTransparentSwitchesTheFrameToRestoreBackground)
{
    // Transparency with the slot reserved and the disposal chosen per frame: the square moves
    // away from pixels it covered, which become transparent, so that frame is not differenced.
    RastixContext rastix;
    // Black, fully transparent background. In frame 1 the square moves to x 11, so columns 6 to 10
    // of the old square turn transparent.
    std::vector<Picture> frames = Banner(2, 0, true);
    Animation how;
    how.alpha = true;
    how.disposal = -1;
    const TestImages::Gif gif = TestImages::DecodeGif(WriteAnimation(frames, how, rastix));
    EXPECT_EQ(gif.frames[0].disposal, 1);
    EXPECT_EQ(gif.frames[1].disposal, 2);
    // The trimmed frame runs from the square's left edge at x 11 to the corner pixel at x 47: 37
    // columns.
    EXPECT_EQ(gif.frames[1].width, 48 - 11) << "trimmed to the square and the corner pixel, not differenced";
}

TEST(AnimatedGif, APalettedFrameOfTheCallerIsNotChanged)
{
    RastixContext rastix;
    AnimatedGifExporter gif;
    gif.SetRastixContext(&rastix);
    ASSERT_EQ(gif.SetFormatOption(1), Success);
    ASSERT_EQ(gif.Open(TestWorld::Path("indexed.gif")), Success);
    LOGPALETTE palette;
    palette.palVersion = PaletteVersion;
    palette.palNumEntries = 4;
    std::fill(std::begin(palette.palPalEntry), std::end(palette.palPalEntry), PALETTEENTRY{9, 9, 9, 0});
    // Set directly, as the slot a built palette would have reserved.
    gif.transparentIndex = 3;
    ASSERT_EQ(gif.BeginAnimation(&palette), Success);
    Indexed frame(8, 8, 8);
    // Index 1 along the diagonal of an 8 by 8 picture, 8 bits per pixel.
    for (int i = 0; i < 8; ++i) frame.Set(i, i, 1);
    const std::vector<BYTE> before = frame.bits;
    const BITMAP bitmap = frame.Bitmap();
    ASSERT_EQ(gif.WriteWithPalette(bitmap, &palette, nullptr, nullptr), Success);
    ASSERT_EQ(gif.WriteWithPalette(bitmap, &palette, nullptr, nullptr), Success);
    // Mapping and differencing must work on copies, so the caller's indices are unchanged after
    // both writes.
    EXPECT_EQ(frame.bits, before);
    ASSERT_EQ(gif.Close(), Success);
    const TestImages::Gif decoded = TestImages::DecodeGif(TestWorld::Path("indexed.gif"));
    EXPECT_EQ(decoded.frames.at(1).width, 1) << "the second frame was still differenced";
}

TEST(AnimatedGif, RefusesWhatItCannotWrite)
{
    RastixContext rastix;
    AnimatedGifExporter gif;
    gif.SetRastixContext(&rastix);
    // With no file open, Close answers WriteFailure rather than FileNotOpen.
    EXPECT_EQ(gif.Close(), WriteFailure) << "no file open";
    EXPECT_EQ(gif.BeginAnimation(nullptr), FileNotOpen);
    // Disposals from -1 to 3 are valid, so -2 and 4 are refused.
    for (const int disposal : {-2, 4}) EXPECT_EQ(gif.SetDisposal(disposal), BadValue);
    EXPECT_EQ(gif.SetBitsPerPixel(24), BadValue);

    const std::string path = TestWorld::Path("refused.gif");
    ASSERT_EQ(gif.Open(path), Success);
    Picture small(10, 10, 0x123456), large(12, 10, 0x123456);
    const BITMAP first = small.Bitmap(), other = large.Bitmap();
    // A frame needs BeginAnimation on the same open file first.
    EXPECT_EQ(gif.Write(first, nullptr, nullptr), BadArgument) << "a frame before the header";
    ASSERT_EQ(gif.Abort(), Success);
    ASSERT_EQ(gif.Open(path), Success);
    ASSERT_EQ(gif.BeginAnimation(nullptr), Success);
    ASSERT_EQ(gif.Abort(), Success);
    ASSERT_EQ(gif.Open(path), Success);
    // The header written before Abort does not carry over to the reopened file.
    EXPECT_EQ(gif.Write(first, nullptr, nullptr), BadArgument) << "a new file needs its own header";
    ASSERT_EQ(gif.Abort(), Success);

    ASSERT_EQ(gif.Open(path), Success);
    ASSERT_EQ(gif.BeginAnimation(nullptr), Success);
    ASSERT_EQ(gif.Write(first, nullptr, nullptr), Success);
    // Later frames must match the first frame's size; the first is 10 by 10 and this one 12 by 10.
    EXPECT_EQ(gif.Write(other, nullptr, nullptr), BadArgument) << "every frame covers the screen";
    EXPECT_EQ(gif.Close(), Success);
    // Close still answers Success after the refused frame, but removes the file.
    EXPECT_FALSE(std::filesystem::exists(path))
        << "an animation with a failed frame is not kept";
}
