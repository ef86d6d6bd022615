// DRLineJoin: the join style of the lines below it (tag 176).
#pragma once

#include <cstdint>

#include "docengine/DRAttribute.h"

class DRLineJoin : public DRAttribute {
    CC_DECLARE_CLASS(DRLineJoin)

public:
    int GetAttributeSlot() const override { return AttributeSlot::LineJoin; }

    std::int32_t joinStyle = 2;
};

CC_DEFINE_CREATABLE_CLASS(DRLineJoin, DRAttribute)
