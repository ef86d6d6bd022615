// DRTextJustification: the justification of the text below it (tags 2902 to 2905).
#pragma once

#include "docengine/DRAttribute.h"

class DRTextJustification : public DRAttribute {
    CC_DECLARE_CLASS(DRTextJustification)

public:
    int GetAttributeSlot() const override { return AttributeSlot::Justification; }
};

CC_DEFINE_CREATABLE_CLASS(DRTextJustification, DRAttribute)
