// DRBitmapFill: a bitmap or fractal fill (tags 157 to 159, 4010).
#pragma once

#include "docengine/DRGradFill.h"

class DRBitmapFill : public DRGradFill {
    CC_DECLARE_CLASS(DRBitmapFill)

public:
    bool IsBitmapFill() const override { return true; }
};

CC_DEFINE_CREATABLE_CLASS(DRBitmapFill, DRGradFill)
