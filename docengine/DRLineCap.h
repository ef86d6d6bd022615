// DRLineCap: the cap style of the lines below it (tag 174).
#pragma once

#include "docengine/DRAttribute.h"

class DRLineCap : public DRAttribute {
    CC_DECLARE_CLASS(DRLineCap)

public:
    int GetAttributeSlot() const override { return AttributeSlot::LineCap; }
};

CC_DEFINE_CREATABLE_CLASS(DRLineCap, DRAttribute)
