// DRFourColourFill: a four-colour fill (tag 204).
#pragma once

#include "docengine/DRGradFill.h"

class DRFourColourFill : public DRGradFill {
    CC_DECLARE_CLASS(DRFourColourFill)
};

CC_DEFINE_CREATABLE_CLASS(DRFourColourFill, DRGradFill)
