// DRThreeColourTransFill: a three-level transparency (tag 203).
#pragma once

#include "docengine/DRGradTransFill.h"

// Overrides nothing, so GetAttributeSlot gives FillTransparency, inherited through
// DRGradTransFill.
class DRThreeColourTransFill : public DRGradTransFill {
    CC_DECLARE_CLASS(DRThreeColourTransFill)
};

CC_DEFINE_CREATABLE_CLASS(DRThreeColourTransFill, DRGradTransFill)
