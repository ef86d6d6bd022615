// CCFile: the stream from which the document reader takes its bytes. A growable memory buffer:
// the caller appends each piece of a document as it arrives, the reader consumes bytes from the
// front, and consumed bytes are dropped from time to time (Compact) so that a long document fed in
// pieces does not keep its whole past. The stream knows whether more input can still arrive,
// which the reading loop uses to choose between waiting and failing. On request it reads through a
// raw-deflate decompressor with a CRC-32 and length trailer: the compressed sections of a document.
//
// Positions are absolute offsets in the input: the buffer covers total - length to total.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "docengine/CCObject.h"

class CompressedReader;

// What ReportError raises while the throw flag is set.
struct CCFileException {
    std::int32_t code;
};

// The error codes the stream reports.
namespace CCFileError {
constexpr std::int32_t Decompression = 27656;
constexpr std::int32_t AfterError = 28880;
}  // namespace CCFileError

class CCFile : public CCObject {
    CC_DECLARE_CLASS(CCFile)

public:
    explicit CCFile(std::int32_t spareWord = 0);
    // A stream over a copy of the bytes; more input may still be appended.
    CCFile(const void* bytes, std::size_t n);
    ~CCFile() override;

    std::int64_t Tell() const;  // -1 without a buffer
    // Only within the buffered window: returns the new position, else sets the error flag, -1.
    std::int64_t Seek(std::int64_t position);
    // Exactly n bytes, through the decompressor while compression is on. A compressed read that
    // cannot have all n bytes yet takes none and fails without the error flag while the
    // decompressor is starved (IsStarved): the caller waits for more input.
    bool Read(void* buffer, std::size_t n);
    // Up to n buffered bytes; true when all n were there. Never sets the error flag.
    bool ReadAvailable(void* buffer, std::size_t n);
    // Up to n bytes from the position without moving it; the count.
    std::size_t CopyBuffered(void* buffer, std::size_t n) const;

    bool MoreInputPossible() const { return !inputComplete; }
    bool IsInputComplete() const { return inputComplete; }
    void SetInputComplete(bool complete) { inputComplete = complete; }
    bool HasError() const { return error; }
    bool Failed() const { return error; }
    void SetError() { error = true; }
    void ClearError() { error = false; }

    std::int32_t SetSpareWord(std::int32_t value);
    std::int32_t GetSpareWord() const { return spareWord; }
    bool SetThrowFlag(bool value);
    bool GetThrowFlag() const { return throwFlag; }
    // Sets the error flag; with the throw flag set, raises the code as a CCFileException.
    void ReportError(std::int32_t code);
    void ReportError2(std::int32_t code);

    bool IsCompressed() const { return compressed; }
    bool SetCompression(bool on);
    bool StartDecompression();
    // Closes the section: checks its trailer and leaves the position right after it.
    bool EndDecompression();
    std::int32_t GetLastDecompressorError() const { return lastDecompressorError; }
    bool IsStarved() const;
    // The bytes a read could have at once, at most n: buffered bytes, or while compression is on
    // the bytes the data received so far decompresses to.
    std::size_t Readable(std::size_t n);
    // While compression is on: false as long as the end of the deflate data or its trailer has not
    // arrived and may still arrive; EndDecompression can then not check the trailer yet.
    bool CanEndDecompression();

    std::int64_t Available() const;  // buffered bytes after the position; -1 without a buffer
    std::int64_t GetLength() const { return hasBuffer ? static_cast<std::int64_t>(storage.size() - start) : 0; }
    void SetBuffer(const void* bytes, std::size_t n);
    void Append(const void* bytes, std::size_t n);
    void Append(const CCFile& other);
    // Drops consumed bytes, keeping the 2068 before the position so that Seek can step back.
    void Compact();
    void FreeBuffer();

private:
    friend class CompressedReader;
    const std::uint8_t* Data() const { return storage.data() + start; }

    std::int32_t spareWord;
    bool throwFlag = false;
    bool compressed = false;
    std::int32_t lastDecompressorError = 0;
    std::size_t position = 0;         // within the buffer
    std::vector<std::uint8_t> storage;  // the buffer is storage[start ..]
    std::size_t start = 0;
    std::int64_t total = 0;
    bool hasBuffer = false;
    bool inputComplete = false;
    bool error = false;
    std::unique_ptr<CompressedReader> reader;
};

CC_DEFINE_CLASS(CCFile, CCObject)
