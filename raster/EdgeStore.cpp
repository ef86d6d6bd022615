#include "raster/EdgeStore.h"

#include <algorithm>
#include <cstring>

EdgeStore::EdgeStore(const WorkAllocator& allocator) : allocator_(allocator)
{
    inlineDirectory_[0] = fixed_;
}

void EdgeStore::Reset()
{
    Release();
    count_ = 0;
}

void EdgeStore::AddBlock()
{
    if (blockCount_ == directoryCapacity_) {
        const std::uint32_t capacity = directoryCapacity_ * 2;
        auto* directory = static_cast<RastixEdge**>(allocator_.Allocate(capacity * sizeof(RastixEdge*)));
        std::memcpy(directory, blocks_, blockCount_ * sizeof(RastixEdge*));
        if (blocks_ != inlineDirectory_) allocator_.Release(blocks_);
        blocks_ = directory;
        directoryCapacity_ = capacity;
    }
    blocks_[blockCount_] = static_cast<RastixEdge*>(allocator_.Allocate(BlockBytes));
    ++blockCount_;
}

std::uint32_t* EdgeStore::SortedIndices()
{
    // After the last record when the array (4 bytes per edge and 16 for its end words) fits in the
    // rest of the current block.
    const std::uint32_t used = count_ == 0 ? 0 : (count_ - 1) % BlockEdges + 1;
    const std::uint64_t needed = 4ull * count_ + 16;
    std::uint32_t* indices;
    if (BlockBytes - used * sizeof(RastixEdge) >= needed) {
        indices = reinterpret_cast<std::uint32_t*>(blocks_[blockCount_ - 1] + used);
    } else {
        allocatedIndices_ = static_cast<std::uint32_t*>(allocator_.Allocate(static_cast<std::uint32_t>(needed)));
        indices = allocatedIndices_;
    }
    for (std::uint32_t i = 0; i < count_; ++i) indices[i] = i;
    std::sort(indices, indices + count_,
              [this](std::uint32_t a, std::uint32_t b) { return (*this)[a].firstRow > (*this)[b].firstRow; });
    return indices;
}

void EdgeStore::Release()
{
    allocator_.Release(allocatedIndices_);
    allocatedIndices_ = nullptr;
    for (std::uint32_t block = 1; block < blockCount_; ++block) allocator_.Release(blocks_[block]);
    blockCount_ = 1;
    if (blocks_ != inlineDirectory_) allocator_.Release(blocks_);
    blocks_ = inlineDirectory_;
    directoryCapacity_ = 64;
    count_ = 0;
}
