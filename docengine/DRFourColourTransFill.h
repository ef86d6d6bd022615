// DRFourColourTransFill: a four-level transparency (tag 205).
#pragma once

#include "docengine/DRGradTransFill.h"

// Adds no overrides, so its FillTransparency slot comes from DRTransFillAttribute through
// DRGradTransFill.
class DRFourColourTransFill : public DRGradTransFill {
    CC_DECLARE_CLASS(DRFourColourTransFill)
};

CC_DEFINE_CREATABLE_CLASS(DRFourColourTransFill, DRGradTransFill)
