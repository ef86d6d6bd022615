// DRTextItalic: italic on or off for the text below it (tags 2910, 2911).
#pragma once

#include "docengine/DRAttribute.h"

class DRTextItalic : public DRAttribute {
    CC_DECLARE_CLASS(DRTextItalic)

public:
    int GetAttributeSlot() const override { return AttributeSlot::Italic; }
};

CC_DEFINE_CREATABLE_CLASS(DRTextItalic, DRAttribute)
