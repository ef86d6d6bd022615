// DRTextScript: the script offset and size of the text below it (tags 2914 to 2917).
#pragma once

#include "docengine/DRAttribute.h"

class DRTextScript : public DRAttribute {
    CC_DECLARE_CLASS(DRTextScript)

public:
    int GetAttributeSlot() const override { return AttributeSlot::Script; }
};

CC_DEFINE_CREATABLE_CLASS(DRTextScript, DRAttribute)
