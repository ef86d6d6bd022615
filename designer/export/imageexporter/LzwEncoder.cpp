// The hashing LZW encoder of the GIF writers (see LzwEncoder.h).
#include "imageexporter/LzwEncoder.h"

#include <algorithm>

namespace ImageExporter {

void LzwEncoder::Encode(std::FILE* file, const IndexedPixels& pixels, int colourTableSizeField)
{
    file_ = file;
    // A 2-entry table still starts with 3-bit codes, because the minimum code size may not drop
    // below 2. A table size field of 8 gives 9-bit codes and a minimum code size of 8.
    initialBits_ = colourTableSizeField == 1 ? 3 : colourTableSizeField + 1;
    const BYTE minimumCodeSize = static_cast<BYTE>(initialBits_ - 1);
    if (std::fwrite(&minimumCodeSize, 1, 1, file_) != 1) throw WriteFailure;

    codeBits_ = initialBits_;
    maxCode_ = (1 << codeBits_) - 1;
    // The clear code is 2^(minimum code size) and the end code is one more. Field 8 gives clear
    // 256, end 257 and first free code 258; field 1 gives 4, 5 and 6.
    clearCode_ = 1 << (initialBits_ - 1);
    nextCode_ = clearCode_ + 2;
    accumulator_ = 0;
    bitCount_ = 0;
    packetCount_ = 0;
    started_ = false;
    ClearTable();

    // Any depth other than 1 or 4 is read one byte per pixel.
    switch (pixels.depth) {
    case 1: EncodeRows<1>(pixels); break;
    case 4: EncodeRows<4>(pixels); break;
    default: EncodeRows<8>(pixels); break;
    }

    // The string still pending from the last pixel is sent before the end code.
    Emit(prefix_);
    Emit(clearCode_ + 1);  // the end code
    // The last partial byte goes out with its unused high bits zero; bitCount_ may end below zero,
    // which stops the loop.
    while (bitCount_ > 0) {
        PutByte(static_cast<BYTE>(accumulator_));
        accumulator_ >>= 8;
        bitCount_ -= 8;
    }
    // Then come the partial sub-block and the zero-length block that ends the data.
    FlushPacket();
    const BYTE terminator = 0;
    if (std::fwrite(&terminator, 1, 1, file_) != 1) throw WriteFailure;
}

// File row r counts from the top of the rectangle.
const BYTE* LzwEncoder::Row(const IndexedPixels& pixels, int fileRow) const
{
    // Memory rows run bottom-up: with bottom 0 and height 10, file row 0 is memory row 9.
    const int memoryRow = pixels.bottom + pixels.height - 1 - fileRow;
    const void* row = pixels.rowSource ? pixels.rowSource(pixels.userData, memoryRow)
                                       : pixels.bits + static_cast<std::size_t>(memoryRow) * pixels.rowBytes;
    // A row source that returns null aborts the encode with BadArgument.
    if (!row) throw BadArgument;
    return static_cast<const BYTE*>(row);
}

template <int Depth>
void LzwEncoder::EncodeRows(const IndexedPixels& pixels)
{
    const auto encodeRow = [&](int fileRow) {
        const BYTE* row = Row(pixels, fileRow);
        const int end = pixels.left + pixels.width;
        for (int x = pixels.left; x < end; ++x) {
            // At 4 bits the even pixel is the high nibble ((~x & 1) << 2 is 4 for even x and 0 for
            // odd); at 1 bit the most significant bit is the leftmost pixel.
            if constexpr (Depth == 8) Add(row[x]);
            else if constexpr (Depth == 4) Add(row[x >> 1] >> ((~x & 1) << 2) & 0x0F);
            else Add(row[x >> 3] >> (7 - (x & 7)) & 1);
        }
    };
    if (!pixels.interlaced) {
        for (int r = 0; r < pixels.height; ++r) encodeRow(r);
        return;
    }
    // Rows 0, 8, 16 ...; then 4, 12 ...; then 2, 6 ...; then 1, 3, 5 ...
    constexpr int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int r = start[pass]; r < pixels.height; r += step[pass]) encodeRow(r);
}

inline void LzwEncoder::Add(int pixel)
{
    // The first pixel only becomes the pending string, and the stream opens with a clear code.
    if (!started_) {
        started_ = true;
        prefix_ = pixel;
        Emit(clearCode_);
        return;
    }
    // prefix_ is below 4096, so shifting the pixel above 12 bits gives each (pixel, prefix) pair
    // its own key.
    const std::int32_t key = (pixel << 12) + prefix_;
    // The primary hash is at most (255 << 4) ^ 4095 = 4095, which is inside the 5003 slots.
    int i = (pixel << 4) ^ prefix_;
    if (keys_[i] == key) {
        prefix_ = codes_[i];
        return;
    }
    if (keys_[i] >= 0) {
        // The secondary probe steps backwards by TableSize - i, wrapping, until it finds a match
        // or an empty slot (key -1). That empty slot is where a new entry goes.
        const int step = i == 0 ? 1 : TableSize - i;
        do {
            i -= step;
            if (i < 0) i += TableSize;
            if (keys_[i] == key) {
                prefix_ = codes_[i];
                return;
            }
        } while (keys_[i] >= 0);
    }
    // On no match, the pending string's code is sent, and the extended string takes the next free
    // code in the empty slot that was found.
    Emit(prefix_);
    if (nextCode_ < MaxCodes) {
        codes_[i] = static_cast<std::uint16_t>(nextCode_++);
        keys_[i] = key;
    } else {
        // Once all 4096 codes are taken, the table is emptied and a clear code sent. The clear
        // code goes out at the current width, before the width drops back to its initial value.
        ClearTable();
        nextCode_ = clearCode_ + 2;
        Emit(clearCode_);
        codeBits_ = initialBits_;
        maxCode_ = (1 << codeBits_) - 1;
    }
    prefix_ = pixel;
}

inline void LzwEncoder::Emit(int code)
{
    // Codes are packed least significant bit first, above the bits still waiting.
    accumulator_ = bitCount_ > 0 ? accumulator_ | static_cast<std::uint32_t>(code) << bitCount_
                                 : static_cast<std::uint32_t>(code);
    bitCount_ += codeBits_;
    while (bitCount_ >= 8) {
        PutByte(static_cast<BYTE>(accumulator_));
        accumulator_ >>= 8;
        bitCount_ -= 8;
    }
    // The width grows once nextCode_ passes the largest code at this width: with 9-bit codes,
    // reaching 512 switches to 10 bits. At 12 bits maxCode_ becomes 4096, which nextCode_ never
    // exceeds.
    if (nextCode_ > maxCode_) {
        ++codeBits_;
        maxCode_ = codeBits_ == 12 ? MaxCodes : (1 << codeBits_) - 1;
    }
}

inline void LzwEncoder::PutByte(BYTE byte)
{
    // packet_[0] is kept for the count byte; a full 255-byte sub-block is written at once.
    packet_[1 + packetCount_] = byte;
    if (++packetCount_ == 255) FlushPacket();
}

void LzwEncoder::FlushPacket()
{
    if (packetCount_ == 0) return;
    packet_[0] = static_cast<BYTE>(packetCount_);
    const std::size_t size = static_cast<std::size_t>(packetCount_) + 1;
    // The count is reset before the write, so a throwing short write leaves no stale count.
    packetCount_ = 0;
    if (std::fwrite(packet_.data(), 1, size, file_) != size) throw WriteFailure;
}

// -1 marks an empty slot; codes_ needs no reset, because a slot's code is read only when its key
// matches.
void LzwEncoder::ClearTable() { keys_.fill(-1); }

}  // namespace ImageExporter
