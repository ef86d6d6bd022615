// DRTextBold: bold on or off for the text below it (tags 2908, 2909).
#pragma once

#include "docengine/DRAttribute.h"

class DRTextBold : public DRAttribute {
    CC_DECLARE_CLASS(DRTextBold)

public:
    int GetAttributeSlot() const override { return AttributeSlot::Bold; }
};

CC_DEFINE_CREATABLE_CLASS(DRTextBold, DRAttribute)
