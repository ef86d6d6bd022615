// DRRegularShape: a regular shape: polygon, star, ellipse or rectangle (tags 1000, 1001, 1100 to 1115, 1200, 1201, 1212 to 1217, 1901).
#pragma once

#include "docengine/DRBounded.h"

class DRRegularShape : public DRBounded {
    CC_DECLARE_CLASS(DRRegularShape)
};

CC_DEFINE_CREATABLE_CLASS(DRRegularShape, DRBounded)
