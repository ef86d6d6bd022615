// DRFlatFill: a flat fill colour (tags 150, 190 to 192); no colour until read.
#pragma once

#include <cstdint>

#include "docengine/DRFillAttribute.h"

class DRFlatFill : public DRFillAttribute {
    CC_DECLARE_CLASS(DRFlatFill)

public:
    std::uint32_t colour = 0xFFFFFFFF;
};

CC_DEFINE_CREATABLE_CLASS(DRFlatFill, DRFillAttribute)
