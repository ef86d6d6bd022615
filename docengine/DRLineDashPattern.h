// DRLineDashPattern: the dash pattern of the lines below it (tags 183, 184, 188).
#pragma once

#include "docengine/DRAttribute.h"

class DRLineDashPattern : public DRAttribute {
    CC_DECLARE_CLASS(DRLineDashPattern)

public:
    int GetAttributeSlot() const override { return AttributeSlot::DashPattern; }
};

CC_DEFINE_CREATABLE_CLASS(DRLineDashPattern, DRAttribute)
