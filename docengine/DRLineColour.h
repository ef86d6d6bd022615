// DRLineColour: the colour of the lines below it (tags 151, 193 to 195).
#pragma once

#include "docengine/DRAttribute.h"

class DRLineColour : public DRAttribute {
    CC_DECLARE_CLASS(DRLineColour)

public:
    int GetAttributeSlot() const override { return AttributeSlot::LineColour; }
};

CC_DEFINE_CREATABLE_CLASS(DRLineColour, DRAttribute)
