/*
 * Grows, orders and empties a record store. AddBlock doubles the block directory when it is full
 * and adds one 32 KB block. SortedIndices builds the index order the row loop reads. Release
 * returns everything except the fixed area and the inline directory. SortedIndices may place its
 * array inside the last block, so an Add after it, before Release, would write over that array.
 */
#include "raster/EdgeStore.h"

#include "raster/HairlineEdge.h"

#include <algorithm>
#include <cstring>

template <class Record>
void RecordStore<Record>::AddBlock()
{
    // Growth happens only when every directory slot holds a block. The first time, the 64 inline
    // pointers move to an allocated directory of 128, and later growth doubles again. Only an
    // allocated directory is released, never the inline one.
    if (blockCount_ == directoryCapacity_) {
        const std::uint32_t capacity = directoryCapacity_ * 2;
        auto* directory = static_cast<Record**>(allocator_.Allocate(capacity * sizeof(Record*)));
        std::memcpy(directory, blocks_, blockCount_ * sizeof(Record*));
        if (blocks_ != inlineDirectory_) allocator_.Release(blocks_);
        blocks_ = directory;
        directoryCapacity_ = capacity;
    }
    blocks_[blockCount_] = static_cast<Record*>(allocator_.Allocate(BlockBytes));
    ++blockCount_;
}

template <class Record>
std::uint32_t* RecordStore<Record>::SortedIndices()
{
    // After the last record when the array (4 bytes per edge and 16 for its end words) fits in the
    // rest of the current block.
    const std::uint32_t used = count_ == 0 ? 0 : (count_ - 1) % BlockRecords + 1;
    const std::uint64_t needed = 4ull * count_ + 16;
    std::uint32_t* indices;
    if (BlockBytes - used * sizeof(Record) >= needed) {
        indices = reinterpret_cast<std::uint32_t*>(blocks_[blockCount_ - 1] + used);
    } else {
        allocatedIndices_ = static_cast<std::uint32_t*>(allocator_.Allocate(static_cast<std::uint32_t>(needed)));
        indices = allocatedIndices_;
    }
    // Each index starts as its own record's number, so the sort only reorders them.
    for (std::uint32_t i = 0; i < count_; ++i) indices[i] = i;
    // While every record is in the fixed area it is read there directly (the same comparisons, so
    // the same order).
    if (blockCount_ == 1) {
        std::sort(indices, indices + count_,
                  [records = fixed_](std::uint32_t a, std::uint32_t b) { return records[a].firstRow > records[b].firstRow; });
    } else {
        std::sort(indices, indices + count_,
                  [this](std::uint32_t a, std::uint32_t b) { return (*this)[a].firstRow > (*this)[b].firstRow; });
    }
    return indices;
}

template <class Record>
void RecordStore<Record>::Release()
{
    allocator_.Release(allocatedIndices_);
    allocatedIndices_ = nullptr;
    // Block 0 is the fixed area and is never released.
    for (std::uint32_t block = 1; block < blockCount_; ++block) allocator_.Release(blocks_[block]);
    blockCount_ = 1;
    if (blocks_ != inlineDirectory_) allocator_.Release(blocks_);
    blocks_ = inlineDirectory_;
    directoryCapacity_ = 64;
    // The records of the fixed area are not cleared; a zero count hides them.
    count_ = 0;
}

// The member definitions live only here, so these two record types are the ones that can use them.
template class RecordStore<RastixEdge>;
template class RecordStore<RastixHitEdge>;
