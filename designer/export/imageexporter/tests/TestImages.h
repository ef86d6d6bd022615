// Pictures to write and independent decoders to read the results back, for the image exporter's
// tests: giflib for GIF, libpng for PNG, libjpeg for JPEG. Every decoder reads the file as any
// other program would, so a test compares what a reader sees with what was written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "win/WinGdi.h"

namespace TestImages {

// A 32-bit picture (0x00RRGGBB, transparency on top), addressed from the top row as a person
// sees it and stored bottom-up as the exporter expects.
struct Picture {
    int width = 0, height = 0;
    std::vector<DWORD> pixels;

    Picture(int w, int h, DWORD fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    DWORD& At(int x, int y) { return pixels[static_cast<std::size_t>(height - 1 - y) * width + x]; }
    DWORD At(int x, int y) const { return pixels[static_cast<std::size_t>(height - 1 - y) * width + x]; }
    BITMAP Bitmap() { return BITMAP{0, width, height, width * 4, 1, 32, pixels.data()}; }
};

// A paletted picture of 1, 4 or 8 bits, rows padded to 4 bytes, bottom-up.
struct Indexed {
    int width = 0, height = 0, depth = 8, rowBytes = 0;
    std::vector<BYTE> bits;

    Indexed(int w, int h, int d) : width(w), height(h), depth(d), rowBytes((w * d + 31) / 32 * 4),
                                   bits(static_cast<std::size_t>(rowBytes) * h) {}
    int At(int x, int y) const;
    void Set(int x, int y, int index);
    BITMAP Bitmap() { return BITMAP{0, width, height, rowBytes, 1, static_cast<WORD>(depth), bits.data()}; }
};

struct Rgb {
    BYTE red, green, blue;
    bool operator==(const Rgb&) const = default;
};
std::vector<Rgb> ColoursOf(const LOGPALETTE& palette);  // the palNumEntries entries

struct GifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    std::vector<Rgb> localColours;
    std::vector<BYTE> raster;  // top row first, de-interlaced
    bool hasControl = false;
    int disposal = 0, delay = 0, transparentIndex = -1;
    int At(int x, int y) const { return raster[static_cast<std::size_t>(y) * width + x]; }
};

struct Gif {
    std::string signature;  // "GIF87a" or "GIF89a"
    int width = 0, height = 0;
    int colourResolution = 0;  // bits per primary colour, from the logical screen
    std::vector<Rgb> globalColours;
    std::vector<GifFrame> frames;
    bool hasLoopExtension = false;
    int loopCount = -1;
    int extensionBlocks = 0;  // of every kind, before all frames together
};
// Fails the calling test (through an exception) when giflib cannot read the file.
Gif DecodeGif(const std::string& path);

// The picture a viewer shows after each frame, composited by the frames' disposal methods over a
// transparent screen: one RGBA word (0xAARRGGBB, alpha 0 transparent) per pixel, top row first.
std::vector<std::vector<std::uint32_t>> CompositeFrames(const Gif& gif);

struct Png {
    int width = 0, height = 0, bitDepth = 0, colourType = 0, interlace = 0;
    std::vector<Rgb> palette;
    std::vector<BYTE> transparency;  // the tRNS chunk's alpha values
    int zlibLevelField = -1;          // FLEVEL of the first IDAT's zlib header (3 for level 9)
    std::vector<std::uint32_t> rgba;  // 0xAARRGGBB, top row first
};
Png DecodePng(const std::string& path);

struct Jpeg {
    int width = 0, height = 0, components = 0;
    bool progressive = false;
    std::vector<std::array<std::uint16_t, 64>> quantTables;
    std::vector<BYTE> rgb;  // top row first
};
Jpeg DecodeJpeg(const std::string& path);
// The table libjpeg itself makes for `quality` with baseline tables (0 luminance, 1 chrominance).
std::array<std::uint16_t, 64> LibjpegQuantTable(int quality, int table);

// Peak signal-to-noise ratio of a top-down RGB raster against a picture's colours.
double Psnr(const Picture& original, const std::vector<BYTE>& rgb);

std::string ReadBytes(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

}  // namespace TestImages
