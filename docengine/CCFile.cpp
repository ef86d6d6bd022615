// The document reader's stream: a memory buffer fed in pieces, read from the front, with the
// decompressor of compressed sections switched in on request.
#include "docengine/CCFile.h"

#include <algorithm>
#include <cstring>

#include "docengine/CompressedReader.h"

namespace {

// Compact keeps this many consumed bytes before the position once it is this far in.
constexpr std::size_t KeptBehind = 2068;
// Compact acts only once at least 1024 bytes beyond the kept ones can be dropped.
constexpr std::size_t CompactFrom = 3092;
// Dropped bytes are given back to the allocator only in large runs, so that dropping is cheap
// however often it happens.
constexpr std::size_t ReclaimFrom = 64 * 1024;

}  // namespace

CCFile::CCFile(std::int32_t spareWord) : spareWord(spareWord) {}

CCFile::CCFile(const void* bytes, std::size_t n) : spareWord(0)
{
    SetBuffer(bytes, n);
}

CCFile::~CCFile()
{
    if (compressed) EndDecompression();
}

std::int64_t CCFile::Tell() const
{
    if (!hasBuffer) return -1;
    // Absolute position: with 5000 bytes appended, 3000 still buffered and the position at 100,
    // Tell gives 5000 - 2900 = 2100.
    return total - (GetLength() - static_cast<std::int64_t>(position));
}

std::int64_t CCFile::Seek(std::int64_t target)
{
    // The absolute offset of the buffer's first byte; the end of input itself is a valid target.
    const std::int64_t first = total - GetLength();
    if (!hasBuffer || target < first || target > total) {
        error = true;
        return -1;
    }
    position = static_cast<std::size_t>(target - first);
    return target;
}

std::int64_t CCFile::Available() const
{
    if (!hasBuffer) return -1;
    return GetLength() - static_cast<std::int64_t>(position);
}

std::size_t CCFile::CopyBuffered(void* buffer, std::size_t n) const
{
    if (!hasBuffer || n == 0) return 0;
    const std::size_t count = std::min(n, static_cast<std::size_t>(Available()));
    if (count) std::memcpy(buffer, Data() + position, count);
    return count;
}

bool CCFile::ReadAvailable(void* buffer, std::size_t n)
{
    const std::size_t count = CopyBuffered(buffer, n);
    // Consumes whatever part was buffered, even when it falls short.
    position += count;
    return count == n;
}

bool CCFile::Read(void* buffer, std::size_t n)
{
    // Uncompressed: a short read consumes the bytes that are there and sets the error flag.
    if (!compressed || !reader) {
        const std::size_t count = CopyBuffered(buffer, n);
        position += count;
        if (count < n) error = true;
        return count == n;
    }
    if (n == 0) return !error;
    const std::int64_t result = reader->Read(static_cast<std::uint8_t*>(buffer), n);
    // No bytes: while starved the caller just waits, without the error flag; otherwise the
    // decompressor gave nothing, which counts as a decompression error with code 0.
    if (result == 0) {
        if (reader->Starved()) return false;
        lastDecompressorError = 0;
        ReportError(CCFileError::Decompression);
        return false;
    }
    if (result < 0) {
        lastDecompressorError = static_cast<std::int32_t>(result);
        ReportError(CCFileError::Decompression);
        return false;
    }
    // A read that succeeded still fails when an earlier error left the flag set.
    if (error) {
        ReportError(CCFileError::AfterError);
        return false;
    }
    return true;
}

std::int32_t CCFile::SetSpareWord(std::int32_t value)
{
    std::int32_t old = spareWord;
    spareWord = value;
    return old;
}

bool CCFile::SetThrowFlag(bool value)
{
    bool old = throwFlag;
    throwFlag = value;
    return old;
}

void CCFile::ReportError(std::int32_t code)
{
    error = true;
    // The flag is set before throwing, so it stays set after the exception is caught.
    if (throwFlag) throw CCFileException{code};
}

void CCFile::ReportError2(std::int32_t code)
{
    ReportError(code);
}

bool CCFile::SetCompression(bool on)
{
    if (on) {
        // Sections do not nest: a second start inside one is a broken document.
        if (compressed) {
            ReportError(CCFileError::Decompression);
            return false;
        }
        compressed = true;
        const bool started = StartDecompression();
        // A failed start leaves compression off.
        if (!started) compressed = false;
        return started;
    }
    // Compression is off whether or not the trailer checks out.
    compressed = false;
    return EndDecompression();
}

bool CCFile::StartDecompression()
{
    lastDecompressorError = 0;
    reader = std::make_unique<CompressedReader>(*this);
    if (reader->Open()) return true;
    reader.reset();
    return false;
}

bool CCFile::EndDecompression()
{
    if (!reader) return true;
    const int result = reader->Close();
    reader.reset();
    // A negative Close result is kept as the last decompressor error.
    if (result < 0) {
        lastDecompressorError = result;
        return false;
    }
    return true;
}

bool CCFile::IsStarved() const
{
    return compressed && reader && reader->Starved();
}

std::size_t CCFile::Readable(std::size_t n)
{
    if (compressed && reader) return reader->Readable(n);
    const std::int64_t available = Available();
    // Without a buffer Available is -1, giving 0 here.
    return available <= 0 ? 0 : std::min(n, static_cast<std::size_t>(available));
}

bool CCFile::CanEndDecompression()
{
    return !compressed || !reader || reader->CanClose();
}

void CCFile::SetBuffer(const void* bytes, std::size_t n)
{
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    // Replaces everything: absolute offsets restart at 0, and the error and input-complete flags
    // are cleared.
    storage.assign(first, first + n);
    start = 0;
    position = 0;
    total = static_cast<std::int64_t>(n);
    hasBuffer = true;
    error = false;
    inputComplete = false;
}

void CCFile::Append(const void* bytes, std::size_t n)
{
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    if (!hasBuffer) {
        storage.clear();
        start = 0;
        position = 0;
        hasBuffer = true;
    }
    storage.insert(storage.end(), first, first + n);
    // total counts every byte ever appended, so absolute offsets survive Compact and an Append
    // without a buffer.
    total += static_cast<std::int64_t>(n);
}

void CCFile::Append(const CCFile& other)
{
    // The other stream's whole buffer, including bytes before its position.
    if (other.hasBuffer) Append(other.Data(), static_cast<std::size_t>(other.GetLength()));
}

void CCFile::Compact()
{
    if (!hasBuffer || position < CompactFrom) return;
    // Position 5000 drops 2932 bytes and leaves the position at 2068; the absolute position is
    // unchanged, as the length shrinks by the same amount.
    const std::size_t dropped = position - KeptBehind;
    start += dropped;
    position = KeptBehind;
    // The vector is erased only when the dropped run is at least 64 KiB and half the storage, so
    // each erase moves no more bytes than it frees.
    if (start >= ReclaimFrom && start >= storage.size() / 2) {
        storage.erase(storage.begin(), storage.begin() + static_cast<std::ptrdiff_t>(start));
        start = 0;
    }
}

void CCFile::FreeBuffer()
{
    storage.clear();
    storage.shrink_to_fit();
    start = 0;
    position = 0;
    total = 0;
    hasBuffer = false;
}
