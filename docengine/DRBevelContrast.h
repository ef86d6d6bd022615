// DRBevelContrast: the contrast of the bevels below it (tag 4055).
#pragma once

#include <cstdint>

#include "docengine/DRAttribute.h"

class DRBevelContrast : public DRAttribute {
    CC_DECLARE_CLASS(DRBevelContrast)

public:
    int GetAttributeSlot() const override { return AttributeSlot::BevelContrast; }

    std::int32_t contrast = 96;
};

CC_DEFINE_CLASS(DRBevelContrast, DRAttribute)
