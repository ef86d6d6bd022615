// The raw-deflate reader under a CCFile while a compressed section is read. It takes the stream's
// bytes in pieces of 1024, inflates them (zlib, window bits -15: no header, 32 KB window), keeps a
// CRC-32 and a count of the bytes it produced, and at the end of the section checks them against
// the 8-byte trailer that follows the deflate data, then sets the stream right after the trailer.
//
// Reads are all or nothing: bytes inflated for a read that cannot be completed yet wait here for
// the next attempt, so a header or body that arrives in pieces is never half consumed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CCFile;
struct z_stream_s;

class CompressedReader {
public:
    static constexpr std::size_t InputPieceSize = 1024;

    explicit CompressedReader(CCFile& file);
    ~CompressedReader();
    CompressedReader(const CompressedReader&) = delete;
    CompressedReader& operator=(const CompressedReader&) = delete;

    bool Open();
    // n when the n bytes were read; 0 when they are not all to be had (Starved says whether more
    // input can help); negative after a data error.
    std::int64_t Read(std::uint8_t* destination, std::size_t n);
    std::size_t Readable(std::size_t n);
    bool Starved() const { return starved; }
    // True once the deflate data has ended and its trailer is buffered, or when waiting for them
    // can no longer help.
    bool CanClose();
    // The trailer check: 0, or a negative status (-3 for a missing or wrong trailer).
    int Close();

private:
    std::size_t Ready() const { return outEnd - outStart; }
    bool Produce(std::size_t wanted);
    void Refill();

    CCFile& file;
    std::unique_ptr<z_stream_s> stream;
    int status = 0;  // 1 at the end of the deflate data, negative after an error
    bool endOfInput = false;
    bool starved = false;
    bool opened = false;
    std::unique_ptr<std::uint8_t[]> input;
    std::uint32_t crc = 0;
    std::uint64_t produced = 0;
    std::vector<std::uint8_t> output;  // inflated bytes not yet read: output[outStart .. outEnd]
    std::size_t outStart = 0;
    std::size_t outEnd = 0;
};
