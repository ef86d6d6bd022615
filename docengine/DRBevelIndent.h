// DRBevelIndent: the indent of the bevels below it (tag 4053).
#pragma once

#include "docengine/DRAttribute.h"

class DRBevelIndent : public DRAttribute {
    CC_DECLARE_CLASS(DRBevelIndent)

public:
    int GetAttributeSlot() const override { return AttributeSlot::BevelIndent; }
};

CC_DEFINE_CLASS(DRBevelIndent, DRAttribute)
