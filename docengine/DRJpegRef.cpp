// The palette of an embedded JPEG bitmap.
#include "docengine/DRJpegRef.h"

#include "docengine/CNembFile.h"

// Without a palette it goes straight to step 4; otherwise the byte n gives n + 1 entries, e.g. n =
// 255 gives 256 entries and a return of 768 bytes.
std::size_t DRJpegRef::ReadPalette(CNembFile& reader)
{
    if (!hasPalette) {
        step = 4;
        return 1;
    }
    std::uint8_t n;
    if (!ReadBodyBytes(reader, &n, 1)) return Fail();
    paletteEntries = static_cast<std::size_t>(n) + 1;
    if (3 * paletteEntries > BodyLeft()) return Fail();
    step = 3;
    return 3 * paletteEntries;
}

std::size_t DRJpegRef::ReadPaletteEntries(CNembFile& reader)
{
    palette.resize(3 * paletteEntries);
    for (std::size_t i = 0; i < paletteEntries; ++i) {
        std::uint8_t entry[3];
        if (!ReadBodyBytes(reader, entry, 3)) return Fail();
        // Each entry is stored with its three bytes in reverse order.
        palette[3 * i] = entry[2];
        palette[3 * i + 1] = entry[1];
        palette[3 * i + 2] = entry[0];
    }
    step = 4;
    return 1;
}
