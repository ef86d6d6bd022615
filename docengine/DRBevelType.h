// DRBevelType: the profile of the bevels below it (tag 4056).
#pragma once

#include "docengine/DRAttribute.h"

class DRBevelType : public DRAttribute {
    CC_DECLARE_CLASS(DRBevelType)

public:
    int GetAttributeSlot() const override { return AttributeSlot::BevelType; }
};

CC_DEFINE_CLASS(DRBevelType, DRAttribute)
