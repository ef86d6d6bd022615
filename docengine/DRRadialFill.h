// DRRadialFill: a radial graduated fill (tags 154, 155).
#pragma once

#include "docengine/DRGradFill.h"

class DRRadialFill : public DRGradFill {
    CC_DECLARE_CLASS(DRRadialFill)
};

CC_DEFINE_CREATABLE_CLASS(DRRadialFill, DRGradFill)
