// Inflating a compressed section of a document and checking its trailer. See CompressedReader.h.
#include "docengine/CompressedReader.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "docengine/CCFile.h"
#include "docengine/LittleEndian.h"

namespace {

// Inflated bytes are produced into room of at least this size, so that small reads do not call
// inflate for a handful of bytes each.
constexpr std::size_t OutputStep = 16 * 1024;

}  // namespace

CompressedReader::CompressedReader(CCFile& file) : file(file) {}

CompressedReader::~CompressedReader()
{
    if (opened) inflateEnd(stream.get());
}

bool CompressedReader::Open()
{
    stream = std::make_unique<z_stream>();
    if (inflateInit2(stream.get(), -MAX_WBITS) != Z_OK) return false;
    input = std::make_unique<std::uint8_t[]>(InputPieceSize);
    crc = crc32(0, nullptr, 0);
    opened = true;
    return true;
}

void CompressedReader::Refill()
{
    const std::int64_t before = file.Tell();
    file.ReadAvailable(input.get(), InputPieceSize);
    const auto count = static_cast<uInt>(file.Tell() - before);
    starved = false;
    if (count == 0) {
        if (file.IsInputComplete()) endOfInput = true;
        else starved = true;
    }
    stream->next_in = input.get();
    stream->avail_in = count;
}

bool CompressedReader::Produce(std::size_t wanted)
{
    starved = false;
    while (Ready() < wanted) {
        if (status != 0) return false;
        if (stream->avail_in == 0 && !endOfInput) Refill();

        // Room grows with what has really been inflated, never with what a size field asks for:
        // a hostile size cannot make the reader allocate more than the data decompresses to.
        const std::size_t room = std::max(OutputStep, std::min(wanted - Ready(), Ready()));
        if (outEnd + room > output.size()) {
            if (outStart > 0) {
                std::memmove(output.data(), output.data() + outStart, Ready());
                outEnd -= outStart;
                outStart = 0;
            }
            if (outEnd + room > output.size()) output.resize(outEnd + room);
        }
        const uInt inputBefore = stream->avail_in;
        stream->next_out = output.data() + outEnd;
        stream->avail_out = static_cast<uInt>(room);
        const int result = inflate(stream.get(), Z_NO_FLUSH);
        const std::size_t made = room - stream->avail_out;
        if (made) {
            crc = crc32(crc, output.data() + outEnd, static_cast<uInt>(made));
            produced += made;
            outEnd += made;
        }
        if (result == Z_STREAM_END) {
            status = 1;
        } else if (result == Z_OK || result == Z_BUF_ERROR) {
            // No progress without more input: wait for it, or give up when none will come.
            if (made == 0 && stream->avail_in == inputBefore && stream->avail_in == 0 && (starved || endOfInput))
                return false;
        } else {
            // The bytes inflated before the fault are sound and are read; the fault is met by
            // the read that needs what lies behind it.
            status = result < 0 ? result : Z_DATA_ERROR;
            return Ready() >= wanted;
        }
    }
    return true;
}

std::int64_t CompressedReader::Read(std::uint8_t* destination, std::size_t n)
{
    if (!opened || !destination) return -2;
    if (!Produce(n)) return status < 0 ? status : 0;
    std::memcpy(destination, output.data() + outStart, n);
    outStart += n;
    return static_cast<std::int64_t>(n);
}

std::size_t CompressedReader::Readable(std::size_t n)
{
    if (!opened) return 0;
    Produce(n);
    return std::min(n, Ready());
}

bool CompressedReader::CanClose()
{
    if (!opened) return true;
    // Run the deflate data to its end; what it still holds after the section's last record is
    // counted in the trailer's figures but read by no one.
    while (status == 0) {
        outStart = outEnd = 0;
        if (!Produce(1) && status == 0) return !starved;
    }
    if (status < 0) return true;
    const std::int64_t trailer = file.Tell() - stream->avail_in;
    return file.Tell() + file.Available() - trailer >= 8 || file.IsInputComplete();
}

int CompressedReader::Close()
{
    if (!opened) return 0;
    int result = status < 0 ? status : Z_DATA_ERROR;
    if (status == 1) {
        // The stream stands after the input piece; the trailer starts where inflate stopped in it.
        const std::int64_t trailer = file.Tell() - stream->avail_in;
        std::uint8_t bytes[8];
        if (file.Seek(trailer) >= 0 && file.CopyBuffered(bytes, 8) == 8) {
            const bool matches = LoadLittleEndian32(bytes) == crc &&
                                 LoadLittleEndian32(bytes + 4) == static_cast<std::uint32_t>(produced);
            result = matches ? Z_OK : Z_DATA_ERROR;
            file.Seek(trailer + 8);
        }
    }
    const int ended = inflateEnd(stream.get());
    opened = false;
    input.reset();
    output.clear();
    outStart = outEnd = 0;
    return result < 0 ? result : ended;
}
