// DRGradTransFill: the base of the graduated transparencies.
#pragma once

#include "docengine/DRTransFillAttribute.h"

class DRGradTransFill : public DRTransFillAttribute {
    CC_DECLARE_CLASS(DRGradTransFill)
};

CC_DEFINE_CREATABLE_CLASS(DRGradTransFill, DRTransFillAttribute)
