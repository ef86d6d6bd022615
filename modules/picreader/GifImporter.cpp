// The GIF importer: the blocks before the first image, its colour table, and its pixels in row or
// interlace order.
#include "GifImporter.h"

#include <cstring>
#include <span>

#include "ReadException.h"

namespace {

// Rows of each pass, as the GIF standard interlaces them.
struct Pass {
    UINT first;
    UINT step;
};
constexpr Pass Progressive[] = {{0, 1}};
constexpr Pass Interlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

}  // namespace

void GifImporter::Read(void* bytes, std::size_t count)
{
    if (std::fread(bytes, 1, count, File()) != count) throw ReadException();
}

BYTE GifImporter::ReadByte()
{
    BYTE byte;
    Read(&byte, 1);
    return byte;
}

void GifImporter::Skip(std::size_t count)
{
    BYTE ignored[256];
    while (count > 0) {
        const std::size_t part = count < sizeof ignored ? count : sizeof ignored;
        Read(ignored, part);
        count -= part;
    }
}

void GifImporter::ReadColourTable(UINT entries)
{
    BYTE rgb[256 * 3];
    Read(rgb, entries * 3);
    for (UINT i = 0; i < entries; ++i) {
        palette_[i * 4 + 0] = rgb[i * 3 + 2];
        palette_[i * 4 + 1] = rgb[i * 3 + 1];
        palette_[i * 4 + 2] = rgb[i * 3 + 0];
        palette_[i * 4 + 3] = 0;
    }
    paletteSize_ = entries;
    hasPalette_ = true;
}

HRESULT GifImporter::GetDetails(UINT& width, UINT& height, UINT& depth)
{
    try {
        BYTE header[13];
        Read(header, sizeof header);
        if (std::memcmp(header, "GIF87a", 6) != 0 && std::memcmp(header, "GIF89a", 6) != 0) return E_FAIL;
        // The screen size and the background colour are not used.
        if (header[10] & 0x80) ReadColourTable(2u << (header[10] & 7));
        for (;;) {
            switch (ReadByte()) {
            case 0x00: break;
            case 0x21: {  // an extension
                const BYTE label = ReadByte();
                BYTE size = ReadByte();
                if (label == 0xF9) {  // graphic control: flags, delay, transparent index, terminator
                    BYTE control[5];
                    Read(control, sizeof control);
                    hasTransparency_ = control[0] & 1;
                    transparentIndex_ = control[3];
                } else if (label == 0xFF) {  // application: identifier and one short sub-block
                    Skip(15);
                } else {
                    while (size != 0) {
                        Skip(size);
                        size = ReadByte();
                    }
                }
                break;
            }
            case 0x2C: {  // the image descriptor; its position is not used
                BYTE descriptor[9];
                Read(descriptor, sizeof descriptor);
                width_ = descriptor[4] | (descriptor[5] << 8);
                height_ = descriptor[6] | (descriptor[7] << 8);
                interlaced_ = descriptor[8] & 0x40;
                if (descriptor[8] & 0x80) ReadColourTable(2u << (descriptor[8] & 7));
                // Without a colour table no index has a colour.
                if (!hasPalette_) return E_FAIL;
                width = width_;
                height = height_;
                depth = 32;
                return S_OK;
            }
            default: return E_FAIL;  // the trailer before any image, or no block at all
            }
        }
    } catch (const ReadException&) {
        return E_FAIL;
    }
}

HRESULT GifImporter::Decode(BYTE* bitmap)
{
    try {
        if (hasTransparency_ && transparentIndex_ < paletteSize_) palette_[transparentIndex_ * 4 + 3] = 255;
        if (!decoder_.Start(ReadByte(), File())) return E_FAIL;
        const std::size_t rowBytes = std::size_t{width_} * 4;
        for (const Pass& pass : interlaced_ ? std::span<const Pass>(Interlaced) : std::span<const Pass>(Progressive)) {
            for (UINT y = pass.first; y < height_; y += pass.step) {
                BYTE* pixel = bitmap + (height_ - 1 - y) * rowBytes;
                for (UINT x = 0; x < width_; ++x, pixel += 4) {
                    const int index = decoder_.NextIndex();
                    if (index == LzwDecoder::EndOfImage) return S_OK;
                    if (static_cast<UINT>(index) < paletteSize_) std::memcpy(pixel, &palette_[index * 4], 4);
                }
            }
        }
        return S_OK;
    } catch (const ReadException&) {
        return E_FAIL;
    }
}
