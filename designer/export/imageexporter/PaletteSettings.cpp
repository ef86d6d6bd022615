// Palette building and pixel mapping for the paletted writers (see PaletteSettings.h).
#include "imageexporter/PaletteSettings.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "imageexporter/ColourQuantiser.h"
#include "imageexporter/RastixServices.h"

namespace ImageExporter {

namespace {

// The 16 standard Windows colours in the order of the fixed 4-bit palette.
constexpr PALETTEENTRY StandardColours[16] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},   {0, 128, 0, 0},   {128, 128, 0, 0}, {0, 0, 128, 0},   {128, 0, 128, 0},
    {0, 128, 128, 0},   {128, 128, 128, 0}, {192, 192, 192, 0}, {255, 0, 0, 0}, {0, 255, 0, 0},   {255, 255, 0, 0},
    {0, 0, 255, 0},     {255, 0, 255, 0}, {0, 255, 255, 0}, {255, 255, 255, 0},
};
// The eight of them that the web-safe cube lacks, appended to it when system colours are asked for.
constexpr PALETTEENTRY ColoursMissingFromCube[8] = {
    {128, 0, 0, 0},   {0, 128, 0, 0},   {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0}, {0, 128, 128, 0}, {128, 128, 128, 0}, {192, 192, 192, 0},
};

// Entries with peFlags of 0x80 or more are ignored, and every other entry must have equal red,
// green and blue. An empty palette counts as grey.
bool IsGreyPalette(const LOGPALETTE& palette)
{
    for (unsigned i = 0; i < palette.palNumEntries; ++i) {
        const PALETTEENTRY& e = palette.palPalEntry[i];
        if (e.peFlags < 0x80 && (e.peRed != e.peGreen || e.peGreen != e.peBlue)) return false;
    }
    return true;
}

// Only the width, height and bit count are filled from the bitmap.
BITMAPINFOHEADER HeaderOf(const BITMAP& image)
{
    BITMAPINFOHEADER header;
    header.biWidth = image.bmWidth;
    header.biHeight = image.bmHeight;
    header.biBitCount = image.bmBitsPixel;
    return header;
}

// Row y starts y * bmWidthBytes bytes into bmBits.
const DWORD* SourceRow(const BITMAP& image, int row)
{
    return reinterpret_cast<const DWORD*>(static_cast<const BYTE*>(image.bmBits) +
                                          static_cast<std::size_t>(row) * image.bmWidthBytes);
}

// In this code a pixel whose top byte is 0xFF counts as fully transparent.
bool IsFullyTransparent(DWORD pixel) { return pixel >> 24 == 0xFF; }

}  // namespace

PaletteSettings::PaletteSettings() = default;
PaletteSettings::~PaletteSettings() = default;

Error PaletteSettings::SetDither(int value)
{
    // Dither is 0, 1 or 2; any other value is refused and the setting kept.
    if (value < 0 || value > 2) return BadValue;
    dither = value;
    return Success;
}

Error PaletteSettings::SetColourCount(unsigned count)
{
    if (count < 1 || count > 256) return BadValue;
    colourCount = count;
    return Success;
}

Error PaletteSettings::AddColour(PALETTEENTRY colour)
{
    // At most 256 forced colours are held; a further one returns TooManyColours and leaves the
    // list as it is.
    if (forcedColours.count == 256) return TooManyColours;
    forcedColours.colours[forcedColours.count++] = colour;
    return Success;
}

Error PaletteSettings::SetRastixContext(RastixContext* context)
{
    rastixContext = context;
    return Success;
}

bool PaletteSettings::SnapshotMatches() const
{
    // Analyse and BuildPalette run only with the settings Prepare captured; a change in between
    // gives SettingsChanged.
    return snapshot.taken && snapshot.dither == dither && snapshot.useSystemColours == useSystemColours &&
           snapshot.bitsPerPixel == bitsPerPixel;
}

// Ordered dither maps onto the fixed cube, and the system colours alone make the small palettes.
bool PaletteSettings::NeedsQuantiser() const
{
    // For example, dither 0 with system colours needs no quantiser at 4 bits, but does at 8 bits.
    return !(snapshot.dither == 1 || (snapshot.useSystemColours && snapshot.bitsPerPixel < 8));
}

Error PaletteSettings::Prepare()
{
    // The snapshot is taken even when no quantiser is made; in that case an earlier quantiser is
    // kept, not reset.
    snapshot = Snapshot{true, dither, useSystemColours, bitsPerPixel};
    if (!NeedsQuantiser()) return Success;
    // The old quantiser is released before a new one is allocated. On bad_alloc quantiser stays
    // null, and BuildPalette then skips the quantiser branch.
    quantiser.reset();
    try {
        quantiser = std::make_unique<ColourQuantiser>();
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    }
    return Success;
}

Error PaletteSettings::Analyse(const BITMAP& image)
{
    // Only a 32-bit picture with its pixels in memory can be analysed; width * height pixels are
    // read from bmBits as one run.
    if (image.bmBitsPixel != 32 || !image.bmBits) return UnsupportedImage;
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8) return BadValue;
    if (!SnapshotMatches()) return SettingsChanged;
    // A quantiser kept from an earlier Prepare that needed one is not fed: the fixed palettes
    // that these settings ask for do not come from it.
    if (quantiser && NeedsQuantiser())
        quantiser->AddPixels(static_cast<const DWORD*>(image.bmBits),
                             static_cast<std::size_t>(image.bmWidth) * static_cast<std::size_t>(image.bmHeight));
    return Success;
}

Error PaletteSettings::BuildPalette(LOGPALETTE& palette)
{
    if (!SnapshotMatches()) return SettingsChanged;
    // The caller's palNumEntries is the number of entries asked for; fewer may be filled, and the
    // rest are padded at the end.
    const unsigned wanted = palette.palNumEntries;
    // A depth of 32 or more counts as unbounded instead of being shifted.
    const std::uint64_t depthEntries = bitsPerPixel < 32 ? std::uint64_t{1} << bitsPerPixel : UINT64_MAX;
    if (wanted > depthEntries || wanted > 256) return UnsupportedImage;

    transparentIndex = -1;
    // One slot is held back for transparency when alpha transparency is on or a reserved slot is
    // asked for.
    const unsigned reserved = alphaTransparency || reserveTransparentSlot ? 1 : 0;
    // n is the smallest of colourCount plus that slot, 2^bitsPerPixel and the entries wanted. For
    // example, 256 colours with a slot at 8 bits give min(257, 256, 256) = 256, so 255 colours are
    // quantised.
    const unsigned n = static_cast<unsigned>(
        std::min<std::uint64_t>({std::uint64_t{colourCount} + reserved, depthEntries, std::uint64_t{wanted}}));
    palette.palVersion = PaletteVersion;

    // The slot is appended after the entries already present, set to FillerEntry, and its index
    // recorded in transparentIndex.
    const auto reserveSlot = [&] {
        palette.palPalEntry[palette.palNumEntries] = FillerEntry;
        transparentIndex = palette.palNumEntries++;
    };

    if (quantiser && NeedsQuantiser()) {
        quantiser->useSystemColours = useSystemColours;
        quantiser->webSafe = webSafe;
        quantiser->ClearForcedColours();
        for (unsigned i = 0; i < forcedColours.count; ++i) {
            const PALETTEENTRY& c = forcedColours.colours[i];
            quantiser->AddForcedColour(c.peRed, c.peGreen, c.peBlue);
        }
        // The slot is taken out of n, and the count never goes below zero.
        const unsigned quantised = n - std::min(n, reserved);
        quantiser->Quantise(quantised);
        const bool exact = quantiser->MakePalette(palette, quantised);
        if (reserved && n > 0) reserveSlot();
        // MapPixels picks its exact-colour plot mode when this flag is set.
        palette.palVersion = PaletteVersion + (exact ? ExactColoursFlag : 0);
    } else if (bitsPerPixel == 1) {
        // Without the quantiser, a 1-bit palette is black then white, and this branch reserves no
        // slot.
        palette.palPalEntry[0] = PALETTEENTRY{0, 0, 0, 0};
        palette.palPalEntry[1] = PALETTEENTRY{255, 255, 255, 0};
        palette.palNumEntries = 2;
    } else if (bitsPerPixel == 4) {
        palette.palNumEntries = 16;
        // The 16 standard colours are copied only for dither 1 or system colours; otherwise the 16
        // entries keep what the caller put there, and no slot is reserved.
        if (dither == 1 || useSystemColours) std::copy(std::begin(StandardColours), std::end(StandardColours), palette.palPalEntry);
    } else if (bitsPerPixel == 8 && dither == 1) {
        // The web-safe cube, red outermost: entry 36r + 6g + b.
        palette.palNumEntries = 0;
        // Builds 216 entries with 0, 51, ... 255 per channel. For example, r 1, g 2, b 3 gives
        // entry 51, which is (51, 102, 153).
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    palette.palPalEntry[palette.palNumEntries++] = PALETTEENTRY{BYTE(51 * r), BYTE(51 * g), BYTE(51 * b), 0};
        // With system colours the palette grows to 224 entries; a reserved slot then follows at
        // index 224, or at 216 without them.
        if (useSystemColours)
            for (const PALETTEENTRY& c : ColoursMissingFromCube) palette.palPalEntry[palette.palNumEntries++] = c;
        if (reserved) reserveSlot();
    }

    if (bitsPerPixel == 1 && transparentIndex == 0) {
        // A 1-bit transparent slot is always index 1. With no colour besides the slot, the palette
        // is given its second entry, so that the slot lies inside the palette that is written.
        if (palette.palNumEntries < 2) {
            palette.palPalEntry[1] = FillerEntry;
            palette.palNumEntries = 2;
        }
        // The swap puts the slot's filler at index 1 and the colour at index 0.
        std::swap(palette.palPalEntry[0], palette.palPalEntry[1]);
        transparentIndex = 1;
    }
    // At 1 bit with dither 2 and no slot, each channel of both entries is snapped by its top bit
    // (130 becomes 255, 127 becomes 0). If the two entries then match, the second becomes white
    // when both are black; otherwise the first becomes black. The flags are kept.
    if (bitsPerPixel == 1 && dither == 2 && !reserved) {
        for (PALETTEENTRY* e : {&palette.palPalEntry[0], &palette.palPalEntry[1]})
            for (BYTE* channel : {&e->peRed, &e->peGreen, &e->peBlue}) *channel = *channel & 0x80 ? 255 : 0;
        PALETTEENTRY& first = palette.palPalEntry[0];
        PALETTEENTRY& second = palette.palPalEntry[1];
        if (first.peRed == second.peRed && first.peGreen == second.peGreen && first.peBlue == second.peBlue) {
            if (first.peRed == 0 && first.peGreen == 0 && first.peBlue == 0) second = PALETTEENTRY{255, 255, 255, second.peFlags};
            else first = PALETTEENTRY{0, 0, 0, first.peFlags};
        }
    }
    // Entries from the filled count up to the count wanted are set to FillerEntry.
    for (unsigned i = palette.palNumEntries; i < wanted; ++i) palette.palPalEntry[i] = FillerEntry;
    return Success;
}

Error PaletteSettings::PreparePalette(const BITMAP& image, LOGPALETTE& palette)
{
    // Runs Prepare, Analyse and BuildPalette in that order, to build a palette from one picture.
    if (const Error e = Prepare()) return e;
    if (const Error e = Analyse(image)) return e;
    return BuildPalette(palette);
}

Error PaletteSettings::AllocateImage(const BITMAP& source, ImageBuffer& image, int depth)
{
    const LONG w = source.bmWidth;
    // Negative sizes are refused; zero is allowed and gives a buffer of only the spare bytes.
    if (w < 0 || source.bmHeight < 0) return BadArgument;
    LONG rowBytes;
    switch (depth) {
    // Each row is rounded up to a multiple of 4 bytes. Width 10 gives 4 bytes at 1 bit, 8 at 4
    // bits, 12 at 8 bits, 20 at 15 or 16 bits and 32 at 24 bits.
    case 1: rowBytes = (w + 31) / 8 & ~3; break;
    case 4: rowBytes = (w + 7) / 2 & ~3; break;
    case 8: rowBytes = (w + 3) & ~3; break;
    case 15:
    case 16: rowBytes = 2 * (w + 1) & ~3; break;
    case 24: rowBytes = (3 * w + 3) & ~3; break;
    default: return BadValue;
    }
    // Adds 32 spare bytes past the last row; the buffer is zero-filled.
    const std::size_t size = static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(source.bmHeight) + 32;
    std::unique_ptr<BYTE[]> bits(new (std::nothrow) BYTE[size]());
    if (!bits) return OutOfMemory;
    // bmBits points into the array that image.bits then owns, so the bitmap is usable only while
    // the buffer lives.
    image.bitmap = BITMAP{0, w, source.bmHeight, rowBytes, 1, static_cast<WORD>(depth), bits.get()};
    image.bits = std::move(bits);
    return Success;
}

Error PaletteSettings::MapPixels(const BITMAP& source, BITMAP& target, const LOGPALETTE* palette)
{
    if (source.bmBitsPixel != 32 || !source.bmBits || !target.bmBits) return UnsupportedImage;
    if (source.bmWidth != target.bmWidth || source.bmHeight != target.bmHeight) return BadArgument;
    const int depth = target.bmBitsPixel;
    const bool paletted = depth == 1 || depth == 4 || depth == 8;
    if (paletted && !palette) return BadArgument;
    if (!paletted && depth != 15 && depth != 16 && depth != 24) return BadValue;

    // conversionState is reset on every return from here on, the LibraryFailure return included.
    struct ClearOnExit {
        ConversionState& state;
        ~ClearOnExit() { state = ConversionState{}; }
    } clearOnExit{conversionState};

    const int width = source.bmWidth, height = source.bmHeight;
    // Dither 1, 2 and 0 select plot modes 1, 3 and 4.
    const int ditherMode = dither == 1 ? 1 : dither == 2 ? 3 : 4;
    const bool exact = palette && (palette->palVersion & ExactColoursFlag);
    // The plot palette is handed over at every depth; for 15, 16 and 24 bits it may be null.
    RastixSetPlotPalette(rastixContext, palette);
    int mode;
    switch (depth) {
    case 8:
        RastixSetErrorClamp(rastixContext, 32);
        if (exact) {
            mode = 7;
        } else if (IsGreyPalette(*palette)) {
            mode = dither == 0 ? 5 : 6;
        } else {
            // Otherwise palette 2 is selected for dither 1 and palette 1 for the other values, and
            // the palette is loaded before plotting in the dither mode.
            RastixSelectPalette(rastixContext, dither == 1 ? 2 : 1);
            RastixSetPalette(rastixContext, palette);
            mode = ditherMode;
        }
        break;
    case 4:
        RastixSetErrorClamp(rastixContext, 32);
        mode = exact ? 7 : ditherMode;
        break;
    case 1: mode = exact ? 4 : ditherMode; break;
    // 24 bits plot in mode 8, and 15 or 16 bits in mode 2.
    case 24: mode = 8; break;
    default: mode = 2; break;
    }
    conversionState = ConversionState{true, depth, mode};

    // Fully transparent pixels end in the transparent slot whatever colour they carry; the
    // conversion sees them as one colour of the palette, so that their blended colours neither
    // miss an exact palette nor spread dither error into their opaque neighbours.
    const BITMAP* converted = &source;
    BITMAP uniform;
    std::vector<DWORD> uniformPixels;
    // Only a paletted target with a transparent slot is rewritten, and only when some pixel is
    // fully transparent; otherwise the source is plotted as it is.
    if (paletted && transparentIndex != -1) {
        const auto anyTransparent = [&] {
            for (int y = 0; y < height; ++y)
                if (std::any_of(SourceRow(source, y), SourceRow(source, y) + width, IsFullyTransparent)) return true;
            return false;
        };
        if (anyTransparent()) {
            // stand is the first entry that is not the slot, packed as 0x00RRGGBB; with no such
            // entry it stays black.
            DWORD stand = 0;
            for (unsigned i = 0; i < palette->palNumEntries; ++i)
                if (static_cast<int>(i) != transparentIndex) {
                    const PALETTEENTRY& e = palette->palPalEntry[i];
                    stand = DWORD(e.peRed) << 16 | DWORD(e.peGreen) << 8 | e.peBlue;
                    break;
                }
            uniformPixels.resize(static_cast<std::size_t>(width) * height);
            for (int y = 0; y < height; ++y) {
                const DWORD* row = SourceRow(source, y);
                for (int x = 0; x < width; ++x)
                    uniformPixels[static_cast<std::size_t>(y) * width + x] = IsFullyTransparent(row[x]) ? stand | 0xFF000000 : row[x];
            }
            uniform = source;
            uniform.bmWidthBytes = width * 4;
            uniform.bmBits = uniformPixels.data();
            converted = &uniform;
        }
    }

    RastixSetDitherOrigin(rastixContext, 0, 0);
    const BITMAPINFOHEADER sourceHeader = HeaderOf(*converted);
    const BITMAPINFOHEADER targetHeader = HeaderOf(target);
    // Any nonzero return from the plot gives LibraryFailure.
    if (RastixPlotBitmap(rastixContext, &sourceHeader, converted->bmBits, &targetHeader, target.bmBits, mode) != 0)
        return LibraryFailure;

    // The slot is written over the plotted indices only with alpha transparency on, a slot chosen
    // and a paletted target; a reserved slot alone keeps the plotted indices.
    if (!alphaTransparency || transparentIndex == -1 || !paletted) return Success;
    const BYTE slot = static_cast<BYTE>(transparentIndex);
    for (int y = 0; y < height; ++y) {
        const DWORD* from = SourceRow(source, y);
        BYTE* to = static_cast<BYTE*>(target.bmBits) + static_cast<std::size_t>(y) * target.bmWidthBytes;
        if (depth == 8) {
            for (int x = 0; x < width; ++x)
                if (IsFullyTransparent(from[x])) to[x] = slot;
        } else if (depth == 4) {
            // An even x is the high nibble: slot 15 at x 3 sets the low nibble of byte 1.
            for (int x = 0; x < width; ++x)
                if (IsFullyTransparent(from[x]))
                    to[x / 2] = x % 2 == 0 ? BYTE((to[x / 2] & 0x0F) | slot << 4) : BYTE((to[x / 2] & 0xF0) | (slot & 0x0F));
        } else {
            // At one bit the picture becomes its mask: the slot (1) where transparent, 0 elsewhere.
            std::fill(to, to + (width + 7) / 8, BYTE{0});
            // Most significant bit first: x 9 sets 0x40 in byte 1.
            for (int x = 0; x < width; ++x)
                if (IsFullyTransparent(from[x])) to[x / 8] |= BYTE(0x80 >> (x % 8));
        }
    }
    return Success;
}

}  // namespace ImageExporter
