// DRConicalFill: a conical graduated fill (tag 156).
#pragma once

#include "docengine/DRGradFill.h"

class DRConicalFill : public DRGradFill {
    CC_DECLARE_CLASS(DRConicalFill)
};

CC_DEFINE_CREATABLE_CLASS(DRConicalFill, DRGradFill)
