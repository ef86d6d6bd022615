// DRDiamondFill: a diamond graduated fill (tag 200).
#pragma once

#include "docengine/DRGradFill.h"

class DRDiamondFill : public DRGradFill {
    CC_DECLARE_CLASS(DRDiamondFill)
};

CC_DEFINE_CREATABLE_CLASS(DRDiamondFill, DRGradFill)
