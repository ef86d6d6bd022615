// DRBitmap: a bitmap object placed by four corners (tags 198, 199).
#pragma once

#include "docengine/DRBounded.h"

class DRBitmap : public DRBounded {
    CC_DECLARE_CLASS(DRBitmap)
};

CC_DEFINE_CLASS(DRBitmap, DRBounded)
