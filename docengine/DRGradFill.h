// DRGradFill: the base of the graduated fills.
#pragma once

#include "docengine/DRFillAttribute.h"

class DRGradFill : public DRFillAttribute {
    CC_DECLARE_CLASS(DRGradFill)
};

CC_DEFINE_CREATABLE_CLASS(DRGradFill, DRFillAttribute)
