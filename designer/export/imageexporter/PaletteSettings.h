// The palette settings that every image writer carries (Exporter derives from this), and the
// palette work done with them: Prepare takes a snapshot of the settings and makes the quantiser,
// Analyse feeds it the pictures, BuildPalette makes an optimised, web-safe or fixed palette, and
// MapPixels converts a 32-bit picture onto the palette through the rasteriser and marks its
// transparent pixels. A single picture goes through PreparePalette; the animated GIF saver calls
// Prepare once, Analyse once a frame and BuildPalette once, so that one palette serves every frame.
//
// Pictures are 32-bit words 0x00RRGGBB with the transparency T on top (0 opaque, 0xFF fully
// transparent), rows bottom-up. Callers write useSystemColours, webSafe and reserveTransparentSlot
// directly; the other settings go through the operations, which check them.
#pragma once

#include <memory>

#include "imageexporter/Error.h"
#include "imageexporter/ImageBuffer.h"
#include "win/WinGdi.h"

struct RastixContext;

namespace ImageExporter {

class ColourQuantiser;

// The unused and reserved slots of a palette.
constexpr PALETTEENTRY FillerEntry{0, 0, 0, 0xFF};
// Bit 0 of a palette's version: the entries are exactly the colours of the analysed pixels.
constexpr WORD PaletteVersion = 0x300;
constexpr WORD ExactColoursFlag = 1;

class PaletteSettings {
public:
    PaletteSettings();
    ~PaletteSettings();
    PaletteSettings(const PaletteSettings&) = delete;
    PaletteSettings& operator=(const PaletteSettings&) = delete;

    Error SetDither(int value);             // 0 none, 1 ordered, 2 error diffusion
    Error SetColourCount(unsigned count);   // 1 to 256
    Error AddColour(PALETTEENTRY colour);   // a colour an optimised palette must hold
    Error SetRastixContext(RastixContext* context);

    Error Prepare();
    Error Analyse(const BITMAP& image);
    // palette.palNumEntries on entry is the number of entries wanted.
    Error BuildPalette(LOGPALETTE& palette);
    Error PreparePalette(const BITMAP& image, LOGPALETTE& palette);

    // A zeroed image of the source's size at `depth` (1, 4, 8, 15, 16 or 24 bits).
    static Error AllocateImage(const BITMAP& source, ImageBuffer& image, int depth);
    // Converts the 32-bit source into `target` (from AllocateImage); paletted targets need the palette.
    Error MapPixels(const BITMAP& source, BITMAP& target, const LOGPALETTE* palette);

    int dither = 0;
    bool useSystemColours = false;
    bool webSafe = false;
    int bitsPerPixel = 8;
    unsigned colourCount = 256;
    bool alphaTransparency = false;      // fully transparent pixels are written transparent
    bool reserveTransparentSlot = false; // a slot even without alphaTransparency (animated GIFs)
    int transparentIndex = -1;           // the reserved slot of the palette last built

    struct Snapshot {
        bool taken = false;
        int dither = 0;
        bool useSystemColours = false;
        int bitsPerPixel = 8;
    } snapshot;

    std::unique_ptr<ColourQuantiser> quantiser;

    struct ForcedColours {
        unsigned count = 0;
        PALETTEENTRY colours[256];
    } forcedColours;

    RastixContext* rastixContext = nullptr;  // not owned

    struct ConversionState {
        bool prepared = false;
        int targetDepth = 0;
        int mode = 0;
    } conversionState;

private:
    bool SnapshotMatches() const;
    bool NeedsQuantiser() const;
};

}  // namespace ImageExporter
