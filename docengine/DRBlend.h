// DRBlend: a blend between the objects of its child level (tag 105).
#pragma once

#include "docengine/DRBounded.h"

class DRBlend : public DRBounded {
    CC_DECLARE_CLASS(DRBlend)
};

CC_DEFINE_CREATABLE_CLASS(DRBlend, DRBounded)
