// DRTemporary: the records that act on the document while it is read and are not kept: end of
// document (3), the atomic and essential tag lists (10, 11), the start and end of a compressed
// section (30, 31, read straight from the stream), the current layer's name and flags (48, 49,
// 4030), the view rectangle (80), the current mould's bounds (4012) and tag 4031, which does
// nothing.
#pragma once

#include <cstdint>

#include "docengine/DRecord.h"

class DRTemporary : public DRecord {
    CC_DECLARE_CLASS(DRTemporary)

public:
    // `incremental` 1 for tags 30 and 31.
    explicit DRTemporary(std::uint32_t incremental = 0) : incremental(incremental) {}

    bool IsTemporary() const override { return true; }
    bool ReadsIncrementally() const override { return incremental != 0; }
    bool ReadBody(CNembFileRecord& record, std::uint32_t tag, Document& document) override;
    bool ReadIncrementally(CNembFile& reader, std::uint32_t tag, std::uint32_t size,
                           std::uint32_t recordNumber) override;
    bool MoreDataNeeded() const override { return waiting; }

    std::uint32_t incremental;

private:
    bool waiting = false;
};

CC_DEFINE_CREATABLE_CLASS(DRTemporary, DRecord)
