// Palette building, the colour quantiser and the pixel mapping: what palette a picture gets for
// each group of settings, and which pixels end where.
#include <algorithm>
#include <cstring>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "RastixDouble.h"
#include "TestImages.h"
#include "imageexporter/ColourQuantiser.h"
#include "imageexporter/PaletteSettings.h"

using namespace ImageExporter;
using TestImages::Picture;
using TestImages::Rgb;

namespace {

// A top byte of 0xFF marks a pixel as transparent; tests OR it onto a colour, so such pixels still
// carry RGB values.
constexpr DWORD Transparent = 0xFF000000;

// Packs the channels as 0x00RRGGBB, so Colour(1, 2, 3) is 0x010203.
DWORD Colour(int r, int g, int b) { return DWORD(r) << 16 | DWORD(g) << 8 | DWORD(b); }
Rgb RgbOf(DWORD c) { return Rgb{BYTE(c >> 16), BYTE(c >> 8), BYTE(c)}; }

// palNumEntries tells PreparePalette how many entries may be used; every entry starts as {1, 2, 3,
// 4}, so an entry the builder wrote stands out.
LOGPALETTE Wanting(int entries)
{
    LOGPALETTE palette;
    palette.palVersion = PaletteVersion;
    palette.palNumEntries = static_cast<WORD>(entries);
    std::fill(std::begin(palette.palPalEntry), std::end(palette.palPalEntry), PALETTEENTRY{1, 2, 3, 4});
    return palette;
}

// A smooth picture with far more than 256 colours.
Picture Gradient(int width, int height, DWORD from, DWORD to, std::uint32_t seed = 0)
{
    Picture picture(width, height);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // t runs from 0 at the top-left corner to almost 1 at the bottom-right, with rows
            // weighted 0.37 of a column.
            const double t = (x + y * 0.37) / (width + height * 0.37);
            const auto mix = [&](int shift) {
                const double v = ((from >> shift) & 0xFF) * (1 - t) + ((to >> shift) & 0xFF) * t;
                // Noise of -1, 0 or +1 on each channel gives far more distinct colours than a
                // plain blend, and the clamp keeps ends such as 255 + 1 inside a byte.
                return std::clamp(int(v) + int(random() % 3) - 1, 0, 255);
            };
            picture.At(x, y) = Colour(mix(16), mix(8), mix(0));
        }
    return picture;
}

// Adds up, for each pixel, the squared RGB distance to its nearest palette entry, which is the
// error of mapping every pixel to its closest colour.
double SquaredError(const Picture& picture, const std::vector<Rgb>& palette)
{
    double total = 0;
    for (const DWORD p : picture.pixels) {
        const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
        int best = INT32_MAX;
        for (const Rgb& e : palette)
            best = std::min(best, (e.red - r) * (e.red - r) + (e.green - g) * (e.green - g) + (e.blue - b) * (e.blue - b));
        total += best;
    }
    return total;
}

std::vector<Rgb> UniformCube(int levels)
{
    std::vector<Rgb> cube;
    // Spreads levels values evenly over 0 to 255; at 6 levels these are 0, 51, 102, 153, 204 and
    // 255, giving 216 colours in all.
    const auto level = [&](int i) { return BYTE(std::lround(255.0 * i / (levels - 1))); };
    for (int r = 0; r < levels; ++r)
        for (int g = 0; g < levels; ++g)
            for (int b = 0; b < levels; ++b) cube.push_back(Rgb{level(r), level(g), level(b)});
    return cube;
}

// Four random corner colours blended across the picture, with a little noise.
Picture RandomGradient(std::mt19937& random, int width, int height)
{
    DWORD corners[4];
    for (DWORD& c : corners) c = random() & 0xFFFFFF;
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // u and v run from 0 at the first column or row to 1 at the last, so each corner
            // colour appears exactly at its corner before the noise.
            const double u = double(x) / (width - 1), v = double(y) / (height - 1);
            const auto channel = [&](int shift) {
                const auto c = [&](int k) { return double(corners[k] >> shift & 0xFF); };
                // A bilinear blend: corner 0 is top-left, 1 top-right, 2 bottom-left and 3
                // bottom-right.
                const double value = c(0) * (1 - u) * (1 - v) + c(1) * u * (1 - v) + c(2) * (1 - u) * v + c(3) * u * v;
                // The noise of -2 to +2 draws from the same generator, so one seed fixes both the
                // corners and the noise.
                return std::clamp(int(value) + int(random() % 5) - 2, 0, 255);
            };
            picture.At(x, y) = Colour(channel(16), channel(8), channel(0));
        }
    return picture;
}

class PaletteTest : public testing::Test {
protected:
    // The tests read the conversion mode that MapPixels chose from rastix.modes.back().
    PaletteTest() { settings.SetRastixContext(&rastix); }

    LOGPALETTE Build(Picture& picture, int wanted)
    {
        LOGPALETTE palette = Wanting(wanted);
        const BITMAP image = picture.Bitmap();
        // The palette is both input, through its entry count, and output, so it has to be set up
        // by Wanting first.
        EXPECT_EQ(settings.PreparePalette(image, palette), Success);
        return palette;
    }

    // The picture mapped at the settings' depth, as palette indices addressed from the top.
    TestImages::Indexed Map(Picture& picture, const LOGPALETTE& palette)
    {
        const BITMAP source = picture.Bitmap();
        ImageBuffer target;
        // The target is allocated at the settings' depth, so changing bitsPerPixel before Map
        // changes both the buffer layout and the index width.
        EXPECT_EQ(PaletteSettings::AllocateImage(source, target, settings.bitsPerPixel), Success);
        EXPECT_EQ(settings.MapPixels(source, target.bitmap, &palette), Success);
        TestImages::Indexed indexed(picture.width, picture.height, settings.bitsPerPixel);
        // Copies exactly the bytes the Indexed picture holds, so both buffers must lay out rows
        // the same way for At to read the right indices.
        std::copy(target.bits.get(), target.bits.get() + indexed.bits.size(), indexed.bits.begin());
        return indexed;
    }

    RastixContext rastix;
    PaletteSettings settings;
};

}  // namespace

TEST_F(PaletteTest, FewColoursGiveExactlyThoseColoursMostFrequentFirst)
{
    // First appearance: red, green, blue, white; frequency: blue 50, green 30, white 12, red 8.
    const DWORD red = Colour(200, 0, 0), green = Colour(0, 180, 0), blue = Colour(0, 0, 160), white = Colour(255, 255, 255);
    Picture picture(10, 10);
    // Pixels 0 to 7 are red, 8 to 37 green, 38 to 87 blue and 88 to 99 white, giving the counts 8,
    // 30, 50 and 12.
    for (int i = 0; i < 100; ++i)
        picture.pixels[i] = i < 8 ? red : i < 38 ? green : i < 88 ? blue : white;

    const LOGPALETTE palette = Build(picture, 256);
    // With only four colours, well under 256, the palette holds them exactly and says so through
    // the flag.
    EXPECT_EQ(palette.palVersion, PaletteVersion | ExactColoursFlag);
    EXPECT_EQ(TestImages::ColoursOf(palette), (std::vector<Rgb>{RgbOf(blue), RgbOf(green), RgbOf(white), RgbOf(red)}));
    EXPECT_EQ(palette.palPalEntry[4].peFlags, 0xFF) << "the entries past the count are filler";

    const TestImages::Indexed mapped = Map(picture, palette);
    // An exact palette at 8 bits is mapped with mode 7; each pixel must come out as its own
    // colour.
    EXPECT_EQ(rastix.modes.back(), 7);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(TestImages::ColoursOf(palette)[mapped.At(x, y)], RgbOf(picture.At(x, y)));
}

TEST_F(PaletteTest, EqualCountsKeepTheOrderOfFirstAppearance)
{
    Picture picture(4, 4);
    const DWORD colours[4] = {Colour(9, 9, 9), Colour(90, 0, 0), Colour(0, 90, 0), Colour(0, 0, 90)};
    // i % 4 gives each colour four pixels, so only their first appearance can set the order.
    for (int i = 0; i < 16; ++i) picture.pixels[i] = colours[i % 4];
    const LOGPALETTE palette = Build(picture, 256);
    EXPECT_EQ(TestImages::ColoursOf(palette),
              (std::vector<Rgb>{RgbOf(colours[0]), RgbOf(colours[1]), RgbOf(colours[2]), RgbOf(colours[3])}));
}

TEST_F(PaletteTest, OneBitPalettesAreExactOnlyBelowTwoColours)
{
    settings.bitsPerPixel = 1;
    Picture single(13, 3, Colour(10, 20, 30));
    // One colour with two entries to spare stays exact, and the one-bit mapping uses mode 4.
    const LOGPALETTE one = Build(single, 2);
    EXPECT_EQ(one.palVersion, PaletteVersion | ExactColoursFlag);
    Map(single, one);
    EXPECT_EQ(rastix.modes.back(), 4);

    // Two colours fill the palette, so they go through the box quantiser and still come out whole.
    Picture two = single;
    // Columns 0, 3, 6, 9 and 12 of the middle row take the second colour: five pixels out of 39.
    for (int x = 0; x < 13; x += 3) two.At(x, 1) = Colour(240, 230, 220);
    const LOGPALETTE both = Build(two, 2);
    EXPECT_EQ(both.palVersion, PaletteVersion);
    EXPECT_EQ(TestImages::ColoursOf(both), (std::vector<Rgb>{{10, 20, 30}, {240, 230, 220}}));
}

TEST_F(PaletteTest, AsManyColoursAsThePaletteGoThroughTheBoxQuantiser)
{
    // Four colours with a count of four fill the palette, so the exact flag stays off and the
    // quantiser still finds all four.
    ASSERT_EQ(settings.SetColourCount(4), Success);
    Picture picture(8, 8);
    const DWORD colours[4] = {Colour(250, 10, 10), Colour(10, 250, 10), Colour(10, 10, 250), Colour(240, 240, 240)};
    for (int i = 0; i < 64; ++i) picture.pixels[i] = colours[i % 4];
    const LOGPALETTE palette = Build(picture, 256);
    EXPECT_EQ(palette.palVersion, PaletteVersion);
    const std::vector<Rgb> got = TestImages::ColoursOf(palette);
    ASSERT_EQ(got.size(), 4u);
    for (const DWORD c : colours) EXPECT_NE(std::find(got.begin(), got.end(), RgbOf(c)), got.end());
}

TEST_F(PaletteTest, TransparentPixelsGoToTheReservedSlotAfterTheColours)
{
    settings.alphaTransparency = true;
    std::mt19937 random(3);
    Picture picture = RandomGradient(random, 64, 32);
    for (int x = 0; x < 64; ++x) picture.At(x, 5) = Transparent | Colour(x * 4, 255 - x, 7);
    const LOGPALETTE palette = Build(picture, 256);

    ASSERT_EQ(palette.palNumEntries, 256);
    // The slot takes the last of the 256 entries and carries peFlags 0xFF; only row 5, the
    // transparent one, maps to it.
    EXPECT_EQ(settings.transparentIndex, 255);
    EXPECT_EQ(palette.palPalEntry[255].peFlags, 0xFF);
    const TestImages::Indexed mapped = Map(picture, palette);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) EXPECT_EQ(mapped.At(x, y) == 255, y == 5) << x << "," << y;
}

TEST_F(PaletteTest, TransparentPixelsOfManyColoursLeaveTheExactPaletteAndTheirNeighboursAlone)
{
    // Ten opaque colours; the transparent band carries hundreds of blended colours. Error
    // diffusion must not carry the band's colours into the flat opaque areas beside it.
    settings.alphaTransparency = true;
    // Dither 2 selects error diffusion, per the test's own comment.
    ASSERT_EQ(settings.SetDither(2), Success);
    Picture picture(60, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            picture.At(x, y) = x >= 20 && x < 40 ? Transparent | Colour(x * 6, y * 6, (x * y) % 256) : Colour(25 * (y / 4), 100, 50);
    const LOGPALETTE palette = Build(picture, 256);
    EXPECT_EQ(palette.palVersion, PaletteVersion | ExactColoursFlag);
    // The ten opaque colours plus the transparent slot make eleven entries.
    EXPECT_EQ(palette.palNumEntries, 11);
    const TestImages::Indexed mapped = Map(picture, palette);
    const std::vector<Rgb> colours = TestImages::ColoursOf(palette);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            if (x >= 20 && x < 40) EXPECT_EQ(mapped.At(x, y), settings.transparentIndex);
            else EXPECT_EQ(colours[mapped.At(x, y)], RgbOf(picture.At(x, y))) << x << "," << y;
        }
}

TEST_F(PaletteTest, OneBitTransparencyUsesEntryOneAndMasksThePicture)
{
    settings.bitsPerPixel = 1;
    settings.alphaTransparency = true;
    Picture picture(21, 4, Colour(40, 80, 120));
    // Columns 0, 2, ... 20 of row 2 are transparent: eleven pixels.
    for (int x = 0; x < 21; x += 2) picture.At(x, 2) = Transparent;
    const LOGPALETTE palette = Build(picture, 2);
    // At one bit the slot is entry 1, leaving entry 0 for the one opaque colour.
    EXPECT_EQ(settings.transparentIndex, 1);
    EXPECT_EQ(palette.palNumEntries, 2);
    EXPECT_EQ(palette.palPalEntry[0].peRed, 40);
    EXPECT_EQ(palette.palPalEntry[1].peFlags, 0xFF);
    const TestImages::Indexed mapped = Map(picture, palette);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 21; ++x) EXPECT_EQ(mapped.At(x, y), y == 2 && x % 2 == 0 ? 1 : 0);
}

TEST_F(PaletteTest, AnAllTransparentPictureGivesOnlyTheSlot)
{
    struct Case {
        int depth;
        int count;
        int slot;
    };
    // At one bit the slot is entry 1, and the palette holds it.
    for (const Case c : {Case{8, 1, 0}, Case{4, 1, 0}, Case{1, 2, 1}}) {
        PaletteSettings s;
        s.bitsPerPixel = c.depth;
        s.alphaTransparency = true;
        Picture picture(5, 5, Transparent | 0x123456);
        LOGPALETTE palette = Wanting(1 << c.depth);
        const BITMAP image = picture.Bitmap();
        ASSERT_EQ(s.PreparePalette(image, palette), Success);
        EXPECT_EQ(palette.palNumEntries, c.count) << c.depth;
        EXPECT_EQ(s.transparentIndex, c.slot) << c.depth;
    }
}

TEST_F(PaletteTest, ForcedColoursArePresentEvenWithoutPixels)
{
    ASSERT_EQ(settings.SetColourCount(16), Success);
    // The forced colour is nowhere in the yellow-to-black gradient, yet it takes one of the 16
    // entries.
    ASSERT_EQ(settings.AddColour(PALETTEENTRY{12, 200, 99, 0}), Success);
    Picture picture = Gradient(50, 50, Colour(255, 255, 0), Colour(0, 0, 0));
    const LOGPALETTE palette = Build(picture, 256);
    const std::vector<Rgb> colours = TestImages::ColoursOf(palette);
    EXPECT_EQ(colours.size(), 16u);
    EXPECT_NE(std::find(colours.begin(), colours.end(), Rgb{12, 200, 99}), colours.end());

    // The standard colours of useSystemColours are forced in the same way.
    PaletteSettings withSystem;
    withSystem.useSystemColours = true;
    LOGPALETTE full = Wanting(256);
    const BITMAP image = picture.Bitmap();
    ASSERT_EQ(withSystem.PreparePalette(image, full), Success);
    const std::vector<Rgb> all = TestImages::ColoursOf(full);
    // Navy, silver and magenta are three of the standard colours checked.
    for (const Rgb c : {Rgb{0, 0, 128}, Rgb{192, 192, 192}, Rgb{255, 0, 255}})
        EXPECT_NE(std::find(all.begin(), all.end(), c), all.end());
}

TEST_F(PaletteTest, WebSafePalettesHoldOnlyCubeValues)
{
    settings.webSafe = true;
    struct Case {
        Picture picture;
        unsigned colours;
    };
    std::vector<Case> cases;
    cases.push_back({Gradient(80, 40, Colour(250, 20, 130), Colour(10, 240, 60)), 64});
    // One colour with 256 allowed still has to come out as cube values.
    cases.push_back({Picture(6, 6, Colour(100, 149, 237)), 256});  // one colour: a single box
    for (Case& c : cases) {
        ASSERT_EQ(settings.SetColourCount(c.colours), Success);
        const LOGPALETTE palette = Build(c.picture, 256);
        EXPECT_EQ(palette.palVersion, PaletteVersion) << "no exact shortcut in web-safe mode";
        ASSERT_GT(palette.palNumEntries, 0);
        for (const Rgb e : TestImages::ColoursOf(palette))
            for (const int v : {e.red, e.green, e.blue}) EXPECT_EQ(v % 51, 0) << v;
    }
}

TEST_F(PaletteTest, FixedPalettes)
{
    struct Case {
        const char* name;
        int depth, dither;
        bool system, transparent;
        int count, slot;
        std::vector<Rgb> first;
    };
    // Ordered dither, or system colours at 4 bits, gives a fixed palette; the 8-bit cube has 216
    // entries with blue changing fastest, and adding system colours and transparency gives 216 + 8
    // + 1 = 225 entries with the slot at 224.
    const Case cases[] = {
        {"8-bit ordered cube", 8, 1, false, false, 216, -1, {{0, 0, 0}, {0, 0, 51}, {0, 0, 102}}},
        {"8-bit ordered, system colours and transparency", 8, 1, true, true, 225, 224, {{0, 0, 0}}},
        {"4-bit ordered: no slot is reserved", 4, 1, false, true, 16, -1, {{0, 0, 0}, {128, 0, 0}, {0, 128, 0}}},
        {"4-bit system colours", 4, 0, true, false, 16, -1, {{0, 0, 0}, {128, 0, 0}}},
        {"1-bit ordered", 1, 1, false, false, 2, -1, {{0, 0, 0}, {255, 255, 255}}},
    };
    for (const Case& c : cases) {
        PaletteSettings s;
        s.bitsPerPixel = c.depth;
        s.dither = c.dither;
        s.useSystemColours = c.system;
        s.alphaTransparency = c.transparent;
        Picture picture = Gradient(16, 16, Colour(0, 0, 0), Colour(255, 255, 255));
        LOGPALETTE palette = Wanting(1 << c.depth);
        const BITMAP image = picture.Bitmap();
        ASSERT_EQ(s.PreparePalette(image, palette), Success) << c.name;
        // A fixed palette is built without the quantiser, so none is left in the settings.
        EXPECT_EQ(s.quantiser, nullptr) << c.name;
        EXPECT_EQ(palette.palNumEntries, c.count) << c.name;
        EXPECT_EQ(s.transparentIndex, c.slot) << c.name;
        const std::vector<Rgb> colours = TestImages::ColoursOf(palette);
        EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), colours.begin())) << c.name;
    }

    // The cube runs red outermost, and the eight missing standard colours follow it.
    PaletteSettings s;
    s.dither = 1;
    s.useSystemColours = true;
    Picture picture(2, 2);
    LOGPALETTE palette = Wanting(256);
    const BITMAP image = picture.Bitmap();
    ASSERT_EQ(s.PreparePalette(image, palette), Success);
    const std::vector<Rgb> colours = TestImages::ColoursOf(palette);
    // Entry 36*red + 6*green + blue: red 2, green 3, blue 4 is entry 72 + 18 + 4 = 94, which is
    // (102, 153, 204).
    EXPECT_EQ(colours[36 * 2 + 6 * 3 + 4], (Rgb{102, 153, 204}));
    // The entries after the 216 of the cube, indices 216 to 223, are the eight standard colours
    // the cube lacks.
    EXPECT_EQ(std::vector<Rgb>(colours.begin() + 216, colours.end()),
              (std::vector<Rgb>{{128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128}, {0, 128, 128},
                                {128, 128, 128}, {192, 192, 192}}));
}

TEST_F(PaletteTest, AFourBitFixedPaletteMarksNoPixelTransparent)
{
    settings.bitsPerPixel = 4;
    settings.dither = 1;
    settings.alphaTransparency = true;
    Picture picture(8, 2, Colour(255, 255, 255));
    picture.At(3, 0) = Transparent | Colour(255, 255, 255);
    const LOGPALETTE palette = Build(picture, 16);
    const TestImages::Indexed mapped = Map(picture, palette);
    // Mode 1 is the ordered-dither mapping; a 4-bit fixed palette reserves no slot.
    EXPECT_EQ(rastix.modes.back(), 1);
    EXPECT_EQ(mapped.At(3, 0), mapped.At(4, 0)) << "no slot: the pixel is mapped like the others";
}

TEST_F(PaletteTest, ConversionModeFollowsDepthDitherAndPalette)
{
    struct Case {
        int depth, dither;
        bool grey;
        int mode;
    };
    // At every depth dither 0 gives mode 4 and dither 2 gives mode 3; at 8 bits dither 1 gives
    // mode 1, and a grey picture gives mode 5 without dither or 6 with error diffusion.
    const Case cases[] = {
        {8, 0, false, 4}, {8, 1, false, 1}, {8, 2, false, 3}, {8, 0, true, 5}, {8, 2, true, 6},
        {4, 0, false, 4}, {4, 2, false, 3}, {1, 0, false, 4}, {1, 2, false, 3},
    };
    for (const Case& c : cases) {
        PaletteSettings s;
        RastixContext context;
        s.SetRastixContext(&context);
        s.bitsPerPixel = c.depth;
        s.dither = c.dither;
        Picture picture = c.grey ? Gradient(40, 10, Colour(0, 0, 0), Colour(255, 255, 255))
                                 : Gradient(40, 10, Colour(255, 0, 0), Colour(0, 255, 255));
        if (c.grey)
            for (DWORD& p : picture.pixels) p = Colour(p & 0xFF, p & 0xFF, p & 0xFF);
        LOGPALETTE palette = Wanting(1 << c.depth);
        const BITMAP image = picture.Bitmap();
        // Two colours at one bit or eight otherwise, far below what the gradient holds, so the
        // palette is quantised and never exact.
        ASSERT_EQ(s.SetColourCount(c.depth == 1 ? 2 : 8), Success);
        ASSERT_EQ(s.PreparePalette(image, palette), Success);
        ImageBuffer target;
        ASSERT_EQ(PaletteSettings::AllocateImage(image, target, c.depth), Success);
        ASSERT_EQ(s.MapPixels(image, target.bitmap, &palette), Success);
        EXPECT_EQ(context.modes.back(), c.mode) << c.depth << " bits, dither " << c.dither << (c.grey ? ", grey" : "");
    }
}

TEST_F(PaletteTest, OneBitErrorDiffusionSnapsItsTwoColoursToBlackAndWhite)
{
    settings.bitsPerPixel = 1;
    settings.dither = 2;
    // A narrow band of near-grey pixels, 140 to 160, still gives pure black and white at one bit
    // with error diffusion.
    Picture picture = Gradient(30, 30, Colour(140, 140, 140), Colour(160, 160, 150));
    const LOGPALETTE palette = Build(picture, 2);
    EXPECT_EQ(TestImages::ColoursOf(palette), (std::vector<Rgb>{{0, 0, 0}, {255, 255, 255}}));
}

TEST_F(PaletteTest, APrepareForAFixedPaletteDoesNotReuseAnEarlierHistogram)
{
    Picture reds(10, 10, Colour(200, 10, 10));
    Build(reds, 256);
    // The first, quantised build leaves a quantiser with the red picture's histogram behind in the
    // settings.
    ASSERT_NE(settings.quantiser, nullptr);
    ASSERT_EQ(settings.SetDither(1), Success);
    Picture greys = Gradient(10, 10, Colour(0, 0, 0), Colour(255, 255, 255));
    const LOGPALETTE palette = Build(greys, 256);
    // Dither 1 switches to the fixed cube, so 216 entries show that the red histogram was not
    // reused.
    EXPECT_EQ(palette.palNumEntries, 216) << "the web-safe cube, not a palette of the earlier picture";
}

TEST_F(PaletteTest, SettingsAreCheckedAgainstPrepare)
{
    Picture picture(4, 4, Colour(1, 2, 3));
    const BITMAP image = picture.Bitmap();
    LOGPALETTE palette = Wanting(256);
    // Analyse refuses until Prepare has run, and any later setter such as SetDither makes it
    // refuse again.
    EXPECT_EQ(settings.Analyse(image), SettingsChanged) << "nothing prepared yet";
    ASSERT_EQ(settings.Prepare(), Success);
    ASSERT_EQ(settings.Analyse(image), Success);
    ASSERT_EQ(settings.SetDither(2), Success);
    EXPECT_EQ(settings.Analyse(image), SettingsChanged);
    const LOGPALETTE before = palette;
    EXPECT_EQ(settings.BuildPalette(palette), SettingsChanged);
    // The memcmp covers the whole LOGPALETTE, so BuildPalette must leave even the filler untouched
    // when the check fails.
    EXPECT_EQ(std::memcmp(&before, &palette, sizeof palette), 0) << "nothing written on a failed check";

    ASSERT_EQ(settings.SetDither(0), Success);
    LOGPALETTE tooMany = Wanting(256);
    settings.bitsPerPixel = 4;
    ASSERT_EQ(settings.Prepare(), Success);
    // 256 entries cannot be indexed at 4 bits, which hold at most 16.
    EXPECT_EQ(settings.BuildPalette(tooMany), UnsupportedImage);
    settings.bitsPerPixel = 24;
    // 24 bits is not a palette depth, so Analyse refuses it outright.
    EXPECT_EQ(settings.Analyse(image), BadValue);

    TestImages::Indexed paletted(4, 4, 8);
    const BITMAP indexed = paletted.Bitmap();
    settings.bitsPerPixel = 8;
    ASSERT_EQ(settings.Prepare(), Success);
    // An 8-bit indexed source is refused as input.
    EXPECT_EQ(settings.Analyse(indexed), UnsupportedImage);
}

TEST_F(PaletteTest, SettersRefuseValuesOutOfRange)
{
    for (const int dither : {-1, 3}) EXPECT_EQ(settings.SetDither(dither), BadValue);
    for (const unsigned count : {0u, 257u}) EXPECT_EQ(settings.SetColourCount(count), BadValue);
    EXPECT_EQ(settings.dither, 0);
    // Refused values leave the defaults, dither 0 and 256 colours, in place.
    EXPECT_EQ(settings.colourCount, 256u);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(settings.AddColour(PALETTEENTRY{BYTE(i), 0, 0, 0}), Success);
    // 256 forced colours are accepted and the 257th is refused.
    EXPECT_EQ(settings.AddColour(PALETTEENTRY{1, 1, 1, 0}), TooManyColours);
}

TEST(AllocateImage, RowsArePaddedToWholeWords)
{
    struct Case {
        int width, depth, rowBytes;
    };
    // Rows round up to whole 32-bit words: 33 pixels at 1 bit is 33 bits, (33 + 31) / 32 * 4 = 8
    // bytes, and 5 pixels at 24 bits is 120 bits, 16 bytes.
    const Case cases[] = {{1, 1, 4},  {33, 1, 8},  {1, 4, 4},  {9, 4, 8},  {3, 8, 4},  {5, 8, 8},
                          {1, 16, 4}, {3, 15, 8},  {1, 24, 4}, {5, 24, 16}, {100, 24, 300}};
    for (const Case& c : cases) {
        BITMAP source{0, c.width, 3, c.width * 4, 1, 32, nullptr};
        ImageBuffer image;
        ASSERT_EQ(PaletteSettings::AllocateImage(source, image, c.depth), Success);
        EXPECT_EQ(image.bitmap.bmWidthBytes, c.rowBytes) << c.width << " at " << c.depth;
        EXPECT_EQ(image.bitmap.bmWidthBytes, (c.width * c.depth + 31) / 32 * 4) << "the bitmap stride";
        EXPECT_EQ(image.bitmap.bmBitsPixel, c.depth);
        EXPECT_EQ(image.bitmap.bmHeight, 3);
    }
    BITMAP source{0, 4, 4, 16, 1, 32, nullptr};
    ImageBuffer image;
    // Depth 2 is refused.
    EXPECT_EQ(PaletteSettings::AllocateImage(source, image, 2), BadValue);
}


TEST(ColourQuantiser, NeverWorseThanAUniformCubeOfTheSameSize)
{
    // A fixed seed makes the twelve pictures the same on every run.
    std::mt19937 random(20260105);
    for (int round = 0; round < 12; ++round) {
        Picture picture = RandomGradient(random, 48, 40);
        // Cubes of 8, 27, 64 and 216 colours, each matched by a colour count of the same size.
        for (const int levels : {2, 3, 4, 6}) {
            const std::vector<Rgb> cube = UniformCube(levels);
            PaletteSettings settings;
            ASSERT_EQ(settings.SetColourCount(static_cast<unsigned>(cube.size())), Success);
            LOGPALETTE palette = Wanting(256);
            const BITMAP image = picture.Bitmap();
            ASSERT_EQ(settings.PreparePalette(image, palette), Success);
            // The quantised palette must cost no more squared error than the cube of the same
            // size.
            EXPECT_LE(SquaredError(picture, TestImages::ColoursOf(palette)), SquaredError(picture, cube))
                << "round " << round << ", " << cube.size() << " colours";
        }
    }
}

TEST(ColourQuantiser, IsDeterministic)
{
    std::mt19937 random(7);
    Picture picture = RandomGradient(random, 64, 64);
    std::vector<Rgb> first;
    // Fresh settings on each run, so agreement cannot come from state kept between builds.
    for (int run = 0; run < 3; ++run) {
        PaletteSettings settings;
        LOGPALETTE palette = Wanting(256);
        const BITMAP image = picture.Bitmap();
        ASSERT_EQ(settings.PreparePalette(image, palette), Success);
        if (run == 0) first = TestImages::ColoursOf(palette);
        else EXPECT_EQ(TestImages::ColoursOf(palette), first);
    }
    // A 64 by 64 noisy gradient has enough colours to fill all 256 entries.
    EXPECT_EQ(first.size(), 256u);
}
