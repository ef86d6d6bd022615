// DRColour (tags 50, 51): a colour definition that attributes refer to by record number. The
// colour is packed 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

#include "docengine/DRecord.h"

class DRColour : public DRecord {
    CC_DECLARE_CLASS(DRColour)

public:
    bool ReadBody(CNembFileRecord& record, std::uint32_t tag, Document& document) override;

    std::uint32_t colour = 0;
};

CC_DEFINE_CLASS(DRColour, DRecord)
