// The GIF writers' LZW coder: the classic hashing encoder with variable code width. Strings are
// looked up by open addressing in a 5003-slot table keyed by (pixel << 12) + prefix code; codes
// grow from the initial width up to 12 bits, and once code 4095 is taken the table is cleared and
// a clear code sent. Codes are packed least significant bit first into sub-blocks of up to 255
// bytes. The encoder reads one palette index at a time, rows top to bottom (or in the four
// interlace passes), from the image's bits or from a row source.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

#include "imageexporter/Exporter.h"

namespace ImageExporter {

// The indexed pixels to encode: a rectangle of a bottom-up image of 1, 4 or 8 bits per pixel.
struct IndexedPixels {
    const BYTE* bits = nullptr;
    int rowBytes = 0;
    int depth = 8;
    RowSource rowSource = nullptr;
    void* userData = nullptr;
    int left = 0;
    int bottom = 0;  // memory row of the rectangle's lowest row
    int width = 0;
    int height = 0;
    bool interlaced = false;
};

class LzwEncoder {
public:
    // Writes the LZW minimum code size, the code stream in sub-blocks and the block terminator for
    // a colour table of 2^colourTableSizeField entries. Throws WriteFailure on a short write.
    // The rectangle must hold at least one pixel.
    void Encode(std::FILE* file, const IndexedPixels& pixels, int colourTableSizeField);

    static constexpr int TableSize = 5003;
    static constexpr int MaxCodes = 4096;

private:
    template <int Depth>
    void EncodeRows(const IndexedPixels& pixels);
    const BYTE* Row(const IndexedPixels& pixels, int fileRow) const;
    void Add(int pixel);
    void Emit(int code);
    void PutByte(BYTE byte);
    void FlushPacket();
    void ClearTable();

    std::FILE* file_ = nullptr;
    int initialBits_ = 0;
    int codeBits_ = 0;
    int maxCode_ = 0;
    int clearCode_ = 0;
    int nextCode_ = 0;
    std::uint32_t accumulator_ = 0;
    int bitCount_ = 0;
    bool started_ = false;
    int prefix_ = 0;
    std::array<std::int32_t, TableSize> keys_{};
    std::array<std::uint16_t, TableSize> codes_{};
    int packetCount_ = 0;
    std::array<BYTE, 256> packet_{};  // the count byte, then up to 255 data bytes
};

}  // namespace ImageExporter
