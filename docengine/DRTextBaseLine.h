// DRTextBaseLine: the baseline shift of the text below it (tag 2920).
#pragma once

#include "docengine/DRAttribute.h"

class DRTextBaseLine : public DRAttribute {
    CC_DECLARE_CLASS(DRTextBaseLine)

public:
    int GetAttributeSlot() const override { return AttributeSlot::BaseLine; }
};

CC_DEFINE_CREATABLE_CLASS(DRTextBaseLine, DRAttribute)
