// DRLinearFill: a linear graduated fill (tag 153).
#pragma once

#include "docengine/DRGradFill.h"

class DRLinearFill : public DRGradFill {
    CC_DECLARE_CLASS(DRLinearFill)
};

CC_DEFINE_CREATABLE_CLASS(DRLinearFill, DRGradFill)
