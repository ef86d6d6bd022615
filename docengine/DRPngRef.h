// DRPngRef (tag 68): an embedded PNG bitmap: after the name, the PNG data.
#pragma once

#include "docengine/DRBmpRef.h"

class DRPngRef : public DRBmpRef {
    CC_DECLARE_CLASS(DRPngRef)
};

CC_DEFINE_CLASS(DRPngRef, DRBmpRef)
