// DRRadialTransFill: a radial graduated transparency (tags 168, 169).
#pragma once

#include "docengine/DRGradTransFill.h"

class DRRadialTransFill : public DRGradTransFill {
    CC_DECLARE_CLASS(DRRadialTransFill)
};

CC_DEFINE_CREATABLE_CLASS(DRRadialTransFill, DRGradTransFill)
