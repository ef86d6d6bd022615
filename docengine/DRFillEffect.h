// DRFillEffect: how graduated fills below it blend their colours (tags 160 to 162).
#pragma once

#include "docengine/DRAttribute.h"

class DRFillEffect : public DRAttribute {
    CC_DECLARE_CLASS(DRFillEffect)

public:
    int GetAttributeSlot() const override { return AttributeSlot::FillEffect; }
};

CC_DEFINE_CREATABLE_CLASS(DRFillEffect, DRAttribute)
