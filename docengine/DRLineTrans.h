// DRLineTrans: the transparency of the lines below it (tag 173).
#pragma once

#include "docengine/DRAttribute.h"

class DRLineTrans : public DRAttribute {
    CC_DECLARE_CLASS(DRLineTrans)

public:
    int GetAttributeSlot() const override { return AttributeSlot::LineTransparency; }
};

CC_DEFINE_CREATABLE_CLASS(DRLineTrans, DRAttribute)
