// DRLineWidth: the width of the lines below it (tag 152).
#pragma once

#include "docengine/DRAttribute.h"

class DRLineWidth : public DRAttribute {
    CC_DECLARE_CLASS(DRLineWidth)

public:
    int GetAttributeSlot() const override { return AttributeSlot::LineWidth; }
};

CC_DEFINE_CREATABLE_CLASS(DRLineWidth, DRAttribute)
