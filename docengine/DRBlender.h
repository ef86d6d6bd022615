// DRBlender: one object of a blend, with its start points (tag 106).
#pragma once

#include "docengine/DRBounded.h"

class DRBlender : public DRBounded {
    CC_DECLARE_CLASS(DRBlender)
};

CC_DEFINE_CREATABLE_CLASS(DRBlender, DRBounded)
