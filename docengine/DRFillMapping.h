// DRFillMapping: how fills below it repeat (tags 163 to 165).
#pragma once

#include <cstdint>

#include "docengine/DRAttribute.h"

class DRFillMapping : public DRAttribute {
    CC_DECLARE_CLASS(DRFillMapping)

public:
    int GetAttributeSlot() const override { return AttributeSlot::FillRepeat; }

    std::int32_t repeatMode = 2;
};

CC_DEFINE_CREATABLE_CLASS(DRFillMapping, DRAttribute)
