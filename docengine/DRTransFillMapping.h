// DRTransFillMapping: how transparencies below it repeat (tags 180 to 182).
#pragma once

#include <cstdint>

#include "docengine/DRAttribute.h"

class DRTransFillMapping : public DRAttribute {
    CC_DECLARE_CLASS(DRTransFillMapping)

public:
    int GetAttributeSlot() const override { return AttributeSlot::TransparencyRepeat; }

    std::int32_t repeatMode = 2;
};

CC_DEFINE_CREATABLE_CLASS(DRTransFillMapping, DRAttribute)
