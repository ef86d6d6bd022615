// DRTextFontTypeface: the typeface of the text below it, a reference to a font definition (tag 2907).
#pragma once

#include "docengine/DRAttribute.h"

class DRTextFontTypeface : public DRAttribute {
    CC_DECLARE_CLASS(DRTextFontTypeface)

public:
    int GetAttributeSlot() const override { return AttributeSlot::Typeface; }
};

CC_DEFINE_CREATABLE_CLASS(DRTextFontTypeface, DRAttribute)
