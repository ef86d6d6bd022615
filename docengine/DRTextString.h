// DRTextString: a run of characters of a text line (tag 2201).
#pragma once

#include "docengine/DRBounded.h"

class DRTextString : public DRBounded {
    CC_DECLARE_CLASS(DRTextString)
};

CC_DEFINE_CREATABLE_CLASS(DRTextString, DRBounded)
