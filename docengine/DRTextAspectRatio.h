// DRTextAspectRatio: the aspect ratio of the text below it (tag 2919).
#pragma once

#include "docengine/DRAttribute.h"

class DRTextAspectRatio : public DRAttribute {
    CC_DECLARE_CLASS(DRTextAspectRatio)

public:
    int GetAttributeSlot() const override { return AttributeSlot::AspectRatio; }
};

CC_DEFINE_CREATABLE_CLASS(DRTextAspectRatio, DRAttribute)
