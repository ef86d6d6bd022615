// The GIF standard's variable-length LZW, as the GIF importer reads it.
#include "LzwDecoder.h"

#include "ReadException.h"

void LzwDecoder::CodeReader::Start(std::FILE* file)
{
    file_ = file;
    buffer_.fill(0);
    bitPosition_ = 0;
    validBits_ = 0;
    endOfData_ = false;
}

// Moves the last two valid bytes to the front and reads the next sub-block behind them; false when
// the zero-size block that ends the data has been read before.
bool LzwDecoder::CodeReader::Refill()
{
    if (endOfData_) return false;
    const int validBytes = validBits_ / 8;
    if (validBytes >= 2) {
        buffer_[0] = buffer_[validBytes - 2];
        buffer_[1] = buffer_[validBytes - 1];
    }
    int size = std::fgetc(file_);
    if (size == EOF) throw ReadException();
    if (size > 0 && std::fread(&buffer_[2], 1, static_cast<std::size_t>(size), file_) != static_cast<std::size_t>(size))
        throw ReadException();
    if (size == 0) endOfData_ = true;
    bitPosition_ = bitPosition_ - validBits_ + 16;
    validBits_ = (size + 2) * 8;
    return true;
}

int LzwDecoder::CodeReader::Read(int width)
{
    // A code can span more than one short sub-block, so refill until it fits.
    while (bitPosition_ + width >= validBits_) {
        if (!Refill()) return -1;
    }
    const int at = bitPosition_ / 8;
    const std::uint32_t word = buffer_[at] | (buffer_[at + 1] << 8) | (buffer_[at + 2] << 16) |
                               (static_cast<std::uint32_t>(buffer_[at + 3]) << 24);
    const int shift = bitPosition_ % 8;
    bitPosition_ += width;
    return static_cast<int>((word >> shift) & ((1u << width) - 1));
}

bool LzwDecoder::Start(int minimumCodeSize, std::FILE* file)
{
    if (minimumCodeSize < 2 || minimumCodeSize > 11) return false;
    minimumCodeSize_ = minimumCodeSize;
    clearCode_ = 1 << minimumCodeSize;
    endCode_ = clearCode_ + 1;
    ResetTables();
    for (int i = 0; i < clearCode_; ++i) suffix_[i] = static_cast<std::uint16_t>(i);
    firstCode_ = true;
    stackSize_ = 0;
    codes_.Start(file);
    return true;
}

void LzwDecoder::ResetTables()
{
    codeWidth_ = minimumCodeSize_ + 1;
    nextFree_ = clearCode_ + 2;
    widthLimit_ = 2 * clearCode_;
    prefix_.fill(0);
}

// The code that starts the data or follows a clear code is a colour index of its own: the end code,
// the end of the data, or an entry not yet made ends the image there.
int LzwDecoder::FirstCode()
{
    int code;
    do {
        code = ReadCode();
    } while (code == clearCode_);
    if (code < 0 || code >= clearCode_) return EndOfImage;
    previousCode_ = firstCharacter_ = code;
    return code;
}

int LzwDecoder::DecodeNext()
{
    if (firstCode_) {
        firstCode_ = false;
        return FirstCode();
    }

    int code = ReadCode();
    if (code < 0 || code == endCode_) return EndOfImage;
    if (code == clearCode_) {
        ResetTables();
        return FirstCode();
    }
    // Only the entry about to be made may be named before it exists.
    if (code > nextFree_) return EndOfImage;

    const int incoming = code;
    if (code == nextFree_) {
        if (!Push(static_cast<std::uint16_t>(firstCharacter_))) return EndOfImage;
        code = previousCode_;
    }
    while (code >= clearCode_) {
        if (!Push(suffix_[code])) return EndOfImage;
        code = prefix_[code];
    }
    firstCharacter_ = suffix_[code];
    if (!Push(static_cast<std::uint16_t>(firstCharacter_))) return EndOfImage;

    if (nextFree_ < TableSize) {
        prefix_[nextFree_] = static_cast<std::uint16_t>(previousCode_);
        suffix_[nextFree_] = static_cast<std::uint16_t>(firstCharacter_);
        ++nextFree_;
        if (nextFree_ == widthLimit_ && widthLimit_ < TableSize) {
            ++codeWidth_;
            widthLimit_ *= 2;
        }
    }
    previousCode_ = incoming;
    return stack_[--stackSize_];
}
