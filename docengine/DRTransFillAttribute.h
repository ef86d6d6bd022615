// DRTransFillAttribute: the base of the transparencies of the objects below them.
#pragma once

#include "docengine/DRAttribute.h"

class DRTransFillAttribute : public DRAttribute {
    CC_DECLARE_CLASS(DRTransFillAttribute)

public:
    int GetAttributeSlot() const override { return AttributeSlot::FillTransparency; }
};

CC_DEFINE_CLASS(DRTransFillAttribute, DRAttribute)
