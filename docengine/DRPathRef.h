// DRPathRef: a reference to another record's path, plain, moved or transformed (tags 118, 4013, 4014).
#pragma once

#include "docengine/DRBounded.h"

class DRPathRef : public DRBounded {
    CC_DECLARE_CLASS(DRPathRef)
};

CC_DEFINE_CLASS(DRPathRef, DRBounded)
