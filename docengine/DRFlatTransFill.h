// DRFlatTransFill: a flat transparency (tag 166).
#pragma once

#include "docengine/DRTransFillAttribute.h"

class DRFlatTransFill : public DRTransFillAttribute {
    CC_DECLARE_CLASS(DRFlatTransFill)
};

CC_DEFINE_CREATABLE_CLASS(DRFlatTransFill, DRTransFillAttribute)
