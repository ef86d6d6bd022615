// DRBevel: a bevel on the objects of its child level (tag 4052).
#pragma once

#include "docengine/DRBounded.h"

class DRBevel : public DRBounded {
    CC_DECLARE_CLASS(DRBevel)
};

CC_DEFINE_CLASS(DRBevel, DRBounded)
