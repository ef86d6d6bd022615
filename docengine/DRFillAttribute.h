// DRFillAttribute: the base of the fills of the objects below them.
#pragma once

#include "docengine/DRAttribute.h"

class DRFillAttribute : public DRAttribute {
    CC_DECLARE_CLASS(DRFillAttribute)

public:
    int GetAttributeSlot() const override { return AttributeSlot::Fill; }
};

CC_DEFINE_CLASS(DRFillAttribute, DRAttribute)
