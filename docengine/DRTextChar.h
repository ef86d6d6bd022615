// DRTextChar: a single character of a text line (tag 2202).
#pragma once

#include "docengine/DRBounded.h"

class DRTextChar : public DRBounded {
    CC_DECLARE_CLASS(DRTextChar)
};

CC_DEFINE_CREATABLE_CLASS(DRTextChar, DRBounded)
