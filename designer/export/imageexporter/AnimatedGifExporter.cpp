// The animated GIF writer (see AnimatedGifExporter.h).
#include "imageexporter/AnimatedGifExporter.h"

#include <algorithm>
#include <cstring>

namespace ImageExporter {

namespace {

// The size_t cast keeps row times stride from overflowing int on large images.
BYTE* PixelRow(const BITMAP& image, int row)
{
    return static_cast<BYTE*>(image.bmBits) + static_cast<std::size_t>(row) * image.bmWidthBytes;
}

// A deep copy: the pixel bytes go into a buffer the copy owns and its BITMAP is pointed at them,
// so later edits to either leave the other alone.
ImageBuffer CopyOf(const BITMAP& image)
{
    const std::size_t size = static_cast<std::size_t>(image.bmHeight) * image.bmWidthBytes;
    ImageBuffer copy;
    copy.bits.reset(new BYTE[size]);
    std::memcpy(copy.bits.get(), image.bmBits, size);
    copy.bitmap = image;
    copy.bitmap.bmBits = copy.bits.get();
    return copy;
}

}  // namespace

Error AnimatedGifExporter::SetFormatOption(int value)
{
    // Any non-zero value turns on reserving a transparent slot.
    reserveTransparentSlot = value != 0;
    return Success;
}

Error AnimatedGifExporter::Open(const std::string& path)
{
    const Error result = GifExporter::Open(path);
    // A newly opened file starts with no animation begun and no kept frame.
    begun_ = false;
    previous_.Release();
    return result;
}

Error AnimatedGifExporter::Abort()
{
    begun_ = false;
    previous_.Release();
    return GifExporter::Abort();
}

// -1 leaves the disposal to be chosen for each frame; 0 to 3 are used as given.
Error AnimatedGifExporter::SetDisposal(int disposal)
{
    if (disposal < -1 || disposal > 3) return BadValue;
    disposal_ = disposal;
    return Success;
}

Error AnimatedGifExporter::BeginAnimation(const LOGPALETTE* palette)
{
    if (!IsOpen()) return FileNotOpen;
    return Run([&]() -> Error {
        globalPalette_ = palette;
        firstFrame_ = true;
        // The field starts at the global palette's size, or 1 with none; without a global palette
        // each frame may raise it.
        largestTableField_ = palette ? ColourTableSizeField(palette->palNumEntries) : 1;
        WriteBytes("GIF89a", 6);
        // The logical screen is patched by Close.
        const BYTE screen[7] = {0, 0, 0, 0, 0, 0, 0};
        WriteBytes(screen, sizeof screen);
        if (palette) WriteColourTable(*palette, largestTableField_);
        // The NETSCAPE2.0 looping extension is written only when playCount is not 1; it holds the
        // repeats after the first play, so playCount 3 writes 2, and playCount 0 writes 0, which
        // readers take as looping forever.
        if (playCount != 1) {
            WriteBytes("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
            WriteWord(playCount == 0 ? 0 : playCount - 1);
            WriteByte(0);
        }
        previous_.Release();
        begun_ = true;
        return Success;
    });
}

Error AnimatedGifExporter::Write(const BITMAP& image, RowSource rowSource, void* userData)
{
    if (!IsOpen()) return FileNotOpen;
    return Run([&]() -> Error {
        // 32-bit images are accepted only when the output has 8 bits or fewer per pixel, so they
        // can be converted; indexed images of up to 8 bits pass as they are.
        if (!((image.bmBitsPixel == 32 && bitsPerPixel <= 8) || image.bmBitsPixel <= 8)) return UnsupportedImage;
        if (globalPalette_) return WriteWithPalette(image, globalPalette_, rowSource, userData);
        LOGPALETTE palette;
        // Without a global palette each frame gets a palette of its own, written as that frame's
        // colour table.
        if (const Error e = BuildFramePalette(image, palette)) return e;
        return WriteWithPalette(image, &palette, rowSource, userData);
    });
}

// Drops bottom rows, then top rows, then left and right columns that hold nothing but the slot.
AnimatedGifExporter::Rectangle AnimatedGifExporter::Trim(const BITMAP& frame, BYTE slot) const
{
    // Rows are counted from the bottom: bottom is the first kept row and top is one past the last,
    // so height 10 with rows 0-1 and 8-9 all slot gives bottom 2 and top 8.
    const int width = frame.bmWidth, height = frame.bmHeight;
    const auto rowIsSlot = [&](int y) {
        const BYTE* row = PixelRow(frame, y);
        return std::all_of(row, row + width, [slot](BYTE p) { return p == slot; });
    };
    Rectangle r{0, 0, width, height};
    while (r.bottom < height && rowIsSlot(r.bottom)) ++r.bottom;
    // A frame that is all slot still has to be written, so a 1x1 rectangle is used.
    if (r.bottom == height) return Rectangle{0, 0, 1, 1};
    while (r.top > r.bottom && rowIsSlot(r.top - 1)) --r.top;
    // The column scans below need no bound: the rows between bottom and top hold at least one
    // pixel that is not the slot, so both scans stop there.
    const auto columnIsSlot = [&](int x) {
        for (int y = r.bottom; y < r.top; ++y)
            if (PixelRow(frame, y)[x] != slot) return false;
        return true;
    };
    while (columnIsSlot(r.left)) ++r.left;
    while (columnIsSlot(r.right - 1)) --r.right;
    return r;
}

Error AnimatedGifExporter::WriteWithPalette(const BITMAP& image, const LOGPALETTE* palette, RowSource rowSource,
                                            void* userData)
{
    if (!IsOpen()) return FileNotOpen;
    return Run([&]() -> Error {
        // Frames need BeginAnimation first and an output depth of at most 8 bits.
        if (!palette || bitsPerPixel > 8 || !begun_) return BadArgument;
        // A converted frame is mapped onto the global palette when there is one, and its colour
        // table is then that palette too, so that the table always describes the pixels.
        const LOGPALETTE& framePalette = image.bmBitsPixel == 32 && globalPalette_ ? *globalPalette_ : *palette;
        ImageBuffer owned;
        const BITMAP* indexed = &IndexedImage(image, framePalette, rowSource, owned);
        // From here the frame is read from owned in memory, so the row source is dropped, which
        // also lets the trimming below run.
        if (owned) rowSource = nullptr;
        // The first frame fixes the logical screen's size and depth, which Close patches into the
        // header.
        if (firstFrame_) {
            screenWidth_ = indexed->bmWidth;
            screenHeight_ = indexed->bmHeight;
            screenDepth_ = indexed->bmBitsPixel;
        } else if (indexed->bmWidth != screenWidth_ || indexed->bmHeight != screenHeight_) {
            // Every frame covers the logical screen; differencing compares it pixel by pixel.
            return BadArgument;
        }

        // When chosen automatically, frames with alpha transparency and no reserved slot are
        // restored to background (2), since transparent pixels would otherwise show the frame
        // before; all others are left in place (1).
        int disposal = disposal_ != -1 ? disposal_ : alphaTransparency && !reserveTransparentSlot ? 2 : 1;
        const bool transparent = alphaTransparency || reserveTransparentSlot;
        Rectangle rect{0, 0, indexed->bmWidth, indexed->bmHeight};
        // Trimming and differencing need every pixel in memory at one byte each and a slot index
        // to compare against.
        if (indexed->bmBitsPixel == 8 && !rowSource && transparent && transparentIndex != -1) {
            const BYTE slot = static_cast<BYTE>(transparentIndex);
            const int width = indexed->bmWidth, height = indexed->bmHeight;
            // Differencing needs the picture shown before, one palette for both frames so that
            // equal indices mean equal colours, and this frame left in place.
            if (reserveTransparentSlot && previous_ && globalPalette_ && disposal == 1) {
                bool cleared = false;
                if (alphaTransparency && disposal_ == -1) {
                    // A pixel that turns transparent cannot be shown over a frame left in place.
                    for (int y = 0; y < height && !cleared; ++y) {
                        const BYTE* now = PixelRow(*indexed, y);
                        const BYTE* before = PixelRow(previous_.bitmap, y);
                        for (int x = 0; x < width; ++x)
                            if (now[x] == slot && before[x] != slot) {
                                cleared = true;
                                break;
                            }
                    }
                    // A pixel that was coloured and is now the slot would keep its old colour over
                    // a frame left in place, so this frame goes out undifferenced with disposal 2.
                    if (cleared) disposal = 2;
                }
                if (!cleared) {
                    // The caller's picture stays as it was: unchanged pixels are marked in a copy.
                    if (!owned) {
                        owned = CopyOf(*indexed);
                        indexed = &owned.bitmap;
                    }
                    for (int y = 0; y < height; ++y) {
                        BYTE* now = PixelRow(*indexed, y);
                        const BYTE* before = PixelRow(previous_.bitmap, y);
                        // A pixel equal to the one shown becomes the slot, so it is transparent
                        // and can be trimmed; only changed pixels remain to encode.
                        for (int x = 0; x < width; ++x)
                            if (now[x] == before[x]) now[x] = slot;
                    }
                }
            }
            // The frame shrinks to the box around its pixels that are not the slot.
            rect = Trim(*indexed, slot);
        }

        const int g = ColourTableSizeField(framePalette.palNumEntries);
        if (!globalPalette_) largestTableField_ = std::max(largestTableField_, g);

        // The GIF89a graphic control extension: the packed byte holds the transparency flag in bit
        // 0 and the disposal from bit 2, so disposal 2 with transparency gives 9; the delay
        // follows, low byte first.
        const BYTE control[8] = {0x21,
                                 0xF9,
                                 4,
                                 static_cast<BYTE>((transparent ? 1 : 0) + 4 * disposal),
                                 static_cast<BYTE>(frameDelay),
                                 static_cast<BYTE>(frameDelay >> 8),
                                 static_cast<BYTE>(transparent ? transparentIndex : 0),
                                 0};
        WriteBytes(control, sizeof control);
        WriteByte(0x2C);
        WriteWord(rect.left);
        // GIF rows run top down, so the top offset is the screen height minus the rectangle's top;
        // in the Trim example, 10 - 8 gives 2.
        WriteWord(screenHeight_ - rect.top);
        WriteWord(rect.right - rect.left);
        WriteWord(rect.top - rect.bottom);
        // Each frame carries its own colour table for framePalette, flagged by 0x80 with g - 1 as
        // its size field.
        WriteByte(0x80 | (g - 1));
        WriteColourTable(framePalette, g);

        IndexedPixels pixels;
        pixels.bits = static_cast<const BYTE*>(indexed->bmBits);
        pixels.rowBytes = indexed->bmWidthBytes;
        pixels.depth = indexed->bmBitsPixel;
        pixels.rowSource = rowSource;
        pixels.userData = userData;
        pixels.left = rect.left;
        pixels.bottom = rect.bottom;
        pixels.width = rect.right - rect.left;
        pixels.height = rect.top - rect.bottom;
        encoder.Encode(File(), pixels, g);

        // Called after encoding, so that the next frame is compared with the picture as this one
        // leaves it.
        KeepPreviousFrame(*indexed, disposal, rowSource != nullptr, owned);
        firstFrame_ = false;
        return Success;
    });
}

// Keeps the picture as shown after this frame, for differencing the next one against it.
void AnimatedGifExporter::KeepPreviousFrame(const BITMAP& frame, int disposal, bool rowSource, ImageBuffer& owned)
{
    // The kept picture is only of use when slots are reserved, frames are indexed from memory over
    // a global palette and not restored to background; otherwise it is dropped and the next frame
    // goes out whole.
    if (disposal == 2 || frame.bmBitsPixel != 8 || rowSource || !reserveTransparentSlot || !globalPalette_) {
        previous_.Release();
        return;
    }
    // Disposal 3 restores what was shown before this frame, so the kept picture stays as it is.
    if (disposal == 3) return;
    // Pixels of this frame that are not the slot paint over the kept picture; slot pixels let it
    // show through.
    if (previous_) {
        const BYTE slot = static_cast<BYTE>(transparentIndex);
        for (int y = 0; y < frame.bmHeight; ++y) {
            const BYTE* now = PixelRow(frame, y);
            BYTE* shown = PixelRow(previous_.bitmap, y);
            for (int x = 0; x < frame.bmWidth; ++x)
                if (now[x] != slot) shown[x] = now[x];
        }
    } else if (owned) {
        // The frame's own converted or copied buffer is taken over instead of being copied again.
        previous_ = std::move(owned);
    } else {
        previous_ = CopyOf(frame);
    }
}

Error AnimatedGifExporter::Close()
{
    if (!IsOpen()) return WriteFailure;
    previous_.Release();
    // With no animation begun there is no logical screen to patch, so the file is only finished.
    if (!begun_) return Finish();
    begun_ = false;
    const Error written = Run([&]() -> Error {
        WriteByte(0x3B);
        // Byte 6 lies just past the GIF89a signature, where BeginAnimation wrote the zeroed
        // logical screen.
        if (std::fseek(File(), 6, SEEK_SET) != 0) throw WriteFailure;
        WriteWord(screenWidth_);
        WriteWord(screenHeight_);
        // Packed byte: global table flag, colour resolution from the first frame's depth in bits
        // 4-6, and the largest table field in bits 0-2; depth 8, field 8 and a global palette give
        // 0xF7.
        WriteByte((globalPalette_ ? 0x80 : 0) | ((std::max(screenDepth_, 1) - 1) << 4 & 0x70) | ((largestTableField_ - 1) & 7));
        return Success;
    });
    const Error finished = Finish();
    // Finish runs even after a write error, and that error is returned ahead of Finish's result.
    return written != Success ? written : finished;
}

}  // namespace ImageExporter
