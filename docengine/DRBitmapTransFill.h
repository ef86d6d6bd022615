// DRBitmapTransFill: a bitmap or fractal transparency (tags 171, 172, 4011).
#pragma once

#include "docengine/DRGradTransFill.h"

class DRBitmapTransFill : public DRGradTransFill {
    CC_DECLARE_CLASS(DRBitmapTransFill)
};

CC_DEFINE_CREATABLE_CLASS(DRBitmapTransFill, DRGradTransFill)
