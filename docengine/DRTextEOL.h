// DRTextEOL: the end of a text line (tag 2203).
#pragma once

#include "docengine/DRBounded.h"

class DRTextEOL : public DRBounded {
    CC_DECLARE_CLASS(DRTextEOL)
};

CC_DEFINE_CREATABLE_CLASS(DRTextEOL, DRBounded)
