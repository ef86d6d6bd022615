// DRTextLine: a line of a text story (tag 2200).
#pragma once

#include "docengine/DRBounded.h"

class DRTextLine : public DRBounded {
    CC_DECLARE_CLASS(DRTextLine)
};

CC_DEFINE_CREATABLE_CLASS(DRTextLine, DRBounded)
