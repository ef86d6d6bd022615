// DRTextKern: a kern in a text line (tag 2204).
#pragma once

#include "docengine/DRBounded.h"

class DRTextKern : public DRBounded {
    CC_DECLARE_CLASS(DRTextKern)
};

CC_DEFINE_CREATABLE_CLASS(DRTextKern, DRBounded)
