// DRUserAttribute: a key and a value carried by the objects below it (no tag leads to it).
#pragma once

#include "docengine/DRAttribute.h"

class DRUserAttribute : public DRAttribute {
    CC_DECLARE_CLASS(DRUserAttribute)

public:
    int GetAttributeSlot() const override { return AttributeSlot::UserAttribute; }
};

CC_DEFINE_CREATABLE_CLASS(DRUserAttribute, DRAttribute)
