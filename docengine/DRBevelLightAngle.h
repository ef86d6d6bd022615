// DRBevelLightAngle: the light angle of the bevels below it (tag 4054).
#pragma once

#include "docengine/DRAttribute.h"

class DRBevelLightAngle : public DRAttribute {
    CC_DECLARE_CLASS(DRBevelLightAngle)

public:
    int GetAttributeSlot() const override { return AttributeSlot::BevelLightAngle; }
};

CC_DEFINE_CLASS(DRBevelLightAngle, DRAttribute)
