// The two-level array in which the document keeps its records: a table of fixed-size blocks of
// item pointers, item i in block i >> shift at position i & mask. The shift is chosen so that a
// block and the table both stay about the square root of the item count in size; when the count
// drifts far from that the structure is rebuilt. The array does not own its items.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

template <class T>
class SegmentedArray {
public:
    SegmentedArray() = default;
    ~SegmentedArray() { Free(); }
    SegmentedArray(const SegmentedArray&) = delete;
    SegmentedArray& operator=(const SegmentedArray&) = delete;

    // Empties the array and shapes it for about `expectedCount` items.
    bool Init(std::size_t expectedCount)
    {
        Free();
        shift = ShiftFor(expectedCount);
        return true;
    }

    // The slot written, or null when memory is short.
    T** Append(T* item)
    {
        const std::size_t blockSize = BlockSize();
        if (count % blockSize == 0 && Unbalanced() && !Rebuild(ShiftFor(count))) return nullptr;
        if (count == blocks.size() << shift && !AddBlock()) return nullptr;
        T** slot = &blocks[count >> shift][count & Mask()];
        *slot = item;
        ++count;
        return slot;
    }

    // Grows by appending null items, or shrinks.
    bool Resize(std::size_t n)
    {
        if (n > count) {
            if (!Rebuild(ShiftFor(n))) return false;
            while (count < n) {
                if (!AppendPlain(nullptr)) return false;
            }
            return true;
        }
        count = n;
        if (Unbalanced()) return Rebuild(ShiftFor(count));
        return true;
    }

    void Free()
    {
        for (T** block : blocks) delete[] block;
        blocks.clear();
        count = 0;
    }

    std::size_t Count() const { return count; }
    T* Get(std::size_t i) const { return blocks[i >> shift][i & Mask()]; }
    T*& At(std::size_t i) { return blocks[i >> shift][i & Mask()]; }
    unsigned Shift() const { return shift; }

private:
    std::size_t BlockSize() const { return std::size_t{1} << shift; }
    std::size_t Mask() const { return BlockSize() - 1; }

    bool Unbalanced() const
    {
        const std::size_t squared = BlockSize() * BlockSize();
        return count >= 2 * squared || squared >= 2 * count;
    }

    // The smallest shift of at least 1 whose block size squared covers n.
    static unsigned ShiftFor(std::size_t n)
    {
        unsigned b = 1;
        while (b < 31 && (std::size_t{1} << (2 * b)) < n) ++b;
        return b;
    }

    bool AddBlock()
    {
        T** block = new (std::nothrow) T*[BlockSize()];
        if (!block) return false;
        try {
            // The table grows a block's worth of entries at a time.
            if (blocks.size() == blocks.capacity()) blocks.reserve(blocks.size() + BlockSize());
            blocks.push_back(block);
        } catch (const std::bad_alloc&) {
            delete[] block;
            return false;
        }
        return true;
    }

    bool Rebuild(unsigned newShift)
    {
        if (newShift == shift) return true;
        SegmentedArray rebuilt;
        rebuilt.shift = newShift;
        for (std::size_t i = 0; i < count; ++i) {
            if (!rebuilt.AppendPlain(Get(i))) return false;
        }
        std::swap(blocks, rebuilt.blocks);
        std::swap(shift, rebuilt.shift);
        return true;
    }

    bool AppendPlain(T* item)
    {
        if (count == blocks.size() << shift && !AddBlock()) return false;
        blocks[count >> shift][count & Mask()] = item;
        ++count;
        return true;
    }

    std::vector<T**> blocks;
    unsigned shift = 1;
    std::size_t count = 0;
};
