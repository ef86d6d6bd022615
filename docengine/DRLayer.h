// DRLayer (tag 43): a layer of the document; its child level holds the layer's objects. Bit 0 of
// the flag byte says the layer is rendered. The records of tags 48, 49 and 4030 that follow change
// the layer read last (the document's current layer).
#pragma once

#include <cstdint>
#include <string>

#include "docengine/DRecord.h"

class DRLayer : public DRecord {
    CC_DECLARE_CLASS(DRLayer)

public:
    bool MayHaveChildren() const override { return true; }
    // Counts the layer in the document and names it "Layer " and its ordinal.
    bool ReadBody(CNembFileRecord& record, std::uint32_t tag, Document& document) override;

    std::string name;
    std::uint8_t flags = 1;
    std::uint8_t secondFlags = 0;
    std::uint32_t value = 0;
};

CC_DEFINE_CLASS(DRLayer, DRecord)
