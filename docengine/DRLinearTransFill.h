// DRLinearTransFill: a linear graduated transparency (tag 167).
#pragma once

#include "docengine/DRGradTransFill.h"

class DRLinearTransFill : public DRGradTransFill {
    CC_DECLARE_CLASS(DRLinearTransFill)
};

CC_DEFINE_CREATABLE_CLASS(DRLinearTransFill, DRGradTransFill)
