// GifImporter: the importer of GIF files ("gif", and the designer's gallery previews "ngt"),
// versions 87a and 89a. GetDetails reads the file up to the first image and gives its size; Decode
// reads that image's data into the bitmap. Palette entries are blue, green, red and a fourth byte of
// 0, or 255 for the transparent colour of a graphic control extension; an index beyond the palette
// leaves its pixel as the caller left it, and so does an image whose data ends early.
#pragma once

#include <array>

#include "FileImporter.h"
#include "LzwDecoder.h"

class GifImporter : public FileImporter {
public:
    explicit GifImporter(std::FILE* file) : FileImporter(file) {}

    HRESULT GetDetails(UINT& width, UINT& height, UINT& depth) override;
    HRESULT Decode(BYTE* bitmap) override;

private:
    void Read(void* bytes, std::size_t count);
    BYTE ReadByte();
    void Skip(std::size_t count);
    void ReadColourTable(UINT entries);

    UINT width_ = 0;
    UINT height_ = 0;
    std::array<BYTE, 256 * 4> palette_{};
    UINT paletteSize_ = 0;
    bool hasPalette_ = false;
    bool interlaced_ = false;
    bool hasTransparency_ = false;
    UINT transparentIndex_ = 255;
    LzwDecoder decoder_;
};
