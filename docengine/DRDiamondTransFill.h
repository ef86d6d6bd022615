// DRDiamondTransFill: a diamond graduated transparency (tag 201).
#pragma once

#include "docengine/DRGradTransFill.h"

class DRDiamondTransFill : public DRGradTransFill {
    CC_DECLARE_CLASS(DRDiamondTransFill)
};

CC_DEFINE_CREATABLE_CLASS(DRDiamondTransFill, DRGradTransFill)
