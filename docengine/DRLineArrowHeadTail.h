// DRLineArrowHeadTail: an arrow head at the start or the end of the lines below it (tags 185 to 187).
#pragma once

#include "docengine/DRAttribute.h"

class DRLineArrowHeadTail : public DRAttribute {
    CC_DECLARE_CLASS(DRLineArrowHeadTail)

public:
    int GetAttributeSlot() const override { return isStart ? AttributeSlot::StartArrow : AttributeSlot::EndArrow; }

    bool isStart = false;
};

CC_DEFINE_CREATABLE_CLASS(DRLineArrowHeadTail, DRAttribute)
