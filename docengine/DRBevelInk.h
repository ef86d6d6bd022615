// DRBevelInk: the object whose attributes a bevel's band takes (tag 4057).
#pragma once

#include "docengine/DRBounded.h"

class DRBevelInk : public DRBounded {
    CC_DECLARE_CLASS(DRBevelInk)
};

CC_DEFINE_CLASS(DRBevelInk, DRBounded)
