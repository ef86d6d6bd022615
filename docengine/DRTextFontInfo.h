// DRTextFontInfo: a font definition that typeface attributes refer to (tag 2000).
#pragma once

#include "docengine/DRBounded.h"

class DRTextFontInfo : public DRBounded {
    CC_DECLARE_CLASS(DRTextFontInfo)
};

CC_DEFINE_CREATABLE_CLASS(DRTextFontInfo, DRBounded)
