// LzwDecoder: the variable-length LZW decoder of the GIF importer (GifImporter.h), reading the
// codes of one image from the data sub-blocks of the open file and handing out colour indices one at
// a time. It works in place on fixed tables (4096 prefix and suffix entries, an output stack of
// 8192) and allocates nothing.
//
// Hostile data ends the image instead of the decoder: a code beyond the next free table entry, a
// code after a clear code that is no colour index, a chain that would overfill the stack. The end
// code and the end of the data end it too. A short read of the file raises ReadException.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

class LzwDecoder {
public:
    static constexpr int EndOfImage = -1;

    // Starts on the image data that follows the minimum code size byte; false for a minimum code
    // size below 2 or above 11.
    bool Start(int minimumCodeSize, std::FILE* file);

    // The next colour index, or EndOfImage.
    int NextIndex()
    {
        if (!firstCode_ && stackSize_ > 0) return stack_[--stackSize_];
        return DecodeNext();
    }

private:
    static constexpr int TableSize = 4096;
    static constexpr int StackSize = 8192;

    // The codes of the data sub-blocks, least significant bit first, through a buffer whose first two
    // bytes repeat the last two bytes of the block before it.
    class CodeReader {
    public:
        void Start(std::FILE* file);
        // The next code of `width` bits, or -1 when the data has ended.
        int Read(int width);

    private:
        bool Refill();

        std::FILE* file_ = nullptr;
        std::array<std::uint8_t, 260> buffer_{};
        int bitPosition_ = 0;
        int validBits_ = 0;
        bool endOfData_ = false;
    };

    int DecodeNext();
    int FirstCode();
    void ResetTables();
    int ReadCode() { return codes_.Read(codeWidth_); }
    bool Push(std::uint16_t value)
    {
        if (stackSize_ == StackSize) return false;
        stack_[stackSize_++] = value;
        return true;
    }

    std::array<std::uint16_t, TableSize> prefix_{};
    std::array<std::uint16_t, TableSize> suffix_{};
    std::array<std::uint16_t, StackSize> stack_{};
    int stackSize_ = 0;
    int minimumCodeSize_ = 0;
    int codeWidth_ = 0;
    int clearCode_ = 0;
    int endCode_ = 0;
    int nextFree_ = 0;
    int widthLimit_ = 0;
    int firstCharacter_ = 0;
    int previousCode_ = 0;
    bool firstCode_ = true;
    CodeReader codes_;
};
