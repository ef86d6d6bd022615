// DRConicalTransFill: a conical graduated transparency (tag 170).
#pragma once

#include "docengine/DRGradTransFill.h"

class DRConicalTransFill : public DRGradTransFill {
    CC_DECLARE_CLASS(DRConicalTransFill)
};

CC_DEFINE_CREATABLE_CLASS(DRConicalTransFill, DRGradTransFill)
