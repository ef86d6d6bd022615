// DRWebAddress: the web address of the objects below it (tags 189, 4020, 4021).
#pragma once

#include "docengine/DRAttribute.h"

class DRWebAddress : public DRAttribute {
    CC_DECLARE_CLASS(DRWebAddress)

public:
    int GetAttributeSlot() const override { return AttributeSlot::WebAddress; }
};

CC_DEFINE_CREATABLE_CLASS(DRWebAddress, DRAttribute)
