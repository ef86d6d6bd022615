// DRTextTracking: the tracking of the text below it (tag 2918).
#pragma once

#include "docengine/DRAttribute.h"

class DRTextTracking : public DRAttribute {
    CC_DECLARE_CLASS(DRTextTracking)

public:
    int GetAttributeSlot() const override { return AttributeSlot::Tracking; }
};

CC_DEFINE_CREATABLE_CLASS(DRTextTracking, DRAttribute)
