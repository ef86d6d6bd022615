// The edge store of one drawing call: the edge records that the path walk or the stroker adds, and the
// array of their indices sorted for the row loop (ScanConverter.h).
//
// The first 32 KB (2,048 records) are a fixed area of the store itself; more edges go into 32 KB
// blocks from the host's allocator. The sorted index array is placed directly after the last record
// when it fits in the current block, otherwise it is allocated (4 bytes per edge plus 16), so paths of
// up to 1,637 edges need no allocation at all. Indices rather than pointers keep those numbers in a
// 64-bit build. Blocks and an allocated array go back to the host at the end of the call, also on
// failure (Release).
#pragma once

#include <cstdint>

#include "raster/WorkAllocator.h"

// One non-horizontal line segment that reaches the clip rows. Rows are pixel rows in aliased mode and
// sub-rows (five per pixel row) in anti-aliased mode.
struct RastixEdge {
    std::int32_t x;                    // device x (18.14) where the edge crosses the centre of its first row
    std::int32_t step;                 // change of x per row
    std::int32_t firstRow;             // first row whose centre the edge crosses
    std::uint32_t lastRowAndDirection; // bits 0-23 the last such row; bits 24-31 +1 downwards, -1 upwards

    std::int32_t LastRow() const { return static_cast<std::int32_t>(lastRowAndDirection & 0xFFFFFF); }
    std::int32_t Direction() const { return static_cast<std::int8_t>(lastRowAndDirection >> 24); }
};
static_assert(sizeof(RastixEdge) == 16);

// A store of records of one kind: RastixEdge for fills and strokes, RastixHitEdge for hairlines.
// Each record type has its own fixed area of 32 KB.
template <class Record>
class RecordStore {
public:
    static constexpr std::uint32_t BlockBytes = 32768;
    static constexpr std::uint32_t BlockRecords = BlockBytes / sizeof(Record);

    explicit RecordStore(const WorkAllocator& allocator) : allocator_(allocator) { inlineDirectory_[0] = fixed_; }
    ~RecordStore() { Release(); }
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // Empties the store for a new call (releasing what a previous call left).
    void Reset() { Release(); }
    void Add(const Record& record)
    {
        if (count_ % BlockRecords == 0 && count_ != 0) AddBlock();
        blocks_[count_ / BlockRecords][count_ % BlockRecords] = record;
        ++count_;
    }
    std::uint32_t Count() const { return count_; }
    Record& operator[](std::uint32_t index) { return blocks_[index / BlockRecords][index % BlockRecords]; }

    // The indices of all records, sorted by first row, descending (the last element starts first).
    std::uint32_t* SortedIndices();

    // Gives the blocks and an allocated index array back to the host.
    void Release();

private:
    void AddBlock();

    const WorkAllocator& allocator_;
    alignas(16) Record fixed_[BlockRecords];
    Record* inlineDirectory_[64];
    Record** blocks_ = inlineDirectory_;
    std::uint32_t directoryCapacity_ = 64;
    std::uint32_t blockCount_ = 1;
    std::uint32_t count_ = 0;
    std::uint32_t* allocatedIndices_ = nullptr;
};

using EdgeStore = RecordStore<RastixEdge>;
