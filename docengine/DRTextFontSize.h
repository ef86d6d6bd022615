// DRTextFontSize: the font size of the text below it (tag 2906).
#pragma once

#include "docengine/DRAttribute.h"

class DRTextFontSize : public DRAttribute {
    CC_DECLARE_CLASS(DRTextFontSize)

public:
    int GetAttributeSlot() const override { return AttributeSlot::FontSize; }
};

CC_DEFINE_CREATABLE_CLASS(DRTextFontSize, DRAttribute)
